/*
 * Builds a Bullet capsule from local radius, full height and axis under the object's scale. The
 * setters clamp negative sizes to 0 and then call ShapeChanged, so a collider already in a world
 * gets its shape rebuilt.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/type_builder.h"

namespace fd {

namespace {
// Floor for the scaled radius, so a zero radius or scale still gives a shape with some thickness.
constexpr float kMinRadius = 1e-4f;
}  // namespace

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
    DescribeCollider(t);
    t.Field("radius", &CapsuleCollider::radius_)
        .Field("height", &CapsuleCollider::height_)
        .Field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::SetRadius(float radius) {
    radius_.value = std::max(radius, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_.value = std::max(height, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    direction_ = direction;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vec3 scale) const {
    const float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    // The enum values 0, 1 and 2 double as indices into s.
    const int axis = static_cast<int>(direction_);
    // The radius follows the larger of the two axes across the capsule.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float radius = std::max(radius_.value * across, kMinRadius);
    // Bullet wants the length between the cap centres. Radius 0.5, height 2, direction Y and scale
    // (1, 3, 2) give radius 1 and cylinder 6 - 2 = 4.
    const float cylinder = std::max(height_.value * s[axis] - 2 * radius, 0.0f);
    switch (direction_) {
        case CapsuleDirection::X:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case CapsuleDirection::Z:
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        case CapsuleDirection::Y:
            break;
    }
    // Bullet's plain capsule stands along Y.
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

}  // namespace fd
