#pragma once
// The real game over a scratch data folder, for benchmarks of real frames and levels.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/game_host.h"
#include "support/bench_world.h"

namespace fd::bench {

class RealGame {
public:
    RealGame();
    app::GameHost& host() { return *host_; }
    /// True when the build has scene `name`; otherwise the benchmark is skipped saying so.
    bool Has(benchmark::State& state, const std::string& name);
    /// Starts the gameplay scene at `level` and runs its first second (the starts and the first
    /// ad requests); false, with the benchmark skipped, when the build has no gameplay scene.
    bool PlayLevel(benchmark::State& state, int level);
    /// Runs tests/gl/scenarios/NAME.scenario (the views the GL tests picture).
    void RunGlScenario(const std::string& name);

private:
    TempData data_;
    std::unique_ptr<app::GameHost> host_;
};

}  // namespace fd::bench
