/*
 * Stores the registered component types, finds types, fields and methods by name, and fits call
 * arguments to the kind a method declares. TypeCatalog owns the TypeInfo records and hands out
 * plain pointers to them, and a caller goes on from there to a FieldInfo or MethodInfo. Lookups of
 * an unknown name give nullptr; registering a name twice throws.
 */
#include "platform/core/reflection.h"

#include <stdexcept>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace fd {

namespace detail {

void BindObject(ObjectRef& ref, SceneObject& object) {
    ref = object.Self();
}

Component* FindComponent(SceneObject& object, const std::function<bool(Component&)>& fits) {
    for (const auto& c : object.components()) {
        if (fits(*c)) {
            return c.get();
        }
    }
    return nullptr;
}

const std::string& ObjectName(const SceneObject& object) {
    return object.name();
}

}  // namespace detail

std::string_view ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Int:
            return "a whole number";
        case ArgKind::Float:
            return "a number";
        case ArgKind::String:
            return "a text";
    }
    return "?";
}

// Only a whole number is widened: int 3 becomes 3.0f for a Float method, but float 3.0 is refused
// for an Int one, and no text is parsed. For ArgKind::None `out` is cleared even when the result
// is false.
bool ConvertArg(const MethodArg& arg, ArgKind kind, MethodArg& out) {
    switch (kind) {
        case ArgKind::None:
            out = std::monostate{};
            return std::holds_alternative<std::monostate>(arg);
        case ArgKind::Int:
            if (const int* i = std::get_if<int>(&arg)) {
                out = *i;
                return true;
            }
            return false;
        case ArgKind::Float:
            if (const float* f = std::get_if<float>(&arg)) {
                out = *f;
                return true;
            }
            if (const int* i = std::get_if<int>(&arg)) {
                out = static_cast<float>(*i);
                return true;
            }
            return false;
        case ArgKind::String:
            if (const std::string* s = std::get_if<std::string>(&arg)) {
                out = *s;
                return true;
            }
            return false;
    }
    return false;
}

std::vector<ArgKind> MethodInfo::ArgKinds() const {
    // With callWith set the kinds are those in `args`, even if that list is empty; `arg` counts
    // only for methods reached through `call`.
    if (callWith) {
        return args;
    }
    return arg == ArgKind::None ? std::vector<ArgKind>{} : std::vector<ArgKind>{arg};
}

std::string MethodInfo::ArgumentsText() const {
    std::vector<ArgKind> kinds = ArgKinds();
    if (kinds.empty()) {
        return std::string(ArgKindName(ArgKind::None));
    }
    std::string text;
    for (size_t i = 0; i < kinds.size(); ++i) {
        // A comma goes between kinds and "and" before the last: "a text, a number and a whole
        // number".
        text += i == 0 ? "" : i + 1 == kinds.size() ? " and " : ", ";
        text += ArgKindName(kinds[i]);
    }
    return text;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const auto& f : fields) {
        if (f.name == fieldName) {
            return &f;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const auto& m : methods) {
        if (m.name == methodName) {
            return &m;
        }
    }
    return nullptr;
}

void TypeInfo::LabelHandles(Component& c) const {
    for (const auto& f : fields) {
        // instanceAccess reaches fields inside the component, so process-wide fields are left out.
        if (f.label && !f.isStatic) {
            f.label(f.instanceAccess(c), f.qualifiedName.c_str());
        }
    }
}

TypeInfo& TypeCatalog::Add(std::string name, std::type_index cpp) {
    if (byName_.count(name) != 0) {
        throw std::logic_error("component type registered twice: " + name);
    }
    // Each record has its own allocation, so the pointers in both maps stay valid when types_
    // grows. The duplicate test comes first, so a refused name changes nothing.
    types_.push_back(std::make_unique<TypeInfo>());
    TypeInfo& info = *types_.back();
    info.name = std::move(name);
    info.cppType = cpp;
    byName_[info.name] = &info;
    byCpp_[cpp] = &info;
    return info;
}

const TypeInfo* TypeCatalog::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace fd
