#pragma once
// How a drawn object moved since it was last drawn: its speed over the ground for a figure's walk
// and the distance along its forward for a car's wheels. Measured in scaled game time, so a
// paused game or a second view of one frame moves nothing.

#include "platform/core/math.h"

namespace fd {

struct Motion {
    /// A jump this long between two frames is a teleport (a respawn, a cut-scene placing).
    static constexpr float kTeleportDistance = 5.0f;

    Vec3 lastPosition;
    double lastTime = 0;  // scaled game time of lastPosition
    float speed = 0;      // metres per second over the ground
    float travelled = 0;  // metres in the last step, along the object's forward
    float stepTime = 0;   // scaled seconds of the last step
    bool started = false;

    /// Moves on to `position` at game time `now`, the object facing `forward`.
    void Step(Vec3 position, Vec3 forward, double now);
};

}  // namespace fd
