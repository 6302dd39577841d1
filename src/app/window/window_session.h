#pragma once
// The game in a window: SDL events in (input, focus, full screen, quit), frames run on real
// time, the world and the UI drawn and shown. RunWindow drives it from SDL's event loop; tests
// drive it on the offscreen driver with pushed events.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/window/frame_rate_meter.h"
#include "app/window/game_frame_clock.h"
#include "platform/core/expected.h"

namespace fd {
class Process;
namespace gl {
class FrameRenderer;
}
}  // namespace fd

namespace fd::app {

class WindowSession {
public:
    /// A window of `width` x `height` with its GL context and renderers; SDL's video must be up.
    /// Fails when the window or the context cannot be made.
    static Expected<std::unique_ptr<WindowSession>> Open(int width, int height,
                                                         bool fullscreen = false);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    /// Plays `process` in the window from now on.
    void Attach(Process& process);
    /// Takes one SDL event; false once the window was closed.
    bool HandleEvent(const SDL_Event& event);
    /// Unless play is paused: runs the game frames of 1/60 s that `realSeconds` more of real time
    /// make due (see GameFrameClock), then draws the latest state; false once the game asked to
    /// quit.
    bool Step(double realSeconds);

    /// Lost focus, minimised or sent to the background: no frames run, no sound plays.
    bool paused() const { return paused_; }
    bool fullScreen() const { return fullScreen_; }
    SDL_Window* window() const { return window_; }
    /// Drawable size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    /// The current frame drawn again, unshown, as RGBA, top row first (tests).
    std::vector<uint8_t> ReadPixels();
    /// How many frames have been drawn.
    int64_t framesDrawn() const { return framesDrawn_; }
    /// Prints the frame rate on standard output once a second.
    void PrintFrameRate(bool print) { printFrameRate_ = print; }
    /// The frame-rate overlay in the top left corner (F3 toggles it).
    bool frameRateShown() const { return showFrameRate_; }

private:
    WindowSession() = default;
    void SetPaused(bool paused);
    void Draw();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<gl::FrameRenderer> renderer_;
    Process* process_ = nullptr;
    GameFrameClock clock_;
    bool paused_ = false;
    bool fullScreen_ = false;
    bool heldSound_ = false;      // the session paused the listener
    bool gameHadPaused_ = false;  // what the game had asked of it before
    int64_t framesDrawn_ = 0;
    FrameRateMeter frameRate_;
    bool showFrameRate_ = false;
    bool printFrameRate_ = false;
};

/// The pixel size of a window's drawable, as SDL reports it.
void DrawableSize(SDL_Window* window, int& width, int& height);

}  // namespace fd::app
