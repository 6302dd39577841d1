#include "platform/render/frame_motion.h"

#include <cmath>

namespace fd {

void Motion::Step(Vec3 position, Vec3 forward, double now) {
    if (!started) {
        started = true;
        lastPosition = position;
        lastTime = now;
        return;
    }
    const Vec3 d = position - lastPosition;
    if (now > lastTime) {
        const float step = static_cast<float>(now - lastTime);
        const bool teleported = d.Length() > kTeleportDistance;
        speed = teleported ? 0 : std::sqrt(d.x * d.x + d.z * d.z) / step;
        travelled = teleported ? 0 : Vec3::Dot(d, forward);
        stepTime = step;
        lastTime = now;
    } else {
        // No game time has gone: drawn again in the same frame, or paused. A move made meanwhile
        // is a placing, not a walk.
        travelled = 0;
        stepTime = 0;
        if (!(d == Vec3{})) {
            speed = 0;
        }
    }
    lastPosition = position;
}

}  // namespace fd
