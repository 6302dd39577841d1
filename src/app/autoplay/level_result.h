#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/game_host.h"

namespace fd::autoplay {

/// How one level (or story) went.
struct LevelResult {
    int index = 0;
    /// The story played ("" for a level of the gameplay scene).
    std::string story;
    bool completed = false;
    double gameSeconds = 0;
    int64_t frames = 0;
    /// Why it failed ("" when completed).
    std::string reason;
    /// Set when the game had to stop (a save that can no longer be written, a scene that did
    /// not load): no further level is played.
    std::optional<app::GameStop> stop;
};

}  // namespace fd::autoplay
