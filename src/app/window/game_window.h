#pragma once

#include <optional>
#include <string>

#include "app/cli/options.h"

namespace fd::app {

struct WindowArgs {
    std::string scene;         // empty: the first scene of the build
    std::optional<int> level;  // stored as "Levels" before the scene starts
    int width = 1280, height = 720;
    bool printFrameRate = false;  // a line a second on standard output
};

/// `familyday`: opens the game's window and plays until it is closed, quit from the game, or
/// the process gets SIGTERM/SIGINT; every save is written as it happens. Without a display it
/// says so and returns 3.
int RunWindow(const CommonOptions& options, const WindowArgs& args);

/// True when SDL can open a window here (a display exists).
bool DisplayAvailable();

}  // namespace fd::app
