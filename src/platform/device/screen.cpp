/*
 * Holds the display settings of a process and parses safe area insets from text. The setters check
 * their values before storing and throw std::invalid_argument on bad ones, leaving the old setting
 * in place. ParseSafeInsets returns its errors instead and stores nothing; its result reaches a
 * Screen only through SetSafeArea.
 */
#include "platform/device/screen.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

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

void Screen::SetSafeArea(SafeInsets insets) {
    if (insets.left < 0 || insets.top < 0 || insets.right < 0 || insets.bottom < 0) {
        throw std::invalid_argument("safe area insets must not be negative");
    }
    safeArea_ = insets;
}

Expected<SafeInsets> ParseSafeInsets(std::string_view text) {
    constexpr int kMaxInset = 10000;
    static constexpr const char* kSides[] = {"left", "top", "right", "bottom"};
    std::vector<std::string_view> parts;
    // Empty parts are kept: "1,2,3," gives four parts and fails below on the bottom inset, while
    // empty text gives one part.
    for (size_t begin = 0;;) {
        const size_t comma = text.find(',', begin);
        parts.push_back(text.substr(
            begin, comma == std::string_view::npos ? std::string_view::npos : comma - begin));
        if (comma == std::string_view::npos) {
            break;
        }
        begin = comma + 1;
    }
    if (parts.size() != 4) {
        return Fail("expected four insets L,T,R,B in pixels, like 96,0,0,0; got \"" +
                    std::string(text) + "\"");
    }
    int values[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        const char* end = parts[i].data() + parts[i].size();
        const auto [stop, error] = std::from_chars(parts[i].data(), end, values[i]);
        // from_chars stops at the first character it cannot use, so "12px" is caught by `stop !=
        // end`; it skips no blanks, and a number too large for int sets `error`.
        if (parts[i].empty() || error != std::errc() || stop != end || values[i] < 0 ||
            values[i] > kMaxInset) {
            return Fail(std::string("the ") + kSides[i] + " inset \"" + std::string(parts[i]) +
                        "\" is not a number of pixels from 0 to 10000 (L,T,R,B like 96,0,0,0)");
        }
    }
    return SafeInsets{values[0], values[1], values[2], values[3]};
}

void Screen::SetSleepTimeout(int seconds) {
    // The two named settings are negative, so they are let through by value; 0 is a valid number
    // of seconds.
    if (seconds < 0 && seconds != kNeverSleep && seconds != kSystemSetting) {
        throw std::invalid_argument(
            "sleep timeout must be seconds, kNeverSleep or kSystemSetting, got " +
            std::to_string(seconds));
    }
    sleepTimeout_ = seconds;
}

}  // namespace fd
