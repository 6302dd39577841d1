/*
 * Filters contacts by layer, then exempts just the touching pair of colliders from physics.
 */
#include "props/ignore_colloision.h"

#include "platform/physics/collision.h"
#include "platform/physics/physics.h"

namespace fd::game {

void IgnoreColloision::OnCollisionEnter(Collision& collision) {
    if (collision.layer != kIgnoredLayer) {
        return;
    }
    // Both are dereferenced below, so both must exist.
    if (collision.collider == nullptr || collision.thisCollider == nullptr) {
        return;
    }
    Physics::IgnoreCollision(*collision.collider, *collision.thisCollider);
}

}  // namespace fd::game
