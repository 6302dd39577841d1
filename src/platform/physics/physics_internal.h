#pragma once
// Internal to platform/physics: what the world keeps per collider and per body, with their
// Bullet objects. Game code never includes this.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/object_ref.h"
#include "platform/core/slot_map.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace fd {
class SceneObject;
class Transform;
}  // namespace fd

namespace fd::physics {

struct BodyEntry;

/// What a Bullet object's user index says it belongs to.
enum ObjectKind : int { kBodyObject = 1, kColliderObject = 2 };

/// Changes of a transform and of its parents up to some ancestor: versions add up and the
/// chain of parents is hashed, so any pose change or re-parenting gives a new stamp.
struct PoseStamp {
    uint64_t versions = 0;
    uint64_t chain = 0;
    friend bool operator==(const PoseStamp&, const PoseStamp&) = default;
};
/// The stamp of `t` and its parents, stopping before `stop` (the root when null).
PoseStamp StampOf(const Transform& t, const Transform* stop);

/// A collider in the world. Solid colliders of a body are children of the body's compound
/// shape; static colliders and triggers have a Bullet object of their own (a trigger of a body
/// follows the body after each step).
struct ColliderEntry {
    Collider* collider = nullptr;
    SlotId id;
    uint64_t order = 0;  // creation order: pairs and reports go by it
    BodyEntry* body = nullptr;
    bool trigger = false;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;       // own object (static or trigger), else null
    int childIndex = -1;                             // in the body's compound, for solid ones
    btTransform local = btTransform::getIdentity();  // pose relative to the body
    Vec3 builtScale;
    PoseStamp stamp;
};

/// A rigid body in the world: a btRigidBody whose compound shape holds its solid colliders.
struct BodyEntry {
    Rigidbody* rb = nullptr;
    SlotId id;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> colliders;  // attached, in creation order
    bool removing = false;
    bool moveByStep = false;  // a kinematic MovePosition: the next step makes it a velocity
    PoseStamp stamp;
    btTransform written = btTransform::getIdentity();  // the pose last written to the transform
    btTransform rest = btTransform::getIdentity();     // last pose while supported
    bool touching = false;                             // in contact during the last step
    btVector3 velocityBefore{0, 0, 0};                 // before the last step's contacts
    bool fellReported = false;
};

/// A pair of colliders by creation order, smaller first.
struct PairKey {
    uint64_t a = 0, b = 0;
    friend bool operator==(const PairKey&, const PairKey&) = default;
};
inline PairKey MakeKey(uint64_t x, uint64_t y) {
    return x < y ? PairKey{x, y} : PairKey{y, x};
}
struct PairKeyHash {
    size_t operator()(const PairKey& k) const {
        return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b);
    }
};

/// A pair of colliders by component id (ignore lists outlive deactivation).
struct IdPair {
    uint64_t a = 0, b = 0;
    friend bool operator==(const IdPair&, const IdPair&) = default;
};
struct IdPairHash {
    size_t operator()(const IdPair& k) const {
        return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b);
    }
};

/// A trigger pair currently overlapping; `first` is the trigger side.
struct Overlap {
    PairKey key;
    Ref<Collider> first;
    Ref<Collider> second;
    uint64_t orderFirst = 0, orderSecond = 0;
};

/// A report waiting for delivery.
struct TriggerReport {
    bool enter = true;
    Ref<Collider> first;
    Ref<Collider> second;
    uint64_t orderFirst = 0, orderSecond = 0;  // 0 for queued reports: any entry will do
};
struct CollisionReport {
    Ref<Collider> a;
    Ref<Collider> b;
    uint64_t orderA = 0, orderB = 0;  // entries they had, so a collider that left is skipped
    Vec3 point;
    Vec3 normalOnB;  // on b's surface, pointing towards a
    Vec3 velocityA;
    Vec3 velocityB;
};

class OverlapFilter;

}  // namespace fd::physics

namespace fd {

struct PhysicsWorld::Impl {
    /// Makes the Bullet world with the filter that decides which objects pair.
    Impl(Process& process, PhysicsSettings settings);
    /// Takes every object out of the Bullet world before it goes.
    ~Impl();

    // Entries -------------------------------------------------------------------------------
    /// The entry of a collider in the world, or null.
    static physics::ColliderEntry* EntryOf(const Collider& collider);
    /// The entry of a body in the world, or null.
    static physics::BodyEntry* EntryOf(const Rigidbody& body);
    /// The collider behind a Bullet object (a body's child `childIndex` for a compound).
    physics::ColliderEntry* EntryOf(const btCollisionObject* object, int childIndex) const;
    /// The collider a shape was built for, or null for a body's compound.
    physics::ColliderEntry* EntryOfShape(const btCollisionShape* shape) const;
    /// The nearest body in the world at or above the collider's object.
    physics::BodyEntry* ResolveBody(const Collider& collider) const;
    /// Builds the collider's shape and puts it in the world (own object or body child).
    void Attach(physics::ColliderEntry& e);
    /// Takes the collider's Bullet side out of the world; its pairs stay.
    void Detach(physics::ColliderEntry& e);
    /// Detach and Attach again: a new shape, body or trigger flag.
    void Reattach(physics::ColliderEntry& e);
    /// A new compound of the body's solid colliders, mass and inertia to match.
    void RebuildBody(physics::BodyEntry& b);
    /// Mass, kinematic flag, gravity, drag and locks from the Rigidbody.
    void ApplyBodyProperties(physics::BodyEntry& b);
    /// Out of the world and in again, so its pairs are made afresh under current rules.
    void ReaddBody(physics::BodyEntry& b);
    /// As ReaddBody, for a collider's own object.
    void ReaddObject(physics::ColliderEntry& e);
    /// Forgets the collider's trigger pairs and contacts, without reports.
    void EraseColliderState(physics::ColliderEntry& e);
    /// Frees the entry.
    void DeleteCollider(physics::ColliderEntry* e);

    // Poses ---------------------------------------------------------------------------------
    /// Where the collider's shape is: its object's pose, moved by the scaled centre.
    btTransform ColliderWorldPose(const Collider& c) const;
    /// The body's object's world pose.
    btTransform BodyWorldPose(const Rigidbody& rb) const;
    /// Moves a collider's own object to its pose (after its body, for a body's trigger).
    void PlaceOwnObject(physics::ColliderEntry& e);
    /// Moves a body's triggers after it.
    void FollowBody(physics::BodyEntry& b);
    /// Pushes every transform moved by code (by its stamp) into the world.
    void Sync();
    /// Puts a body at a pose; a kinematic MovePosition becomes a velocity in the next step.
    void TeleportBody(physics::BodyEntry& b, const btTransform& pose, bool keepVelocity);
    /// Writes dynamic bodies' poses to their transforms.
    void WriteBack();

    // Steps, contacts, triggers ---------------------------------------------------------------
    /// Touching pairs after a step: collision enters, resting places, the floor.
    void AfterStep();
    /// Puts a body that sank below the floor back where it last rested (logged once).
    void CheckFloor(physics::BodyEntry& b);
    /// Pair tests of every trigger; exits and enters against the last overlaps.
    void FindTriggerOverlaps();
    /// Whether two colliders are kept apart (layer pair or IgnoreCollision).
    bool Ignored(const physics::ColliderEntry& a, const physics::ColliderEntry& b) const;
    /// Whether two Bullet objects are kept apart: any ignored pair of their colliders.
    bool ObjectsIgnored(const btCollisionObject* a, const btCollisionObject* b) const;
    /// Sends the frame's reports (report_delivery.cpp).
    void Deliver();

    Process& process;
    // The frame whose static casts have synced the world: a camera casts several times a frame,
    // and one walk over every collider serves them all.
    int64_t staticCastSyncFrame = -1;
    PhysicsSettings settings;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<physics::OverlapFilter> filter;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    std::vector<std::unique_ptr<physics::ColliderEntry>> colliders;  // creation order
    std::vector<std::unique_ptr<physics::BodyEntry>> bodies;         // creation order
    std::unordered_map<uint64_t, physics::ColliderEntry*> byOrder;
    uint64_t nextOrder = 1;

    double accumulator = 0;
    int64_t steps = 0;
    std::unordered_set<physics::IdPair, physics::IdPairHash> ignored;

    std::vector<physics::Overlap> overlaps;  // in the order the pairs were made
    std::unordered_set<physics::PairKey, physics::PairKeyHash> overlapKeys;
    std::unordered_set<physics::PairKey, physics::PairKeyHash> touching;     // last step
    std::unordered_set<physics::PairKey, physics::PairKeyHash> touchingNow;  // scratch
    std::unordered_set<physics::PairKey, physics::PairKeyHash> reportedThisFrame;

    std::vector<physics::TriggerReport> queued;  // synthetic, for the next phase
    std::vector<physics::TriggerReport> triggerReports;
    std::vector<physics::CollisionReport> collisionReports;

    struct Handler {
        int id;
        StepHandler fn;
    };
    std::vector<Handler> stepHandlers;
    int nextHandlerId = 1;
};

namespace physics {

/// Fills `hit` from the nearest hit a ray or sweep callback kept; false when it kept none.
template <class Nearest>
bool TakeNearest(const Nearest& nearest, float maxDistance, RaycastHit& hit) {
    if (!nearest.hasHit() || nearest.entry == nullptr) {
        return false;
    }
    hit.collider = nearest.entry->collider->template SelfRef<Collider>();
    hit.point = FromBt(nearest.m_hitPointWorld);
    hit.normal = FromBt(nearest.m_hitNormalWorld).Normalized();
    hit.distance = static_cast<float>(nearest.m_closestHitFraction) * maxDistance;
    return true;
}

}  // namespace physics

}  // namespace fd
