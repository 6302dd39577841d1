#pragma once

#include <optional>
#include <string>

#include "app/common/options.h"

namespace fd::app {

/// Where play begins: the first scene of the build unless a tester names one (`--scene`), and
/// the saved level unless `--level` sets it.
struct PlayStart {
    std::string scene;
    std::optional<int> level;
};

/// What `familyday` does without a window front end: says so, and runs the first scene (or
/// `start.scene`) headless for a few seconds of game time so the build is shown to start and
/// run. An unknown scene is exit 2.
int RunHeadlessPlay(const CommonOptions& options, double seconds, const PlayStart& start = {});

}  // namespace fd::app
