/*
 * Connects a component's stored physics settings to a Bullet body held by the PhysicsWorld.
 * Activation asks the world to add the body; property setters write a field and then call
 * PropertiesChanged, which passes the change on while world_ is set. Velocities and forces are not
 * stored here: they go straight to the body in entry_, so they have no effect outside the world or
 * on a kinematic body. Pose changes are written to the transform first, and the entry or the world
 * is then told how the body should follow.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_internal.h"

namespace fd {

using physics::FromBt;
using physics::ToBt;

void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
    t.Field("mass", &Rigidbody::mass_)
        .Field("drag", &Rigidbody::drag_)
        .Field("angularDrag", &Rigidbody::angularDrag_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("isKinematic", &Rigidbody::isKinematic_)
        .Field("freezePositionX", &Rigidbody::freezePositionX_)
        .Field("freezePositionY", &Rigidbody::freezePositionY_)
        .Field("freezePositionZ", &Rigidbody::freezePositionZ_)
        .Field("freezeRotationX", &Rigidbody::freezeRotationX_)
        .Field("freezeRotationY", &Rigidbody::freezeRotationY_)
        .Field("freezeRotationZ", &Rigidbody::freezeRotationZ_)
        .Method("WakeUp", &Rigidbody::WakeUp);
}

Rigidbody::~Rigidbody() {
    // Reached without OnDeactivated only when the process is torn down.
    if (world_ != nullptr) {
        world_->ForgetBody(*this);
    }
}

void Rigidbody::OnActivated() {
    if (PhysicsWorld* world = PhysicsWorld::Of(process())) {
        world->AddBody(*this);
    }
}

void Rigidbody::OnDeactivated() {
    // OnActivated skips AddBody when the process has no physics world, so world_ may still be null
    // here.
    if (world_ != nullptr) {
        world_->RemoveBody(*this);
    }
}

void Rigidbody::PropertiesChanged() {
    // Outside the world a setter's new value just stays in its field, with no body to update.
    if (world_ != nullptr) {
        world_->BodyChanged(*this);
    }
}

void Rigidbody::SetMass(float mass) {
    mass_.value = std::max(mass, 0.0f);
    PropertiesChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // An unchanged flag returns early, so passing false for a body that is already dynamic does
    // not stop its motion.
    if (isKinematic_ == kinematic) {
        return;
    }
    isKinematic_ = kinematic;
    PropertiesChanged();
    // Both velocities are cleared so that a body turned dynamic starts from rest, whatever speed
    // Bullet still holds for it.
    if (!kinematic && entry_ != nullptr) {
        entry_->body->setLinearVelocity(btVector3(0, 0, 0));
        entry_->body->setAngularVelocity(btVector3(0, 0, 0));
    }
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    PropertiesChanged();
}

void Rigidbody::SetDrag(float drag) {
    drag_.value = std::max(drag, 0.0f);
    PropertiesChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_.value = std::max(drag, 0.0f);
    PropertiesChanged();
}

// The three axes are replaced together, so false unlocks an axis. The world is told once, after
// all the flags are set.
void Rigidbody::SetFreezeRotation(bool x, bool y, bool z) {
    freezeRotationX_ = x;
    freezeRotationY_ = y;
    freezeRotationZ_ = z;
    PropertiesChanged();
}

void Rigidbody::SetFreezePosition(bool x, bool y, bool z) {
    freezePositionX_ = x;
    freezePositionY_ = y;
    freezePositionZ_ = z;
    PropertiesChanged();
}

Vec3 Rigidbody::velocity() const {
    return entry_ != nullptr && !isKinematic_ ? FromBt(entry_->body->getLinearVelocity()) : Vec3{};
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (entry_ == nullptr || isKinematic_) {
        return;
    }
    // Locked axes stay locked whatever code asks.
    btRigidBody& body = *entry_->body;
    // The factor multiplies axis by axis: a velocity of (3, 4, 5) with a linear factor of (1, 0,
    // 1) becomes (3, 0, 5).
    body.setLinearVelocity(ToBt(velocity) * body.getLinearFactor());
    // Setting a velocity does not wake a Bullet body, so a sleeping one would stay where it is
    // without this.
    body.activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
    return entry_ != nullptr && !isKinematic_ ? FromBt(entry_->body->getAngularVelocity()) : Vec3{};
}

void Rigidbody::SetAngularVelocity(Vec3 radiansPerSecond) {
    if (entry_ == nullptr || isKinematic_) {
        return;
    }
    btRigidBody& body = *entry_->body;
    body.setAngularVelocity(ToBt(radiansPerSecond) * body.getAngularFactor());
    body.activate(true);
}

void Rigidbody::AddForce(Vec3 force) {
    if (entry_ == nullptr || isKinematic_) {
        return;
    }
    // Bullet adds this to the force gathered for the coming step, so calls add up: two pushes of 5
    // act as one of 10.
    entry_->body->applyCentralForce(ToBt(force));
    entry_->body->activate(true);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint) {
    if (entry_ == nullptr || isKinematic_) {
        return;
    }
    btRigidBody& body = *entry_->body;
    // Bullet wants the point as an offset from the centre of mass, in world axes. With no axis
    // locked, a force of (0, 0, 10) applied 2 to the right of the centre also gives a torque of
    // (0, -20, 0).
    body.applyForce(ToBt(force), ToBt(worldPoint) - body.getCenterOfMassPosition());
    body.activate(true);
}

void Rigidbody::AddTorque(Vec3 torque) {
    if (entry_ == nullptr || isKinematic_) {
        return;
    }
    entry_->body->applyTorque(ToBt(torque));
    entry_->body->activate(true);
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    if (entry_ == nullptr || isKinematic_) {
        return;
    }
    // An impulse changes the velocity directly instead of joining the gathered force: 6 on a mass
    // of 2 adds 3 metres per second.
    entry_->body->applyCentralImpulse(ToBt(impulse));
    entry_->body->activate(true);
}

void Rigidbody::MovePosition(Vec3 position) {
    transform().SetPosition(position);
    // The flag tells a kinematic move made here from a plain transform change; a dynamic body gets
    // the transform write alone.
    if (entry_ != nullptr && isKinematic_) {
        entry_->moveByStep = true;
    }
}

void Rigidbody::MoveRotation(Quat rotation) {
    transform().SetRotation(rotation);
    if (entry_ != nullptr && isKinematic_) {
        entry_->moveByStep = true;
    }
}

void Rigidbody::Teleport(Vec3 position) {
    Teleport(position, transform().rotation());
}

void Rigidbody::Teleport(Vec3 position, Quat rotation) {
    transform().SetPosition(position);
    transform().SetRotation(rotation);
    // TeleportBody is handed no pose, so the transform must already hold the new one.
    if (world_ != nullptr) {
        world_->TeleportBody(*this);
    }
}

bool Rigidbody::IsSleeping() const {
    // A body outside the world has no entry and counts as not sleeping.
    return entry_ != nullptr && !entry_->body->isActive();
}

void Rigidbody::WakeUp() {
    if (entry_ != nullptr) {
        entry_->body->activate(true);
    }
}

// The entry keeps ownership; callers only borrow the pointer.
btRigidBody* Rigidbody::bulletBody() const {
    return entry_ != nullptr ? entry_->body.get() : nullptr;
}

}  // namespace fd
