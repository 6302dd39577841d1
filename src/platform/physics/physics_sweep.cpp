// Sphere casts against the still part of the world: what a camera must not pass through.
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_internal.h"

namespace fd {

using physics::ColliderEntry;
using physics::FromBt;

namespace {

/// The nearest solid collider of its own (no body: walls, furniture, kerbs) on the mask.
class NearestStatic : public btCollisionWorld::ClosestConvexResultCallback {
public:
    NearestStatic(const btVector3& from, const btVector3& to, uint32_t layerMask)
        : ClosestConvexResultCallback(from, to), layerMask_(layerMask) {}

    // Turns objects away before the exact shape test. The user index is checked first because the
    // user pointer is read as a ColliderEntry only for kColliderObject.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() != physics::kColliderObject) {
            return false;
        }
        return Accepts(*static_cast<const ColliderEntry*>(object->getUserPointer()));
    }

    // Returning the unchanged closest fraction drops a hit without shortening the sweep. Bullet
    // reports only hits at or before the closest so far, so the last entry stored belongs to the
    // nearest hit.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const btCollisionObject* object = r.m_hitCollisionObject;
        if (object->getUserIndex() != physics::kColliderObject) {
            return m_closestHitFraction;
        }
        auto* e = static_cast<ColliderEntry*>(object->getUserPointer());
        if (!Accepts(*e)) {
            return m_closestHitFraction;
        }
        entry = e;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }

    // Stays null until a hit is accepted; TakeNearest reports no hit while it is null.
    ColliderEntry* entry = nullptr;

private:
    bool Accepts(const ColliderEntry& e) const {
        // The mask keeps the shift below within 0..31, so a layer of 33 would be tested as bit 1.
        const int layer = e.collider->gameObject().layer() & 31;
        return !e.trigger && e.body == nullptr && ((layerMask_ >> layer) & 1u) != 0;
    }

    uint32_t layerMask_;
};

}  // namespace

bool PhysicsWorld::SphereCastStatic(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                    uint32_t layerMask, RaycastHit& hit) {
    Impl& m = *impl_;
    const Vec3 dir = direction.Normalized();
    // Written as negated comparisons so that NaN is refused too, which `<= 0` would let through.
    if (dir.Length() == 0 || !(maxDistance > 0) || !(radius > 0)) {
        return false;
    }
    if (const int64_t frame = m.process.time().frameCount(); frame != m.staticCastSyncFrame) {
        m.Sync();
        m.staticCastSyncFrame = frame;
    }
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), physics::ToBt(origin));
    // With `dir` at unit length the sweep spans exactly maxDistance, so TakeNearest can turn the
    // hit fraction into a distance: 0.25 of 8 gives 2.
    const btTransform to(btQuaternion::getIdentity(), physics::ToBt(origin + dir * maxDistance));
    NearestStatic nearest(from.getOrigin(), to.getOrigin(), layerMask);
    m.world->convexSweepTest(&sphere, from, to, nearest);
    return physics::TakeNearest(nearest, maxDistance, hit);
}

}  // namespace fd
