#pragma once
// Keeps the window from drawing faster than the display shows: where the driver has no vsync (a
// virtual display, a software renderer) an idle menu would otherwise take a whole core.

#include <SDL.h>

namespace fd::app {

class FrameCap {
public:
    /// Paced at the refresh rate of the display `window` is on, or 60 Hz when it is unknown.
    explicit FrameCap(SDL_Window* window);

    /// Waits out what is left of the frame that began at the last call. With vsync the swap
    /// has already waited, so this returns at once.
    void WaitForNextFrame();

    [[nodiscard]] int rate() const { return rate_; }

private:
    int rate_;
    Uint64 period_;  // in performance-counter ticks
    Uint64 frameStart_;
};

/// The refresh rate of the display `window` is on, or 60 when SDL cannot tell.
[[nodiscard]] int DisplayRefreshRate(SDL_Window* window);

}  // namespace fd::app
