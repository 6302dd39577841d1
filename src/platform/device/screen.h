#pragma once

#include <string>
#include <string_view>

#include "platform/core/expected.h"

namespace fd {

class Process;

/// Pixels at each edge of the screen that the device keeps for itself: a notch or camera hole,
/// rounded corners, a home bar. Nothing the player must read or press goes there.
struct SafeInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    friend bool operator==(const SafeInsets&, const SafeInsets&) = default;
};

/// Parses "L,T,R,B" (pixels, each 0 to 10000); the error says which part is wrong.
Expected<SafeInsets> ParseSafeInsets(std::string_view text);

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

    /// The insets of the safe area, in pixels of this screen; none on a plain window.
    const SafeInsets& safeArea() const { return safeArea_; }
    /// Sets the insets; negative ones are a programming error (std::invalid_argument). Insets
    /// larger than the screen leave at least a middle strip when they are used.
    void SetSafeArea(SafeInsets insets);

    /// Seconds of no input before the screen dims, or kNeverSleep / kSystemSetting.
    int sleepTimeout() const { return sleepTimeout_; }
    /// Sets the timeout: seconds (0 or more), kNeverSleep or kSystemSetting; anything else is a
    /// programming error (std::invalid_argument).
    void SetSleepTimeout(int seconds);

private:
    int width_ = 1280;
    int height_ = 720;
    int sleepTimeout_ = kSystemSetting;
    SafeInsets safeArea_;
};

}  // namespace fd
