#pragma once
// Events waiting for a time: delayed calls and the simulated answers of the SDK stand-ins. They
// fire by due time, then by the order they were scheduled, and an event scheduled while the due
// ones fire waits for the next FireDue even when it is already due, so a handler that schedules
// again cannot keep one frame busy for ever.
//
//     TimedQueue<Call> calls;
//     calls.Schedule(now + 2, call);
//     calls.FireDue(now, [&](Call& c) { Run(c); });

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/time.h"

namespace fd {

template <class T>
class TimedQueue {
public:
    void Schedule(double due, T event) {
        heap_.push_back({due, nextOrder_++, false, std::move(event)});
        std::push_heap(heap_.begin(), heap_.end(), Later);
    }

    /// Drops every waiting event for which `match(event)` holds, due or not.
    template <class Match>
    void CancelIf(Match match) {
        for (auto* entries : {&heap_, &held_}) {
            for (Entry& e : *entries) {
                if (!e.cancelled && match(std::as_const(e.event))) {
                    e.cancelled = true;
                }
            }
        }
    }

    /// True when a waiting event matches.
    template <class Match>
    bool AnyOf(Match match) const {
        auto waiting = [&](const Entry& e) { return !e.cancelled && match(e.event); };
        return std::any_of(heap_.begin(), heap_.end(), waiting) ||
               std::any_of(held_.begin(), held_.end(), waiting);
    }

    /// Runs `fire(event)` for every event due at `now` that was scheduled before this call, in
    /// order. `fire` may schedule and cancel; an exception from it leaves the rest waiting.
    template <class Fire>
    void FireDue(double now, Fire&& fire) {
        // Left over when an exception ended the last call early.
        RestoreHeld();
        const uint64_t limit = nextOrder_;
        while (!heap_.empty() && heap_.front().due <= now + kTimeEpsilon) {
            std::pop_heap(heap_.begin(), heap_.end(), Later);
            Entry entry = std::move(heap_.back());
            heap_.pop_back();
            if (entry.cancelled) {
                continue;
            }
            if (entry.order >= limit) {
                held_.push_back(std::move(entry));
                continue;
            }
            fire(entry.event);
        }
        RestoreHeld();
    }

    /// Waiting events, counting cancelled ones not yet dropped.
    size_t size() const { return heap_.size() + held_.size(); }
    bool empty() const { return size() == 0; }
    void Clear() {
        heap_.clear();
        held_.clear();
    }

private:
    struct Entry {
        double due;
        uint64_t order;
        bool cancelled;
        T event;
    };
    // A min-heap by (due, order) through std's max-heap functions.
    static bool Later(const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
    void RestoreHeld() {
        for (Entry& e : held_) {
            if (!e.cancelled) {
                heap_.push_back(std::move(e));
                std::push_heap(heap_.begin(), heap_.end(), Later);
            }
        }
        held_.clear();
    }

    std::vector<Entry> heap_;
    // Due events scheduled during FireDue, set aside until it ends; CancelIf and AnyOf see them.
    std::vector<Entry> held_;
    uint64_t nextOrder_ = 0;
};

}  // namespace fd
