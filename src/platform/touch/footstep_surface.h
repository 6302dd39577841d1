#pragma once
// A stretch of ground that sounds its own way underfoot: a box (`size`, centred on its object
// and turned with it) and the looping clip `footsteps` that plays while someone walks inside.
// Where boxes overlap the smallest wins (a rug of road on the lawn, a room in a building);
// outside them all the walker's own clip plays.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"
#include "platform/media/audio_clip.h"

namespace fd {

class Process;

/// Names the footstep sound of a box of ground.
class FootstepSurface : public Component {
public:
    static constexpr const char* kTypeName = "FootstepSurface";
    /// Fields: size, footsteps.
    static void Describe(TypeBuilder<FootstepSurface>& t);

    /// The clip of the smallest surface on an active object whose box holds `point`, or nullptr.
    static const AudioClipRef* At(Process& process, Vec3 point);

    /// True when `point` (world space) is inside the box.
    bool Holds(Vec3 point) const;
    /// The box's size, metres.
    Vec3 size() const { return size_; }
    /// The looping clip walked on here.
    const AudioClipRef& footsteps() const { return footsteps_; }

private:
    Vec3 size_{1, 1, 1};
    AudioClipRef footsteps_;
};

}  // namespace fd
