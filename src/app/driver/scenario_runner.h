#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/cli/options.h"
#include "app/driver/driver_records.h"
#include "app/driver/scenario.h"
#include "platform/core/math.h"

namespace fd {
class Process;
}
namespace fd::app {
class GameHost;
}

namespace fd::driver {

/// Runs parsed scenario commands against a game. Expectations never stop the run: each failure is
/// printed with its line and counted. Faults of the scenario itself throw DriverError with
/// `file:line: message`.
class ScenarioRunner {
public:
    ScenarioRunner(app::GameHost& host, std::ostream& out) : host_(host), out_(out) {}

    void Run(const std::vector<Command>& commands, const std::string& file);
    int passed() const { return passed_; }
    int failed() const { return failed_; }

private:
    /// One finger of a gesture: from where to where, in layout units.
    struct Stroke {
        int finger;
        Vec2 from;
        Vec2 to;
    };
    /// The runner of a verb that has its own, by verb.
    struct VerbRun {
        Verb verb;
        void (ScenarioRunner::*run)(const Command&);
    };
    static const VerbRun kVerbRuns[];

    void Execute(const Command& c);
    void RunMark(const Command& c);
    void RunFps(const Command& c);
    void RunTouch(const Command& c);
    void RunKey(const Command& c);
    void RunDrag(const Command& c);
    void RunPinch(const Command& c);
    void RunCall(const Command& c);
    void RunSet(const Command& c);
    /// Fingers down in one frame, moving over `seconds` of frames (at least one), up in another.
    void PlayGesture(Process& process, const std::vector<Stroke>& strokes, double seconds);
    void ExpectRecords(const Command& c);
    void ExpectSound(const Command& c);
    void ExpectColor(const Command& c);
    void Expect(const Command& c);
    void Dump(const Command& c);
    void Check(const Command& c, bool ok, const std::string& subject, const std::string& detail);
    Process& process(const Command& c);

    app::GameHost& host_;
    std::ostream& out_;
    std::string file_;
    RecordMark mark_;
    bool marked_ = false;
    int passed_ = 0;
    int failed_ = 0;
};

/// `familyday run FILE...`: each file in a fresh game, with empty saves in a scratch folder of its
/// own (or over --data-dir when given). Prints a line per failed expectation and `N passed, N
/// failed`. A file that stops on a fault does not stop the others. Exit 0, 1 on failures, 2 on a
/// scenario or scene data fault, 3 when the saves cannot be used or written.
int RunScenarioFiles(const app::CommonOptions& options, const std::vector<std::string>& files);

}  // namespace fd::driver
