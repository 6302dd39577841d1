#pragma once

#include <optional>
#include <string>

#include "app/common/options.h"

namespace fd::app {

struct WindowArgs {
    std::string scene;               // empty: the first scene of the build
    std::optional<int> level;        // stored as "Levels" before the scene starts
    int width = 1280, height = 720;  // screen points (--window)
    bool fullscreen = false;         // --fullscreen
    /// A tester's start: without a display, return kWindowHadNoDisplay (before the saves are
    /// opened) so the caller plays headless instead.
    bool headlessWithoutDisplay = false;
    bool printFrameRate = false;  // a line a second on standard output
};

/// What RunWindow returns for a tester's start where there is no display; never an exit code.
inline constexpr int kWindowHadNoDisplay = -1;

/// `familyday`: opens the game's window and plays until it is closed, quit from the game, or
/// the process gets SIGTERM/SIGINT; every save is written as it happens. SDL's video starts once,
/// and the display is looked for there. Without a display it says so and returns 3.
int RunWindow(const CommonOptions& options, const WindowArgs& args);

}  // namespace fd::app
