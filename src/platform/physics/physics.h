#pragma once
// What game code and the walking and driving packages ask of physics, without holding the
// world: ignore rules between colliders and ray casts.
//
//   RaycastHit hit;
//   if (Physics::Raycast(process(), transform().position(), -Vec3::Up(), 2.0f,
//                        PhysicsWorld::kAllLayers, hit)) { ... hit.distance ... }

#include <cstdint>

#include "platform/physics/physics_world.h"

namespace fd {

class Collider;
class Process;

/// Physics queries and rules, through the world of the colliders' (or the given) process.
class Physics {
public:
    /// Stops (or, with ignore false, restores) collisions and trigger reports between two
    /// colliders. It holds while they leave and re-enter the world.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    /// Whether IgnoreCollision keeps a and b apart.
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
    /// Casts a ray from `origin` along `direction` (need not be unit length); fills `hit` with
    /// the nearest collider on a layer of `layerMask` within maxDistance. Triggers are passed
    /// through unless `hitTriggers`. False when nothing is hit or physics is not installed.
    static bool Raycast(Process& process, Vec3 origin, Vec3 direction, float maxDistance,
                        uint32_t layerMask, RaycastHit& hit, bool hitTriggers = false);
    /// PhysicsWorld::SphereCastStatic in the process's world; false without physics.
    static bool SphereCastStatic(Process& process, Vec3 origin, float radius, Vec3 direction,
                                 float maxDistance, uint32_t layerMask, RaycastHit& hit);
};

}  // namespace fd
