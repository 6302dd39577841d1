#pragma once
// The physics of a process: one Bullet world holding every active collider and rigid body.
//
// Each frame's physics phase:
//  1. transforms moved by code since the last sync teleport their bodies and colliders;
//  2. fixed steps of Time::kFixedDeltaTime scaled seconds, as many as the scaled time owes
//     (none at time scale 0, at most kMaxStepsPerFrame; a longer backlog is dropped), each
//     preceded by the fixed-step handlers and followed by the contact and floor checks;
//  3. dynamic bodies write their pose back to their transforms;
//  4. trigger overlaps are found (pair tests of each trigger against the world) and compared
//     with the last ones;
//  5. reports go out: queued (synthetic) trigger reports, trigger exits and enters in the order
//     the pairs were made, then collision enters.
// A trigger pair needs a Rigidbody on at least one side; a collider leaving the world (its
// object deactivated or destroyed) takes its pairs with it, without exit reports. Reports go
// to enabled behaviours only, in component order.
//
// Layers are the colliders' objects' layers. Layer pairs ignored in the settings and pairs
// passed to IgnoreCollision neither collide nor trigger. Triggers look at layers afresh each
// frame; contacts when a pair starts touching (so a layer changed by code applies to contacts
// from the pair's next meeting). The solid colliders of one body collide as a whole: an ignored
// pair among them keeps the two bodies apart.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/frame_system.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/physics/physics_settings.h"

class btDiscreteDynamicsWorld;

namespace fd {

class Collider;
class Process;
class Rigidbody;
class SceneObject;

/// The nearest hit of a ray.
struct RaycastHit {
    /// The collider hit.
    Ref<Collider> collider;
    /// Where the ray met it, in world space.
    Vec3 point;
    /// The surface normal there.
    Vec3 normal;
    /// Distance from the ray's origin.
    float distance = 0;
};

/// The physics world of one process (a FrameSystem; see the top of this file).
class PhysicsWorld : public FrameSystem {
public:
    /// Fixed steps run in one frame at most.
    static constexpr int kMaxStepsPerFrame = 5;
    /// Every layer, for layer masks.
    static constexpr uint32_t kAllLayers = 0xffffffffu;

    PhysicsWorld(Process& process, PhysicsSettings settings);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    /// The world of `process`, or null when physics is not installed there.
    static PhysicsWorld* Of(Process& process);

    /// The frame's physics phase (see the top of this file).
    void Physics(Process& process) override;

    /// The settings the world was made with.
    const PhysicsSettings& settings() const;
    /// Fixed steps run since the world was made.
    int64_t stepCount() const;

    /// The nearest collider on a layer of `layerMask` along the ray (triggers only with
    /// `hitTriggers`); false when there is none within maxDistance.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                 RaycastHit& hit, bool hitTriggers = false);
    /// The first solid collider without a body (walls, furniture) on a layer of `layerMask` that a
    /// sphere of `radius` meets moving from `origin` along `direction`; `hit.distance` is how far
    /// the sphere's centre got. False when the way is clear within maxDistance. The colliders
    /// stand where they were at the frame's first static cast (a wall moved later in the same
    /// frame is met from the next frame on).
    bool SphereCastStatic(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                          uint32_t layerMask, RaycastHit& hit);
    /// Keeps two colliders from colliding (and triggering) or lets them again. When a collider
    /// is part of a body with several colliders, the two bodies stop colliding as a whole.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    /// Whether IgnoreCollision keeps a and b apart.
    bool IsIgnoring(const Collider& a, const Collider& b) const;
    /// Queues a trigger report for the next physics phase, delivered as a real one (the game
    /// driver's `enter` and `exit`). It does not change the overlaps physics tracks.
    void QueueTriggerReport(bool enter, Collider& trigger, Collider& other);
    /// Pushes transforms moved by code into the world now (each phase does it anyway).
    void SyncTransforms();

    /// Something to run before each fixed step with the step's length (vehicles, walking).
    using StepHandler = std::function<void(double)>;
    /// Adds a fixed-step handler; returns an id for RemoveStepHandler.
    int AddStepHandler(StepHandler handler);
    /// Removes a fixed-step handler by the id AddStepHandler gave.
    void RemoveStepHandler(int id);

    /// The Bullet world, for platform pieces that add Bullet actions of their own.
    btDiscreteDynamicsWorld& bulletWorld();

    // Used by Collider and Rigidbody -------------------------------------------------------

    /// A collider became active: it enters the world, static or moving with its body.
    void AddCollider(Collider& collider);
    /// A collider stopped being active: it leaves with its pairs, without exit reports.
    void RemoveCollider(Collider& collider);
    /// The collider is being freed without deactivation (process teardown).
    void ForgetCollider(Collider& collider);
    /// Shape, centre or trigger flag changed.
    void ColliderChanged(Collider& collider);
    /// The body a collider in the world moves with, or null.
    Rigidbody* AttachedBody(const Collider& collider) const;
    /// A body became active: the colliders at and below its object move with it.
    void AddBody(Rigidbody& body);
    /// A body stopped being active: its colliders become static (or join a body further up).
    void RemoveBody(Rigidbody& body);
    /// The body is being freed without deactivation (process teardown).
    void ForgetBody(Rigidbody& body);
    /// Mass, drag, gravity, kinematic flag or locks changed.
    void BodyChanged(Rigidbody& body);
    /// Puts the body where its transform is at once, at rest.
    void TeleportBody(Rigidbody& body);

    /// The Bullet side (physics_internal.h), shared by the physics sources only.
    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace fd
