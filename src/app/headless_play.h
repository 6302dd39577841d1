#pragma once

#include "app/options.h"

namespace fd::app {

/// What `familyday` does without a window front end: says so, and runs the first scene headless
/// for a few seconds of game time so the build is shown to start and run.
int RunHeadlessPlay(const CommonOptions& options, double seconds);

}  // namespace fd::app
