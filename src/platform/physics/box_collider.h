#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/physics_fields.h"

namespace fd {

/// A box of `size` (full edge lengths, local units) around `center`.
class BoxCollider : public Collider {
public:
    static constexpr const char* kTypeName = "BoxCollider";
    /// Fields: isTrigger, center, size.
    static void Describe(TypeBuilder<BoxCollider>& t);

    /// Full edge lengths in the object's local space.
    Vec3 size() const { return size_.value; }
    /// Resizes the box; negative lengths are taken as 0.
    void SetSize(Vec3 size);

    std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) const override;

private:
    NonNegative<Vec3> size_{Vec3::One()};
};

}  // namespace fd
