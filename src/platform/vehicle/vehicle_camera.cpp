/*
 * Places a chase camera from its target's pose once per LateUpdate. Place eases free_, the eye
 * position that ignores obstacles, towards WantedPosition, and only then lets obstacles_ adjust it
 * for the transform, so a correction for a wall doesn't feed back into the easing. Snap bypasses
 * the easing by using a share of 1.
 */
#include "platform/vehicle/vehicle_camera.h"

#include <cmath>
#include <sstream>

#include "platform/core/process.h"
#include "platform/core/type_builder.h"

namespace fd {

namespace {

Vec3 FlatHeading(Vec3 v) {
    return Vec3{v.x, 0, v.z}.Normalized();
}

float ShareOf(float rate, float dt) {
    // The exponential makes easing independent of frame rate: two half steps leave the same gap as
    // one full step. At rate 4 and dt 0.1 the share is about 0.33.
    return rate > 0 ? 1 - std::exp(-rate * dt) : 1.0f;
}

}  // namespace

void VehicleCamera::Describe(TypeBuilder<VehicleCamera>& t) {
    t.Field("target", &VehicleCamera::target_)
        .Field("distance", &VehicleCamera::distance_)
        .Field("height", &VehicleCamera::height_)
        .Field("lookHeight", &VehicleCamera::lookHeight_)
        .Field("followRate", &VehicleCamera::followRate_)
        .Field("castRadius", &VehicleCamera::castRadius_)
        .Method("Snap", &VehicleCamera::Snap);
}

Expected<void> VehicleCamera::CheckFields() const {
    const std::pair<const char*, float> values[] = {{"distance", distance_},
                                                    {"height", height_},
                                                    {"followRate", followRate_},
                                                    {"castRadius", castRadius_}};
    for (const auto& [name, value] : values) {
        if (!(value >= 0)) {
            std::ostringstream out;
            out << name << " must not be negative, got " << value;
            return Fail(out.str());
        }
    }
    return Ok();
}

void VehicleCamera::SetTarget(ObjectRef target) {
    target_ = target;
    Snap();
}

void VehicleCamera::Snap() {
    // The flag outlasts the Place call below, so if the target is moved again before the next
    // LateUpdate, the camera still jumps there instead of easing.
    snap_ = true;
    obstacles_.Reset();
    Place(1);
}

Vec3 VehicleCamera::WantedPosition() const {
    const SceneObject* target = target_.Get();
    if (target == nullptr) {
        return transform().position();
    }
    const Transform& t = target->transform();
    Vec3 heading = FlatHeading(t.forward());
    if (heading.Length() == 0) {
        heading = heading_;
    }
    // With the default fields, a target at the origin heading along +z puts the eye at (0, 3, -7).
    return t.position() - heading * distance_ + Vec3::Up() * height_;
}

void VehicleCamera::LateUpdate() {
    const float share = snap_ ? 1.0f : ShareOf(followRate_, time().deltaTime());
    snap_ = false;
    Place(share);
}

void VehicleCamera::Place(float share) {
    const SceneObject* target = target_.Get();
    if (target == nullptr) {
        return;
    }
    const Vec3 heading = FlatHeading(target->transform().forward());
    // A zero heading is not stored, which leaves WantedPosition the last usable direction to fall
    // back on.
    if (heading.Length() > 0) {
        heading_ = heading;
    }
    const Vec3 at = target->transform().position();
    free_ = share >= 1 ? WantedPosition() : Vec3::Lerp(free_, WantedPosition(), share);
    obstacles_.radius = castRadius_;
    const Vec3 look = at + Vec3::Up() * lookHeight_;
    transform().SetPosition(obstacles_.Clear(process(), look, free_, at, share));
    transform().LookAt(look);
}

}  // namespace fd
