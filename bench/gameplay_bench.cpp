// One frame of the gameplay scene at level 0, logic only and headless, with the real assets and
// every real component type.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/game_host.h"
#include "support/bench_world.h"

namespace fd::bench {

namespace {

void BM_GameplayFrameLevel0(benchmark::State& state) {
    TempData data;
    app::CommonOptions options;
    options.dataDir = data.path();
    options.logLevel = "warn";
    app::GameHost host(options, /*logToConsole=*/false);
    if (host.env().settings().scenes().end() == std::find(host.env().settings().scenes().begin(),
                                                          host.env().settings().scenes().end(),
                                                          "Gameplay")) {
        state.SkipWithError("the build has no Gameplay scene");
        return;
    }
    host.env().prefs().SetInt("Levels", 0);
    host.Start("Gameplay");
    host.RunFrames(60);  // past the first frame's starts and the first ad requests
    for (auto _ : state) {
        host.RunFrames(1);
    }
}
BENCHMARK(BM_GameplayFrameLevel0);

}  // namespace

}  // namespace fd::bench
