#pragma once
// Finds and loads the window front end: beside the program in the build tree, or in
// PREFIX/lib/familyday when installed.

#include "app/window/window_entry.h"
#include "platform/core/expected.h"

namespace fd::app {

/// The front end's entry points; the reason, with the places tried, when it cannot be loaded.
[[nodiscard]] Expected<const WindowEntry*> LoadWindowFrontEnd();

}  // namespace fd::app
