#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace fd::app {

/// The window's sides in screen points: small enough for the UI to stay legible, big enough for
/// any display.
inline constexpr int kMinWindowSide = 320;
inline constexpr int kMaxWindowSide = 16384;

/// Parses `--window WxH`; nullopt unless both sides are whole numbers within the limits.
[[nodiscard]] std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);

}  // namespace fd::app
