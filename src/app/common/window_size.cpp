/*
 * Splits the text at its first "x" and accepts it only if both halves pass Side.
 */
#include "app/common/window_size.h"

#include <charconv>

namespace fd::app {

namespace {

std::optional<int> Side(std::string_view text, int least) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "720x2" stops at the "x" and "720 " at the space, so
    // both are refused. Empty text and values too big for an int come back as errors.
    if (error != std::errc() || end != text.data() + text.size() || value < least ||
        value > kMaxWindowSide) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = Side(text.substr(0, x), kMinWindowWidth);
    const auto height = Side(text.substr(x + 1), kMinWindowHeight);
    if (!width || !height) {
        return std::nullopt;
    }
    return std::pair{*width, *height};
}

}  // namespace fd::app
