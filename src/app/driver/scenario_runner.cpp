#include "app/driver/scenario_runner.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/common/run_guarded.h"
#include "app/driver/driver_error.h"
#include "app/game_host.h"
#include "app/scratch_folder.h"
#include "platform/core/scene_data_error.h"

namespace fd::driver {

void ScenarioRunner::Run(const std::vector<Command>& commands, const std::string& file) {
    state_.file = file;
    app::GameHost& host = state_.host;
    SetMark(host.env(), host.hasProcess() ? &host.process() : nullptr, state_.mark);
    for (const Command& c : commands) {
        try {
            VerbRun run(state_, c);
            std::visit([&run](const auto& verb) { verb.Run(run); }, c.verb);
        } catch (const DriverError& e) {
            throw DriverError(file + ":" + std::to_string(c.line) + ": " + e.what());
        } catch (const SceneDataError& e) {
            throw DriverError(file + ":" + std::to_string(c.line) + ": " +
                              std::string(CommandName(c)) + ": bad scene data:\n" + e.what());
        }
    }
}

namespace {

// Runs one file in a fresh game; the exit code its own faults call for (0 when it ran through).
int RunOneFile(const app::CommonOptions& options, const std::string& file,
               const ProbeMaker& makeProbe, int& passed, int& failed) {
    return app::RunGuarded({std::cerr}, [&]() -> int {
        std::vector<Command> commands = LoadScenarioFile(file);
        app::GameHost host(options, /*logToConsole=*/false);
        ScenarioRunner runner(host, std::cout, makeProbe);
        // What ran before a fault of the file still counts.
        struct Count {
            const ScenarioRunner& runner;
            int& passed;
            int& failed;
            ~Count() {
                passed += runner.passed();
                failed += runner.failed();
            }
        } count{runner, passed, failed};
        runner.Run(commands, file);
        if (auto stop = host.MustStop()) {
            for (const std::string& line : stop->messages) {
                std::cerr << file << ": " << line << "\n";
            }
            return stop->exitCode;
        }
        return app::kExitOk;
    });
}

}  // namespace

int RunScenarioFiles(const app::CommonOptions& given, const std::vector<std::string>& files,
                     const ProbeMaker& makeProbe) {
    int passed = 0, failed = 0;
    int worst = app::kExitOk;  // the gravest fault of any file: 3 over 2
    for (const std::string& file : files) {
        app::CommonOptions options = given;
        // Each file is a test of its own: without --data-dir it starts from empty saves in a
        // folder of its own, never the player's.
        // A scratch data folder of its own, removed with what the file wrote.
        app::ScratchFolder scratch;
        if (!options.dataDir) {
            options.dataDir = scratch.Make("familyday-run");
            if (!options.dataDir) {
                std::cerr << "familyday run: cannot make a scratch data folder in "
                          << std::filesystem::temp_directory_path() << "\n";
                return app::kExitNoDataDir;
            }
        }
        // A file that stops on a fault of its own does not stop the others.
        worst = std::max(worst, RunOneFile(options, file, makeProbe, passed, failed));
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    if (worst != app::kExitOk) {
        return worst;
    }
    return failed > 0 ? app::kExitFailed : app::kExitOk;
}

}  // namespace fd::driver
