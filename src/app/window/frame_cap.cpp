/*
 * Paces frames to the display's refresh rate by sleeping away what is left of each period,
 * measured with SDL's performance counter.
 */
#include "app/window/frame_cap.h"

namespace fd::app {

namespace {

constexpr int kFallbackRate = 60;
// Sleeps are in whole milliseconds and may run late: the last stretch is left to the swap.
constexpr Uint64 kMillisecond = 1000;

}  // namespace

int DisplayRefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
    // SDL reports 0 for an unknown rate; requiring more than 0 also keeps the period's division
    // valid.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return kFallbackRate;
}

FrameCap::FrameCap(SDL_Window* window)
    : rate_(DisplayRefreshRate(window)),
      period_(SDL_GetPerformanceFrequency() / static_cast<Uint64>(rate_)),
      frameStart_(SDL_GetPerformanceCounter()) {}

void FrameCap::WaitForNextFrame() {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 elapsed = SDL_GetPerformanceCounter() - frameStart_;
    if (elapsed < period_) {
        // Rounds down: at 1,000,000 counts a second and 60 Hz the period is 16666, so 4000 elapsed
        // gives a 12 ms sleep.
        const Uint64 ms = (period_ - elapsed) * kMillisecond / frequency;
        if (ms > 0) {
            SDL_Delay(static_cast<Uint32>(ms));
        }
    }
    // Taken after the sleep, so a late frame does not shorten the next.
    frameStart_ = SDL_GetPerformanceCounter();
}

}  // namespace fd::app
