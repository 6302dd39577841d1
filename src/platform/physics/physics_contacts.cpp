// The contact side of the physics world: touching pairs after each step (collision enters,
// bodies at rest), trigger overlaps after the steps, ignore rules and ray casts.

#include <cmath>

#include "platform/core/process.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/rigidbody.h"

namespace fd {

using physics::BodyEntry;
using physics::ColliderEntry;
using physics::FromBt;
using physics::PairKey;

namespace {

// Contact points this close count as touching (Bullet keeps points a little apart, too).
constexpr btScalar kTouchDistance = 0.01f;
// A supported body slower than this vertically is resting: where it is put back after a fall.
constexpr btScalar kRestSpeed = 0.5f;

// Index 3 with generation 2 becomes 0x0000000300000002, so ids that differ in either part give
// different keys in the ignore set.
uint64_t RawId(SlotId id) {
    return (uint64_t{id.index} << 32) | id.generation;
}

int LayerOf(const ColliderEntry& e) {
    return e.collider->gameObject().layer();
}

/// Finds the colliders touching one trigger, by a pair test against the world.
class TriggerContacts : public btCollisionWorld::ContactResultCallback {
public:
    // Plain entry pointers are enough because a Found lives only within one FindTriggerOverlaps
    // call; what is kept for later calls is stored as references.
    struct Found {
        PairKey key;
        ColliderEntry* trigger;
        ColliderEntry* other;
    };

    TriggerContacts(const PhysicsWorld::Impl& impl, ColliderEntry& trigger,
                    std::vector<Found>& found,
                    std::unordered_set<PairKey, physics::PairKeyHash>& seen)
        : impl_(impl), trigger_(trigger), found_(found), seen_(seen) {}

    // Replaces Bullet's group and mask test with a cheap first choice by whole object. Finer
    // rules, such as ignored pairs, wait for addSingleResult, where the single collider is known.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == trigger_.object.get()) {
            return false;
        }
        if (object->getUserIndex() == physics::kBodyObject) {
            return static_cast<const BodyEntry*>(object->getUserPointer()) != trigger_.body;
        }
        if (object->getUserIndex() == physics::kColliderObject) {
            const auto* other = static_cast<const ColliderEntry*>(object->getUserPointer());
            // Two static colliders never report; a body's own colliders neither.
            if (trigger_.body == nullptr) {
                return other->body != nullptr;
            }
            return other->body != trigger_.body;
        }
        return false;
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        // Bullet also hands over points with a gap between the shapes. Triggers count real contact
        // only, so the slack of kTouchDistance does not apply here.
        if (cp.getDistance() > 0) {
            return 0;
        }
        // The trigger can come as either side of the pair, so the shape and child index must be
        // taken from the side that is not the trigger.
        const bool firstIsTrigger = w0->getCollisionObject() == trigger_.object.get();
        const btCollisionObjectWrapper* other = firstIsTrigger ? w1 : w0;
        // Within a compound, Bullet's wrapper can carry the child's own shape, which leads
        // straight to its collider. The child index is used only when the shape has no entry.
        ColliderEntry* e = impl_.EntryOfShape(other->getCollisionShape());
        if (e == nullptr) {
            e = impl_.EntryOf(other->getCollisionObject(), firstIsTrigger ? index1 : index0);
        }
        // The rules for one's own body and for two static colliders are checked again for the
        // collider actually found, and ignore rules are applied here for the first time.
        if (e == nullptr || e == &trigger_ || (e->body != nullptr && e->body == trigger_.body) ||
            (e->body == nullptr && trigger_.body == nullptr) || impl_.Ignored(trigger_, *e)) {
            return 0;
        }
        PairKey key = physics::MakeKey(trigger_.order, e->order);
        // A pair may touch at several points; the shared set lets only the first one record it.
        if (seen_.insert(key).second) {
            found_.push_back({key, &trigger_, e});
        }
        return 0;
    }

private:
    const PhysicsWorld::Impl& impl_;
    ColliderEntry& trigger_;
    std::vector<Found>& found_;
    std::unordered_set<PairKey, physics::PairKeyHash>& seen_;
};

/// The nearest hit that passes the layer mask and the trigger rule.
class NearestHit : public btCollisionWorld::ClosestRayResultCallback {
public:
    NearestHit(const PhysicsWorld::Impl& impl, const btVector3& from, const btVector3& to,
               uint32_t layerMask, bool hitTriggers)
        : ClosestRayResultCallback(from, to),
          impl_(impl),
          layerMask_(layerMask),
          hitTriggers_(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == physics::kBodyObject) {
            return true;  // its colliders are checked one by one
        }
        if (object->getUserIndex() == physics::kColliderObject) {
            return Accepts(*static_cast<const ColliderEntry*>(object->getUserPointer()));
        }
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // For a compound, Bullet passes the child's index in m_triangleIndex; a hit without shape
        // info counts as child 0.
        int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : 0;
        ColliderEntry* e = impl_.EntryOf(r.m_collisionObject, child);
        if (e == nullptr || !Accepts(*e)) {
            // Returning the fraction unchanged keeps the ray's reach: after a refused collider at
            // 0.2, an accepted one at 0.6 is still found.
            return m_closestHitFraction;
        }
        entry = e;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }

    // Collider of the hit held in the base class, updated together with it; null while nothing has
    // been accepted.
    ColliderEntry* entry = nullptr;

private:
    bool Accepts(const ColliderEntry& e) const {
        // Layer 3 with mask 8 passes, as (8 >> 3) & 1 is 1. The & 31 keeps the shift within the
        // mask's 32 bits.
        return (hitTriggers_ || !e.trigger) && ((layerMask_ >> (LayerOf(e) & 31)) & 1u) != 0;
    }

    const PhysicsWorld::Impl& impl_;
    uint32_t layerMask_;
    bool hitTriggers_;
};

}  // namespace

// Checks the layer rule first, then the rule for this very pair. Putting the smaller id first
// makes the answer the same for (a, b) and (b, a), so rules must be stored in that order too.
bool PhysicsWorld::Impl::Ignored(const ColliderEntry& a, const ColliderEntry& b) const {
    if (settings.IgnoresLayers(LayerOf(a), LayerOf(b))) {
        return true;
    }
    if (ignored.empty()) {
        return false;
    }
    uint64_t x = RawId(a.id), y = RawId(b.id);
    return ignored.count(physics::IdPair{std::min(x, y), std::max(x, y)}) != 0;
}

// Both objects must be marked as a collider or a body, since whatever is not a collider object is
// read as a BodyEntry. A body's triggers are passed over, so a rule on one of them does not stop
// its solid colliders.
bool PhysicsWorld::Impl::ObjectsIgnored(const btCollisionObject* a,
                                        const btCollisionObject* b) const {
    // A body collides as a whole: one ignored pair among its colliders keeps the two apart.
    auto each = [](const btCollisionObject* o, auto&& fn) {
        if (o->getUserIndex() == physics::kColliderObject) {
            return fn(*static_cast<const ColliderEntry*>(o->getUserPointer()));
        }
        for (const ColliderEntry* c :
             static_cast<const BodyEntry*>(o->getUserPointer())->colliders) {
            if (!c->trigger && fn(*c)) {
                return true;
            }
        }
        return false;
    };
    return each(a, [&](const ColliderEntry& ca) {
        return each(b, [&](const ColliderEntry& cb) { return Ignored(ca, cb); });
    });
}

// Turns Bullet's contact points into begin reports by comparing this step's pairs with those of
// the step before, then updates where each body last rested. A pair that parts and meets again is
// held back while its key is still in reportedThisFrame.
void PhysicsWorld::Impl::AfterStep() {
    touchingNow.clear();
    for (auto& b : bodies) {
        b->touching = false;
    }
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > kTouchDistance) {
                continue;
            }
            ColliderEntry* c0 = EntryOf(o0, pt.m_index0);
            ColliderEntry* c1 = EntryOf(o1, pt.m_index1);
            if (c0 == nullptr || c1 == nullptr) {
                continue;
            }
            // This has to come before the filter for known pairs, or a body lying on the same
            // floor for many steps would not count as touching.
            for (ColliderEntry* c : {c0, c1}) {
                if (c->body != nullptr) {
                    c->body->touching = true;
                }
            }
            PairKey key = physics::MakeKey(c0->order, c1->order);
            // The insert into touchingNow must run first and for every pair: a lasting contact
            // left out of it would look new in the next step. Only pairs that are new reach
            // reportedThisFrame.
            if (!touchingNow.insert(key).second || touching.count(key) != 0 ||
                !reportedThisFrame.insert(key).second) {
                continue;
            }
            auto velocity = [](const ColliderEntry* c) {
                // As the two met, before the solver pushed them apart.
                return c->body != nullptr ? FromBt(c->body->velocityBefore) : Vec3{};
            };
            physics::CollisionReport r;
            r.a = c0->collider->SelfRef<Collider>();
            r.b = c1->collider->SelfRef<Collider>();
            r.orderA = c0->order;
            r.orderB = c1->order;
            r.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            // Bullet's normal points from the second body towards the first, so it suits side a as
            // it is, and side b needs it reversed.
            r.normalOnB = FromBt(pt.m_normalWorldOnB);
            r.velocityA = velocity(c0);
            r.velocityB = velocity(c1);
            collisionReports.push_back(std::move(r));
        }
    }
    // This step's pairs become the ones to compare with next time; the old set is emptied at the
    // start of the next step.
    std::swap(touching, touchingNow);
    for (auto& bp : bodies) {
        BodyEntry& b = *bp;
        if (b.rb->isKinematic()) {
            continue;
        }
        // Both conditions are needed: at the top of a jump the vertical speed is near 0, but
        // nothing touches. Sideways speed does not matter. CheckFloor follows, so a pose saved in
        // this step is already in place.
        if (b.touching && std::fabs(b.body->getLinearVelocity().y()) < kRestSpeed) {
            b.rest = b.body->getWorldTransform();
        }
        CheckFloor(b);
    }
}

// Tests each trigger against the world and compares the pairs found with the stored overlaps,
// giving one report per change. overlaps keeps the order and the references, overlapKeys answers
// lookups, and both must hold the same pairs.
void PhysicsWorld::Impl::FindTriggerOverlaps() {
    std::vector<TriggerContacts::Found> found;
    std::unordered_set<PairKey, physics::PairKeyHash> seen;
    for (size_t i = 0; i < colliders.size(); ++i) {
        ColliderEntry& t = *colliders[i];
        if (!t.trigger || !t.object) {
            continue;
        }
        TriggerContacts contacts(*this, t, found, seen);
        world->contactTest(t.object.get(), contacts);
    }
    // Exits first, in the order their pairs were made; then the new pairs, as found.
    std::vector<physics::Overlap> kept;
    kept.reserve(overlaps.size());
    for (physics::Overlap& o : overlaps) {
        // Pairs that came under an ignore rule are missing from seen as well, so they leave like
        // pairs that moved apart.
        if (seen.count(o.key) != 0) {
            kept.push_back(std::move(o));
            continue;
        }
        overlapKeys.erase(o.key);
        triggerReports.push_back({false, o.first, o.second, o.orderFirst, o.orderSecond});
    }
    overlaps = std::move(kept);
    for (const auto& f : found) {
        // A key that is already present belongs to an overlap that goes on, which was reported
        // when it began.
        if (!overlapKeys.insert(f.key).second) {
            continue;
        }
        physics::Overlap o{f.key, f.trigger->collider->SelfRef<Collider>(),
                           f.other->collider->SelfRef<Collider>(), f.trigger->order,
                           f.other->order};
        // The report copies the references before the overlap is moved into the list; the other
        // way round it would read moved-from values.
        triggerReports.push_back({true, o.first, o.second, o.orderFirst, o.orderSecond});
        overlaps.push_back(std::move(o));
    }
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                           RaycastHit& hit, bool hitTriggers) {
    Impl& m = *impl_;
    Vec3 dir = direction.Normalized();
    // Written as a negation so that a NaN distance is refused along with 0 and negative ones.
    if (dir.Length() == 0 || !(maxDistance > 0)) {
        return false;
    }
    m.Sync();
    btVector3 from = physics::ToBt(origin);
    // With a unit direction the ray is exactly maxDistance long, so a hit fraction of 0.25 on a
    // ray of 8 means a distance of 2.
    btVector3 to = physics::ToBt(origin + dir * maxDistance);
    NearestHit nearest(m, from, to, layerMask, hitTriggers);
    m.world->rayTest(from, to, nearest);
    return physics::TakeNearest(nearest, maxDistance, hit);
}

}  // namespace fd
