#pragma once

#include "platform/core/mesh_renderer.h"
#include "platform/render/mesh.h"

namespace fd {

/// A primitive in its unit box; the capsule is built for `size` (its bounding box), with ends of
/// radius min(x, z) / 2, so its caps stay round whatever the height.
Mesh BuildPrimitive(MeshShape shape, Vec3 size);

}  // namespace fd
