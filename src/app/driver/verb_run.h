#pragma once

#include <iosfwd>
#include <string>
#include <utility>

#include "app/driver/driver_records.h"
#include "app/driver/scenario.h"
#include "app/driver/visibility_probe.h"

namespace fd {
class Environment;
class Process;
}  // namespace fd
namespace fd::app {
class GameHost;
}

namespace fd::driver {

/// What a scenario run holds across its commands.
struct RunState {
    RunState(app::GameHost& host, std::ostream& out, ProbeMaker makeProbe)
        : host(host), out(out), makeProbe(std::move(makeProbe)) {}

    app::GameHost& host;
    std::ostream& out;
    std::string file;
    RecordMark mark;
    /// A `mark` line has run (messages say "since the mark").
    bool marked = false;
    int passed = 0;
    int failed = 0;
    /// Draws object-ID pictures; made on first use, and why it could not be, kept for the run.
    ProbeMaker makeProbe;
    std::unique_ptr<VisibilityProbe> probe;
    std::string probeFailure;
};

/// What a verb's Run works with, for the one command being run. Faults of the scenario throw
/// DriverError; the runner adds "file:line: ".
class VerbRun {
public:
    VerbRun(RunState& state, const Command& command) : state_(state), command_(command) {}

    app::GameHost& host() { return state_.host; }
    Environment& env();
    /// The running game; throws DriverError before the first `start`.
    Process& process();
    /// The running game, or nullptr before the first `start`.
    Process* processIfAny();
    std::ostream& out() { return state_.out; }
    RecordMark& mark() { return state_.mark; }
    bool marked() const { return state_.marked; }
    /// Starts a new window of the record checks at the records' current ends.
    void MarkNow();

    /// The current frame's object-ID picture, drawn offscreen; throws DriverError naming the
    /// command when it cannot be drawn (no window module, no GL).
    IdPicture DrawIds();

    /// Counts a pass, or prints "file:line: command subject: detail" and counts a failure.
    void Check(bool ok, const std::string& subject, const std::string& detail);

private:
    RunState& state_;
    const Command& command_;
};

}  // namespace fd::driver
