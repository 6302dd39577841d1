/*
 * Keeps calls to behaviours' methods in a timed queue and makes them once they are due. Each entry
 * holds the target's id, not a pointer, so FireDue looks the component up again and can tell when
 * it is gone.
 */
#include "platform/core/delayed_calls.h"

#include <utility>

#include "platform/core/process.h"

namespace fd {

void DelayedCalls::Schedule(const Behaviour& target, const MethodInfo& method, MethodArg arg,
                            double due) {
    // Only the address of the method description is kept, so it must outlive the pending call.
    calls_.Schedule(due, {target.Id(), &method, std::move(arg)});
}

void DelayedCalls::Cancel(const Behaviour& target) {
    calls_.CancelIf([id = target.Id()](const Call& c) { return c.target == id; });
}

void DelayedCalls::Cancel(const Behaviour& target, std::string_view method) {
    calls_.CancelIf([id = target.Id(), method](const Call& c) {
        // Matches by method name, so every pending call of that method on this behaviour goes,
        // whatever its argument or due time.
        return c.target == id && c.method->name == method;
    });
}

bool DelayedCalls::IsPending(const Behaviour& target, std::string_view method) const {
    return calls_.AnyOf([id = target.Id(), method](const Call& c) {
        return c.target == id && c.method->name == method;
    });
}

void DelayedCalls::FireDue(double now, Process& process) {
    calls_.FireDue(now, [&](const Call& call) {
        Component* target = process.store().components.Get(call.target);
        if (target == nullptr) {
            return;  // its behaviour was destroyed
        }
        process.CallMethod(*target, *call.method, call.arg, "delayed call");
    });
}

}  // namespace fd
