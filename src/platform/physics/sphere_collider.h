#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/physics_fields.h"

namespace fd {

/// A sphere of `radius` around `center`; a stretched object scales it by its largest axis.
class SphereCollider : public Collider {
public:
    static constexpr const char* kTypeName = "SphereCollider";
    /// Fields: isTrigger, center, radius.
    static void Describe(TypeBuilder<SphereCollider>& t);

    /// Radius in the object's local units.
    float radius() const { return radius_.value; }
    /// Changes the radius; a negative one is taken as 0.
    void SetRadius(float radius);

    std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) const override;

private:
    NonNegative<float> radius_{0.5f};
};

}  // namespace fd
