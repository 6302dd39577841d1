// The frame loop's costs next to what they are built on: Update dispatch next to a plain loop of
// virtual calls, delayed calls, and scene loading next to parsing the JSON alone.

#include <benchmark/benchmark.h>

#include "platform/core/json_file.h"
#include "platform/core/scene_builder.h"
#include "support/bench_world.h"

namespace fd::bench {

namespace {

constexpr int kBehaviours = 10000;

// 10,000 trivial behaviours updated by the frame loop (phases with nothing to do included).
void BM_FrameUpdate10k(benchmark::State& state) {
    BenchWorld world({{"Many", GeneratedScene(kBehaviours)}});
    Process& p = world.process();
    p.RunFrame(1.0 / 60);  // Start runs in the first frame
    for (auto _ : state) {
        p.RunFrame(1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_FrameUpdate10k);

// The same objects, Update called through a plain vector of base pointers.
void BM_PlainVirtualLoop10k(benchmark::State& state) {
    BenchWorld world({{"Many", GeneratedScene(kBehaviours)}});
    std::vector<Behaviour*> all = world.process().FindObjectsOfType<Behaviour>();
    for (auto _ : state) {
        for (Behaviour* b : all) {
            b->Update();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_PlainVirtualLoop10k);

// Schedule 10,000 delayed calls by name and fire them all in one frame.
void BM_DelayedCalls10k(benchmark::State& state) {
    const std::string one = R"({"objects": [{"name": "C", "components": [{"type": "Counter"}]}]})";
    BenchWorld world({{std::string("One"), one}});
    Process& p = world.process();
    Counter* counter = p.FindObjectOfType<Counter>();
    p.RunFrame(1.0 / 60);
    for (auto _ : state) {
        for (int i = 0; i < kBehaviours; ++i) {
            counter->Invoke("Tick", 0.0);
        }
        p.RunFrame(1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_DelayedCalls10k);

// Build and check a generated 1,000-object scene from parsed data (objects, components,
// fields, ids), then free it.
void BM_SceneLoad1000(benchmark::State& state) {
    std::string text = GeneratedScene(1000);
    BenchWorld world({{"Big", text}}, /*load=*/false);
    Process& p = world.process();
    for (auto _ : state) {
        nlohmann::json data = ParseJsonText(text, "Big");
        Scene scene("Big", 0);
        SceneBuilder builder(p, scene, "Big");
        builder.BuildScene(data);
        benchmark::DoNotOptimize(scene.objectCount());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SceneLoad1000);

// Parsing the same JSON text alone.
void BM_SceneJsonParse1000(benchmark::State& state) {
    std::string text = GeneratedScene(1000);
    for (auto _ : state) {
        nlohmann::json data = ParseJsonText(text, "Big");
        benchmark::DoNotOptimize(data.size());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SceneJsonParse1000);

}  // namespace

}  // namespace fd::bench
