/*
 * Averages drawn frames over windows of at least one second and keeps the last result as text
 * until the next window closes.
 */
#include "app/window/frame_rate_meter.h"

#include <cstdio>

namespace fd::app {

bool FrameRateMeter::Frame(double nowSeconds) {
    // The first call, or a clock that stepped back, only opens a window; its frame is not counted.
    if (start_ < 0 || nowSeconds < start_) {
        start_ = nowSeconds;
        frames_ = 0;
        return false;
    }
    ++frames_;
    const double elapsed = nowSeconds - start_;
    if (elapsed < 1.0) {
        return false;
    }
    fps_ = static_cast<double>(frames_) / elapsed;
    char line[48];
    std::snprintf(line, sizeof line, "%.0f fps, %.1f ms", fps_, 1000.0 / fps_);
    text_ = line;
    start_ = nowSeconds;
    frames_ = 0;
    return true;
}

}  // namespace fd::app
