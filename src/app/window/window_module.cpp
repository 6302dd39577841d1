/*
 * Fills the table of window functions at compile time and exports one C function that returns its
 * address.
 */
#include "app/window/offscreen_probe.h"
#include "app/window/window_entry.h"

namespace {

constexpr fd::app::WindowEntry kEntry{&fd::app::RunWindow, &fd::app::RunScreenshot,
                                      &fd::app::MakeOffscreenProbe};

}  // namespace

extern "C" __attribute__((visibility("default"))) const fd::app::WindowEntry* fd_window_entry() {
    return &kEntry;
}
