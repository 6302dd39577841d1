#pragma once
// Meshes as the renderer uploads them: flat-shaded triangles with a colour and a paint slot per
// vertex. Slot 0 keeps the vertex colour; slots 1 and 2 take the instance's `color` and `color2`,
// multiplied by the vertex colour (so a model can shade within a slot). Colours are sRGB bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace fd {

enum class Paint : uint8_t { Fixed = 0, Main = 1, Second = 2 };

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    uint8_t r = 255, g = 255, b = 255;
    Paint paint = Paint::Main;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0, 0, 0}, max{0, 0, 0};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

struct Mesh {
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles, clockwise seen from the front
    Bounds bounds;
    size_t TriangleCount() const { return indices.size() / 3; }
};

/// Index of a mesh in the MeshLibrary.
using MeshId = uint32_t;
inline constexpr MeshId kNoMesh = 0xffffffffu;

}  // namespace fd
