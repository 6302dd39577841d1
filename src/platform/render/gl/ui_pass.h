#pragma once
// Draws a UiFrame over the world: indexed quads, premultiplied alpha, no depth.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/expected.h"
#include "platform/render/font_atlas.h"
#include "platform/render/gl/pass_state.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/gl/stream_buffer.h"
#include "platform/render/ui_frame.h"

namespace fd::gl {

class UiPass {
public:
    /// Sets the stages through `state`, which outlives it.
    UiPass(GlApi api, GlState& state) : api_(api), state_(state) {}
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

    /// What the vertex shader reads at each of a quad's four corners: the corner, then the quad.
    /// Quads are plain indexed vertices, not instances: a software rasteriser may run every
    /// instance as a draw of its own, and a frame of text is hundreds of quads.
    struct Corner {
        float corner[2];
        float centerHalf[4];
        float shape[4];
        float extra[4];
        float color[4];
        float uv[4];
        float outlineColor[4];
    };

private:
    // A program with the uniforms every UI shader has, looked up when it is linked.
    struct Program {
        ShaderProgram shader;
        int screen = -1;
        float width = 0, height = 0;  // what uScreen holds
    };
    [[nodiscard]] Expected<void> Build(Program& program, const char* fragment);
    void PointAttributes();
    /// Adds the two triangles of the uploaded frame's quad number `quad` to indices_.
    void AddQuad(size_t quad);
    /// Draws `count` of the streamed indices from the `first`.
    static void DrawIndices(size_t first, size_t count);
    void Use(Program& program, const UiFrame& frame);
    /// Streams the frame's quads; false when there is nothing to draw.
    bool Upload(const UiFrame& frame);

    GlApi api_;
    GlState& state_;
    Program program_;  // every shape
    Program plain_;    // rects, rounded rects and ellipses only: most of the area, cheaper
    Program ids_;      // the object-ID pass, built when first asked for
    int uiId_ = -1;
    unsigned vao_ = 0, atlas_ = 0;
    StreamBuffer quads_;                               // the corners of this frame's quads
    StreamBuffer quadIndices_{StreamTarget::Indices};  // which of them are drawn, in order
    std::vector<Corner> corners_;                      // this frame's, kept to reuse its memory
    std::vector<uint32_t> indices_;                    // the quads drawn this frame, in order
};

}  // namespace fd::gl
