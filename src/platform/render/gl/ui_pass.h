#pragma once
// Draws a UiFrame over the world: instanced quads, premultiplied alpha, no depth.

#include <cstdint>
#include <string>

#include "platform/core/expected.h"
#include "platform/render/font_atlas.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/ui_frame.h"

namespace fd::gl {

class UiPass {
public:
    explicit UiPass(GlApi api) : api_(api) {}
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;
    ~UiPass();

    /// Compiles the shader and uploads the atlas; fails with the shader log.
    [[nodiscard]] Expected<void> Init(const FontAtlas& atlas);
    /// True for a quad the plain shader draws.
    static bool IsPlain(const UiQuad& quad);
    /// Draws the quads into the bound framebuffer, from the last opaque full-screen panel on (a
    /// clear to its colour); returns the draw calls made.
    int Draw(const UiFrame& frame);
    /// The object-ID pass's UI: every pixel a quad mostly covers becomes `id` (24 bits of RGB),
    /// nothing is blended. The shader is built on first use; fails with its log.
    [[nodiscard]] Expected<void> DrawIds(const UiFrame& frame, uint32_t id);

private:
    void PointInstances(size_t first);
    void Use(ShaderProgram& program, const UiFrame& frame);
    /// Streams the frame's quads; false when there is nothing to draw.
    bool Upload(const UiFrame& frame);

    GlApi api_;
    ShaderProgram program_;  // every shape
    ShaderProgram plain_;    // rects, rounded rects and ellipses only: most of the area, cheaper
    ShaderProgram ids_;      // the object-ID pass, built when first asked for
    unsigned vao_ = 0, corners_ = 0, instances_ = 0, atlas_ = 0;
    size_t capacity_ = 0;
};

}  // namespace fd::gl
