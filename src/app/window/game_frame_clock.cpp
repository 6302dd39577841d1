#include "app/window/game_frame_clock.h"

#include <algorithm>
#include <cmath>

namespace fd::app {

int GameFrameClock::Advance(double realSeconds) {
    // A clock that stepped back, or a value that is not a time, adds nothing.
    if (std::isfinite(realSeconds) && realSeconds > 0) {
        owed_ += realSeconds;
    }
    // A hair of slack, so 1/60 s of measured time is one frame despite rounding.
    constexpr double kSlack = 1e-6;
    const double due = std::floor(owed_ / kFrameSeconds + kSlack);
    if (due >= kMaxFramesPerDraw) {
        owed_ = 0;
        return kMaxFramesPerDraw;
    }
    owed_ = std::max(0.0, owed_ - due * kFrameSeconds);
    return static_cast<int>(due);
}

}  // namespace fd::app
