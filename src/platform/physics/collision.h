#pragma once
// What OnCollisionEnter hands a behaviour: the other side of a contact that has just begun.

#include "platform/core/math.h"

namespace fd {

class Collider;
class Rigidbody;
class SceneObject;

/// A contact that began in the last physics steps, seen from one side. The pointers are valid
/// for the call only; keep handles (SelfRef, Self) to hold on to them.
struct Collision {
    /// The other collider.
    Collider* collider = nullptr;
    /// The other collider's object.
    SceneObject* gameObject = nullptr;
    /// The body the other collider moves with, or null when it is static.
    Rigidbody* rigidbody = nullptr;
    /// The other object's layer.
    int layer = 0;
    /// The receiver's own collider in this contact.
    Collider* thisCollider = nullptr;
    /// Where the two touch, in world space.
    Vec3 point;
    /// The contact normal, pointing from the other collider towards this one.
    Vec3 normal;
    /// This side's velocity minus the other's at the moment of contact.
    Vec3 relativeVelocity;
};

}  // namespace fd
