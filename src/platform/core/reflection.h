#pragma once
// The registry of component types: each type lists its editor-set fields, its process-wide fields
// and its methods callable by name, once, next to its declaration (a static Describe function).
// The scene loader, delayed calls, UI bindings and the game driver all go through it.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/field_codec.h"

namespace fd {

class Component;
class Behaviour;
class Process;

template <class S>
S& ProcessStatics(Process& process);

namespace detail {
/// Points `ref` at `object`, keeping its label.
void BindObject(ObjectRef& ref, SceneObject& object);
/// The first component of `object` that `fits`, or nullptr.
Component* FindComponent(SceneObject& object, const std::function<bool(Component&)>& fits);
/// The object's name, for messages.
const std::string& ObjectName(const SceneObject& object);
}  // namespace detail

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
    /// Points the handle (or entry `index` of a list of handles) at `object`, or clears it for
    /// nullptr; "" when done, else why not ("has no AudioSource"). Handles only.
    std::function<std::string(void*, size_t, SceneObject*)> assignObject;
};

/// Arguments of a method of several, in order.
using MethodArgs = std::vector<MethodArg>;

/// One method callable by name: no argument or one (delayed calls, bindings, the driver), or
/// several (the driver's `call @Type.Method A B`, code). A class-level method belongs to the
/// type, not to a behaviour: it is called without one.
struct MethodInfo {
    std::string name;
    std::string qualifiedName;
    /// The argument of a method of no or one argument.
    ArgKind arg = ArgKind::None;
    /// The arguments of a method of several, or of a class-level one; empty otherwise.
    std::vector<ArgKind> args;
    /// Called on the type, not on a behaviour (`target` is nullptr in callWith).
    bool isClassLevel = false;
    /// Methods of no or one argument.
    std::function<void(Component&, const MethodArg&)> call;
    /// Methods of several arguments and class-level ones; the arguments already converted.
    std::function<void(Component* target, Process& process, const MethodArgs& args)> callWith;

    /// How many arguments the method takes.
    int arity() const {
        return callWith ? static_cast<int>(args.size()) : arg == ArgKind::None ? 0 : 1;
    }
    /// The kinds of its arguments in order, whichever way it is called.
    std::vector<ArgKind> ArgKinds() const;
    /// "a text and a whole number", for messages.
    std::string ArgumentsText() const;
};

/// The argument kind of a C++ parameter type a method may take.
template <class A>
constexpr ArgKind ArgKindOf() {
    using P = std::remove_cvref_t<A>;
    // An enum is passed by its number, as scene data's bindings write them.
    if constexpr (std::is_same_v<P, int> || std::is_enum_v<P>) {
        return ArgKind::Int;
    } else if constexpr (std::is_same_v<P, float>) {
        return ArgKind::Float;
    } else {
        static_assert(std::is_convertible_v<const std::string&, A>,
                      "a method argument is an int, an enum, a float or a text");
        return ArgKind::String;
    }
}

/// The value of `arg` as a method's parameter of type A (the kind already checked).
template <class A>
decltype(auto) ArgValue(const MethodArg& arg) {
    using P = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<P, int>) {
        return std::get<int>(arg);
    } else if constexpr (std::is_enum_v<P>) {
        return static_cast<P>(std::get<int>(arg));
    } else if constexpr (std::is_same_v<P, float>) {
        return std::get<float>(arg);
    } else {
        return std::get<std::string>(arg);
    }
}

/// A registered component type.
struct TypeInfo {
    std::string name;
    // Empty `create`: a type of class-level operations only, never a component.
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
    /// Registers T under T::kTypeName as a type of class-level operations only (a toast's
    /// ShowMessage): it has no instances, so scene data cannot add it. T::Describe lists them.
    template <class T>
    void RegisterClass();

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

    /// A method of two or three arguments, each an int, a float or a text (the driver, code).
    template <class R, class... A>
    requires(sizeof...(A) >= 2) TypeBuilder& Method(std::string name, R (T::*fn)(A...)) {
        MethodInfo& m = AddMethodWith(std::move(name), {ArgKindOf<A>()...});
        m.callWith = [fn](Component* c, Process&, const MethodArgs& a) {
            CallWith(
                a, [&](auto&&... v) { (static_cast<T*>(c)->*fn)(v...); },
                std::index_sequence_for<A...>{}, static_cast<std::tuple<A...>*>(nullptr));
        };
        return *this;
    }

    /// A class-level operation of the type: `fn(process, args...)`, each argument an int, a
    /// float or a text. It needs no live behaviour.
    template <class R, class... A>
    TypeBuilder& ClassMethod(std::string name, R (*fn)(Process&, A...)) {
        MethodInfo& m = AddMethodWith(std::move(name), {ArgKindOf<A>()...});
        m.isClassLevel = true;
        m.callWith = [fn](Component*, Process& p, const MethodArgs& a) {
            CallWith(
                a, [&](auto&&... v) { fn(p, v...); }, std::index_sequence_for<A...>{},
                static_cast<std::tuple<A...>*>(nullptr));
        };
        return *this;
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
                    f.assignObject = [](void* p, size_t i, SceneObject* o) {
                        return AssignHandle((*static_cast<M*>(p)).at(i), o);
                    };
                }
            }
        }
        if constexpr (std::is_base_of_v<HandleBase, M>) {
            f.objectAt = [](const void* p, size_t) -> SceneObject* {
                return HandleObject(*static_cast<const M*>(p));
            };
            f.assignObject = [](void* p, size_t, SceneObject* o) {
                return AssignHandle(*static_cast<M*>(p), o);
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

    // The handle keeps its own label: messages still name the field.
    template <class H>
    static std::string AssignHandle(H& h, SceneObject* o) {
        if (o == nullptr) {
            h.Reset();
            return {};
        }
        if constexpr (std::is_same_v<H, ObjectRef>) {
            detail::BindObject(h, *o);
        } else {
            using C = std::remove_cvref_t<decltype(*h.Get())>;
            Component* found = detail::FindComponent(
                *o, [](Component& c) { return dynamic_cast<C*>(&c) != nullptr; });
            if (found == nullptr) {
                return "\"" + detail::ObjectName(*o) + "\" has no " + C::kTypeName;
            }
            h = static_cast<C*>(found)->template SelfRef<C>();
        }
        return {};
    }

    MethodInfo& AddMethodWith(std::string name, std::vector<ArgKind> kinds) {
        MethodInfo m;
        m.qualifiedName = info_.name + "." + name;
        m.name = std::move(name);
        m.args = std::move(kinds);
        info_.methods.push_back(std::move(m));
        return info_.methods.back();
    }

    template <class F, size_t... I, class... A>
    static void CallWith(const MethodArgs& a, F&& f, std::index_sequence<I...>, std::tuple<A...>*) {
        f(ArgValue<A>(a.at(I))...);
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

template <class T>
void TypeCatalog::RegisterClass() {
    TypeInfo& info = Add(T::kTypeName, typeid(T));
    TypeBuilder<T> builder(info);
    T::Describe(builder);
}

}  // namespace fd
