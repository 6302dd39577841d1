#include "app/window/game_window.h"

#include <SDL.h>

#include <iostream>

#include "app/game_host.h"
#include "app/window/audio_device.h"
#include "app/window/window_session.h"
#include "platform/core/data_folder.h"
#include "platform/core/process.h"
#include "platform/core/scene_data_error.h"
#include "platform/media/audio_listener.h"

namespace fd::app {

namespace {

int Fail(int code, const std::string& message) {
    std::cerr << "familyday: " << message << "\n";
    return code;
}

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

void ShowError(SDL_Window* window, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Family Day", message.c_str(), window);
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
    auto opened = WindowSession::Open(args.width, args.height);
    if (!opened) {
        return Fail(kExitNoGraphics, opened.error());
    }
    std::unique_ptr<WindowSession> session = std::move(*opened);
    session->PrintFrameRate(args.printFrameRate);
    try {
        if (args.level) {
            host->env().prefs().SetInt("Levels", *args.level);
        }
        host->Start(args.scene.empty() ? host->env().settings().scenes().front() : args.scene);
        Process& process = host->process();
        AudioListener::Of(process).SetSink(std::make_unique<AudioDevice>(&host->env().log()));
        session->Attach(process);
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_IsGameController(i)) {
                SDL_GameControllerOpen(i);
            }
        }
        Uint64 last = SDL_GetPerformanceCounter();
        bool running = true;
        while (running) {
            SDL_Event e;
            while (running && SDL_PollEvent(&e)) {
                running = session->HandleEvent(e);
            }
            if (!running) {
                break;
            }
            if (session->paused()) {
                SDL_WaitEventTimeout(nullptr, 100);  // nothing moves: do not spin
                last = SDL_GetPerformanceCounter();
                continue;
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            const double seconds = static_cast<double>(now - last) /
                                   static_cast<double>(SDL_GetPerformanceFrequency());
            last = now;
            running = session->Step(seconds);
            // A save that can no longer be written, or a scene that failed to load: the player is
            // told, and the game stops rather than play on.
            if (auto stop = host->MustStop()) {
                std::string text;
                for (const std::string& line : stop->messages) {
                    std::cerr << line << "\n";
                    text += line + "\n";
                }
                ShowError(session->window(), text);
                return stop->exitCode;
            }
        }
        session.reset();
        return kExitOk;
    } catch (const SceneDataError& e) {
        ShowError(session ? session->window() : nullptr, e.what());
        return Fail(kExitBadInput, e.what());
    } catch (const DataFolderError& e) {
        ShowError(session ? session->window() : nullptr, e.what());
        return Fail(kExitNoDataDir, e.what());
    }
}

}  // namespace fd::app
