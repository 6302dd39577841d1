#pragma once
// What the window front end offers the program. It is a module loaded at run time: headless
// commands (run, autoplay, validate) never map SDL and the fifty libraries it brings, which were
// most of their start-up.

#include "app/cli/options.h"
#include "app/driver/visibility_probe.h"
#include "app/window/game_window.h"
#include "app/window/screenshot_command.h"

namespace fd::app {

struct WindowEntry {
    int (*runWindow)(const CommonOptions& options, const WindowArgs& args);
    int (*runScreenshot)(const CommonOptions& options, const ScreenshotArgs& args);
    bool (*displayAvailable)();
    /// Draws frames for `expect onscreen` in `familyday run`.
    Expected<std::unique_ptr<driver::VisibilityProbe>> (*makeVisibilityProbe)(int width,
                                                                              int height);
};

}  // namespace fd::app

/// The module's one exported symbol.
#define FD_WINDOW_ENTRY_SYMBOL "fd_window_entry"
extern "C" const fd::app::WindowEntry* fd_window_entry();
