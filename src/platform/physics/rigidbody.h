#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"
#include "platform/physics/physics_fields.h"

class btRigidBody;

namespace fd {

class PhysicsWorld;
namespace physics {
struct BodyEntry;
}

/// A body moved by physics. The colliders on its object and below it (up to a nearer
/// Rigidbody) move with it. A dynamic body is moved by gravity, velocity and contacts and writes
/// its pose to its transform after each frame's steps; a kinematic body stays where its
/// transform puts it and pushes dynamic bodies out of its way. Moving the transform by code
/// teleports the body before the next step, keeping its velocity.
///
/// Velocities are in metres per second, angular velocities in radians per second, world space.
class Rigidbody : public Component {
public:
    static constexpr const char* kTypeName = "Rigidbody";
    /// Fields: mass, drag, angularDrag, useGravity, isKinematic, freezePositionX/Y/Z,
    /// freezeRotationX/Y/Z. Methods: WakeUp.
    static void Describe(TypeBuilder<Rigidbody>& t);

    ~Rigidbody() override;

    /// Mass in kilograms (a mass of 0 behaves as a very light body).
    float mass() const { return mass_.value; }
    /// Changes the mass; a negative one is taken as 0.
    void SetMass(float mass);
    /// True when the body follows its transform instead of physics.
    bool isKinematic() const { return isKinematic_; }
    /// Kinematic: the body halts (velocity 0) and stays where its transform puts it. Dynamic
    /// again: it starts at rest and physics moves it.
    void SetKinematic(bool kinematic);
    /// True when world gravity pulls the body.
    bool useGravity() const { return useGravity_; }
    /// Switches gravity for this body on or off.
    void SetUseGravity(bool on);
    /// Linear drag: the share of velocity lost per second is 1 - e^-drag.
    float drag() const { return drag_.value; }
    /// Changes the linear drag; a negative one is taken as 0.
    void SetDrag(float drag);
    /// Angular drag, as drag for turning.
    float angularDrag() const { return angularDrag_.value; }
    /// Changes the angular drag; a negative one is taken as 0.
    void SetAngularDrag(float drag);
    /// Locks turning about the world X, Y and Z axes.
    void SetFreezeRotation(bool x, bool y, bool z);
    /// Locks movement along the world X, Y and Z axes.
    void SetFreezePosition(bool x, bool y, bool z);
    /// True when turning about world X is locked.
    bool freezeRotationX() const { return freezeRotationX_; }
    /// True when turning about world Y is locked.
    bool freezeRotationY() const { return freezeRotationY_; }
    /// True when turning about world Z is locked.
    bool freezeRotationZ() const { return freezeRotationZ_; }

    /// The body's velocity (0 while kinematic or out of the world).
    Vec3 velocity() const;
    /// Sets the velocity; ignored while kinematic.
    void SetVelocity(Vec3 velocity);
    /// The body's angular velocity (radians per second).
    Vec3 angularVelocity() const;
    /// Sets the angular velocity; ignored while kinematic.
    void SetAngularVelocity(Vec3 radiansPerSecond);
    /// Pushes the body during the next fixed step (newtons); ignored while kinematic.
    void AddForce(Vec3 force);
    /// Pushes the body at a world point during the next fixed step, turning it too.
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint);
    /// Turns the body during the next fixed step (newton metres).
    void AddTorque(Vec3 torque);
    /// Changes the velocity at once by impulse / mass (newton seconds).
    void AddImpulse(Vec3 impulse);

    /// Moves a kinematic body to a world position during the next step, pushing what is in the
    /// way; a dynamic body is teleported there, keeping its velocity.
    void MovePosition(Vec3 position);
    /// Turns the body to a world rotation, as MovePosition moves it.
    void MoveRotation(Quat rotation);
    /// Puts the body at a world position at once, at rest (velocity 0).
    void Teleport(Vec3 position);
    /// Puts the body at a world pose at once, at rest.
    void Teleport(Vec3 position, Quat rotation);

    /// True while physics has let the body fall asleep (it wakes when touched or pushed).
    bool IsSleeping() const;
    /// Wakes a sleeping body.
    void WakeUp();
    /// True while the body takes part in physics (active, enabled, with a physics world).
    bool inWorld() const { return entry_ != nullptr; }
    /// The Bullet body, for platform pieces that drive Bullet directly (raycast vehicles);
    /// null out of the world, and a new one after the body re-enters the world.
    btRigidBody* bulletBody() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class PhysicsWorld;
    void PropertiesChanged();

    NonNegative<float> mass_{1.0f};
    NonNegative<float> drag_{0.0f};
    NonNegative<float> angularDrag_{0.05f};
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezePositionX_ = false;
    bool freezePositionY_ = false;
    bool freezePositionZ_ = false;
    bool freezeRotationX_ = false;
    bool freezeRotationY_ = false;
    bool freezeRotationZ_ = false;
    PhysicsWorld* world_ = nullptr;
    physics::BodyEntry* entry_ = nullptr;
};

}  // namespace fd
