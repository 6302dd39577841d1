/*
 * Wires the world and UI passes to one GL context and a shared state object, then runs each frame
 * in two steps. Build fills ui_ and frame_ from the process; Draw and DrawIds only read those and
 * the stored size, so Build has to come first.
 */
#include "platform/render/gl/frame_renderer.h"

#include "platform/render/ui_cover.h"

namespace fd::gl {

Expected<std::unique_ptr<FrameRenderer>> FrameRenderer::Create(std::unique_ptr<GlContext> context,
                                                               std::unique_ptr<FontAtlas> atlas) {
    // The constructor is private, so make_unique cannot call it.
    std::unique_ptr<FrameRenderer> r(new FrameRenderer());
    r->context_ = std::move(context);
    r->atlas_ = std::move(atlas);
    r->state_.Reset();
    r->world_ = std::make_unique<GlRenderer>(r->context_->api(), r->state_);
    if (Expected<void> ready = r->world_->Init(); !ready) {
        return Fail(ready.error());
    }
    r->uiPass_ = std::make_unique<UiPass>(r->context_->api(), r->state_);
    if (Expected<void> ready = r->uiPass_->Init(*r->atlas_); !ready) {
        return Fail(ready.error());
    }
    r->frames_ = std::make_unique<FrameBuilder>(r->library_);
    r->uiFrames_ = std::make_unique<UiBuilder>(*r->atlas_);
    return r;
}

// Also runs when Create fails early, with uiPass_ still null; resetting a null pointer does
// nothing.
FrameRenderer::~FrameRenderer() {
    // GL objects go before the context that owns them.
    uiPass_.reset();
    world_.reset();
    context_.reset();
}

void FrameRenderer::Build(Process& process, int width, int height) {
    width_ = width;
    height_ = height;
    uiFrames_->Build(process, width, height, ui_);
    // Cast before dividing: 1920 by 1080 gives about 1.78, where integers would give 1.
    frames_->Build(process, static_cast<float>(width) / static_cast<float>(height), frame_);
}

void FrameRenderer::Draw() {
    if (!OpaqueCover(ui_)) {
        world_->Render(library_, frame_, width_, height_);
    } else {
        // With the world skipped, the count must restart here, or the UI's calls would add to a
        // stale total.
        frame_.stats.drawCalls = 0;
    }
    frame_.stats.drawCalls += static_cast<uint32_t>(uiPass_->Draw(ui_));
}

Expected<void> FrameRenderer::DrawIds(uint32_t uiId) {
    // Runs even under an opaque UI, unlike Draw; a failure here returns before the UI pass.
    if (Expected<void> drawn = world_->RenderIds(library_, frame_, width_, height_); !drawn) {
        return drawn;
    }
    return uiPass_->DrawIds(ui_, uiId);
}

void FrameRenderer::Finish() {
    world_->Finish();
}

}  // namespace fd::gl
