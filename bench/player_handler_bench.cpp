// The task machine's per-frame routine (brushing block, exercise blocks, garbage counter): one
// PlayerHandler Update, at level 0, on the real gameplay scene when it carries a PlayerHandler,
// else on the task machine's test fixture. The game frame around it is not counted.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/game_host.h"
#include "platform/core/scene_manager.h"
#include "support/bench_world.h"
#include "tasks/player_handler.h"

namespace fd::bench {

namespace {

// A host started at level 0 of the gameplay scene in `assets` (nullopt: the default assets),
// with its first frames run; null when the scene has no PlayerHandler.
std::unique_ptr<app::GameHost> StartLevel0(const TempData& data,
                                           std::optional<std::filesystem::path> assets) {
    app::CommonOptions options;
    options.dataDir = data.path();
    options.assetsDir = std::move(assets);
    options.logLevel = "warn";
    auto host = std::make_unique<app::GameHost>(options, /*logToConsole=*/false);
    const auto& scenes = host->env().settings().scenes();
    if (std::find(scenes.begin(), scenes.end(), "Gameplay") == scenes.end()) {
        return nullptr;
    }
    host->env().prefs().SetInt("Levels", 0);
    host->Start("Gameplay");
    host->RunFrames(60);  // past the starts and the first ad requests
    if (!game::PlayerHandler::Instance(host->process()).IsValid()) {
        return nullptr;
    }
    return host;
}

void BM_PlayerHandlerUpdateLevel0(benchmark::State& state) {
    TempData data;
    auto host = StartLevel0(data, std::nullopt);
    const char* where = "the gameplay scene";
    if (host == nullptr) {
        const auto fixture = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" /
                             "fixtures" / "tasks";
        host = StartLevel0(data, fixture);
        where = "the task fixture";
    }
    if (host == nullptr) {
        state.SkipWithError("no scene with a PlayerHandler");
        return;
    }
    state.SetLabel(where);
    game::PlayerHandler& handler = *game::PlayerHandler::Instance(host->process());
    for (auto _ : state) {
        handler.Update();
    }
    benchmark::DoNotOptimize(handler.ProgressValue);
}
BENCHMARK(BM_PlayerHandlerUpdateLevel0);

}  // namespace

}  // namespace fd::bench
