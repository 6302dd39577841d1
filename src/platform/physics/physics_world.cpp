/*
 * Keeps a Bullet world in step with the scene. Components enter and leave through the Add, Remove
 * and Forget calls, which tie each one to an entry owning its Bullet objects. Each frame, Physics
 * pushes transforms changed by code into Bullet, runs the fixed steps that are due, writes dynamic
 * poses back, looks for trigger overlaps and delivers the reports. Stamps on the entries tell
 * code's changes from the world's own writes. Bullet holds raw pointers to shapes and objects, so
 * these leave the world before they are freed.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object_path.h"
#include "platform/core/process.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/rigidbody.h"

namespace fd {

using physics::BodyEntry;
using physics::ColliderEntry;
using physics::FromBt;
using physics::ToBt;

namespace physics {

// Sums the versions and hashes the addresses along the parent chain; the sum alone could stay
// equal after a change of parent. When `t` is `stop`, the loop does not run and the stamp is
// constant, so a collider on its body's own object does not count as moved when the body moves.
PoseStamp StampOf(const Transform& t, const Transform* stop) {
    PoseStamp s{0, 1469598103934665603ull};
    for (const Transform* p = &t; p != nullptr && p != stop; p = p->parent()) {
        s.versions += p->version();
        s.chain = (s.chain ^ reinterpret_cast<uintptr_t>(p)) * 1099511628211ull;
    }
    return s;
}

/// Decides which Bullet objects the solver pairs: dynamic bodies with anything solid, never
/// triggers (they are found by pair tests after the steps), never two static or kinematic ones.
class OverlapFilter : public btOverlapFilterCallback {
public:
    explicit OverlapFilter(const PhysicsWorld::Impl& impl) : impl_(impl) {}

    // Bullet asks this when it is about to create a pair, not on every step. A change of ignore
    // rules or of a body's kind therefore reaches existing pairs only after the object is taken
    // out and added again.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const int ka = a->getUserIndex();
        const int kb = b->getUserIndex();
        // The user pointers are cast by kind further down, so objects with other user indexes must
        // be sorted out first.
        const bool known = (ka == kBodyObject || ka == kColliderObject) &&
                           (kb == kBodyObject || kb == kColliderObject);
        if (!known) {
            // Objects other platform pieces added: Bullet's own group test.
            return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
                   (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
        }
        // Contacts need a dynamic body on one side: static and kinematic ones never meet.
        if (!IsDynamicBody(a) && !IsDynamicBody(b)) {
            return false;
        }
        if ((ka == kColliderObject &&
             static_cast<const ColliderEntry*>(a->getUserPointer())->trigger) ||
            (kb == kColliderObject &&
             static_cast<const ColliderEntry*>(b->getUserPointer())->trigger)) {
            return false;
        }
        return !impl_.ObjectsIgnored(a, b);
    }

private:
    static bool IsDynamicBody(const btCollisionObject* o) {
        return o->getUserIndex() == kBodyObject && !o->isStaticOrKinematicObject();
    }

    const PhysicsWorld::Impl& impl_;
};

}  // namespace physics

namespace {

constexpr double kStep = Time::kFixedDeltaTime;
// A dynamic body lighter than this is given this mass: Bullet takes mass 0 as static.
constexpr float kMinMass = 1e-4f;

// Bullet multiplies velocity by (1 - damping)^dt, so this makes it decay by e^(-drag * dt)
// whatever the step length. Drag 0 gives damping 0; drag 1 gives about 0.63, which leaves about
// 37% of the speed after one second.
btScalar DampingOf(float drag) {
    return static_cast<btScalar>(1.0 - std::exp(-static_cast<double>(drag)));
}

// Compares exactly, without a tolerance: a slow drift must still reach the transform, while a body
// that did not move at all costs no write.
bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

}  // namespace

// Impl: set-up -------------------------------------------------------------------------------

PhysicsWorld::Impl::Impl(Process& p, PhysicsSettings s) : process(p), settings(std::move(s)) {
    // Bullet's default pools (4,096 manifolds and algorithms, cleared when made) cost more to make
    // than a short run spends in physics; a town needs a few hundred, and full pools grow from
    // the heap.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 512;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    config = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    filter = std::make_unique<physics::OverlapFilter>(*this);
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                      solver.get(), config.get());
    // The pair cache only borrows the filter. It must be set before objects are added, so that it
    // decides their first pairs too.
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    world->setGravity(ToBt(settings.gravity));
    // Static colliders get new bounds when they are moved; only awake bodies need them per step.
    world->setForceUpdateAllAabbs(false);
}

// The entries are declared after `world` and would be destroyed before it, leaving Bullet with
// dangling pointers. So the objects are removed and the world is destroyed here, while the entries
// still exist.
PhysicsWorld::Impl::~Impl() {
    for (auto& e : colliders) {
        if (e->object) {
            world->removeCollisionObject(e->object.get());
        }
    }
    for (auto& b : bodies) {
        world->removeRigidBody(b->body.get());
    }
    world.reset();
}

ColliderEntry* PhysicsWorld::Impl::EntryOf(const Collider& collider) {
    return collider.entry_;
}

BodyEntry* PhysicsWorld::Impl::EntryOf(const Rigidbody& body) {
    return body.entry_;
}

// Impl: entries ------------------------------------------------------------------------------

ColliderEntry* PhysicsWorld::Impl::EntryOf(const btCollisionObject* object, int childIndex) const {
    // An object of its own stands for one collider, so the child index matters only for bodies.
    // There, an index outside the compound falls back to the first child, and an empty compound
    // gives null.
    if (object->getUserIndex() == physics::kColliderObject) {
        return static_cast<ColliderEntry*>(object->getUserPointer());
    }
    if (object->getUserIndex() != physics::kBodyObject) {
        return nullptr;
    }
    const auto* b = static_cast<const BodyEntry*>(object->getUserPointer());
    const int n = b->compound->getNumChildShapes();
    if (n == 0) {
        return nullptr;
    }
    if (childIndex < 0 || childIndex >= n) {
        childIndex = 0;
    }
    return EntryOfShape(b->compound->getChildShape(childIndex));
}

// Attach stores the entry in each collider shape's user pointer; RebuildBody leaves the compound's
// unset, hence null for it.
ColliderEntry* PhysicsWorld::Impl::EntryOfShape(const btCollisionShape* shape) const {
    return shape != nullptr ? static_cast<ColliderEntry*>(shape->getUserPointer()) : nullptr;
}

// Starts at the collider's own object and walks up, so the nearest body wins. Bodies marked
// `removing` are passed over, which lets RemoveBody hand its colliders to a body further up.
BodyEntry* PhysicsWorld::Impl::ResolveBody(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get())) {
                if (rb->entry_ != nullptr && !rb->entry_->removing) {
                    return rb->entry_;
                }
            }
        }
    }
    return nullptr;
}

btTransform PhysicsWorld::Impl::ColliderWorldPose(const Collider& c) const {
    const Transform& t = c.transform();
    return physics::MakeTransform(t.TransformPoint(c.center()), t.rotation());
}

btTransform PhysicsWorld::Impl::BodyWorldPose(const Rigidbody& rb) const {
    const Transform& t = rb.transform();
    return physics::MakeTransform(t.position(), t.rotation());
}

// Expects an entry without a Bullet object and in no body's list, as when new or after Detach. A
// solid collider of a body joins its compound; a trigger or a collider without a body gets its own
// object.
void PhysicsWorld::Impl::Attach(ColliderEntry& e) {
    const Collider& c = *e.collider;
    e.trigger = c.isTrigger();
    // Kept because the shape is built for this scale; Sync compares it to learn when the shape
    // must be built again.
    e.builtScale = c.transform().lossyScale();
    e.shape = c.CreateShape(e.builtScale);
    e.shape->setUserPointer(&e);
    e.body = ResolveBody(c);
    e.childIndex = -1;
    if (e.body != nullptr) {
        auto& list = e.body->colliders;
        // Inserts before the first later collider, so a reattached one returns to its old place:
        // order 7 goes between 5 and 9.
        auto at = std::find_if(list.begin(), list.end(),
                               [&](const ColliderEntry* x) { return x->order > e.order; });
        list.insert(at, &e);
        // The collider's pose seen from the body, taken from the transforms. Without rotation, a
        // body at (5, 0, 0) and a collider at (6, 1, 0) give (1, 1, 0).
        e.local = BodyWorldPose(*e.body->rb).inverse() * ColliderWorldPose(c);
        // The stamp stops below the body: movement of the body itself carries the collider along
        // and must not look like a change of its local pose.
        e.stamp = physics::StampOf(c.transform(), &e.body->rb->transform());
    } else {
        e.stamp = physics::StampOf(c.transform(), nullptr);
    }
    if (e.trigger || e.body == nullptr) {
        e.object = std::make_unique<btCollisionObject>();
        e.object->setCollisionShape(e.shape.get());
        e.object->setUserPointer(&e);
        e.object->setUserIndex(physics::kColliderObject);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (e.trigger) {
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        }
        e.object->setCollisionFlags(flags);
        // A static collider is moved by hand (with its bounds), so Bullet may let it sleep. A
        // trigger stays awake: Bullet's pair tests skip two sleeping objects, and a body may
        // well fall asleep inside a trigger.
        e.object->forceActivationState(e.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        // Placed before it is added, so that it enters the broadphase at its real position and not
        // at the origin.
        PlaceOwnObject(e);
        world->addCollisionObject(e.object.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        world->updateSingleAabb(e.object.get());
    } else {
        RebuildBody(*e.body);
    }
}

// Leaves the entry itself, its order and its recorded pairs alone, so Attach can follow without a
// false exit or a second enter.
void PhysicsWorld::Impl::Detach(ColliderEntry& e) {
    if (e.object) {
        world->removeCollisionObject(e.object.get());
        e.object.reset();
    }
    if (e.body == nullptr) {
        return;
    }
    BodyEntry& b = *e.body;
    b.colliders.erase(std::find(b.colliders.begin(), b.colliders.end(), &e));
    e.body = nullptr;
    // Read before the index is reset: only solid colliders have one. A trigger was never in the
    // compound, so the body needs no rebuilding for it.
    const bool solid = e.childIndex >= 0;
    e.childIndex = -1;
    if (!solid) {
        return;
    }
    if (!b.removing) {
        RebuildBody(b);
        return;
    }
    // The body is on its way out; it just must not point at this shape any more.
    b.compound->removeChildShape(e.shape.get());
}

void PhysicsWorld::Impl::Reattach(ColliderEntry& e) {
    // The order matters: Detach takes the shape out of the object or compound that points at it,
    // and only then may it be freed and built anew.
    Detach(e);
    e.shape.reset();
    Attach(e);
}

// Used both to create the Bullet body and to replace its compound after a change of colliders. The
// body is out of the world while its shape is exchanged, and adding it again gives it fresh bounds
// and pairs.
void PhysicsWorld::Impl::RebuildBody(BodyEntry& b) {
    const bool existed = b.body != nullptr;
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    if (existed) {
        linear = b.body->getLinearVelocity();
        angular = b.body->getAngularVelocity();
        world->removeRigidBody(b.body.get());
    }
    auto compound = std::make_unique<btCompoundShape>();
    for (ColliderEntry* c : b.colliders) {
        if (c->trigger) {
            c->childIndex = -1;
            continue;
        }
        // Indexes count solid colliders only: a solid, a trigger and a solid get 0, -1 and 1.
        // EntryOf relies on them matching the compound's children.
        c->childIndex = compound->getNumChildShapes();
        compound->addChildShape(c->local, c->shape.get());
    }
    if (!existed) {
        // The mass of 1 is only a start; ApplyBodyProperties sets the real one below. There is no
        // motion state, so poses pass through Sync and WriteBack instead.
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, compound.get());
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(physics::kBodyObject);
        btTransform pose = BodyWorldPose(*b.rb);
        b.body->setWorldTransform(pose);
        b.body->setInterpolationWorldTransform(pose);
        // Records the pose as already known, so the next Sync does not take the new body for one
        // moved by code.
        b.stamp = physics::StampOf(b.rb->transform(), nullptr);
        b.written = pose;
    } else {
        b.body->setCollisionShape(compound.get());
    }
    // Only now is the old compound freed, after the body was pointed at the new one.
    // ApplyBodyProperties needs the new one in place for the inertia.
    b.compound = std::move(compound);
    ApplyBodyProperties(b);
    world->addRigidBody(b.body.get());
    // A dynamic body goes on with the velocity it had before the rebuild; a kinematic one stays at
    // the zero that ApplyBodyProperties gave it.
    if (existed && !b.rb->isKinematic()) {
        b.body->setLinearVelocity(linear);
        b.body->setAngularVelocity(angular);
    }
}

// Needs the body and its compound to exist. It can be called again at any change, so each branch
// also undoes what the other one set.
void PhysicsWorld::Impl::ApplyBodyProperties(BodyEntry& b) {
    const Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    const int flags = body.getCollisionFlags();
    if (rb.isKinematic()) {
        body.setMassProps(0, btVector3(0, 0, 0));
        // setMassProps marks a massless body static; a kinematic one is not.
        body.setCollisionFlags((flags | btCollisionObject::CF_KINEMATIC_OBJECT) &
                               ~btCollisionObject::CF_STATIC_OBJECT);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        const btScalar mass = std::max(rb.mass(), kMinMass);
        btVector3 inertia(0, 0, 0);
        if (b.compound->getNumChildShapes() > 0) {
            b.compound->calculateLocalInertia(mass, inertia);
        } else {
            // A body without solid colliders turns like a small ball.
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
        }
        body.setMassProps(mass, inertia);
        // Left over from a kinematic phase, this state would keep the now dynamic body from ever
        // falling asleep. forceActivationState is needed because the plain setter does not leave
        // it.
        if (body.getActivationState() == DISABLE_DEACTIVATION) {
            body.forceActivationState(ACTIVE_TAG);
        }
        body.activate(true);
    }
    body.updateInertiaTensor();
    // Comes after the mass, because Bullet turns the acceleration into a force with the mass it
    // has at that moment.
    if (rb.useGravity()) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(world->getGravity());
    } else {
        // Without the flag, adding the body to the world would give it the world's gravity again,
        // undoing the zero set below.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    body.setDamping(DampingOf(rb.drag()), DampingOf(rb.angularDrag()));
    // A factor of 0 stops the solver from changing motion along that axis, 1 leaves it free.
    body.setLinearFactor(btVector3(rb.freezePositionX_ ? 0 : 1, rb.freezePositionY_ ? 0 : 1,
                                   rb.freezePositionZ_ ? 0 : 1));
    body.setAngularFactor(btVector3(rb.freezeRotationX_ ? 0 : 1, rb.freezeRotationY_ ? 0 : 1,
                                    rb.freezeRotationZ_ ? 0 : 1));
    // The factors only scale what the solver adds; a locked axis also loses what it has.
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
}

void PhysicsWorld::Impl::ReaddBody(BodyEntry& b) {
    // A fresh broadphase entry: pairs are made again under the current rules.
    world->removeRigidBody(b.body.get());
    world->addRigidBody(b.body.get());
}

void PhysicsWorld::Impl::ReaddObject(ColliderEntry& e) {
    world->removeCollisionObject(e.object.get());
    world->addCollisionObject(e.object.get(), btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    world->updateSingleAabb(e.object.get());
}

// Must run while the entry still has its order. `overlaps` and overlapKeys are cleaned together,
// as FindTriggerOverlaps needs them to match. With the pair gone, no exit is found for it later.
void PhysicsWorld::Impl::EraseColliderState(ColliderEntry& e) {
    const uint64_t order = e.order;
    auto involves = [order](const physics::PairKey& k) { return k.a == order || k.b == order; };
    overlaps.erase(std::remove_if(overlaps.begin(), overlaps.end(),
                                  [&](const physics::Overlap& o) { return involves(o.key); }),
                   overlaps.end());
    std::erase_if(overlapKeys, involves);
    std::erase_if(touching, involves);
}

// The entry is freed by the second erase, so its order is used first. Callers must have cleared
// the component's pointer to it and taken its shape out of Bullet.
void PhysicsWorld::Impl::DeleteCollider(ColliderEntry* e) {
    byOrder.erase(e->order);
    colliders.erase(std::find_if(colliders.begin(), colliders.end(),
                                 [e](const auto& p) { return p.get() == e; }));
}

// Impl: poses --------------------------------------------------------------------------------

void PhysicsWorld::Impl::PlaceOwnObject(ColliderEntry& e) {
    // A body's trigger follows the simulated pose, which can be ahead of the transform until
    // WriteBack; a static collider or trigger takes its pose from the scene.
    btTransform pose = e.body != nullptr ? e.body->body->getWorldTransform() * e.local
                                         : ColliderWorldPose(*e.collider);
    e.object->setWorldTransform(pose);
    e.object->setInterpolationWorldTransform(pose);
    // No handle means the object is not in the world yet, as when Attach places it, and there are
    // no bounds to update.
    if (e.object->getBroadphaseHandle() != nullptr) {
        world->updateSingleAabb(e.object.get());
    }
}

void PhysicsWorld::Impl::FollowBody(BodyEntry& b) {
    for (ColliderEntry* c : b.colliders) {
        // Solid colliders move with the compound; only triggers have an object to be moved.
        if (c->object) {
            PlaceOwnObject(*c);
        }
    }
}

void PhysicsWorld::Impl::TeleportBody(BodyEntry& b, const btTransform& pose, bool keepVelocity) {
    btRigidBody& body = *b.body;
    body.setWorldTransform(pose);
    if (!(b.rb->isKinematic() && b.moveByStep)) {
        // A kinematic body moved by MovePosition keeps its old interpolation pose, so the next
        // step turns the move into a velocity that pushes; any other move is a plain teleport.
        body.setInterpolationWorldTransform(pose);
    }
    // The mark covers a single move; the next one is a teleport unless it is set again.
    b.moveByStep = false;
    if (!keepVelocity) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.clearForces();
    }
    if (!b.rb->isKinematic()) {
        body.activate(true);
    }
    // Automatic updates leave out objects that are not active, and a ray cast may come before the
    // next step, so the bounds are refreshed at once.
    world->updateSingleAabb(&body);
    FollowBody(b);
}

// Bodies go first, because a body's triggers are placed from its Bullet pose. Unchanged stamps
// make the call cheap, so Raycast can afford it each time.
void PhysicsWorld::Impl::Sync() {
    for (auto& bp : bodies) {
        BodyEntry& b = *bp;
        physics::PoseStamp s = physics::StampOf(b.rb->transform(), nullptr);
        if (s == b.stamp) {
            continue;
        }
        b.stamp = s;
        btTransform pose = BodyWorldPose(*b.rb);
        b.written = pose;
        // Velocity stays, so code that nudges a transform does not stop the body. The public
        // TeleportBody, by contrast, clears it.
        TeleportBody(b, pose, /*keepVelocity=*/true);
    }
    for (size_t i = 0; i < colliders.size(); ++i) {
        ColliderEntry& e = *colliders[i];
        const Transform& t = e.collider->transform();
        const Transform* stop = e.body != nullptr ? &e.body->rb->transform() : nullptr;
        physics::PoseStamp s = physics::StampOf(t, stop);
        if (s == e.stamp) {
            continue;
        }
        // Re-parented onto another body (or off one), or rescaled: built again.
        if (ResolveBody(*e.collider) != e.body || !(t.lossyScale() == e.builtScale)) {
            Reattach(e);
            continue;
        }
        e.stamp = s;
        if (e.body != nullptr) {
            e.local = BodyWorldPose(*e.body->rb).inverse() * ColliderWorldPose(*e.collider);
            // A solid collider is moved inside the compound, then the body's bounds are renewed. A
            // body's trigger falls through to PlaceOwnObject, which uses the new local pose.
            if (e.childIndex >= 0) {
                e.body->compound->updateChildTransform(e.childIndex, e.local, true);
                world->updateSingleAabb(e.body->body.get());
                continue;
            }
        }
        PlaceOwnObject(e);
    }
}

// Kinematic bodies are skipped because their transforms lead and Bullet follows. For dynamic ones,
// only poses that differ from the last one written are passed on.
void PhysicsWorld::Impl::WriteBack() {
    for (auto& bp : bodies) {
        BodyEntry& b = *bp;
        if (b.rb->isKinematic()) {
            continue;
        }
        const btTransform& pose = b.body->getWorldTransform();
        if (SamePose(pose, b.written)) {
            continue;
        }
        b.written = pose;
        Transform& t = b.rb->transform();
        t.SetPosition(FromBt(pose.getOrigin()));
        t.SetRotation(FromBt(pose.getRotation()));
        // Setting the transform changes its version. Taking the stamp again keeps the next Sync
        // from mistaking this write for a move by code and teleporting the body.
        b.stamp = physics::StampOf(t, nullptr);
        FollowBody(b);
    }
}

void PhysicsWorld::Impl::CheckFloor(BodyEntry& b) {
    // Exactly on the floor still counts as inside: with a floor of -100, a body at -100 stays and
    // one at -100.1 is put back.
    if (b.rb->isKinematic() || b.body->getWorldTransform().getOrigin().y() >= settings.floor) {
        return;
    }
    if (!b.fellReported) {
        b.fellReported = true;
        Vec3 at = FromBt(b.rest.getOrigin());
        process.log().Warnf("{} fell out of the world; put back at ({:.2f}, {:.2f}, {:.2f})",
                            ObjectPath(b.rb->gameObject()), at.x, at.y, at.z);
    }
    // The velocity is dropped, or the body would arrive with the speed of its fall. A body that
    // never rested returns to the pose it had in AddBody, where `rest` starts.
    TeleportBody(b, b.rest, /*keepVelocity=*/false);
}

// PhysicsWorld -------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Process& process, PhysicsSettings settings)
    : impl_(std::make_unique<Impl>(process, std::move(settings))) {}

// The components can outlive the world, so their pointers into it are cleared while the entries
// are still there.
PhysicsWorld::~PhysicsWorld() {
    for (auto& e : impl_->colliders) {
        e->collider->world_ = nullptr;
        e->collider->entry_ = nullptr;
    }
    for (auto& b : impl_->bodies) {
        b->rb->world_ = nullptr;
        b->rb->entry_ = nullptr;
    }
}

PhysicsWorld* PhysicsWorld::Of(Process& process) {
    return process.FindSystem<PhysicsWorld>();
}

const PhysicsSettings& PhysicsWorld::settings() const {
    return impl_->settings;
}

int64_t PhysicsWorld::stepCount() const {
    return impl_->steps;
}

btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() {
    return *impl_->world;
}

// One frame of physics. Steps have a fixed length, so a frame may run none, one or several, up to
// the cap; overlaps are searched once after the last of them.
void PhysicsWorld::Physics(Process& process) {
    Impl& m = *impl_;
    m.accumulator += process.time().deltaTime();
    int due = 0;
    // If the step were 0.02 s and 0.05 s had gathered, two steps would be due and 0.01 s would
    // stay. The epsilon lets through a sum that rounding left just short, which may push the
    // remainder slightly below zero; the clamp below lifts it back.
    while (m.accumulator + kTimeEpsilon >= kStep && due < kMaxStepsPerFrame) {
        m.accumulator -= kStep;
        ++due;
    }
    // A backlog beyond the cap is dropped rather than carried into ever longer frames.
    m.accumulator = std::clamp(m.accumulator, 0.0, kStep);
    // After the clamp a backlog can still amount to one whole step; it is dropped too, so the next
    // frame starts without one.
    if (m.accumulator + kTimeEpsilon >= kStep) {
        m.accumulator = 0;
    }
    m.Sync();
    if (due > 0) {
        m.reportedThisFrame.clear();
        for (int i = 0; i < due; ++i) {
            // Iterates over a copy, so a handler may add or remove handlers while running. Such
            // changes take effect from the next step.
            std::vector<Impl::Handler> handlers = m.stepHandlers;
            for (const auto& h : handlers) {
                process.Guard("physics step handler", [&] { h.fn(kStep); });
            }
            // Taken after the handlers, which may change velocities, and before the solver does;
            // AfterStep puts these values in the collision reports.
            for (auto& b : m.bodies) {
                b->velocityBefore = b->body->getLinearVelocity();
            }
            // With 0 substeps Bullet takes exactly one step of the given length and keeps no time
            // of its own; the accumulator above does that work.
            m.world->stepSimulation(static_cast<btScalar>(kStep), 0, static_cast<btScalar>(kStep));
            ++m.steps;
            m.AfterStep();
        }
        // Before the trigger search, because writing back also moves the bodies' triggers to the
        // final poses.
        m.WriteBack();
        m.FindTriggerOverlaps();
    }
    // Also runs in frames without a step, since reports may have been queued in the meantime.
    m.Deliver();
}

void PhysicsWorld::SyncTransforms() {
    impl_->Sync();
}

int PhysicsWorld::AddStepHandler(StepHandler handler) {
    int id = impl_->nextHandlerId++;
    impl_->stepHandlers.push_back({id, std::move(handler)});
    return id;
}

// An id that is not in the list is ignored, so removing twice does no harm.
void PhysicsWorld::RemoveStepHandler(int id) {
    auto& list = impl_->stepHandlers;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [id](const Impl::Handler& h) { return h.id == id; }),
               list.end());
}

// The collider must not be in the world already; this is not checked. The entry is listed and
// linked to the component before Attach puts its Bullet side in place.
void PhysicsWorld::AddCollider(Collider& collider) {
    Impl& m = *impl_;
    auto owned = std::make_unique<ColliderEntry>();
    ColliderEntry* e = owned.get();
    e->collider = &collider;
    e->id = collider.Id();
    // Orders start at 1 and are not reused, so 0 stays free to mean any entry in queued reports,
    // and a collider that comes back is told apart from its earlier stay.
    e->order = m.nextOrder++;
    m.colliders.push_back(std::move(owned));
    m.byOrder[e->order] = e;
    collider.world_ = this;
    collider.entry_ = e;
    m.Attach(*e);
}

// Detach rebuilds the body the collider belonged to, so its mass distribution follows the
// remaining shapes. No exit reports are made here. Does nothing when the collider is not in the
// world.
void PhysicsWorld::RemoveCollider(Collider& collider) {
    Impl& m = *impl_;
    ColliderEntry* e = collider.entry_;
    if (e == nullptr) {
        return;
    }
    m.Detach(*e);
    m.EraseColliderState(*e);
    collider.world_ = nullptr;
    collider.entry_ = nullptr;
    m.DeleteCollider(e);
}

// Unlike RemoveCollider, this works on entries and Bullet objects alone: the body is not rebuilt,
// so neither its Rigidbody nor a transform is read. The inertia stays as it was.
void PhysicsWorld::ForgetCollider(Collider& collider) {
    Impl& m = *impl_;
    ColliderEntry* e = collider.entry_;
    if (e == nullptr) {
        return;
    }
    if (e->object) {
        m.world->removeCollisionObject(e->object.get());
        e->object.reset();
    }
    if (e->body != nullptr) {
        BodyEntry& b = *e->body;
        b.colliders.erase(std::find(b.colliders.begin(), b.colliders.end(), e));
        if (e->childIndex >= 0) {
            b.compound->removeChildShape(e->shape.get());
            // Removing a child moves the last one into its place.
            for (ColliderEntry* c : b.colliders) {
                // Indexes are found again by shape: with children A, B and C, removing A puts C at
                // index 0. Triggers match no child and keep -1.
                for (int i = 0; i < b.compound->getNumChildShapes(); ++i) {
                    if (b.compound->getChildShape(i) == c->shape.get()) {
                        c->childIndex = i;
                    }
                }
            }
        }
    }
    m.EraseColliderState(*e);
    collider.world_ = nullptr;
    collider.entry_ = nullptr;
    m.DeleteCollider(e);
}

// Rebuilds the shape while keeping the entry, so overlaps and touches in progress are not reported
// anew. A collider outside the world needs nothing, as Attach reads its state on entry.
void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (collider.entry_ != nullptr) {
        impl_->Reattach(*collider.entry_);
    }
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider& collider) const {
    ColliderEntry* e = collider.entry_;
    return e != nullptr && e->body != nullptr ? e->body->rb : nullptr;
}

// The entry is linked to the component before the colliders are looked at, because ResolveBody
// only finds bodies that have one. The body starts with an empty compound and gains its colliders
// one by one.
void PhysicsWorld::AddBody(Rigidbody& rb) {
    Impl& m = *impl_;
    auto owned = std::make_unique<BodyEntry>();
    BodyEntry* b = owned.get();
    b->rb = &rb;
    b->id = rb.Id();
    b->rest = m.BodyWorldPose(rb);
    m.bodies.push_back(std::move(owned));
    rb.world_ = this;
    rb.entry_ = b;
    m.RebuildBody(*b);
    // Colliders at or below the body's object may move with it from now on.
    for (size_t i = 0; i < m.colliders.size(); ++i) {
        ColliderEntry& e = *m.colliders[i];
        // Only colliders whose nearest body has changed are moved over; those with another body
        // between them and this one stay there.
        if (e.collider->transform().IsChildOf(rb.transform()) &&
            m.ResolveBody(*e.collider) != e.body) {
            m.Reattach(e);
        }
    }
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    Impl& m = *impl_;
    BodyEntry* b = rb.entry_;
    if (b == nullptr) {
        return;
    }
    // Set first: it makes ResolveBody pass this body over, and makes Detach take shapes out singly
    // instead of rebuilding a body about to go.
    b->removing = true;
    // Its colliders become static, or move with a body further up.
    std::vector<ColliderEntry*> attached = b->colliders;
    for (ColliderEntry* e : attached) {
        m.Reattach(*e);
    }
    m.world->removeRigidBody(b->body.get());
    rb.world_ = nullptr;
    rb.entry_ = nullptr;
    m.bodies.erase(std::find_if(m.bodies.begin(), m.bodies.end(),
                                [b](const auto& p) { return p.get() == b; }));
}

// Lets go of the body without reattaching its colliders: they keep their entries but are left with
// no body, and solid ones have no Bullet object either. Their shapes survive, since the compound
// only borrowed them.
void PhysicsWorld::ForgetBody(Rigidbody& rb) {
    Impl& m = *impl_;
    BodyEntry* b = rb.entry_;
    if (b == nullptr) {
        return;
    }
    m.world->removeRigidBody(b->body.get());
    for (ColliderEntry* e : b->colliders) {
        e->body = nullptr;
        e->childIndex = -1;
    }
    rb.world_ = nullptr;
    rb.entry_ = nullptr;
    m.bodies.erase(std::find_if(m.bodies.begin(), m.bodies.end(),
                                [b](const auto& p) { return p.get() == b; }));
}

void PhysicsWorld::BodyChanged(Rigidbody& rb) {
    if (BodyEntry* b = rb.entry_) {
        // Properties come before re-adding, so that Bullet and OverlapFilter see the body's new
        // kinematic state when its pairs are made.
        impl_->ApplyBodyProperties(*b);
        impl_->ReaddBody(*b);
    }
}

void PhysicsWorld::TeleportBody(Rigidbody& rb) {
    Impl& m = *impl_;
    BodyEntry* b = rb.entry_;
    if (b == nullptr) {
        return;
    }
    btTransform pose = m.BodyWorldPose(rb);
    // Stamp and written pose are updated here; otherwise the next Sync would see a moved transform
    // and place the body a second time. Clearing moveByStep makes sure the jump does not become a
    // velocity.
    b->stamp = physics::StampOf(rb.transform(), nullptr);
    b->written = pose;
    b->moveByStep = false;
    m.TeleportBody(*b, pose, /*keepVelocity=*/false);
}

// The rule is stored by component id, so it can be set while either collider is outside the world
// and holds once both are in.
void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    Impl& m = *impl_;
    auto raw = [](SlotId id) { return (uint64_t{id.index} << 32) | id.generation; };
    uint64_t x = raw(a.Id()), y = raw(b.Id());
    // Smaller id first, so (a, b) and (b, a) are the same rule.
    physics::IdPair key{std::min(x, y), std::max(x, y)};
    bool changed = ignore ? m.ignored.insert(key).second : m.ignored.erase(key) > 0;
    if (!changed) {
        return;
    }
    // Bullet keeps pairs that passed the filter earlier. Adding the objects again makes it ask
    // once more, under the changed rule; a solid collider of a body takes the whole body with it.
    for (Collider* c : {&a, &b}) {
        ColliderEntry* e = c->entry_;
        if (e == nullptr) {
            continue;
        }
        if (e->object) {
            m.ReaddObject(*e);
        } else if (e->body != nullptr) {
            m.ReaddBody(*e->body);
        }
    }
}

// Answers only for pairs set through IgnoreCollision; layers that are kept apart do not count
// here, although Impl::Ignored includes them.
bool PhysicsWorld::IsIgnoring(const Collider& a, const Collider& b) const {
    auto raw = [](SlotId id) { return (uint64_t{id.index} << 32) | id.generation; };
    uint64_t x = raw(a.Id()), y = raw(b.Id());
    return impl_->ignored.count(physics::IdPair{std::min(x, y), std::max(x, y)}) != 0;
}

// Orders of 0 tie the report to the components and not to particular entries, so it also fits a
// collider that has no entry at this moment.
void PhysicsWorld::QueueTriggerReport(bool enter, Collider& trigger, Collider& other) {
    impl_->queued.push_back({enter, trigger.SelfRef<Collider>(), other.SelfRef<Collider>(), 0, 0});
}

}  // namespace fd
