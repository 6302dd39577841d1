/*
 * Forwards static physics calls to the world of a process, which is looked up on every call. When
 * there is no world, ignore rules are dropped and queries return false with `hit` untouched.
 */
#include "platform/physics/physics.h"

#include "platform/core/process.h"
#include "platform/physics/collider.h"

namespace fd {

// Only a's process is asked for a world, so both colliders need to belong to the same one. A rule
// given before that world exists is not remembered.
void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::Of(a.process())) {
        world->IgnoreCollision(a, b, ignore);
    }
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    PhysicsWorld* world = PhysicsWorld::Of(a.process());
    return world != nullptr && world->IsIgnoring(a, b);
}

bool Physics::Raycast(Process& process, Vec3 origin, Vec3 direction, float maxDistance,
                      uint32_t layerMask, RaycastHit& hit, bool hitTriggers) {
    PhysicsWorld* world = PhysicsWorld::Of(process);
    return world != nullptr &&
           world->Raycast(origin, direction, maxDistance, layerMask, hit, hitTriggers);
}

bool Physics::SphereCastStatic(Process& process, Vec3 origin, float radius, Vec3 direction,
                               float maxDistance, uint32_t layerMask, RaycastHit& hit) {
    PhysicsWorld* world = PhysicsWorld::Of(process);
    return world != nullptr &&
           world->SphereCastStatic(origin, radius, direction, maxDistance, layerMask, hit);
}

}  // namespace fd
