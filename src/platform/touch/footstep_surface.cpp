/*
 * Finds which box of ground a point lies in and hands out that box's clip.
 */
#include "platform/touch/footstep_surface.h"

#include <cmath>

#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"

namespace fd {

void FootstepSurface::Describe(TypeBuilder<FootstepSurface>& t) {
    t.Field("size", &FootstepSurface::size_).Field("footsteps", &FootstepSurface::footsteps_);
}

bool FootstepSurface::Holds(Vec3 point) const {
    const Transform& t = gameObject().transform();
    // Undoing the rotation lets a turned box be tested axis by axis; the object's scale plays no
    // part.
    const Vec3 local = t.rotation().Inverse() * (point - t.position());
    return std::fabs(local.x) <= size_.x / 2 && std::fabs(local.y) <= size_.y / 2 &&
           std::fabs(local.z) <= size_.z / 2;
}

const AudioClipRef* FootstepSurface::At(Process& process, Vec3 point) {
    const FootstepSurface* best = nullptr;
    float bestArea = 0;
    for (const FootstepSurface* s : process.FindObjectsOfType<FootstepSurface>()) {
        // Height is ignored: a 2 by 3 box beats a 4 by 4 one however tall. On equal areas the
        // first found stays.
        const float area = s->size_.x * s->size_.z;
        if ((best == nullptr || area < bestArea) && s->footsteps_.IsSet() && s->Holds(point)) {
            best = s;
            bestArea = area;
        }
    }
    // Points into the component, so it must not outlive it.
    return best != nullptr ? &best->footsteps_ : nullptr;
}

}  // namespace fd
