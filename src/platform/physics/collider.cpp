/*
 * Forwards activation, deactivation and shape changes to the physics world, with a non-null world_
 * meaning there is a world to tell. Setters therefore also work before activation, when they just
 * store the value.
 */
#include "platform/physics/collider.h"

#include "platform/core/process.h"
#include "platform/physics/physics_world.h"

namespace fd {

Collider::~Collider() {
    // Reached without OnDeactivated only when the process is torn down.
    if (world_ != nullptr) {
        world_->ForgetCollider(*this);
    }
}

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again skips the rebuild.
    if (isTrigger_ == trigger) {
        return;
    }
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    return world_ != nullptr ? world_->AttachedBody(*this) : nullptr;
}

void Collider::OnActivated() {
    // Without a physics world the collider simply stays out of physics.
    if (PhysicsWorld* world = PhysicsWorld::Of(process())) {
        world->AddCollider(*this);
    }
}

void Collider::OnDeactivated() {
    if (world_ != nullptr) {
        world_->RemoveCollider(*this);
    }
}

void Collider::ShapeChanged() {
    if (world_ != nullptr) {
        world_->ColliderChanged(*this);
    }
}

}  // namespace fd
