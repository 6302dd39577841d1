#include "app/window/game_window.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "app/game_host.h"
#include "app/window/audio_device.h"
#include "app/window/offscreen_renderer.h"
#include "app/window/sdl_input.h"
#include "platform/core/data_folder.h"
#include "platform/core/process.h"
#include "platform/core/scene_data_error.h"
#include "platform/core/scene_manager.h"
#include "platform/device/application.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/media/audio_listener.h"
#include "platform/render/font_atlas.h"
#include "platform/render/frame_builder.h"
#include "platform/render/gl/gl_context.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/gl/ui_pass.h"
#include "platform/render/ui_builder.h"

namespace fd::app {

namespace {

// Real time per frame is clamped, so a stall (a drag of the window, a slow load) does not throw
// the game forward.
constexpr double kMaxFrameSeconds = 0.1;

int Fail(int code, const std::string& message) {
    std::cerr << "familyday: " << message << "\n";
    return code;
}

// Everything drawn into the window, made once it has a context.
struct WindowRenderer {
    std::unique_ptr<gl::GlContext> context;
    std::unique_ptr<gl::GlRenderer> world;
    std::unique_ptr<gl::UiPass> ui;
    FontAtlas atlas;
    MeshLibrary library;
    std::unique_ptr<FrameBuilder> frames;
    std::unique_ptr<UiBuilder> uiFrames;
    RenderFrame frame;
    UiFrame uiFrame;

    bool Init(SDL_Window* window, std::string& error) {
        context = gl::GlContext::CreateForWindow(window, error);
        if (!context) {
            return false;
        }
        // Vsync where the driver has it; adaptive first, so a late frame tears instead of waiting.
        if (SDL_GL_SetSwapInterval(-1) != 0) {
            SDL_GL_SetSwapInterval(1);
        }
        world = std::make_unique<gl::GlRenderer>(context->api());
        ui = std::make_unique<gl::UiPass>(context->api());
        if (!world->Init(error) || !atlas.Build(FontFolder(), error) || !ui->Init(atlas, error)) {
            return false;
        }
        frames = std::make_unique<FrameBuilder>(library);
        uiFrames = std::make_unique<UiBuilder>(atlas);
        return true;
    }

    void Draw(Process& process, SDL_Window* window, int width, int height) {
        if (width <= 0 || height <= 0) {
            return;  // minimised: nothing to draw into
        }
        frames->Build(process, static_cast<float>(width) / static_cast<float>(height), frame);
        world->Render(library, frame, width, height);
        uiFrames->Build(process, width, height, uiFrame);
        ui->Draw(uiFrame);
        SDL_GL_SwapWindow(window);
    }

    ~WindowRenderer() {
        // GL objects go before their context.
        ui.reset();
        world.reset();
        context.reset();
    }
};

struct SdlVideo {
    bool ok = false;
    SdlVideo() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as fingers, once
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0;
    }
    ~SdlVideo() { SDL_Quit(); }
};

// The offscreen and dummy drivers start without a display but show nothing.
bool IsRealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string(driver) != "offscreen" &&
           std::string(driver) != "dummy" && SDL_GetNumVideoDisplays() > 0;
}

DrawableSpace SpaceOf(SDL_Window* window) {
    DrawableSpace s;
    SDL_GetWindowSize(window, &s.windowWidth, &s.windowHeight);
    SDL_GL_GetDrawableSize(window, &s.pixelWidth, &s.pixelHeight);
    return s;
}

}  // namespace

bool DisplayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const bool real = IsRealDisplay();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

int RunWindow(const CommonOptions& options, const WindowArgs& args) {
    // The saves first: an unusable data folder is the same error with or without a display.
    std::unique_ptr<GameHost> host;
    try {
        host = std::make_unique<GameHost>(options, /*logToConsole=*/false);
    } catch (const SceneDataError& e) {
        return Fail(kExitBadInput, e.what());
    } catch (const DataFolderError& e) {
        return Fail(kExitNoDataDir, e.what());
    }
    if (const auto& notice = host->env().prefs().RecoveryNotice()) {
        std::cerr << "familyday: " << *notice << "\n";
    }

    SdlVideo video;
    if (!video.ok || !IsRealDisplay()) {
        return Fail(kExitNoGraphics,
                    std::string("no display to open the window on") +
                        (video.ok ? "" : std::string(" (") + SDL_GetError() + ")") +
                        "; `familyday autoplay` plays the levels headless");
    }
    SDL_GL_ResetAttributes();
    SDL_Window* window = SDL_CreateWindow(
        "Family Day", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, args.width, args.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        return Fail(kExitNoGraphics, std::string("cannot open the window: ") + SDL_GetError());
    }
    struct CloseWindow {
        SDL_Window* w;
        ~CloseWindow() { SDL_DestroyWindow(w); }
    } closeWindow{window};
    SDL_SetWindowMinimumSize(window, 320, 180);

    auto renderer = std::make_unique<WindowRenderer>();
    std::string error;
    if (!renderer->Init(window, error)) {
        return Fail(kExitNoGraphics, error);
    }

    try {
        if (args.level) {
            host->env().prefs().SetInt("Levels", *args.level);
        }
        host->Start(args.scene.empty() ? host->env().settings().scenes().front() : args.scene);
        Process& process = host->process();
        AudioListener::Of(process).SetSink(std::make_unique<AudioDevice>(&host->env().log()));
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_IsGameController(i)) {
                SDL_GameControllerOpen(i);
            }
        }

        bool running = true, paused = false, fullScreen = false;
        bool heldSound = false, gameHadPaused = false;
        Uint64 last = SDL_GetPerformanceCounter();
        while (running) {
            DrawableSpace space = SpaceOf(window);
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) {
                    running = false;
                } else if (e.type == SDL_WINDOWEVENT) {
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                        case SDL_WINDOWEVENT_MINIMIZED:
                        case SDL_WINDOWEVENT_HIDDEN:
                            paused = true;
                            break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                        case SDL_WINDOWEVENT_RESTORED:
                        case SDL_WINDOWEVENT_SHOWN:
                            paused = false;
                            break;
                        default:
                            break;
                    }
                } else if (e.type == SDL_APP_WILLENTERBACKGROUND) {
                    paused = true;
                } else if (e.type == SDL_APP_DIDENTERFOREGROUND) {
                    paused = false;
                } else if (e.type == SDL_CONTROLLERDEVICEADDED) {
                    SDL_GameControllerOpen(e.cdevice.which);
                } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 &&
                           e.key.repeat == 0) {
                    fullScreen = !fullScreen;
                    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                } else {
                    FeedSdlEvent(e, space, Input::Of(process));
                }
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            const double seconds =
                std::min(kMaxFrameSeconds, static_cast<double>(now - last) /
                                               static_cast<double>(SDL_GetPerformanceFrequency()));
            last = now;
            // The game holds the listener too (its sound setting): keep what it asked for.
            AudioListener& listener = AudioListener::Of(process);
            if (paused && !heldSound) {
                heldSound = true;
                gameHadPaused = listener.pause();
                listener.SetPause(true);
            } else if (!paused && heldSound) {
                heldSound = false;
                listener.SetPause(gameHadPaused);
            }
            if (!running) {
                break;
            }
            if (paused) {
                SDL_WaitEventTimeout(nullptr, 100);  // nothing moves: do not spin
                last = SDL_GetPerformanceCounter();
                continue;
            }
            space = SpaceOf(window);
            if (space.pixelWidth > 0 && space.pixelHeight > 0) {
                Screen::Of(process).SetSize(space.pixelWidth, space.pixelHeight);
            }
            process.RunFrame(seconds);
            if (Application::Of(process).quitRequested()) {
                break;
            }
            // The screen stays awake while the game asks it to.
            if (Screen::Of(process).sleepTimeout() == Screen::kNeverSleep) {
                SDL_DisableScreenSaver();
            } else {
                SDL_EnableScreenSaver();
            }
            renderer->Draw(process, window, space.pixelWidth, space.pixelHeight);
        }
        renderer.reset();
        return kExitOk;
    } catch (const SceneDataError& e) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Family Day", e.what(), window);
        return Fail(kExitBadInput, e.what());
    } catch (const DataFolderError& e) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Family Day", e.what(), window);
        return Fail(kExitNoDataDir, e.what());
    }
}

}  // namespace fd::app
