#pragma once
// What the window front end offers the program. It is a module loaded at run time: headless
// commands (run, autoplay, validate) never map SDL and the fifty libraries it brings, which were
// most of their start-up.
//
// The boundary. The module holds app/window and platform/render/gl only, and its own libraries
// (SDL2, epoxy, the GL driver). Everything else it uses, the game, the framework (platform, render)
// and app's host, options and driver, with their libraries (Bullet, SQLite, spdlog, fmt), is the
// program's: the program is linked with all of those whole and exports its symbols, and the module
// binds to them when it is loaded. So there is one copy of the game in a process, and module and
// program must come from the same build. What passes at run time is this table: the program's
// parsed options and command arguments in, an exit code (or a probe object, then used through its
// virtual functions) out. Built with FD_WINDOW_MODULE=OFF the program links the window in and
// takes the same table without loading anything.

#include "app/common/options.h"
#include "app/driver/visibility_probe.h"
#include "app/window/game_window.h"
#include "app/window/screenshot_command.h"

namespace fd::app {

struct WindowEntry {
    int (*runWindow)(const CommonOptions& options, const WindowArgs& args);
    int (*runScreenshot)(const CommonOptions& options, const ScreenshotArgs& args);
    /// Draws frames for `expect onscreen` in `familyday run`.
    Expected<std::unique_ptr<driver::VisibilityProbe>> (*makeVisibilityProbe)(int width,
                                                                              int height);
};

}  // namespace fd::app

/// The module's one entry point.
#define FD_WINDOW_ENTRY_SYMBOL "fd_window_entry"
extern "C" const fd::app::WindowEntry* fd_window_entry();
