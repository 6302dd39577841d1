// One frame of the gameplay scene at level 0, logic only and headless, with the real assets and
// every real component type.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/game_host.h"
#include "support/real_game.h"

namespace fd::bench {

namespace {

void BM_GameplayFrameLevel0(benchmark::State& state) {
    RealGame game;
    if (!game.PlayLevel(state, 0)) {
        return;
    }
    app::GameHost& host = game.host();
    for (auto _ : state) {
        host.RunFrames(1);
    }
}
BENCHMARK(BM_GameplayFrameLevel0);

}  // namespace

}  // namespace fd::bench
