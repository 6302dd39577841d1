#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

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
    bool IsPending(const Behaviour& target, std::string_view method) const;
    /// Fires every call due at `now` that was scheduled before this phase began.
    void FireDue(double now, Process& process);
    size_t PendingCount() const { return heap_.size() + held_.size(); }
    void Clear() {
        heap_.clear();
        held_.clear();
    }

private:
    struct Call {
        double due;
        uint64_t order;
        SlotId target;
        const MethodInfo* method;
        MethodArg arg;
        bool cancelled;
    };
    static bool Later(const Call& a, const Call& b) {
        return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
    void RestoreHeld();

    std::vector<Call> heap_;
    // Due calls scheduled during FireDue, set aside until it ends; Cancel and IsPending see them.
    std::vector<Call> held_;
    uint64_t nextOrder_ = 0;
};

}  // namespace fd
