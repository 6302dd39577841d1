#include "platform/core/delayed_calls.h"

#include <algorithm>

#include "platform/core/process.h"
#include "platform/core/time.h"

namespace fd {

void DelayedCalls::Schedule(const Behaviour& target, const MethodInfo& method, MethodArg arg,
                            double due) {
    heap_.push_back({due, nextOrder_++, target.Id(), &method, std::move(arg), false});
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

void DelayedCalls::Cancel(const Behaviour& target) {
    for (auto* calls : {&heap_, &held_}) {
        for (Call& c : *calls) {
            if (c.target == target.Id()) {
                c.cancelled = true;
            }
        }
    }
}

void DelayedCalls::Cancel(const Behaviour& target, std::string_view method) {
    for (auto* calls : {&heap_, &held_}) {
        for (Call& c : *calls) {
            if (c.target == target.Id() && c.method->name == method) {
                c.cancelled = true;
            }
        }
    }
}

bool DelayedCalls::IsPending(const Behaviour& target, std::string_view method) const {
    auto matches = [&](const Call& c) {
        return !c.cancelled && c.target == target.Id() && c.method->name == method;
    };
    return std::any_of(heap_.begin(), heap_.end(), matches) ||
           std::any_of(held_.begin(), held_.end(), matches);
}

void DelayedCalls::RestoreHeld() {
    for (Call& c : held_) {
        if (!c.cancelled) {
            heap_.push_back(std::move(c));
            std::push_heap(heap_.begin(), heap_.end(), Later);
        }
    }
    held_.clear();
}

void DelayedCalls::FireDue(double now, Process& process) {
    // Left over when a call's exception ended the last phase early.
    RestoreHeld();
    // Calls scheduled while this phase runs wait for the next frame, even when already due.
    const uint64_t limit = nextOrder_;
    while (!heap_.empty() && heap_.front().due <= now + kTimeEpsilon) {
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        Call call = std::move(heap_.back());
        heap_.pop_back();
        if (call.cancelled) {
            continue;
        }
        if (call.order >= limit) {
            held_.push_back(std::move(call));
            continue;
        }
        Component* target = process.store().components.Get(call.target);
        if (target == nullptr) {
            continue;  // its behaviour was destroyed
        }
        process.CallMethod(*target, *call.method, call.arg, "delayed call");
    }
    RestoreHeld();
}

}  // namespace fd
