#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/sequence.h"

namespace fd {

class Behaviour;
class Process;

/// Runs the sequences of every behaviour, in the order they were started.
class Sequencer {
public:
    Sequencer() = default;
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;
    ~Sequencer();

    /// Runs the sequence to its first wait; keeps it if it has more to do.
    void Start(Behaviour& owner, Sequence sequence, Process& process);
    /// Resumes every sequence whose wait has ended (a wait never ends in the frame it began).
    void ResumeDue(Process& process);
    /// Stops every sequence of `owner`.
    void StopOwnedBy(Behaviour& owner);
    size_t RunningCount() const;
    /// Destroys every sequence without running it further (process teardown).
    void Clear();

private:
    struct Entry {
        Behaviour* owner;
        Sequence::Handle handle;
        int64_t issuedFrame;
        double due;
        bool stopped;
        bool running;
    };
    /// Runs one step; returns false when the sequence has finished (or failed).
    bool Step(size_t index, Process& process);
    void Compact();

    std::vector<Entry> entries_;
    int depth_ = 0;
};

}  // namespace fd
