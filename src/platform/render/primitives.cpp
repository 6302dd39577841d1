#include "platform/render/primitives.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh_builder.h"

namespace fd {

namespace {

constexpr const char* kNames[] = {"box", "sphere", "capsule", "cylinder", "plane"};

Mesh BuildCapsule(Vec3 size) {
    MeshBuilder b("capsule");
    const float w = std::max(std::min(size.x, size.z), 1e-3f);
    const float h = std::max(size.y, w);
    const float r = w * 0.5f;
    const float body = h - w;
    // Two half-spheres joined by a straight body; flat faces keep the low-poly look.
    b.Sphere({0, body * 0.5f, 0}, {r, r, r}, 6, 12);
    b.Sphere({0, -body * 0.5f, 0}, {r, r, r}, 6, 12);
    if (body > 1e-4f) {
        b.Cylinder({0, 0, 0}, r, body, 12);
    }
    Mesh m = b.Finish(false);
    // Into the unit box: scaled back by `size`, the ends stay round and x, z keep their ratio.
    for (MeshVertex& v : m.vertices) {
        v.position = {v.position.x / w, v.position.y / h, v.position.z / w};
        v.normal = Vec3{v.normal.x * w, v.normal.y * h, v.normal.z * w}.Normalized();
    }
    m.bounds = {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    return m;
}

}  // namespace

Mesh BuildPrimitive(MeshShape shape, Vec3 size) {
    MeshBuilder b(kNames[static_cast<int>(shape)]);
    switch (shape) {
        case MeshShape::Box:
            b.Box({0, 0, 0}, {1, 1, 1});
            break;
        case MeshShape::Sphere:
            b.Sphere({0, 0, 0}, {0.5f, 0.5f, 0.5f}, 8, 12);
            break;
        case MeshShape::Cylinder:
            b.Cylinder({0, 0, 0}, 0.5f, 1, 16);
            break;
        case MeshShape::Plane:
            b.Quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f},
                   {0, 1, 0});
            break;
        case MeshShape::Capsule:
            return BuildCapsule(size);
    }
    return b.Finish(false);
}

}  // namespace fd
