#include "platform/core/mesh_renderer.h"

namespace fd {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
    t.Field("shape", &MeshRenderer::shape)
        .Field("color", &MeshRenderer::color)
        .Field("size", &MeshRenderer::size);
}

}  // namespace fd
