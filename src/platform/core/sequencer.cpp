/*
 * Drives coroutine sequences one step at a time from a single vector of entries. Start runs a
 * sequence to its first wait and ResumeDue continues those whose wait has ended, both through
 * Step, which frees the frame at the end. Finished entries stay in place with an empty handle, and
 * Compact erases them only while depth_ is 0, so a sequence started inside a step does not shift
 * the entries around it.
 */
#include "platform/core/sequencer.h"

#include <algorithm>

#include "platform/core/process.h"

namespace fd {

Sequencer::~Sequencer() {
    Clear();
}

void Sequencer::Clear() {
    for (Entry& e : entries_) {
        if (e.handle) {
            e.handle.destroy();
        }
    }
    entries_.clear();
}

size_t Sequencer::RunningCount() const {
    return static_cast<size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle && !e.stopped; }));
}

void Sequencer::Start(Behaviour& owner, Sequence sequence, Process& process) {
    // From here the frame no longer belongs to the Sequence object, so the inactive branch has to
    // destroy it by hand.
    Sequence::Handle h = sequence.Release();
    if (!h) {
        return;
    }
    if (!owner.gameObject().activeInHierarchy()) {
        h.destroy();
        process.log().Warn("sequence of " + owner.Type().name + " on \"" +
                           owner.gameObject().name() + "\" not started: the object is inactive");
        return;
    }
    entries_.push_back({&owner, h, process.time().frameCount(), 0, false, false});
    // Counted before the step, because a sequence that ends in its first step is subtracted again
    // inside Step.
    ++owner.sequenceCount_;
    Step(entries_.size() - 1, process);
    if (depth_ == 0) {
        Compact();
    }
}

bool Sequencer::Step(size_t index, Process& process) {
    // Copied out of the entry, since the resumed code may push new entries and so reallocate the
    // vector.
    Sequence::Handle h = entries_[index].handle;
    Behaviour* owner = entries_[index].owner;
    entries_[index].running = true;
    ++depth_;
    h.resume();
    --depth_;
    // A step may start sequences of its own, so the entry is looked up again.
    Entry& e = entries_[index];
    e.running = false;
    auto& promise = h.promise();
    if (promise.error || h.done() || e.stopped) {
        // Taken before destroy, because the promise holding the error is part of the frame.
        std::exception_ptr error = promise.error;
        h.destroy();
        e.handle = {};
        e.stopped = true;
        --owner->sequenceCount_;
        if (error) {
            process.Guard([&] { return "sequence of " + owner->Type().name; },
                          [&] { std::rethrow_exception(error); });
        }
        return false;
    }
    e.issuedFrame = process.time().frameCount();
    // With time at 10 and Seconds{2}, due is 12. The other wait kinds leave seconds at 0, and
    // ResumeDue does not read their due.
    e.due = process.time().time() + promise.wait.seconds;
    return true;
}

void Sequencer::ResumeDue(Process& process) {
    const int64_t frame = process.time().frameCount();
    const double now = process.time().time();
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        // A wait issued in frame 7 is looked at from frame 8 on, even Seconds{0}.
        if (!e.handle || e.stopped || e.issuedFrame >= frame) {
            continue;
        }
        const SequenceWait& wait = e.handle.promise().wait;
        bool ready = true;
        if (wait.kind == SequenceWait::Kind::Seconds) {
            ready = now + kTimeEpsilon >= e.due;
        } else if (wait.kind == SequenceWait::Kind::Condition) {
            Behaviour* owner = e.owner;
            // Marked running: a condition that stops its sequence must not free the frame (and
            // the condition with it) under its own feet.
            e.running = true;
            bool ok = process.Guard("sequence condition of " + owner->Type().name,
                                    [&] { ready = wait.condition(); });
            Entry& checked = entries_[i];
            checked.running = false;
            // StopOwnedBy leaves a running frame alone, so a condition that stopped its own
            // sequence is cleaned up here, as is one that failed.
            if (!ok || checked.stopped) {
                checked.handle.destroy();
                checked.handle = {};
                checked.stopped = true;
                --owner->sequenceCount_;
                continue;
            }
        }
        if (ready) {
            Step(i, process);
        }
    }
    if (depth_ == 0) {
        Compact();
    }
}

void Sequencer::StopOwnedBy(Behaviour& owner) {
    for (Entry& e : entries_) {
        if (e.owner != &owner || !e.handle || e.stopped) {
            continue;
        }
        e.stopped = true;
        if (!e.running) {
            // A running step is ended by Step once it suspends.
            e.handle.destroy();
            e.handle = {};
            --owner.sequenceCount_;
        }
    }
}

void Sequencer::Compact() {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handle; }),
        entries_.end());
}

}  // namespace fd
