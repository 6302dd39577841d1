#pragma once
// The registry of component types: each type lists its editor-set fields, its process-wide fields
// and its methods callable by name, once, next to its declaration (a static Describe function).
// The scene loader, delayed calls, UI bindings and the game driver all go through it.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/field_codec.h"

namespace fd {

class Component;
class Behaviour;
class Process;

template <class S>
S& ProcessStatics(Process& process);

/// The argument of a method called by name: none, a whole number, a decimal or a text.
using MethodArg = std::variant<std::monostate, int, float, std::string>;
enum class ArgKind { None, Int, Float, String };

/// Human name of an argument kind ("no argument", "int", ...).
std::string_view ArgKindName(ArgKind kind);
/// Converts `arg` for a method taking `kind`; false when it does not fit (a whole number fits a
/// float argument).
bool ConvertArg(const MethodArg& arg, ArgKind kind, MethodArg& out);

/// One registered field. Instance fields live in a component, process-wide ones in the process.
struct FieldInfo {
    std::string name;
    std::string qualifiedName;  // "Type.field": the label of handles read into it
    std::string typeName;
    bool isStatic = false;
    /// A reference every valid scene sets: the code uses it unconditionally, so absent or null
    /// is a load error rather than a fault on every frame.
    bool required = false;
    std::function<void*(Component&)> instanceAccess;
    std::function<void*(Process&)> staticAccess;
    std::function<void(void*, const nlohmann::json&, FieldReadContext&)> read;
    std::function<nlohmann::json(const void*)> write;
    std::function<void(void*, const ScalarValue&)> assign;               // empty when not settable
    std::function<void(void*, size_t, const ScalarValue&)> assignEntry;  // lists only
    std::function<size_t(const void*)> listSize;                         // lists only
    std::function<void(void*, const char*)> label;                       // handle fields only
    /// Resolves entry `index` of a list of handles to its object (nullptr if gone); handles only.
    std::function<SceneObject*(const void*, size_t)> objectAt;
};

/// One method callable by name.
struct MethodInfo {
    std::string name;
    std::string qualifiedName;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const MethodArg&)> call;
};

/// A registered component type.
struct TypeInfo {
    std::string name;
    bool isBehaviour = false;
    std::type_index cppType = typeid(void);
    // Behaviours that do not override a per-frame hook are left out of its list.
    bool hasUpdate = false;
    bool hasLateUpdate = false;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    /// Gives every handle field of a fresh component its label.
    void LabelHandles(Component& c) const;
};

template <class T>
class TypeBuilder;

/// Every component type the running game knows, by name and by C++ type. Built once at start-up,
/// then only read.
class TypeCatalog {
public:
    TypeCatalog() = default;
    TypeCatalog(const TypeCatalog&) = delete;
    TypeCatalog& operator=(const TypeCatalog&) = delete;

    /// Registers T under T::kTypeName; T::Describe(TypeBuilder<T>&) lists its members, if it has
    /// one.
    template <class T>
    void Register();

    const TypeInfo* Find(std::string_view name) const;
    template <class T>
    const TypeInfo* Of() const {
        auto it = byCpp_.find(typeid(T));
        return it == byCpp_.end() ? nullptr : it->second;
    }
    const std::vector<std::unique_ptr<TypeInfo>>& All() const { return types_; }

private:
    TypeInfo& Add(std::string name, std::type_index cpp);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byCpp_;
};

/// Lists a type's members; handed to T::Describe.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// An editor-set field.
    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        FieldInfo f = MakeField<M>(std::move(name));
        f.instanceAccess = [member](Component& c) -> void* {
            return &(static_cast<T&>(c).*member);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// Marks the field just listed as required (see FieldInfo::required); references only.
    TypeBuilder& Required() {
        if (info_.fields.empty() || !info_.fields.back().objectAt || info_.fields.back().listSize ||
            info_.fields.back().isStatic) {
            throw std::logic_error(info_.name + ": Required() follows a reference field");
        }
        info_.fields.back().required = true;
        return *this;
    }

    /// A process-wide field: lives in the process's S state, outlives scene changes.
    template <class S, class M>
    TypeBuilder& Static(std::string name, M S::*member) {
        FieldInfo f = MakeField<M>(std::move(name));
        f.isStatic = true;
        f.staticAccess = [member](Process& p) -> void* { return &(ProcessStatics<S>(p).*member); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// A method callable by name (delayed calls, bindings, the driver).
    template <class R>
    TypeBuilder& Method(std::string name, R (T::*fn)()) {
        return AddMethod(std::move(name), ArgKind::None,
                         [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class R>
    TypeBuilder& Method(std::string name, R (T::*fn)(int)) {
        return AddMethod(std::move(name), ArgKind::Int, [fn](Component& c, const MethodArg& a) {
            (static_cast<T&>(c).*fn)(std::get<int>(a));
        });
    }
    template <class R>
    TypeBuilder& Method(std::string name, R (T::*fn)(float)) {
        return AddMethod(std::move(name), ArgKind::Float, [fn](Component& c, const MethodArg& a) {
            (static_cast<T&>(c).*fn)(std::get<float>(a));
        });
    }
    template <class R, class S>
    requires std::is_convertible_v<const std::string&, S> TypeBuilder& Method(std::string name,
                                                                              R (T::*fn)(S)) {
        return AddMethod(std::move(name), ArgKind::String, [fn](Component& c, const MethodArg& a) {
            (static_cast<T&>(c).*fn)(std::get<std::string>(a));
        });
    }

private:
    template <class M>
    FieldInfo MakeField(std::string name) {
        using Codec = FieldCodec<M>;
        FieldInfo f;
        f.qualifiedName = info_.name + "." + name;
        f.name = std::move(name);
        f.typeName = Codec::TypeName();
        f.read = [](void* p, const nlohmann::json& j, FieldReadContext& ctx) {
            Codec::Read(*static_cast<M*>(p), j, ctx);
        };
        f.write = [](const void* p) { return Codec::Write(*static_cast<const M*>(p)); };
        if constexpr (AssignableField<M>) {
            f.assign = [](void* p, const ScalarValue& s) { Codec::Assign(*static_cast<M*>(p), s); };
        }
        if constexpr (LabelledHandle<M>) {
            f.label = [](void* p, const char* l) { Codec::Label(*static_cast<M*>(p), l); };
        }
        if constexpr (requires(M & m) {
                          m.size();
                          m[0];
                          typename M::value_type;
                      }) {
            if constexpr (!std::is_same_v<M, std::string>) {
                using E = typename M::value_type;
                f.listSize = [](const void* p) { return static_cast<const M*>(p)->size(); };
                if constexpr (AssignableField<E>) {
                    f.assignEntry = [](void* p, size_t i, const ScalarValue& s) {
                        FieldCodec<E>::Assign((*static_cast<M*>(p)).at(i), s);
                    };
                }
                if constexpr (std::is_base_of_v<HandleBase, E>) {
                    f.objectAt = [](const void* p, size_t i) -> SceneObject* {
                        const auto& list = *static_cast<const M*>(p);
                        return i < list.size() ? HandleObject(list[i]) : nullptr;
                    };
                }
            }
        }
        if constexpr (std::is_base_of_v<HandleBase, M>) {
            f.objectAt = [](const void* p, size_t) -> SceneObject* {
                return HandleObject(*static_cast<const M*>(p));
            };
        }
        return f;
    }

    template <class H>
    static SceneObject* HandleObject(const H& h) {
        if constexpr (std::is_same_v<H, ObjectRef>) {
            return h.Get();
        } else {
            auto* c = h.Get();
            return c != nullptr ? &c->gameObject() : nullptr;
        }
    }

    TypeBuilder& AddMethod(std::string name, ArgKind kind,
                           std::function<void(Component&, const MethodArg&)> call) {
        MethodInfo m;
        m.qualifiedName = info_.name + "." + name;
        m.name = std::move(name);
        m.arg = kind;
        m.call = std::move(call);
        info_.methods.push_back(std::move(m));
        return *this;
    }

    TypeInfo& info_;
};

template <class T>
void TypeCatalog::Register() {
    TypeInfo& info = Add(T::kTypeName, typeid(T));
    info.isBehaviour = T::kIsBehaviour;
    if constexpr (T::kIsBehaviour) {
        info.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
        info.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
    }
    info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) {
        TypeBuilder<T> builder(info);
        T::Describe(builder);
    }
}

}  // namespace fd
