#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

class btCollisionShape;

namespace fd {

class PhysicsWorld;
class Rigidbody;
namespace physics {
struct ColliderEntry;
}

/// The shared base of BoxCollider, SphereCollider and CapsuleCollider: a shape at `center` (in
/// the object's local space, scaled with it) that is solid or, with isTrigger, a volume that
/// reports what enters and leaves it. It moves with the nearest Rigidbody on its object or a
/// parent; without one it is static. Its layer is its object's layer.
class Collider : public Component {
public:
    /// The name Ref<Collider> fields show in messages.
    static constexpr const char* kTypeName = "Collider";

    ~Collider() override;

    /// True for a trigger volume: it reports entries and exits and blocks nothing.
    bool isTrigger() const { return isTrigger_; }
    /// Makes the collider a trigger volume or a solid shape.
    void SetTrigger(bool trigger);
    /// The shape's centre in the object's local space.
    Vec3 center() const { return center_; }
    /// Moves the shape's centre.
    void SetCenter(Vec3 center);

    /// The Rigidbody this collider moves with, or null while it is static or out of the world.
    Rigidbody* attachedRigidbody() const;
    /// True while the collider takes part in physics (active, enabled, with a physics world).
    bool inWorld() const { return entry_ != nullptr; }

    /// Builds the Bullet shape for an object of world scale `scale` (centre not included).
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) const = 0;

protected:
    /// Registers the fields every collider has: isTrigger and center.
    template <class T>
    static void DescribeCollider(TypeBuilder<T>& t) {
        t.Field("isTrigger", static_cast<bool T::*>(&Collider::isTrigger_))
            .Field("center", static_cast<Vec3 T::*>(&Collider::center_));
    }
    /// Enters the physics world.
    void OnActivated() override;
    /// Leaves the physics world without exit reports.
    void OnDeactivated() override;
    /// Tells the world the shape's size changed, so it is rebuilt.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    Vec3 center_{};
    PhysicsWorld* world_ = nullptr;
    physics::ColliderEntry* entry_ = nullptr;
};

}  // namespace fd
