#pragma once

#include <utility>

#include "platform/core/field_codec.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_fields.h"

namespace fd {

/// The local axis a capsule stands along.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

/// A capsule around `center`: `height` is the full length, caps included, along `direction`;
/// a height below two radii gives a sphere.
class CapsuleCollider : public Collider {
public:
    static constexpr const char* kTypeName = "CapsuleCollider";
    /// Fields: isTrigger, center, radius, height, direction ("X", "Y", "Z" or 0, 1, 2).
    static void Describe(TypeBuilder<CapsuleCollider>& t);

    /// Radius in the object's local units.
    float radius() const { return radius_.value; }
    /// Changes the radius; a negative one is taken as 0.
    void SetRadius(float radius);
    /// Full length, caps included.
    float height() const { return height_.value; }
    /// Changes the length; a negative one is taken as 0.
    void SetHeight(float height);
    /// The axis the capsule stands along.
    CapsuleDirection direction() const { return direction_; }
    /// Turns the capsule onto another axis.
    void SetDirection(CapsuleDirection direction);

    std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) const override;

private:
    NonNegative<float> radius_{0.5f};
    NonNegative<float> height_{2.0f};
    CapsuleDirection direction_ = CapsuleDirection::Y;
};

/// Scene-data names of the capsule axes.
template <>
struct EnumNames<CapsuleDirection> {
    static constexpr std::pair<CapsuleDirection, const char*> values[] = {
        {CapsuleDirection::X, "X"}, {CapsuleDirection::Y, "Y"}, {CapsuleDirection::Z, "Z"}};
};

}  // namespace fd
