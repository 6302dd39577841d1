/*
 * Keeps a process's display size and sleep timeout, checking each new value before storing it, so
 * a call that throws leaves the earlier setting in place.
 */
#include "platform/device/screen.h"

#include <stdexcept>
#include <string>

#include "platform/core/process.h"

namespace fd {

Screen& Screen::Of(Process& process) {
    return process.services().GetOrCreate<Screen>();
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("screen size must be positive, got " + std::to_string(width) +
                                    "x" + std::to_string(height));
    }
    width_ = width;
    height_ = height;
}

void Screen::SetSleepTimeout(int seconds) {
    // Both named settings are negative, hence the exceptions: 0 passes as seconds, -3 throws.
    if (seconds < 0 && seconds != kNeverSleep && seconds != kSystemSetting) {
        throw std::invalid_argument(
            "sleep timeout must be seconds, kNeverSleep or kSystemSetting, got " +
            std::to_string(seconds));
    }
    sleepTimeout_ = seconds;
}

}  // namespace fd
