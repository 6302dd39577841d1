#pragma once
// A call bound in scene data: `{"target": "#id", "method": "OnClickFunction", "argument": 3}`.
// The method is a registered method of a component on the target object, named plainly (the
// first component that has it) or with its type ("Game_Play.OnClickFunction"). The argument is
// optional: a whole number, a number or a text, converted to what the method takes.
//
// References resolve only after the scene's checks, so a binding is resolved when it runs;
// a problem is logged once per site and ends that call only. CheckBinding reports the same
// problems for a live scene, for `familyday validate`.

#include <string>

#include "platform/core/expected.h"
#include "platform/core/field_codec.h"
#include "platform/core/object_path.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {

class Process;
class SceneObject;

struct Binding {
    ObjectRef target;
    std::string method;  // "Method" or "Type.Method"
    MethodArg argument;  // std::monostate when none
};

/// A binding found on its target: the component and the method to call, with the argument
/// converted for it.
struct ResolvedBinding {
    Component* component = nullptr;
    const MethodInfo* method = nullptr;
    MethodArg argument;
};

/// Resolves `binding` on the object `target`, or says what is wrong.
[[nodiscard]] Expected<ResolvedBinding> ResolveBinding(SceneObject& target, const Binding& binding);

/// Whether a live binding would run, or its problem ("the target object was destroyed", a
/// missing method, an argument of the wrong kind).
[[nodiscard]] Expected<void> CheckBinding(const Binding& binding);

/// Calls the bound method through Process::CallMethod. A target that is gone is a
/// MissingReference reported once for `site`; any other problem is logged once as
/// "SITE: problem". True when the method was called.
bool RunBinding(Process& process, const Binding& binding, const std::string& site);

/// Scene data of a binding.
template <>
struct FieldCodec<Binding> {
    static std::string TypeName() { return "binding"; }
    static void Read(Binding& v, const nlohmann::json& j, FieldReadContext& ctx);
    static nlohmann::json Write(const Binding& v);
    static void Label(Binding& v, const char* label) { v.target.SetLabel(label); }
};

}  // namespace fd
