#pragma once
// The one way a game frame reaches GL, for the window and for offscreen pictures alike: the UI and
// the world built from the process, then drawn world first, UI over it, into whatever framebuffer
// is bound. Owns the context, so every GL object goes before it.

#include <cstdint>
#include <memory>

#include "platform/core/expected.h"
#include "platform/render/font_atlas.h"
#include "platform/render/frame_builder.h"
#include "platform/render/gl/gl_context.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/gl/pass_state.h"
#include "platform/render/gl/ui_pass.h"
#include "platform/render/mesh_library.h"
#include "platform/render/render_frame.h"
#include "platform/render/ui_builder.h"
#include "platform/render/ui_frame.h"

namespace fd {
class Process;
}

namespace fd::gl {

class FrameRenderer {
public:
    /// Takes a current context and a built atlas; fails with the shader log.
    static Expected<std::unique_ptr<FrameRenderer>> Create(std::unique_ptr<GlContext> context,
                                                           std::unique_ptr<FontAtlas> atlas);
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;
    ~FrameRenderer();

    /// Builds the process's frame for a drawable of `width` x `height`: the UI first, since under
    /// an opaque full-screen panel the world is not drawn at all.
    void Build(Process& process, int width, int height);
    /// Draws the frame last built into the bound framebuffer; frame().stats counts the world's
    /// draw calls and the UI's.
    void Draw();
    /// The object-ID pass of the frame last built into the bound framebuffer: each object drawn
    /// writes its id, the UI on top writes `uiId`. Fails when its shaders do not compile.
    [[nodiscard]] Expected<void> DrawIds(uint32_t uiId);
    /// Waits until the GPU has drawn everything asked for (benchmarks).
    void Finish();

    const RenderFrame& frame() const { return frame_; }
    /// The UI last built; the window adds its frame-rate overlay here before Draw.
    UiFrame& ui() { return ui_; }
    const UiFrame& ui() const { return ui_; }
    const FontAtlas& atlas() const { return *atlas_; }
    const GlContext& context() const { return *context_; }

private:
    FrameRenderer() = default;

    std::unique_ptr<GlContext> context_;
    GlState state_;
    std::unique_ptr<GlRenderer> world_;
    std::unique_ptr<UiPass> uiPass_;
    std::unique_ptr<FontAtlas> atlas_;
    MeshLibrary library_;
    std::unique_ptr<FrameBuilder> frames_;
    std::unique_ptr<UiBuilder> uiFrames_;
    RenderFrame frame_;
    UiFrame ui_;
    int width_ = 0, height_ = 0;
};

}  // namespace fd::gl
