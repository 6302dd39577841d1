#pragma once

#include <optional>
#include <string>

#include "app/common/options.h"

namespace fd::app {

struct ScreenshotArgs {
    std::string out;
    std::string scenario;  // empty: the first scene, one frame
    std::string size = "1280x720";
    std::string ids;  // empty: no object-ID picture
};

/// Parses "WxH" (each 1..8192); nullopt when it is not one.
std::optional<std::pair<int, int>> ParseSize(const std::string& text);

/// `familyday screenshot`: runs the scenario headless, then renders its last frame offscreen to
/// a PNG, and with `ids` its object-ID picture to a second PNG (a colour per object drawn in
/// front, white for the UI, black for nothing). Exit 0; 1 when the scenario's expectations failed
/// (the picture is still written); 2 bad size, scenario or unwritable path; 3 no GL context or a
/// shader that does not compile.
int RunScreenshot(const CommonOptions& options, const ScreenshotArgs& args);

}  // namespace fd::app
