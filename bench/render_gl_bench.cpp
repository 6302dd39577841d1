// A gameplay frame built and drawn at 1280x720 on the offscreen GL driver: at level 0 in the house
// and on the street behind the family car. llvmpipe's threads come from LP_NUM_THREADS (make bench
// runs this program with 2 and with all). Draw calls and triangles are reported per frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>

#include "app/game_host.h"
#include "app/scenario.h"
#include "app/scenario_runner.h"
#include "app/window/offscreen_renderer.h"
#include "support/bench_world.h"

namespace fd::bench {

namespace {

void RenderAfter(benchmark::State& state, const char* scenario) {
    TempData data;
    app::CommonOptions options;
    options.dataDir = data.path();
    options.logLevel = "warn";
    app::GameHost host(options, /*logToConsole=*/false);
    std::ostringstream out;
    driver::ScenarioRunner runner(host, out);
    const std::string file = std::string(FD_GL_SCENARIOS) + "/" + scenario + ".scenario";
    runner.Run(driver::LoadScenarioFile(file), file);
    std::string error;
    auto renderer = app::OffscreenRenderer::Create(1280, 720, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        renderer->Render(host.process());
        renderer->Finish();
    }
    const RenderStats& s = renderer->frame().stats;
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["instances"] = s.instances;
    const char* threads = std::getenv("LP_NUM_THREADS");
    state.SetLabel(std::string("LP_NUM_THREADS=") + (threads ? threads : "all"));
}

void BM_RenderFrameHouseLevel0(benchmark::State& state) {
    RenderAfter(state, "house_level0");
}
BENCHMARK(BM_RenderFrameHouseLevel0)->Unit(benchmark::kMillisecond);

void BM_RenderFrameStreet(benchmark::State& state) {
    RenderAfter(state, "street_chase");
}
BENCHMARK(BM_RenderFrameStreet)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace fd::bench
