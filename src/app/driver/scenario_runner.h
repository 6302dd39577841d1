#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/common/options.h"
#include "app/driver/scenario.h"
#include "app/driver/verb_run.h"

namespace fd::app {
class GameHost;
}

namespace fd::driver {

/// Runs parsed scenario commands against a game, each by its verb's Run. Expectations never stop
/// the run: each failure is printed with its line and counted. Faults of the scenario itself
/// throw DriverError with `file:line: message`.
class ScenarioRunner {
public:
    /// `makeProbe` draws frames for `expect onscreen` and `expect offscreen`; without it they
    /// stop the run with a message saying so.
    ScenarioRunner(app::GameHost& host, std::ostream& out, ProbeMaker makeProbe = {})
        : state_(host, out, std::move(makeProbe)) {}

    void Run(const std::vector<Command>& commands, const std::string& file);
    int passed() const { return state_.passed; }
    int failed() const { return state_.failed; }

private:
    RunState state_;
};

/// `familyday run FILE...`: each file in a fresh game, with empty saves in a scratch folder of its
/// own (or over --data-dir when given). Prints a line per failed expectation and `N passed, N
/// failed`. A file that stops on a fault does not stop the others. Exit 0, 1 on failures, 2 on a
/// scenario or scene data fault, 3 when the saves cannot be used or written. `makeProbe` is
/// shared by the files' runs.
[[nodiscard]] int RunScenarioFiles(const app::CommonOptions& options,
                                   const std::vector<std::string>& files,
                                   const ProbeMaker& makeProbe = {});

}  // namespace fd::driver
