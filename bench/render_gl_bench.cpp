// Frames built and drawn at 1280x720 on the offscreen GL driver: gameplay at level 0 in the house
// and on the street behind the family car, the menu, the first-run calendar and the HUD in play;
// the object-ID pass over the same frames (the goal: no dearer than the colour frame); and how many
// frames a button press takes to show. llvmpipe's threads come from LP_NUM_THREADS (make bench runs
// this program with 2 and with all). Draw calls and triangles are reported per frame.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>

#include "app/driver/scenario.h"
#include "app/driver/scenario_runner.h"
#include "app/game_host.h"
#include "app/window/offscreen_renderer.h"
#include "app/window/window_session.h"
#include "platform/core/process.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/display_preferences.h"
#include "platform/ui/rect_transform.h"
#include "support/real_game.h"

namespace fd::bench {

namespace {

// `drawShut`: what stands inside shut buildings is drawn too, the frame as it was before they were
// left out.
void RenderAfter(benchmark::State& state, const char* scenario, bool drawShut = false) {
    RealGame game;
    game.RunGlScenario(scenario);
    app::GameHost& host = game.host();
    DisplayPreferences::Of(host.process()).drawShutInteriors = drawShut;
    auto made = app::OffscreenRenderer::Create(1280, 720);
    if (!made) {
        state.SkipWithError(made.error().c_str());
        return;
    }
    std::unique_ptr<app::OffscreenRenderer> renderer = std::move(*made);
    for (auto _ : state) {
        renderer->Render(host.process());
        renderer->Finish();
    }
    const RenderStats& s = renderer->frame().stats;
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["instances"] = s.instances;
    state.counters["shut_in"] = s.shut;
    // The UI's fill cost: how many quads, and how many screens' worth of pixels they cover.
    double covered = 0;
    for (const UiQuad& q : renderer->ui().quads) {
        covered += 4.0 * q.halfSize.x * q.halfSize.y;
    }
    state.counters["ui_quads"] = static_cast<double>(renderer->ui().quads.size());
    state.counters["ui_screens"] = covered / (1280.0 * 720.0);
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

void BM_RenderFrameMenu(benchmark::State& state) {
    RenderAfter(state, "menu_first_run");
}
BENCHMARK(BM_RenderFrameMenu)->Unit(benchmark::kMillisecond);

void BM_RenderFrameCalendar(benchmark::State& state) {
    RenderAfter(state, "calendar");
}
BENCHMARK(BM_RenderFrameCalendar)->Unit(benchmark::kMillisecond);

void BM_RenderFrameHudInPlay(benchmark::State& state) {
    RenderAfter(state, "hud_in_play");
}
BENCHMARK(BM_RenderFrameHudInPlay)->Unit(benchmark::kMillisecond);

void BM_RenderFrameHouseLevel0ShutDrawn(benchmark::State& state) {
    RenderAfter(state, "house_level0", true);
}
BENCHMARK(BM_RenderFrameHouseLevel0ShutDrawn)->Unit(benchmark::kMillisecond);

void BM_RenderFrameStreetShutDrawn(benchmark::State& state) {
    RenderAfter(state, "street_chase", true);
}
BENCHMARK(BM_RenderFrameStreetShutDrawn)->Unit(benchmark::kMillisecond);

void BM_RenderFrameHudInPlayShutDrawn(benchmark::State& state) {
    RenderAfter(state, "hud_in_play", true);
}
BENCHMARK(BM_RenderFrameHudInPlayShutDrawn)->Unit(benchmark::kMillisecond);

// The object-ID pass alone over a frame already built, as `screenshot --ids` draws it, and with
// the pixels read back and counted as `expect onscreen` does (build included).
void IdPassAfter(benchmark::State& state, const char* scenario, bool asProbe) {
    RealGame game;
    game.RunGlScenario(scenario);
    app::GameHost& host = game.host();
    auto made = app::OffscreenRenderer::Create(1280, 720);
    if (!made) {
        state.SkipWithError(made.error().c_str());
        return;
    }
    std::unique_ptr<app::OffscreenRenderer> renderer = std::move(*made);
    renderer->Render(host.process());
    for (auto _ : state) {
        Expected<void> drawn = asProbe ? renderer->RenderIds(host.process()) : renderer->DrawIds();
        if (!drawn) {
            state.SkipWithError(drawn.error().c_str());
            return;
        }
        if (asProbe) {
            benchmark::DoNotOptimize(renderer->ReadIds());
        } else {
            renderer->Finish();
        }
    }
    const char* threads = std::getenv("LP_NUM_THREADS");
    state.SetLabel(std::string("LP_NUM_THREADS=") + (threads ? threads : "all"));
}

void BM_IdPassHouseLevel0(benchmark::State& state) {
    IdPassAfter(state, "house_level0", false);
}
BENCHMARK(BM_IdPassHouseLevel0)->Unit(benchmark::kMillisecond);

void BM_IdPassStreet(benchmark::State& state) {
    IdPassAfter(state, "street_chase", false);
}
BENCHMARK(BM_IdPassStreet)->Unit(benchmark::kMillisecond);

void BM_IdPassHudInPlay(benchmark::State& state) {
    IdPassAfter(state, "hud_in_play", false);
}
BENCHMARK(BM_IdPassHudInPlay)->Unit(benchmark::kMillisecond);

void BM_OnscreenProbeHudInPlay(benchmark::State& state) {
    IdPassAfter(state, "hud_in_play", true);
}
BENCHMARK(BM_OnscreenProbeHudInPlay)->Unit(benchmark::kMillisecond);

// How many frames pass between a finger going down on the pause button and the window showing
// it pressed (darker): a press is drawn on the next frame when this is 1.
void BM_ButtonPressLatencyFrames(benchmark::State& state) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        RealGame game;
        game.RunGlScenario("hud_in_play");
        app::GameHost& host = game.host();
        auto opened = app::WindowSession::Open(1280, 720);
        if (!opened) {
            state.SkipWithError(opened.error().c_str());
            SDL_Quit();
            return;
        }
        std::unique_ptr<app::WindowSession> session = std::move(*opened);
        session->Attach(host.process());
        const SceneObject& pause = *host.process().scenes().activeScene().FindById("pauseButton");
        const Canvas* canvas = NearestCanvas(pause);
        const Rect r = ComputeRect(pause, canvas->SizeOn(1280, 720));
        const float scale = canvas->ScaleFor(1280, 720);
        const int x = static_cast<int>((r.x + r.width * 0.2f) * scale);
        const int y = 720 - static_cast<int>(r.center().y * scale);
        auto pixelAt = [&] {
            return session->ReadPixels()[(static_cast<size_t>(y) * 1280 + x) * 4];
        };
        auto finger = [&](Uint32 type) {
            SDL_Event e{};
            e.type = type;
            e.tfinger.touchId = 1;
            e.tfinger.fingerId = 9;
            e.tfinger.x = static_cast<float>(x) / 1280;
            e.tfinger.y = static_cast<float>(y) / 720;
            SDL_PushEvent(&e);
            for (SDL_Event got; SDL_PollEvent(&got);) {
                session->HandleEvent(got);
            }
        };
        session->Step(1.0 / 60);
        double frames = 0;
        for (auto _ : state) {
            const uint8_t before = pixelAt();
            finger(SDL_FINGERDOWN);
            int n = 0;
            while (n < 10) {
                session->Step(1.0 / 60);
                ++n;
                if (pixelAt() != before) {
                    break;
                }
            }
            frames = n;
            finger(SDL_FINGERUP);  // the release opens the pause panel: one press is the measure
        }
        state.counters["frames_to_show_press"] = frames;
    }
    SDL_Quit();
}
BENCHMARK(BM_ButtonPressLatencyFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace fd::bench
