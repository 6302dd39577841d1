/*
 * Ties the renderer's fields to the names used for them in described data, and checks their
 * values, reporting the first bad one by field name.
 */
#include "platform/core/mesh_renderer.h"

#include "platform/core/type_builder.h"

namespace fd {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
    t.Field("shape", &MeshRenderer::shape)
        .Field("model", &MeshRenderer::model)
        .Field("color", &MeshRenderer::color)
        .Field("color2", &MeshRenderer::color2)
        .Field("material", &MeshRenderer::material)
        .Field("size", &MeshRenderer::size)
        .Field("cutaway", &MeshRenderer::cutaway);
}

Expected<void> MeshRenderer::CheckFields() const {
    // Written as a negated test so that a NaN side, which fails every comparison, is refused too;
    // a side of 0 passes.
    if (!(size.x >= 0 && size.y >= 0 && size.z >= 0)) {
        return Fail("size: every side must be 0 or more");
    }
    if (!IsUnitColor(color)) {
        return Fail("color: every component must be between 0 and 1");
    }
    if (!IsUnitColor(color2)) {
        return Fail("color2: every component must be between 0 and 1");
    }
    return Ok();
}

}  // namespace fd
