/*
 * Turns a stored radius and the object's scale into a Bullet sphere, and reports each radius
 * change through ShapeChanged.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/type_builder.h"

namespace fd {

namespace {
// Bullet needs some size to find contacts at all.
constexpr float kMinRadius = 1e-4f;
}  // namespace

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
    DescribeCollider(t);
    t.Field("radius", &SphereCollider::radius_);
}

void SphereCollider::SetRadius(float radius) {
    radius_.value = std::max(radius, 0.0f);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vec3 scale) const {
    // Absolute values let a mirrored axis count by its size: scale (1, -3, 2) gives 3, so a radius
    // of 0.5 becomes 1.5.
    float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return std::make_unique<btSphereShape>(std::max(radius_.value * s, kMinRadius));
}

}  // namespace fd
