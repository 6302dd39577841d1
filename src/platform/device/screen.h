#pragma once

namespace fd {

class Process;

/// The display the game draws on: its size in pixels and how soon it may dim. Headless runs keep
/// 1280x720 unless a front end or a test sets another size.
class Screen {
public:
    /// Sleep timeout: the screen never dims while the game runs.
    static constexpr int kNeverSleep = -1;
    /// Sleep timeout: the device's own setting applies.
    static constexpr int kSystemSetting = -2;

    /// The screen of a process (a process service), created on first use.
    static Screen& Of(Process& process);

    /// Width in pixels.
    int width() const { return width_; }
    /// Height in pixels.
    int height() const { return height_; }
    /// Sets the size in pixels; both must be positive (std::invalid_argument otherwise).
    void SetSize(int width, int height);

    /// Seconds of no input before the screen dims, or kNeverSleep / kSystemSetting.
    int sleepTimeout() const { return sleepTimeout_; }
    /// Sets the timeout: seconds (0 or more), kNeverSleep or kSystemSetting; anything else is a
    /// programming error (std::invalid_argument).
    void SetSleepTimeout(int seconds);

private:
    int width_ = 1280;
    int height_ = 720;
    int sleepTimeout_ = kSystemSetting;
};

}  // namespace fd
