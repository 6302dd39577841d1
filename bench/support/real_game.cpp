/*
 * Drives one game host over a scratch data folder for benchmarks. A level run checks the build's
 * scene list, stores the level, starts the scene and advances it; a scenario run hands the same
 * host to a script runner.
 */
#include "support/real_game.h"

#include <algorithm>
#include <sstream>

#include "app/driver/scenario.h"
#include "app/driver/scenario_runner.h"

namespace fd::bench {

RealGame::RealGame() {
    app::CommonOptions options;
    // The folder member is declared before the host, so it exists by now and is removed only after
    // the host is gone.
    options.dataDir = data_.path();
    options.logLevel = "warn";
    host_ = std::make_unique<app::GameHost>(options, /*logToConsole=*/false);
}

bool RealGame::Has(benchmark::State& state, const std::string& name) {
    const auto& scenes = host_->env().settings().scenes();
    if (std::find(scenes.begin(), scenes.end(), name) != scenes.end()) {
        return true;
    }
    state.SkipWithError(("the build has no " + name + " scene").c_str());
    return false;
}

bool RealGame::PlayLevel(benchmark::State& state, int level) {
    if (!Has(state, "Gameplay")) {
        return false;
    }
    // Stored before the start, so the scene finds its level when it loads.
    host_->env().prefs().SetInt("Levels", level);
    host_->Start("Gameplay");
    host_->RunFrames(60);
    return true;
}

void RealGame::RunGlScenario(const std::string& name) {
    std::ostringstream out;
    driver::ScenarioRunner runner(*host_, out);
    const std::string file = std::string(FD_GL_SCENARIOS) + "/" + name + ".scenario";
    runner.Run(driver::LoadScenarioFile(file), file);
}

}  // namespace fd::bench
