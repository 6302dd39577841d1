#include "app/window/game_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "app/common/run_guarded.h"
#include "app/game_host.h"
#include "app/window/audio_device.h"
#include "app/window/frame_cap.h"
#include "app/window/quiet_sound_library.h"
#include "app/window/state_lines.h"
#include "app/window/window_icon.h"
#include "app/window/window_session.h"
#include "app/window/x_error_exit.h"
#include "platform/core/process.h"
#include "platform/media/audio_listener.h"

namespace fd::app {

namespace {

// Without a Wayland compositor SDL would still try Wayland after X, and the Wayland library
// prints its own complaint about XDG_RUNTIME_DIR; a driver the player chose is kept.
void PreferX11WithoutWayland() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((wayland == nullptr || *wayland == '\0') && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
}

bool DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

constexpr int kDisplayAttempts = 8;
constexpr Uint32 kFirstRetryMs = 50, kLongestRetryMs = 800;  // about 3 s in all

// SDL's video is started once per run: the display is looked for in the same start.
struct SdlVideo {
    bool ok = false;
    SdlVideo() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as fingers, once
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        PreferX11WithoutWayland();
        // A busy X server refuses a connection now and then (EAGAIN on its socket), and SDL
        // connects twice on the way in: where a display is named, a refusal is tried again.
        for (int attempt = 0; attempt < kDisplayAttempts; ++attempt) {
            ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
            if (ok || !DisplayNamed() || attempt + 1 == kDisplayAttempts) {
                break;
            }
            SDL_Delay(std::min(kFirstRetryMs << attempt, kLongestRetryMs));
        }
        if (!ok) {
            error = SDL_GetError();
        }
        // Game controllers are a bonus: the window opens without them.
        controllers = ok && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
    std::string error;
    bool controllers = false;
    ~SdlVideo() { SDL_Quit(); }
};

// The offscreen and dummy drivers start without a display but show nothing.
bool IsRealDisplay() {
    // Null when no video driver is running.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string(driver) != "offscreen" &&
           std::string(driver) != "dummy" && SDL_GetNumVideoDisplays() > 0;
}

void ShowError(SDL_Window* window, const std::string& message) {
    // Blocks until the player closes the box. A null window gives a box without a parent.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Family Day", message.c_str(), window);
}

}  // namespace

int RunWindow(const CommonOptions& options, const WindowArgs& args) {
    SdlVideo video;
    const bool display = video.ok && IsRealDisplay();
    if (!display && args.headlessWithoutDisplay) {
        // A display was named but SDL could not use it: say why before playing headless.
        if (!video.ok && DisplayNamed()) {
            std::cerr << "familyday: SDL cannot open the display: " << video.error << "\n";
        }
        return kWindowHadNoDisplay;
    }
    // Then the saves: an unusable data folder is the same error with or without a display.
    const StopReport report{std::cerr, "familyday: "};
    std::unique_ptr<GameHost> host;
    const int made = RunGuarded(report, [&]() -> int {
        host = std::make_unique<GameHost>(options, /*logToConsole=*/false);
        return kExitOk;
    });
    if (made != kExitOk) {
        return made;
    }
    // The host has told the player of a save set aside. In the window the menu's links open
    // in the player's browser.
    host->env().SetOpensAddresses(true);

    if (!display) {
        return report.Stop(kExitNoGraphics, std::string("no display to open the window on") +
                                                (video.ok ? "" : " (" + video.error + ")") +
                                                "; `familyday autoplay` plays the levels headless");
    }
    ExitOnXErrors();  // a broken GL driver shows as an X error while the window is made
    auto opened = WindowSession::Open(args.width, args.height, args.fullscreen);
    if (!opened) {
        return report.Stop(kExitNoGraphics, opened.error());
    }
    std::unique_ptr<WindowSession> session = std::move(*opened);
    session->PrintFrameRate(args.printFrameRate);
    if (const std::string why =
            SetWindowIcon(session->window(), host->env().assetsDir() / "icons" / "familyday.png");
        !why.empty()) {
        host->env().log().Warn(why);
    }
    // A fault once the window is open is shown in it too.
    StopReport shown = report;
    shown.show = [&session](const std::string& message) {
        ShowError(session ? session->window() : nullptr, message);
    };
    return RunGuarded(shown, [&]() -> int {
        if (args.level) {
            host->env().prefs().SetInt("Levels", *args.level);
        }
        host->Start(args.scene.empty() ? host->env().settings().scenes().front() : args.scene);
        Process& process = host->process();
        SilenceSoundLibraryMessages();
        AudioListener::Of(process).SetSink(std::make_unique<AudioDevice>(&host->env().log()));
        session->Attach(process);
        if (!video.controllers) {
            host->env().log().Warn(std::string("game controllers: ") + SDL_GetError());
        }
        for (int i = 0; video.controllers && i < SDL_NumJoysticks(); ++i) {
            if (SDL_IsGameController(i)) {
                SDL_GameControllerOpen(i);
            }
        }
        FrameCap cap(session->window());
        // Tests that drive the window wait on these lines.
        std::unique_ptr<StateLines> stateLines = StateLines::FromEnvironment(std::cout);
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
            if (stateLines) {
                stateLines->After(process);
            }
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
            cap.WaitForNextFrame();
        }
        session.reset();
        return kExitOk;
    });
}

}  // namespace fd::app
