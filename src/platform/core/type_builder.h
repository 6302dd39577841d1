/*
 * Fills a TypeInfo with type-erased access to a C++ type. Register and RegisterClass add a catalog
 * entry, wrap it in a TypeBuilder and hand that to T::Describe, whose chained calls append
 * FieldInfo and MethodInfo records to the entry. The lambdas stored in those records remember the
 * concrete member, codec and argument types, so callers can work with void pointers, Component
 * references and argument lists. The builder holds no state beyond a reference to the entry, so
 * Required finds its field by looking at the last one appended.
 */
#pragma once
// What a type's Describe function is handed, and the registration that calls it. Included by the
// .cpp files that describe or register types; headers name TypeBuilder through reflection.h.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/basic_codecs.h"
#include "platform/core/reflection.h"

namespace fd {

/// Lists a type's members; handed to T::Describe.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// An editor-set field.
    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        // MakeField supplies what depends on the field's value type alone; the caller adds how to
        // reach the value, so instance and static fields share one set of codec hooks.
        FieldInfo f = MakeField<M>(std::move(name));
        // The captured member pointer belongs to the class, so one record serves every instance.
        // The static_cast is unchecked: the component passed in must really be a T.
        f.instanceAccess = [member](Component& c) -> void* {
            return &(static_cast<T&>(c).*member);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// Marks the field just listed as required (see FieldInfo::required); references only.
    TypeBuilder& Required() {
        // Lists of handles have objectAt as well, so listSize is tested to turn them away. Calling
        // this with no field listed, or after a plain int field, throws during registration.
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
        // The state is looked up through the process on each access, so the record holds no
        // pointer into any one process.
        f.staticAccess = [member](Process& p) -> void* { return &(ProcessStatics<S>(p).*member); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// A method callable by name (delayed calls, bindings, the driver).
    template <class R>
    TypeBuilder& Method(std::string name, R (T::*fn)()) {
        // The result of the method, whatever R is, is dropped. The unused argument keeps the
        // stored signature the same for all single-argument kinds.
        return AddMethod(std::move(name), ArgKind::None,
                         [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class R>
    TypeBuilder& Method(std::string name, R (T::*fn)(int)) {
        // No conversion happens here: the caller must pass an argument that already holds the kind
        // recorded as ArgKind::Int.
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
    // The constraint admits parameters such as std::string, const std::string& and
    // std::string_view, while int and float methods fall to the overloads above.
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
        // The argument kinds are listed in declaration order: a method taking (int, float) records
        // the kinds of int and float, and CallWith later reads entries 0 and 1 the same way.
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
        // The component pointer is ignored, which is why a class-level call works without an
        // instance; the process takes its place as the first argument.
        m.callWith = [fn](Component*, Process& p, const MethodArgs& a) {
            CallWith(
                a, [&](auto&&... v) { fn(p, v...); }, std::index_sequence_for<A...>{},
                static_cast<std::tuple<A...>*>(nullptr));
        };
        return *this;
    }

private:
    // Optional hooks are set only when M supports them, so an empty std::function or null hook
    // tells callers what a field cannot do. The pointers given to the hooks must point to an M.
    template <class M>
    FieldInfo MakeField(std::string name) {
        using Codec = FieldCodec<M>;
        FieldInfo f;
        // Built before the name is moved from on the next line; swapping the two would leave the
        // qualified name without its last part.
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
            // std::string also has size, indexing and value_type, so without this test a text
            // field would be treated as a list of characters.
            if constexpr (!std::is_same_v<M, std::string>) {
                using E = typename M::value_type;
                f.listSize = [](const void* p) { return static_cast<const M*>(p)->size(); };
                if constexpr (AssignableField<E>) {
                    // Entry writes use at(), so an index past the end throws std::out_of_range;
                    // the list is not grown to fit.
                    f.assignEntry = [](void* p, size_t i, const ScalarValue& s) {
                        FieldCodec<E>::Assign((*static_cast<M*>(p)).at(i), s);
                    };
                }
                if constexpr (std::is_base_of_v<HandleBase, E>) {
                    f.objectAt = [](const void* p, size_t i) -> SceneObject* {
                        const auto& list = *static_cast<const M*>(p);
                        // Reading past the end gives nullptr, unlike assignment below, which
                        // throws.
                        return i < list.size() ? HandleObject(list[i]) : nullptr;
                    };
                    f.assignObject = [](void* p, size_t i, SceneObject* o) {
                        return AssignHandle((*static_cast<M*>(p)).at(i), o);
                    };
                }
            }
        }
        // A single handle ignores the index, so it shares the hook signatures of handle lists;
        // listSize stays unset and tells the two apart.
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
        // An ObjectRef refers to the object itself, while other handles refer to a component,
        // whose owning object is returned. An empty component handle gives nullptr.
        if constexpr (std::is_same_v<H, ObjectRef>) {
            return h.Get();
        } else {
            auto* c = h.Get();
            return c != nullptr ? &c->gameObject() : nullptr;
        }
    }

    // The handle keeps its own label: messages still name the field.
    template <class H>
    static Expected<void> AssignHandle(H& h, SceneObject* o) {
        // A null object clears the handle and counts as success.
        if (o == nullptr) {
            h.Reset();
            return Ok();
        }
        if constexpr (std::is_same_v<H, ObjectRef>) {
            detail::BindObject(h, *o);
        } else {
            using C = std::remove_cvref_t<decltype(*h.Get())>;
            // The dynamic_cast matches by type, so a component derived from C also satisfies a
            // handle to C.
            Component* found = detail::FindComponent(
                *o, [](Component& c) { return dynamic_cast<C*>(&c) != nullptr; });
            // Failing before the assignment leaves the handle's previous target in place.
            if (found == nullptr) {
                return Fail("\"" + detail::ObjectName(*o) + "\" has no " + C::kTypeName);
            }
            h = static_cast<C*>(found)->template SelfRef<C>();
        }
        return Ok();
    }

    MethodInfo& AddMethodWith(std::string name, std::vector<ArgKind> kinds) {
        MethodInfo m;
        m.qualifiedName = info_.name + "." + name;
        m.name = std::move(name);
        m.args = std::move(kinds);
        info_.methods.push_back(std::move(m));
        // The reference points into the methods vector and may dangle after the next append, so
        // callers finish setting the record before adding another.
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

// Creates the catalog entry for a component type, with a factory, and runs its Describe if it has
// one.
template <class T>
void TypeCatalog::Register() {
    TypeInfo& info = Add(T::kTypeName, typeid(T));
    info.isBehaviour = T::kIsBehaviour;
    if constexpr (T::kIsBehaviour) {
        // A pointer to an inherited member has the type of the class that declares it. If T does
        // not override Update, &T::Update is a void (Behaviour::*)() and the flag is false; an
        // override in T or in a class between them changes the type and sets it.
        info.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
        info.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
    }
    info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) {
        TypeBuilder<T> builder(info);
        T::Describe(builder);
    }
}

// Registers a type without a factory or behaviour flags, as for one that offers only class-level
// operations. Describe is required here, so leaving it out fails to compile.
template <class T>
void TypeCatalog::RegisterClass() {
    TypeInfo& info = Add(T::kTypeName, typeid(T));
    TypeBuilder<T> builder(info);
    T::Describe(builder);
}

}  // namespace fd
