/*
 * Turns a binding from scene data into a method call. Read checks only the shape of the JSON and
 * defers the target reference; the method is looked up by ResolveBinding when the binding runs or
 * is checked. RunBinding and CheckBinding share that lookup, so both word a method or argument
 * problem alike, but RunBinding logs it while CheckBinding returns it. Nothing is cached between
 * runs, so each run sees the components the target has at that moment.
 */
#include "platform/core/binding.h"

#include <limits>
#include <unordered_set>

#include "platform/core/basic_codecs.h"
#include "platform/core/process.h"

namespace fd {

namespace {

// Problems already logged in a process, so a button pressed every frame logs once.
struct ReportedBindingProblems {
    std::unordered_set<std::string> keys;
};

std::string ArgText(const MethodArg& arg) {
    if (std::holds_alternative<std::monostate>(arg)) {
        return "none";
    }
    if (const int* i = std::get_if<int>(&arg)) {
        return "the whole number " + std::to_string(*i);
    }
    if (const float* f = std::get_if<float>(&arg)) {
        return "the number " + nlohmann::json(*f).dump();
    }
    return "the text \"" + std::get<std::string>(arg) + "\"";
}

}  // namespace

Expected<ResolvedBinding> ResolveBinding(SceneObject& target, const Binding& binding) {
    ResolvedBinding out;
    if (binding.method.empty()) {
        return Fail("no method named");
    }
    std::string typeName;
    std::string methodName = binding.method;
    // "Game_Play.OnClickFunction" splits into the type "Game_Play" and the method
    // "OnClickFunction". Without a dot the type stays empty and every component is considered.
    if (size_t dot = binding.method.find('.'); dot != std::string::npos) {
        typeName = binding.method.substr(0, dot);
        methodName = binding.method.substr(dot + 1);
    }
    const std::string quotedTarget = "\"" + target.name() + "\"";
    bool typeFound = false;
    // The first component with the method wins, in component order. Its argument is not looked at
    // here, so a later component whose method would suit the argument better is not tried.
    for (const auto& c : target.components()) {
        const TypeInfo& type = c->Type();
        if (!typeName.empty() && type.name != typeName) {
            continue;
        }
        typeFound = true;
        if (const MethodInfo* m = type.FindMethod(methodName)) {
            out.component = c.get();
            out.method = m;
            break;
        }
    }
    if (out.method == nullptr) {
        if (typeName.empty()) {
            return Fail("no behaviour on " + quotedTarget + " has a method \"" + methodName + "\"");
        }
        if (!typeFound) {
            // Tells a type name that is not registered at all, such as a misspelt one, from a
            // known type that this object lacks.
            if (target.process().types().Find(typeName) == nullptr) {
                return Fail("no component type \"" + typeName + "\" (in \"" + binding.method +
                            "\")");
            }
            return Fail(quotedTarget + " has no " + typeName + " component");
        }
        return Fail(typeName + " on " + quotedTarget + " has no method \"" + methodName + "\"");
    }
    if (out.method->callWith) {
        std::string problem = out.method->qualifiedName + " takes " + out.method->ArgumentsText() +
                              "; a binding carries one argument at most";
        return Fail(problem);
    }
    // Stores the converted argument in out, so the caller gets the kind the method takes and not
    // the kind the scene gave.
    if (!ConvertArg(binding.argument, out.method->arg, out.argument)) {
        std::string problem = out.method->qualifiedName + " takes " +
                              std::string(ArgKindName(out.method->arg)) + ", the binding gives " +
                              ArgText(binding.argument);
        return Fail(problem);
    }
    return out;
}

Expected<void> CheckBinding(const Binding& binding) {
    SceneObject* target = binding.target.Get();
    if (target == nullptr) {
        // IsNull separates a target that was never set from one that was set and has since been
        // destroyed; Get gives null for both.
        return Fail(binding.target.IsNull() ? "no target object set"
                                            : "the target object was destroyed");
    }
    if (auto resolved = ResolveBinding(*target, binding); !resolved) {
        return Fail(resolved.error());
    }
    return Ok();
}

bool RunBinding(Process& process, const Binding& binding, const std::string& site) {
    SceneObject* target = nullptr;
    // Deref runs inside Guard so that a missing target is reported for this site and ends only
    // this call. The pointer is used only after Guard has returned true.
    if (!process.Guard(site, [&] { target = &binding.target.Deref(); })) {
        return false;
    }
    Expected<ResolvedBinding> resolved = ResolveBinding(*target, binding);
    if (!resolved) {
        std::string message = site + ": " + resolved.error();
        auto& reported = process.services().GetOrCreate<ReportedBindingProblems>();
        // The whole message is the key, and insert reports true only the first time. The same
        // problem at two sites is logged twice, and a new problem at a known site is still logged.
        if (reported.keys.insert(message).second) {
            process.log().Error(message + " (that call was skipped)");
        }
        return false;
    }
    process.CallMethod(*resolved->component, *resolved->method, resolved->argument, site);
    // True says that the call was made; it tells nothing about how the method ended.
    return true;
}

void FieldCodec<Binding>::Read(Binding& v, const nlohmann::json& j, FieldReadContext& ctx) {
    if (!j.is_object()) {
        detail::WrongType("a binding {\"target\": \"#id\", \"method\": \"Name\"}", j);
    }
    // Unknown keys are refused first, so a misspelt "argument" is an error and not a binding that
    // silently runs without one.
    for (const auto& [key, value] : j.items()) {
        if (key != "target" && key != "method" && key != "argument") {
            throw FieldError("unknown key \"" + key +
                             "\" (a binding has target, method and argument)");
        }
    }
    // The key must be present even when there is no target; null states that openly.
    if (!j.contains("target")) {
        throw FieldError("missing \"target\" (an object \"#id\", or null)");
    }
    try {
        FieldCodec<ObjectRef>::Read(v.target, j["target"], ctx);
    } catch (const FieldError& e) {
        throw FieldError(std::string("target: ") + e.what());
    }
    if (!j.contains("method")) {
        throw FieldError("missing \"method\"");
    }
    const auto& method = j["method"];
    if (!method.is_string() || method.get<std::string>().empty()) {
        throw FieldError("method: expected a method name, got " + detail::JsonKind(method));
    }
    v.method = method.get<std::string>();
    size_t dot = v.method.find('.');
    // Refuses ".Run" (nothing before the dot), "Game_Play." (nothing after it) and "A.B.C" (a
    // second dot). ResolveBinding splits at the first dot and relies on this.
    if (dot == 0 ||
        (dot != std::string::npos &&
         (dot + 1 == v.method.size() || v.method.find('.', dot + 1) != std::string::npos))) {
        throw FieldError("method: expected \"Method\" or \"Type.Method\", got \"" + v.method +
                         "\"");
    }
    // Clears any argument from an earlier read. A missing key and an explicit null both leave it
    // this way.
    v.argument = std::monostate{};
    if (j.contains("argument")) {
        const auto& a = j["argument"];
        if (a.is_number_integer()) {
            auto wide = a.get<long long>();
            // Unsigned values are tested in their own type first: 18446744073709551615 is -1 as a
            // long long and would pass the range test below.
            if (a.is_number_unsigned() &&
                a.get<unsigned long long>() >
                    static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
                throw FieldError("argument: " + a.dump() + " is too large for a whole number");
            }
            if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
                throw FieldError("argument: " + a.dump() + " is too large for a whole number");
            }
            v.argument = static_cast<int>(wide);
        } else if (a.is_number_float()) {
            // The JSON spelling decides the kind stored: 3 is kept as an int, 3.0 as a float.
            // ConvertArg later fits it to the method.
            v.argument = a.get<float>();
        } else if (a.is_string()) {
            v.argument = a.get<std::string>();
        } else if (!a.is_null()) {
            detail::WrongType("an argument that is a whole number, a number or a text", a);
        }
    }
}

nlohmann::json FieldCodec<Binding>::Write(const Binding& v) {
    nlohmann::json out = {{"target", FieldCodec<ObjectRef>::Write(v.target)}, {"method", v.method}};
    // With no argument, none of the branches applies and the key is left out of the dump.
    if (const int* i = std::get_if<int>(&v.argument)) {
        out["argument"] = *i;
    } else if (const float* f = std::get_if<float>(&v.argument)) {
        out["argument"] = *f;
    } else if (const std::string* s = std::get_if<std::string>(&v.argument)) {
        out["argument"] = *s;
    }
    return out;
}

}  // namespace fd
