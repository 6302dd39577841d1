#pragma once
// Moves every active animator, cut-scene player and audio source on, once per frame, in the
// late phase (after LateUpdate, before pending destroys): animators first, then cut-scene
// players, each in the order they became active, on the frame's scaled time; then audio
// sources on unscaled time unless the listener is paused. End events run right there, so what
// they change is seen by the next frame's Update.

#include <optional>

#include "platform/core/frame_system.h"

namespace fd {

/// The media part of the frame.
class MediaSystem : public FrameSystem {
public:
    /// Advances the media of `process` by the frame's time.
    void LateFrame(Process& process) override;

private:
    // Time is taken as differences of the process's running totals, which are kept in double:
    // the per-frame deltas are floats and would drift over a long clip.
    std::optional<double> lastScaled_;
    std::optional<double> lastUnscaled_;
};

}  // namespace fd
