#pragma once
// The registry of component types: each type lists its editor-set fields, its process-wide fields
// and its methods callable by name, once, next to its declaration (a static Describe function).
// The scene loader, delayed calls, UI bindings and the game driver all go through it. The
// TypeBuilder a Describe function fills, and Register, are in type_builder.h: only the files that
// describe or register types include it (and with it the JSON parser).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/expected.h"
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
    /// nullptr; else says why not ("has no AudioSource"). Handles only.
    std::function<Expected<void>(void*, size_t, SceneObject*)> assignObject;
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

}  // namespace fd
