#pragma once
// Walks the player character with the on-screen stick. Each frame the stick's direction is
// turned into a velocity on the ground plane relative to the camera (up on the stick walks
// where the camera looks), `speed` metres per second at a full push, and the body turns to face
// where it walks at up to `turnSpeed` degrees per second. With the stick at rest the body stops
// (horizontal velocity 0; gravity still pulls it). A kinematic body is held: it neither moves
// nor turns, whatever the stick says.
//
// The velocity set in a frame's Update moves the body in the next frame's physics steps.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"
#include "platform/touch/joystick.h"

namespace fd {

/// Moves its object's Rigidbody from a Joystick, relative to a camera.
class WalkController : public Behaviour {
public:
    static constexpr const char* kTypeName = "WalkController";
    /// Fields: joystick, camera, speed, turnSpeed.
    static void Describe(TypeBuilder<WalkController>& t);

    /// Sets the body's velocity and turns it, from the stick.
    void Update() override;

    /// The stick it walks by (empty: it never walks).
    const Ref<Joystick>& joystick() const { return joystick_; }
    /// Points the controller at another stick.
    void SetJoystick(Ref<Joystick> joystick) { joystick_ = joystick; }
    /// The object whose view "forward" means (empty: the world's +Z).
    const ObjectRef& camera() const { return camera_; }
    /// Walks relative to another camera object.
    void SetCamera(ObjectRef camera) { camera_ = camera; }
    /// Metres per second at a full push.
    float speed() const { return speed_; }
    /// Degrees per second the body turns to face its way.
    float turnSpeed() const { return turnSpeed_; }

    /// The world direction (on the ground plane, length up to 1) a stick direction walks.
    Vec3 WorldDirection(Vec2 stick) const;
    /// The stick direction that walks along a world direction (its height ignored), at a full
    /// push; zero for a vertical or zero direction.
    Vec2 StickFor(Vec3 worldDirection) const;
    /// Where the body walked last frame (ground plane, length up to 1).
    Vec3 moveDirection() const { return moveDirection_; }

    /// Needs a Rigidbody on its object; speeds must not be negative.
    Expected<void> CheckFields() const override;

private:
    void CameraAxes(Vec3& forward, Vec3& right) const;

    Ref<Joystick> joystick_;
    ObjectRef camera_;
    float speed_ = 3.5f;
    float turnSpeed_ = 540;
    Vec3 moveDirection_;
};

/// A direction flattened onto the ground plane and made unit length (zero when vertical).
Vec3 FlatDirection(Vec3 v);
/// Turns `from` towards `to` by at most `maxDegrees`.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace fd
