// The gameplay scene of the real game, logic only and headless, with the real assets and every
// real component type: one idle frame at each level, the cost of extra live objects, and loading
// the scene against parsing its JSON, as text and in the binary form the build bakes.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/game_host.h"
#include "platform/core/json_binary.h"
#include "platform/core/json_file.h"
#include "platform/ui/ui_focus.h"
#include "support/real_game.h"

namespace fd::bench {

namespace {

void BM_GameplayFrame(benchmark::State& state) {
    RealGame game;
    if (!game.PlayLevel(state, static_cast<int>(state.range(0)))) {
        return;
    }
    app::GameHost& host = game.host();
    for (auto _ : state) {
        host.RunFrames(1);
    }
}
BENCHMARK(BM_GameplayFrame)->ArgName("level")->DenseRange(0, 9);

// Level 0 with the keyboard focus shown on the HUD: what keeping the focus on a control a press
// would reach costs a frame, against BM_GameplayFrame/level:0.
void BM_GameplayFrameFocusShown(benchmark::State& state) {
    RealGame game;
    if (!game.PlayLevel(state, 0)) {
        return;
    }
    app::GameHost& host = game.host();
    UiFocus::Of(host.process()).Show(host.process());
    for (auto _ : state) {
        host.RunFrames(1);
    }
}
BENCHMARK(BM_GameplayFrameFocusShown);

// Level 0 with N more live objects in the scene, idle ones as most of the town is: the frame
// should not walk them. (time at N - time at 0) / N is the cost of one.
void BM_GameplayFrameExtraObjects(benchmark::State& state) {
    RealGame game;
    if (!game.PlayLevel(state, 0)) {
        return;
    }
    app::GameHost& host = game.host();
    Process& p = host.process();
    SceneObject& group = p.CreateObject("ExtraObjects");
    for (int64_t i = 0; i < state.range(0); ++i) {
        SceneObject& o = p.CreateObject("Extra" + std::to_string(i), &group);
        o.SetTag(i % 2 == 0 ? "Untagged" : "Extra");
    }
    host.RunFrames(2);
    for (auto _ : state) {
        host.RunFrames(1);
    }
    state.counters["extra_objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_GameplayFrameExtraObjects)->ArgName("extra")->Arg(0)->Arg(10000);

// What the game does on loading the gameplay scene: build it and its prefabs from their data, wake
// it, and free the scene before it.
void BM_GameplaySceneLoad(benchmark::State& state) {
    RealGame game;
    if (!game.Has(state, "Gameplay")) {
        return;
    }
    app::GameHost& host = game.host();
    host.Start("Gameplay");
    for (auto _ : state) {
        host.process().scenes().LoadNow("Gameplay");
    }
}
BENCHMARK(BM_GameplaySceneLoad)->Unit(benchmark::kMillisecond);

void CollectPrefabs(const nlohmann::json& j, std::set<std::string>& names) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "prefab" && it->is_string()) {
                names.insert(it->get<std::string>());
            }
            CollectPrefabs(*it, names);
        }
    } else if (j.is_array()) {
        for (const auto& e : j) {
            CollectPrefabs(e, names);
        }
    }
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The texts of the gameplay scene and of every prefab it instantiates, once each.
std::vector<std::string> GameplayTexts(Environment& env) {
    std::vector<std::string> texts{FileText(env.SceneFileName("Gameplay"))};
    std::set<std::string> seen;
    std::set<std::string> pending;
    CollectPrefabs(ParseJsonText(texts[0], "Gameplay"), pending);
    while (!pending.empty()) {
        const std::string name = *pending.begin();
        pending.erase(pending.begin());
        if (!seen.insert(name).second) {
            continue;
        }
        texts.push_back(FileText(env.PrefabFileName(name)));
        CollectPrefabs(ParseJsonText(texts.back(), name), pending);
    }
    return texts;
}

// Reads every file with `read(i)`. With freed:1 the data is freed each time too, inside the
// measure; the game keeps its data for the whole run and never frees it (freed:0).
template <typename Read>
void ReadEach(benchmark::State& state, size_t count, Read read) {
    const bool freed = state.range(0) == 1;
    std::vector<nlohmann::json> data(count);
    for (auto _ : state) {
        for (size_t i = 0; i < count; ++i) {
            data[i] = read(i);
        }
        benchmark::DoNotOptimize(data.data());
        if (!freed) {
            state.PauseTiming();
        }
        data.assign(count, nlohmann::json());
        if (!freed) {
            state.ResumeTiming();
        }
    }
    state.counters["files"] = static_cast<double>(count);
}

// Parsing the JSON of the gameplay scene and of every prefab it instantiates, once each.
void BM_GameplaySceneParse(benchmark::State& state) {
    RealGame game;
    if (!game.Has(state, "Gameplay")) {
        return;
    }
    const std::vector<std::string> texts = GameplayTexts(game.host().env());
    ReadEach(state, texts.size(), [&](size_t i) { return ParseJsonText(texts[i], "bench"); });
}
BENCHMARK(BM_GameplaySceneParse)->Unit(benchmark::kMillisecond)->ArgName("freed")->Arg(0)->Arg(1);

// The same files read from their baked binary form (the check of the text's digest included).
void BM_GameplaySceneReadBaked(benchmark::State& state) {
    RealGame game;
    if (!game.Has(state, "Gameplay")) {
        return;
    }
    const std::vector<std::string> texts = GameplayTexts(game.host().env());
    std::vector<std::string> baked;
    for (const std::string& text : texts) {
        baked.push_back(EncodeJsonBinary(ParseJsonText(text, "bench"), text).value());
    }
    ReadEach(state, texts.size(),
             [&](size_t i) { return std::move(DecodeJsonBinary(baked[i], texts[i]).value()); });
}
BENCHMARK(BM_GameplaySceneReadBaked)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("freed")
    ->Arg(0)
    ->Arg(1);

}  // namespace

}  // namespace fd::bench
