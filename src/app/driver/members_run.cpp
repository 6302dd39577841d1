// `call` and `set`: registered methods and fields of live behaviours, between frames.

#include <limits>
#include <string>

#include "app/driver/driver_error.h"
#include "app/driver/driver_platform.h"
#include "app/driver/driver_values.h"
#include "app/driver/target_resolver.h"
#include "app/driver/verb_run.h"
#include "platform/core/process.h"

namespace fd::driver {
namespace {

// Passes on whichever alternative is held, so each type in Value must convert to ScalarValue. A
// type added to one has to be accepted by the other.
ScalarValue ToScalar(const Value& v) {
    return std::visit([](const auto& x) -> ScalarValue { return x; }, v);
}

MethodArg ToArg(const Value& v) {
    // A number the argument's type cannot hold is the scenario's fault, never a wrapped value.
    if (const auto* i = std::get_if<long long>(&v)) {
        // 2147483647 still passes, 2147483648 does not.
        if (*i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) {
            throw DriverError("number " + std::to_string(*i) +
                              " is out of range for a whole-number argument");
        }
        return static_cast<int>(*i);
    }
    if (const auto* d = std::get_if<double>(&v)) {
        return ToFloat(*d);
    }
    if (const auto* s = std::get_if<std::string>(&v)) {
        return *s;
    }
    return std::monostate{};  // a bool fits no method argument
}

}  // namespace

// Checks everything the line gives before calling anything, so a wrong count or type leaves the
// method uncalled.
void Call::Run(VerbRun& run) const {
    Process& p = run.process();
    auto access = TargetResolver(p).Method(method);
    const MethodInfo& m = *access.method;
    const std::vector<ArgKind> kinds = m.ArgKinds();
    const size_t given = arguments.size();
    // The loop below indexes kinds by argument number, so the counts must agree before it starts.
    if (given != kinds.size()) {
        throw DriverError(method.text + " takes " + m.ArgumentsText() + ", the line gives " +
                          std::to_string(given) + (given == 1 ? " argument" : " arguments"));
    }
    MethodArgs args(given);
    for (size_t i = 0; i < given; ++i) {
        // ConvertArg fits the literal to the kind the method declares and stores the result in
        // args[i]. Arguments are numbered from 1 in the message, so i = 0 is reported as argument
        // 1.
        if (!ConvertArg(ToArg(arguments[i]), kinds[i], args[i])) {
            throw DriverError(method.text + " takes " + m.ArgumentsText() + ", got " +
                              FormatValue(arguments[i]) + " for argument " + std::to_string(i + 1));
        }
    }
    // Methods with callWith receive the whole list. The others go through the form that takes a
    // single argument: args[0], or a default MethodArg when the line gives none.
    if (m.callWith) {
        p.CallMethod(access.target, m, args, "driver call");
    } else {
        p.CallMethod(*access.target, m, given == 0 ? MethodArg{} : args[0], "driver call");
    }
}

void Set::Run(VerbRun& run) const {
    Process& p = run.process();
    TargetResolver resolver(p);
    auto access = resolver.Field(field);
    const FieldInfo& f = *access.field;
    // No value means the line named a reference or null. With reference empty as well, a null
    // object is passed, which is how null clears the field. This path returns before the try
    // block, so SetReference is given field.text for itself.
    if (!value) {
        SceneObject* object = reference ? &resolver.Object(*reference) : nullptr;
        SetReference(f, access.value, field.index, object, field.text);
        return;
    }
    // A FieldError from an assignment knows neither the scenario's spelling of the field nor the
    // literal, so it is rethrown with both added.
    try {
        if (field.index) {
            // An empty assignEntry marks a field whose entries cannot be written from a literal;
            // calling it would throw std::bad_function_call if it is a std::function.
            if (!f.assignEntry) {
                throw DriverError(field.text + ": " + f.qualifiedName +
                                  " is not a list of values the driver can set");
            }
            size_t i = static_cast<size_t>(*field.index);
            // Indexes count from 0, so a list of three takes 0 to 2. An index equal to the size
            // does not append.
            if (i >= f.listSize(access.value)) {
                throw DriverError(field.text + ": " + f.qualifiedName + " has " +
                                  std::to_string(f.listSize(access.value)) + " entries");
            }
            f.assignEntry(access.value, i, ToScalar(*value));
        } else {
            // Tested before the call because not every field has an assign. If the field can take
            // an object instead, the message adds that hint.
            if (!f.assign) {
                throw DriverError(field.text + ": " + f.qualifiedName + " (" + f.typeName +
                                  ") cannot be set by the driver" +
                                  (f.assignObject ? "; set it to #id, a target or null" : ""));
            }
            f.assign(access.value, ToScalar(*value));
        }
    } catch (const FieldError& e) {
        throw DriverError(field.text + ": " + e.what() + ", got " + FormatValue(*value));
    }
}

}  // namespace fd::driver
