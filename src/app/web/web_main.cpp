// The game in a browser page: the same game host and window session as the desktop window, the
// frame loop on the browser's animation frames, saves in IndexedDB.
#include <SDL.h>
#include <emscripten.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "app/game_host.h"
#include "app/web/page_js.h"
#include "app/web/page_notice.h"
#include "app/web/page_probe.h"
#include "app/web/save_sync.h"
#include "app/window/audio_device.h"
#include "app/window/window_session.h"
#include "platform/core/data_folder.h"
#include "platform/core/scene_data_error.h"
#include "platform/media/audio_listener.h"

namespace fd::app::web {

namespace {

struct WebGame {
    std::unique_ptr<GameHost> host;
    std::unique_ptr<WindowSession> session;
    std::unique_ptr<SaveSync> saves;
    Uint64 last = 0;
    int64_t frames = 0;
    std::string answer;  // the last probe's, kept for the page to read
};

void Stop(WebGame& game, const std::string& message) {
    std::cerr << "familyday: " << message << "\n";
    ShowNotice(message, /*fatal=*/true);
    emscripten_cancel_main_loop();
    game.session.reset();
}

void Frame(void* arg) {
    WebGame& game = *static_cast<WebGame*>(arg);
    try {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            game.session->HandleEvent(e);  // a page is not closed from inside: quit is ignored
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double seconds = static_cast<double>(now - game.last) /
                               static_cast<double>(SDL_GetPerformanceFrequency());
        game.last = now;
        if (game.session->paused()) {
            return;
        }
        game.session->Step(seconds);
        game.saves->AfterFrame();
        if (game.frames++ == 0) {
            fd_log_first_frame();
        }
        if (auto stop = game.host->MustStop()) {
            std::string text;
            for (const std::string& line : stop->messages) {
                text += line + "\n";
            }
            Stop(game, text);
        }
    } catch (const SceneDataError& e) {
        Stop(game, e.what());
    } catch (const DataFolderError& e) {
        Stop(game, e.what());
    }
}

int Start() {
    // Leaked on purpose: the page owns the game until it is closed.
    auto* game = new WebGame();
    CommonOptions options;
    options.dataDir = kDataFolder;
    options.assetsDir = "/assets";
    try {
        game->host = std::make_unique<GameHost>(options, /*logToConsole=*/false);
    } catch (const std::exception& e) {
        ShowNotice(e.what(), /*fatal=*/true);
        return 1;
    }
    // A store set aside as unreadable: the player is told, and plays on a fresh one.
    if (const auto& notice = game->host->env().prefs().RecoveryNotice()) {
        ShowNotice(*notice, /*fatal=*/false);
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as fingers, once
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0) {
        ShowNotice(std::string("no graphics: ") + SDL_GetError(), /*fatal=*/true);
        return 1;
    }
    const int width = fd_page_width();
    const int height = fd_page_height();
    auto opened = WindowSession::Open(width > 0 ? width : 1280, height > 0 ? height : 720);
    if (!opened) {
        ShowNotice(opened.error(), /*fatal=*/true);
        return 1;
    }
    game->session = std::move(*opened);
    try {
        GameHost& host = *game->host;
        host.Start(host.env().settings().scenes().front());
        Process& process = host.process();
        AudioListener::Of(process).SetSink(std::make_unique<AudioDevice>(&host.env().log()));
        game->session->Attach(process);
    } catch (const std::exception& e) {
        ShowNotice(e.what(), /*fatal=*/true);
        return 1;
    }
    game->saves = std::make_unique<SaveSync>(game->host->env().prefs().File());
    game->last = SDL_GetPerformanceCounter();
    fd_publish_game(game);
    emscripten_set_main_loop_arg(&Frame, game, 0, 0);  // 0: the browser's animation frames
    return 0;
}

}  // namespace

}  // namespace fd::app::web

// The browser tests' questions (page_probe.h); `game` is Module.fdGame.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fd_web_probe(void* game, const char* query) {
    auto& g = *static_cast<fd::app::web::WebGame*>(game);
    if (!g.host || !g.host->hasProcess()) {
        g.answer = R"({"error":"no game running"})";
    } else if (std::string(query) == "frames") {
        g.answer = "{\"frames\":" + std::to_string(g.frames) + "}";
    } else {
        g.answer =
            fd::app::web::Probe(g.host->process(), query, fd_css_per_pixel(), fd_test_mode() != 0);
    }
    return g.answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void fd_web_start() {
    fd::app::web::Start();
}

int main() {
    setenv("FD_FONTS", "/fonts", 1);
    fd::app::web::MountSaves("fd_web_start");
    return 0;  // the page keeps running: the saves load, then the game starts
}
