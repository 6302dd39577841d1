#pragma once
// Counts the window's drawn frames over each second of real time, for the frame-rate overlay and
// the once-a-second line.

#include <cstdint>
#include <string>

namespace fd::app {

class FrameRateMeter {
public:
    /// A frame was shown at `nowSeconds`; true when it closed a second and a new figure is ready.
    bool Frame(double nowSeconds);
    /// "58 fps, 17.2 ms" for the last whole second; "- fps" before the first.
    const std::string& text() const { return text_; }
    double framesPerSecond() const { return fps_; }

private:
    double start_ = -1;
    int64_t frames_ = 0;
    double fps_ = 0;
    std::string text_ = "- fps";
};

}  // namespace fd::app
