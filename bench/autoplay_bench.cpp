// The autoplay bot playing levels 0 to 2 of the real game in fast mode (placed at each target),
// headless: how many seconds of game time it gets through per second of wall time, and the
// process's peak memory.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <sstream>

#include "app/autoplay/autoplay.h"
#include "app/game_host.h"
#include "support/bench_world.h"
#include "support/real_game.h"

namespace fd::bench {

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_AutoplayLevels0To2(benchmark::State& state) {
    RealGame game;
    if (!game.Has(state, "Gameplay")) {
        return;
    }
    app::GameHost& host = game.host();
    double gameSeconds = 0;
    double wallSeconds = 0;
    int completed = 0;
    for (auto _ : state) {
        for (int level = 0; level <= 2; ++level) {
            std::ostringstream out;
            const auto start = std::chrono::steady_clock::now();
            const autoplay::LevelResult r = autoplay::PlayLevel(host, level, {}, out);
            wallSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            gameSeconds += r.gameSeconds;
            completed += r.completed ? 1 : 0;
        }
    }
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["levels_completed_per_run"] =
        static_cast<double>(completed) / static_cast<double>(state.iterations());
    state.counters["peak_rss_MB"] = PeakMegabytes();
}
BENCHMARK(BM_AutoplayLevels0To2)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace fd::bench
