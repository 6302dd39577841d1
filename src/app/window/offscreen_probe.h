#pragma once
// The scenario driver's eye: object-ID pictures of the running game, drawn offscreen.

#include "app/driver/visibility_probe.h"

namespace fd::app {

/// The frame size a probe draws at: the screenshot's, so a failing `expect onscreen` can be seen
/// again with `familyday screenshot --ids`.
inline constexpr int kProbeWidth = 1280, kProbeHeight = 720;

/// An offscreen renderer of its own at `width` x `height`; fails when there is no GL context.
[[nodiscard]] Expected<std::unique_ptr<driver::VisibilityProbe>> MakeOffscreenProbe(
    int width = kProbeWidth, int height = kProbeHeight);

}  // namespace fd::app
