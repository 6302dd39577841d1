/*
 * Draws a process's frame without a window, in two stages: the builders turn the process into a
 * world frame and a UI frame, then the GL passes draw both into the bound target. Create makes the
 * GL parts in order of dependency and stops at the first failure. The built frames are kept
 * between calls, so DrawIds can draw ids for what Render drew, and it needs a Render or RenderIds
 * before it.
 */
#include "app/window/offscreen_renderer.h"

#include <cstdlib>

#include "app/baked_data.h"
#include "platform/render/gl/gl_context.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/gl/ui_pass.h"
#include "platform/render/ui_cover.h"

namespace fd::app {

// An FD_FONTS that is set but empty counts as unset.
std::filesystem::path FontFolder() {
    // Debian's fonts-dejavu-core; FD_FONTS points elsewhere (another system, a phone build).
    if (const char* dir = std::getenv("FD_FONTS"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    return "/usr/share/fonts/truetype/dejavu";
}

Expected<std::unique_ptr<OffscreenRenderer>> OffscreenRenderer::Create(int width, int height) {
    std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
    r->width_ = width;
    r->height_ = height;
    // The context comes first because the renderer and the UI pass are built on its api. An early
    // return destroys the half-made object, whose remaining pointers are still null and reset
    // harmlessly.
    auto context = gl::GlContext::CreateOffscreen(width, height);
    if (!context) {
        return Fail(context.error());
    }
    r->context_ = std::move(*context);
    r->renderer_ = std::make_unique<gl::GlRenderer>(r->context_->api());
    if (auto ready = r->renderer_->Init(); !ready) {
        return Fail(ready.error());
    }
    auto target = gl::OffscreenTarget::Create(width, height);
    if (!target) {
        return Fail(target.error());
    }
    r->target_ = std::move(*target);
    r->atlas_ = std::make_unique<FontAtlas>();
    // Loaded before the UI pass is initialised, since Init reads the atlas.
    if (auto built = r->atlas_->Load(FontFolder(), BakedFontAtlas()); !built) {
        return Fail(built.error());
    }
    r->uiPass_ = std::make_unique<gl::UiPass>(r->context_->api());
    if (auto ready = r->uiPass_->Init(*r->atlas_); !ready) {
        return Fail(ready.error());
    }
    r->uiBuilder_ = std::make_unique<UiBuilder>(*r->atlas_);
    r->library_ = std::make_unique<MeshLibrary>();
    r->builder_ = std::make_unique<FrameBuilder>(*r->library_);
    return r;
}

OffscreenRenderer::~OffscreenRenderer() {
    // GL objects go before the context that owns them.
    target_.reset();
    idTarget_.reset();
    uiPass_.reset();
    renderer_.reset();
    context_.reset();
}

void OffscreenRenderer::Render(Process& process) {
    // The UI first: under an opaque full-screen panel the world is not drawn at all.
    uiBuilder_->Build(process, width_, height_, ui_);
    // Built even when a panel hides the world, because a later DrawIds draws from frame_.
    builder_->Build(process, static_cast<float>(width_) / static_cast<float>(height_), frame_);
    target_->Bind();
    if (!OpaqueCover(ui_)) {
        renderer_->Render(*library_, frame_, width_, height_);
    } else {
        // The world pass was skipped, so the count starts from zero and the line below leaves just
        // the UI's draw calls.
        frame_.stats.drawCalls = 0;
    }
    frame_.stats.drawCalls += static_cast<uint32_t>(uiPass_->Draw(ui_));
}

Expected<void> OffscreenRenderer::RenderIds(Process& process) {
    builder_->Build(process, static_cast<float>(width_) / static_cast<float>(height_), frame_);
    uiBuilder_->Build(process, width_, height_, ui_);
    return DrawIds();
}

Expected<void> OffscreenRenderer::DrawIds() {
    // Made on first use and kept, as the size never changes. After a failure the pointer is still
    // null, so the next call tries again. A separate target keeps the colour picture in target_
    // from being overwritten.
    if (idTarget_ == nullptr) {
        auto target = gl::OffscreenTarget::Create(width_, height_);
        if (!target) {
            return Fail(target.error());
        }
        idTarget_ = std::move(*target);
    }
    idTarget_->Bind();
    if (auto drawn = renderer_->RenderIds(*library_, frame_, width_, height_); !drawn) {
        return drawn;
    }
    // Drawn last, so the UI's id replaces the world ids it covers. Unlike Render, this pass draws
    // the world under an opaque panel too.
    return uiPass_->DrawIds(ui_, kUiObjectId);
}

std::vector<uint32_t> OffscreenRenderer::ReadIds() const {
    if (idTarget_ == nullptr) {
        // Before the first ID target exists the answer is a full-size picture of zeros, the id for
        // nothing.
        return std::vector<uint32_t>(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    }
    const std::vector<uint8_t> rgba = idTarget_->ReadPixels();
    std::vector<uint32_t> ids(rgba.size() / 4);
    for (size_t i = 0; i < ids.size(); ++i) {
        // The id is stored low byte first in red, green and blue, and alpha is ignored. Red 44 and
        // green 1 make 44 + 256 = 300; 24 bits hold ids up to 16777215.
        ids[i] = uint32_t{rgba[i * 4]} | uint32_t{rgba[i * 4 + 1]} << 8 |
                 uint32_t{rgba[i * 4 + 2]} << 16;
    }
    return ids;
}

void OffscreenRenderer::Finish() {
    renderer_->Finish();
}

std::vector<uint8_t> OffscreenRenderer::ReadPixels() const {
    return target_->ReadPixels();
}

}  // namespace fd::app
