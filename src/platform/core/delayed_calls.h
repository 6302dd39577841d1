#pragma once

#include <cstddef>
#include <string_view>

#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"
#include "platform/core/timed_queue.h"

namespace fd {

class Behaviour;
class Process;

/// Calls of behaviours' own methods by name, due at a scaled time. They fire by due time, then by
/// order of scheduling, and are dropped when their behaviour is destroyed.
class DelayedCalls {
public:
    void Schedule(const Behaviour& target, const MethodInfo& method, MethodArg arg, double due);
    void Cancel(const Behaviour& target);
    void Cancel(const Behaviour& target, std::string_view method);
    [[nodiscard]] bool IsPending(const Behaviour& target, std::string_view method) const;
    /// Fires every call due at `now` that was scheduled before this phase began.
    void FireDue(double now, Process& process);
    size_t PendingCount() const { return calls_.size(); }
    void Clear() { calls_.Clear(); }

private:
    struct Call {
        SlotId target;
        const MethodInfo* method;
        MethodArg arg;
    };

    TimedQueue<Call> calls_;
};

}  // namespace fd
