// Building one frame's draw data from the gameplay scene at level 0: the walk over every object,
// culling, batching, figures and the rules that keep the player in sight. No GL.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/game_host.h"
#include "platform/render/frame_builder.h"
#include "support/bench_world.h"

namespace fd::bench {

namespace {

void BM_FrameBuild(benchmark::State& state) {
    TempData data;
    app::CommonOptions options;
    options.dataDir = data.path();
    options.logLevel = "warn";
    app::GameHost host(options, /*logToConsole=*/false);
    const auto& scenes = host.env().settings().scenes();
    if (std::find(scenes.begin(), scenes.end(), "Gameplay") == scenes.end()) {
        state.SkipWithError("the build has no Gameplay scene");
        return;
    }
    host.env().prefs().SetInt("Levels", 0);
    host.Start("Gameplay");
    host.RunFrames(60);  // past the first frame's starts
    MeshLibrary library;
    FrameBuilder builder(library);
    RenderFrame frame;
    for (auto _ : state) {
        builder.Build(host.process(), 16.0f / 9.0f, frame);
        benchmark::DoNotOptimize(frame.instances.data());
    }
    state.counters["instances"] = frame.stats.instances;
    state.counters["triangles"] = frame.stats.triangles;
    state.counters["culled"] = frame.stats.culled;
    state.counters["objects"] =
        static_cast<double>(host.process().scenes().activeScene().objectCount());
    state.counters["batches"] = static_cast<double>(frame.opaque.size() + frame.glow.size());
}
BENCHMARK(BM_FrameBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace fd::bench
