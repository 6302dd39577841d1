#pragma once
// The chase camera of the driving mode: after every Update it sits `distance` metres behind its
// target (along the target's heading on the ground plane) and `height` metres above it, looking
// at a point `lookHeight` above the target. With `followRate` above 0 it closes that share of
// the gap per second (1 - e^-rate per second) instead of jumping; time scale 0 holds it still.
// A new target (SetTarget) is joined at once, so a car placed and handed over is seen straight
// away. Like the walking camera it keeps out of solids (awnings, walls) and out of buildings the
// car is not in, sweeping a sphere of `castRadius` from the look point to the wanted eye.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"
#include "platform/touch/camera_obstacles.h"

namespace fd {

/// Follows behind and above a target object.
class VehicleCamera : public Behaviour {
public:
    static constexpr const char* kTypeName = "VehicleCamera";
    /// Fields: target, distance, height, lookHeight, followRate, castRadius. Methods: Snap.
    static void Describe(TypeBuilder<VehicleCamera>& t);

    /// Moves behind the target and looks at it.
    void LateUpdate() override;

    /// The object followed (empty: the camera stays where it is).
    const ObjectRef& target() const { return target_; }
    /// Follows another object, from behind it at once.
    void SetTarget(ObjectRef target);
    /// Jumps behind the target now and at the next LateUpdate.
    void Snap();

    /// Where the camera wants to be for the target's pose now.
    Vec3 WantedPosition() const;

    /// Negative distance, height, follow rate or cast radius.
    Expected<void> CheckFields() const override;

private:
    void Place(float share);

    ObjectRef target_;
    float distance_ = 7;
    float height_ = 3;
    float lookHeight_ = 1;
    float followRate_ = 4;
    float castRadius_ = 0.3f;
    bool snap_ = true;
    Vec3 free_;  // where the camera would be with nothing in the way
    CameraObstacles obstacles_;
    Vec3 heading_ = Vec3::Forward();  // kept while the target points straight up or down
};

}  // namespace fd
