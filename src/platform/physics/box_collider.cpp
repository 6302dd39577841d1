#include "platform/physics/box_collider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/type_builder.h"
#include "platform/physics/bullet_convert.h"

namespace fd {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    DescribeCollider(t);
    t.Field("size", &BoxCollider::size_);
}

void BoxCollider::SetSize(Vec3 size) {
    size_.value = {std::max(size.x, 0.0f), std::max(size.y, 0.0f), std::max(size.z, 0.0f)};
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vec3 scale) const {
    Vec3 half = Vec3::Scale(size_.value, scale) * 0.5f;
    half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    auto box = std::make_unique<btBoxShape>(physics::ToBt(half));
    // Bullet's margin lies inside the box; a box thinner than two margins needs a smaller one.
    float thinnest = std::min({half.x, half.y, half.z});
    box->setMargin(std::min(0.04f, thinnest * 0.5f));
    return box;
}

}  // namespace fd
