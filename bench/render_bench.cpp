// Building one frame's draw data from the gameplay scene at level 0: the walk over every object,
// culling, batching, figures and the rules that keep the player in sight. No GL. The frame is
// built once per iteration with no game frame between, as a second view of one frame would be.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/game_host.h"
#include "platform/render/frame_builder.h"
#include "support/bench_world.h"
#include "support/real_game.h"

namespace fd::bench {

namespace {

/// Adds a town's worth of objects around the origin: `groups` of three objects each (a group, a
/// renderer in it and an empty child below that), most of them boxes and models, some people,
/// cars and glowing rings.
void AddTown(Process& process, int groups) {
    const Model models[] = {Model::Tree, Model::Fence,      Model::Window, Model::Bench,
                            Model::Bush, Model::StreetLamp, Model::Table,  Model::Chair};
    SceneObject& town = process.CreateObject("Town");
    for (int i = 0; i < groups; ++i) {
        SceneObject& group = process.CreateObject("Group", &town);
        group.transform().SetLocalPosition(
            {static_cast<float>(i % 60) * 5 - 150, 0, static_cast<float>(i / 60) * 5 - 100});
        group.transform().SetLocalEulerAngles({0, static_cast<float>(i * 37 % 360), 0});
        SceneObject& thing = process.CreateObject("Thing", &group);
        thing.transform().SetLocalPosition({0, 0.5f, 0});
        process.CreateObject("Marker", &thing);
        auto& r = process.AddComponent<MeshRenderer>(thing);
        switch (i % 20) {
            case 0:
                r.model = Model::Mother;
                r.size = {0.5f, 1.7f, 0.4f};
                break;
            case 1:
                r.model = Model::Car;
                r.size = {1.8f, 1.5f, 4};
                break;
            case 2:
                r.material = Material::Glow;
                break;
            case 3:
                r.shape = MeshShape::Capsule;
                r.size = {0.5f, 1.8f, 0.5f};
                break;
            default:
                r.model = i % 2 == 0 ? Model::None : models[static_cast<size_t>(i) % 8];
                break;
        }
    }
}

void BM_FrameBuild(benchmark::State& state) {
    RealGame game;
    if (!game.PlayLevel(state, 0)) {
        return;
    }
    app::GameHost& host = game.host();
    if (state.range(0) > 0) {
        AddTown(host.process(), static_cast<int>(state.range(0)));
    }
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
    state.counters["renderers"] =
        static_cast<double>(host.process().FindObjectsOfType<MeshRenderer>().size());
    state.counters["batches"] = static_cast<double>(frame.opaque.size() + frame.glow.size());
}
// The gameplay scene as it is, and with a town of 3,000 more renderers in 9,000 more objects.
BENCHMARK(BM_FrameBuild)->Arg(0)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace fd::bench
