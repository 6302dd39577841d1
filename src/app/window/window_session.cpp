/*
 * Owns the game's window with its GL context and drives one process in it. Open creates the window
 * and its renderer, Attach names the process, HandleEvent feeds it input, and Step runs the game
 * frames that are due, draws once and swaps. HandleEvent and Step return false when the session
 * should end. Losing focus or going to the background pauses through SetPaused, and while paused
 * Step neither runs nor draws. The process is held by plain pointer, so it must stay alive while
 * attached.
 */
#include "app/window/window_session.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "app/baked_data.h"
#include "app/common/window_size.h"
#include "app/window/offscreen_renderer.h"
#include "app/window/sdl_input.h"
#include "platform/core/process.h"
#include "platform/device/application.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/media/audio_listener.h"
#include "platform/render/font_atlas.h"
#include "platform/render/frame_builder.h"
#include "platform/render/gl/gl_context.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/gl/ui_pass.h"
#include "platform/render/text_layout.h"
#include "platform/render/ui_builder.h"
#include "platform/render/ui_cover.h"

namespace fd::app {

namespace {

// The frame rate in a small dark box in the top left corner, over everything else.
void AddFrameRateOverlay(const FontAtlas& atlas, const std::string& text, UiFrame& ui) {
    // Grows with a drawable over 720 pixels high and never goes below 1: 1440 gives 2, 600 gives
    // 1. At scale 1 the box covers 8..192 by 8..36.
    const float scale = std::max(1.0f, static_cast<float>(ui.height) / 720.0f);
    UiQuad box;
    box.center = Vec2{100, 22} * scale;
    box.halfSize = Vec2{92, 14} * scale;
    box.color = {0, 0, 0, 0.6f};
    ui.quads.push_back(box);
    TextStyle style;
    style.color = {1, 1, 1, 1};
    LayoutText(atlas, {TextRun{text, 20}}, TextAnchor::MiddleLeft, style, Vec2{14, 8} * scale,
               Vec2{180, 28} * scale, scale, ui.quads);
}

}  // namespace

// Everything drawn into the window, made once it has a context.
struct WindowSession::Renderer {
    std::unique_ptr<gl::GlContext> context;
    std::unique_ptr<gl::GlRenderer> world;
    std::unique_ptr<gl::UiPass> ui;
    FontAtlas atlas;
    MeshLibrary library;
    // The two builders are made with the library and the atlas above; declared after them, they
    // are destroyed before them.
    std::unique_ptr<FrameBuilder> frames;
    std::unique_ptr<UiBuilder> uiFrames;
    RenderFrame frame;
    UiFrame uiFrame;

    // After the context, each step runs only if the one before succeeded; the first error is
    // returned and the builders stay unmade. The UI pass takes the atlas, so the atlas must load
    // first.
    [[nodiscard]] Expected<void> Init(SDL_Window* window) {
        auto made = gl::GlContext::CreateForWindow(window);
        if (!made) {
            return Fail(made.error());
        }
        context = std::move(*made);
        // Vsync where the driver has it; adaptive first, so a late frame tears instead of waiting.
        if (SDL_GL_SetSwapInterval(-1) != 0) {
            // Nonzero above means adaptive vsync was refused. The result of plain vsync is
            // ignored, as drawing works without either.
            SDL_GL_SetSwapInterval(1);
        }
        world = std::make_unique<gl::GlRenderer>(context->api());
        ui = std::make_unique<gl::UiPass>(context->api());
        Expected<void> ready = world->Init();
        if (ready) {
            ready = atlas.Load(FontFolder(), BakedFontAtlas());
        }
        if (ready) {
            ready = ui->Init(atlas);
        }
        if (!ready) {
            return ready;
        }
        frames = std::make_unique<FrameBuilder>(library);
        uiFrames = std::make_unique<UiBuilder>(atlas);
        return Ok();
    }

    ~Renderer() {
        // GL objects go before their context.
        ui.reset();
        world.reset();
        context.reset();
    }
};

void DrawableSize(SDL_Window* window, int& width, int& height) {
    SDL_GL_GetDrawableSize(window, &width, &height);
}

// On a failure the half-built session is destroyed on return, which closes whatever was opened.
Expected<std::unique_ptr<WindowSession>> WindowSession::Open(int width, int height,
                                                             bool fullscreen) {
    std::unique_ptr<WindowSession> s(new WindowSession());
    // GL attributes are global to SDL and read when a window is made, so ones set earlier must not
    // reach this window.
    SDL_GL_ResetAttributes();
    s->fullScreen_ = fullscreen;
    s->window_ = SDL_CreateWindow(
        "Family Day", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
            (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (s->window_ == nullptr) {
        return Fail(std::string("cannot open the window: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(s->window_, kMinWindowWidth, kMinWindowHeight);
    s->renderer_ = std::make_unique<Renderer>();
    if (auto ready = s->renderer_->Init(s->window_); !ready) {
        return Fail(ready.error());
    }
    return s;
}

WindowSession::~WindowSession() {
    // The context was made for the window, so it goes before the window does.
    renderer_.reset();
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

// Starts the clock afresh, so time left over from an earlier process runs no frames in this one.
// Clearing heldSound_ makes the next pause read this process's own listener state.
void WindowSession::Attach(Process& process) {
    process_ = &process;
    clock_ = GameFrameClock{};
    paused_ = false;
    heldSound_ = false;
}

int WindowSession::pixelWidth() const {
    int w = 0, h = 0;
    DrawableSize(window_, w, h);
    return w;
}

int WindowSession::pixelHeight() const {
    int w = 0, h = 0;
    DrawableSize(window_, w, h);
    return h;
}

void WindowSession::SetPaused(bool paused) {
    paused_ = paused;
    if (process_ == nullptr) {
        return;
    }
    // The game holds the listener too (its sound setting): keep what it asked for.
    AudioListener& listener = AudioListener::Of(*process_);
    // Minimising can send both a focus loss and a minimise event. heldSound_ lets only the first
    // record the game's setting; a second would record the pause made here, and the sound would
    // stay off after resuming.
    if (paused && !heldSound_) {
        heldSound_ = true;
        gameHadPaused_ = listener.pause();
        listener.SetPause(true);
    } else if (!paused && heldSound_) {
        heldSound_ = false;
        listener.SetPause(gameHadPaused_);
    }
}

bool WindowSession::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    return false;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    SetPaused(false);
                    break;
                default:
                    break;
            }
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            return true;
        case SDL_APP_TERMINATING:
            return false;
        case SDL_CONTROLLERDEVICEADDED:
            SDL_GameControllerOpen(e.cdevice.which);
            return true;
        default:
            break;
    }
    // Caught before the game's input, and only on the first key-down, so holding F3 does not
    // flicker.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F3 && e.key.repeat == 0) {
        showFrameRate_ = !showFrameRate_;
        return true;
    }
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) {
        fullScreen_ = !fullScreen_;
        SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return true;
    }
    if (process_ != nullptr) {
        // The sizes are read for every event, so points are mapped correctly right after a resize.
        DrawableSpace space;
        SDL_GetWindowSize(window_, &space.windowWidth, &space.windowHeight);
        DrawableSize(window_, space.pixelWidth, space.pixelHeight);
        FeedSdlEvent(e, space, Input::Of(*process_));
    }
    return true;
}

bool WindowSession::Step(double realSeconds) {
    // Time passed in while paused is dropped, not handed to the clock, so the game does not race
    // to catch up.
    if (process_ == nullptr || paused_) {
        return true;
    }
    int w = 0, h = 0;
    DrawableSize(window_, w, h);
    // A minimised window may report zero; the game then keeps its last size.
    if (w > 0 && h > 0) {
        Screen::Of(*process_).SetSize(w, h);
    }
    // The clock says how many fixed-length frames the elapsed time is worth; with none due, the
    // last state is still drawn again. A quit request ends the loop at once, with nothing more
    // drawn.
    for (int due = clock_.Advance(realSeconds); due > 0; --due) {
        process_->RunFrame(GameFrameClock::kFrameSeconds);
        if (Application::Of(*process_).quitRequested()) {
            return false;
        }
    }
    // The screen stays awake while the game asks it to.
    if (Screen::Of(*process_).sleepTimeout() == Screen::kNeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
    Draw();
    SDL_GL_SwapWindow(window_);
    // Counted for each drawn step even when not printed, since the F3 overlay shows the same text.
    if (frameRate_.Frame(static_cast<double>(SDL_GetTicks64()) / 1000.0) && printFrameRate_) {
        std::cout << "familyday: " << frameRate_.text() << std::endl;
    }
    return true;
}

void WindowSession::Draw() {
    int w = 0, h = 0;
    DrawableSize(window_, w, h);
    if (w <= 0 || h <= 0) {
        return;  // minimised: nothing to draw into
    }
    Renderer& r = *renderer_;
    gl::BindWindowFramebuffer();
    // The UI first: under an opaque full-screen panel the world is not drawn at all.
    r.uiFrames->Build(*process_, w, h, r.uiFrame);
    if (showFrameRate_) {
        AddFrameRateOverlay(r.atlas, frameRate_.text(), r.uiFrame);
    }
    // The early return above keeps h over zero, which the aspect ratio needs.
    r.frames->Build(*process_, static_cast<float>(w) / static_cast<float>(h), r.frame);
    if (!OpaqueCover(r.uiFrame)) {
        r.world->Render(r.library, r.frame, w, h);
    }
    r.ui->Draw(r.uiFrame);
    // Also counts the redraw made by ReadPixels.
    ++framesDrawn_;
}

std::vector<uint8_t> WindowSession::ReadPixels() {
    // What a swap leaves in the back buffer is undefined: draw the frame again, unshown.
    if (process_ != nullptr) {
        Draw();
    }
    int w = 0, h = 0;
    DrawableSize(window_, w, h);
    return gl::ReadWindowPixels(w, h);
}

}  // namespace fd::app
