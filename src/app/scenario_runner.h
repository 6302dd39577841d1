#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/scenario.h"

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
    void Execute(const Command& c);
    void Expect(const Command& c);
    void Dump(const Command& c);
    void Check(const Command& c, bool ok, const std::string& subject, const std::string& detail);
    Process& process(const Command& c);

    app::GameHost& host_;
    std::ostream& out_;
    std::string file_;
    int passed_ = 0;
    int failed_ = 0;
};

/// `familyday run FILE...`: each file in a fresh game, with empty saves in a scratch folder of its
/// own (or over --data-dir when given). Prints a line per failed expectation and `N passed, N
/// failed`. A file that stops on a fault does not stop the others. Exit 0, 1 on failures, 2 on a
/// scenario or scene data fault, 3 when the saves cannot be used or written.
int RunScenarioFiles(const app::CommonOptions& options, const std::vector<std::string>& files);

}  // namespace fd::driver
