#pragma once
// The chase camera of the driving mode: after every Update it sits `distance` metres behind its
// target (along the target's heading on the ground plane) and `height` metres above it, looking
// at a point `lookHeight` above the target. With `followRate` above 0 it closes that share of
// the gap per second (1 - e^-rate per second) instead of jumping; time scale 0 holds it still.
// A new target (SetTarget) is joined at once, so a car placed and handed over is seen straight
// away.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {

/// Follows behind and above a target object.
class VehicleCamera : public Behaviour {
public:
    static constexpr const char* kTypeName = "VehicleCamera";
    /// Fields: target, distance, height, lookHeight, followRate. Methods: Snap.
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

    /// Negative distance, height or follow rate.
    Expected<void> CheckFields() const override;

private:
    void Place(float share);

    ObjectRef target_;
    float distance_ = 7;
    float height_ = 3;
    float lookHeight_ = 1;
    float followRate_ = 4;
    bool snap_ = true;
    Vec3 heading_ = Vec3::Forward();  // kept while the target points straight up or down
};

}  // namespace fd
