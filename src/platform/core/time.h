#pragma once

#include <cstdint>

namespace fd {

/// Game time. `time` and `deltaTime` are scaled: at time scale 0 they stand still, and with them
/// the delayed calls, the timed sequences and physics.
class Time {
public:
    float deltaTime() const { return static_cast<float>(delta_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    float timeScale() const { return static_cast<float>(scale_); }
    /// Negative scales are taken as 0.
    void SetTimeScale(double scale) { scale_ = scale < 0 ? 0 : scale; }
    /// Scaled seconds since the process started.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    /// Frames run so far; the frame being run counts.
    int64_t frameCount() const { return frameCount_; }
    /// The fixed physics step, in scaled seconds.
    static constexpr double kFixedDeltaTime = 1.0 / 60.0;

    /// Starts a frame of `unscaled` real seconds.
    void BeginFrame(double unscaled) {
        unscaledDelta_ = unscaled;
        delta_ = unscaled * scale_;
        time_ += delta_;
        unscaledTime_ += unscaled;
        ++frameCount_;
    }

private:
    double delta_ = 0;
    double unscaledDelta_ = 0;
    double scale_ = 1;
    double time_ = 0;
    double unscaledTime_ = 0;
    int64_t frameCount_ = 0;
};

/// Time comparisons allow for the rounding of many added frame steps.
inline constexpr double kTimeEpsilon = 1e-9;

}  // namespace fd
