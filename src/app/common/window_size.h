#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace fd::app {

/// The window's sides in screen points: no smaller than the window lets itself be dragged (the UI
/// stays legible), no bigger than any display.
inline constexpr int kMinWindowWidth = 320, kMinWindowHeight = 180;
inline constexpr int kMaxWindowSide = 16384;

/// Parses `--window WxH`; nullopt unless both sides are whole numbers within the limits.
[[nodiscard]] std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);

}  // namespace fd::app
