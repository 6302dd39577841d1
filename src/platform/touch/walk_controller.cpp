/*
 * Turns the stick's direction into a horizontal velocity and a gradual turn of the body. Update
 * asks the Joystick, maps the answer through WorldDirection, sets the velocity and then rotates
 * with RotateTowards. WorldDirection and StickFor are inverses built on the same CameraAxes, so
 * code can ask which push walks a given way.
 */
#include "platform/touch/walk_controller.h"

#include <cmath>
#include <sstream>

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/physics/rigidbody.h"

namespace fd {

// CameraAxes and StickFor compare the result's length with 0, so a vertical input must give the
// zero vector.
Vec3 FlatDirection(Vec3 v) {
    return Vec3{v.x, 0, v.z}.Normalized();
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Quat::Angle(from, to);
    if (angle <= maxDegrees || angle < 1e-4f) {
        return to;
    }
    // With 90 degrees to go and 9 allowed, this slerps by 0.1. The tiny-angle test above keeps the
    // divisor away from zero.
    return Quat::Slerp(from, to, maxDegrees / angle);
}

void WalkController::Describe(TypeBuilder<WalkController>& t) {
    t.Field("joystick", &WalkController::joystick_)
        .Field("camera", &WalkController::camera_)
        .Field("speed", &WalkController::speed_)
        .Field("turnSpeed", &WalkController::turnSpeed_);
}

Expected<void> WalkController::CheckFields() const {
    std::ostringstream out;
    if (gameObject().GetComponent<Rigidbody>() == nullptr) {
        out << "needs a Rigidbody on its object";
    } else if (!(speed_ >= 0)) {
        out << "speed must not be negative, got " << speed_;
    } else if (!(turnSpeed_ >= 0)) {
        out << "turnSpeed must not be negative, got " << turnSpeed_;
    }
    if (out.tellp() > 0) {
        return Fail(out.str());
    }
    return Ok();
}

void WalkController::CameraAxes(Vec3& forward, Vec3& right) const {
    // World axes are set first, so each early return below leaves a usable pair.
    forward = Vec3::Forward();
    right = Vec3::Right();
    const SceneObject* cam = camera_.Get();
    if (cam == nullptr) {
        return;
    }
    const Transform& t = cam->transform();
    Vec3 f = FlatDirection(t.forward());
    if (f.Length() == 0) {
        // Looking straight down: the top of the view is forward.
        f = FlatDirection(t.up());
    }
    if (f.Length() == 0) {
        return;
    }
    forward = f;
    // Forward turned a quarter on the ground: (0, 0, 1) gives (1, 0, 0). It needs no normalizing,
    // as f is flat and of unit length.
    right = Vec3{f.z, 0, -f.x};
}

Vec3 WalkController::WorldDirection(Vec2 stick) const {
    Vec3 forward, right;
    CameraAxes(forward, right);
    // The axes are perpendicular unit vectors, so half a push keeps length 0.5.
    return right * stick.x + forward * stick.y;
}

Vec2 WalkController::StickFor(Vec3 worldDirection) const {
    const Vec3 d = FlatDirection(worldDirection);
    if (d.Length() == 0) {
        return {};
    }
    Vec3 forward, right;
    CameraAxes(forward, right);
    // The projections of a unit vector can exceed length 1 slightly by rounding; the clamp trims
    // that.
    return ClampUnit(Vec2{Vec3::Dot(d, right), Vec3::Dot(d, forward)});
}

void WalkController::Update() {
    Rigidbody* rb = gameObject().GetComponent<Rigidbody>();
    if (rb == nullptr || !rb->inWorld() || rb->isKinematic()) {
        // Cleared so that moveDirection() does not report an old walk while the body is held.
        moveDirection_ = {};
        return;
    }
    Joystick* stick = joystick_.Get();
    const Vec2 input = stick != nullptr ? stick->direction() : Vec2{};
    moveDirection_ = WorldDirection(input);
    const Vec3 v = rb->velocity();
    const Vec3 walk = moveDirection_ * speed_;
    // The vertical speed is passed on, otherwise each frame would cancel falling.
    rb->SetVelocity({walk.x, v.y, walk.z});
    // At rest there is no direction to look along, so the body keeps its last facing.
    if (moveDirection_.Length() < 1e-4f) {
        return;
    }
    const Quat facing = Quat::LookRotation(moveDirection_);
    const Quat now = transform().rotation();
    // At 540 degrees per second and 1/60 s the step is 9 degrees, so a quarter turn takes about
    // ten frames.
    const Quat next = RotateTowards(now, facing, turnSpeed_ * time().deltaTime());
    // Writing the rotation teleports the body, so it is left alone once it faces its way.
    if (Quat::Angle(now, next) > 1e-3f) {
        transform().SetRotation(next);
    }
}

}  // namespace fd
