#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace fd {

enum class MeshShape { Box, Sphere, Capsule, Cylinder, Plane };

template <>
struct EnumNames<MeshShape> {
    static constexpr std::pair<MeshShape, const char*> values[] = {
        {MeshShape::Box, "box"},
        {MeshShape::Sphere, "sphere"},
        {MeshShape::Capsule, "capsule"},
        {MeshShape::Cylinder, "cylinder"},
        {MeshShape::Plane, "plane"}};
};

/// What an object looks like: a unit primitive scaled by the transform, in one colour. The
/// renderer draws it; everything else only reads it.
class MeshRenderer : public Component {
public:
    static constexpr const char* kTypeName = "MeshRenderer";
    static void Describe(TypeBuilder<MeshRenderer>& t);

    MeshShape shape = MeshShape::Box;
    Color color{0.8f, 0.8f, 0.8f, 1};
    /// Size of the primitive before the transform's scale.
    Vec3 size = Vec3::One();
};

}  // namespace fd
