#include "app/window/offscreen_renderer.h"

#include <cstdlib>

#include "platform/render/gl/gl_context.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/gl/ui_pass.h"

namespace fd::app {

std::filesystem::path FontFolder() {
    // Debian's fonts-dejavu-core; FD_FONTS points elsewhere (another system, a phone build).
    if (const char* dir = std::getenv("FD_FONTS"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    return "/usr/share/fonts/truetype/dejavu";
}

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height,
                                                             std::string& error) {
    std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
    r->width_ = width;
    r->height_ = height;
    r->context_ = gl::GlContext::CreateOffscreen(width, height, error);
    if (!r->context_) {
        return nullptr;
    }
    r->renderer_ = std::make_unique<gl::GlRenderer>(r->context_->api());
    if (!r->renderer_->Init(error)) {
        return nullptr;
    }
    r->target_ = gl::OffscreenTarget::Create(width, height, error);
    if (!r->target_) {
        return nullptr;
    }
    r->atlas_ = std::make_unique<FontAtlas>();
    if (!r->atlas_->Build(FontFolder(), error)) {
        return nullptr;
    }
    r->uiPass_ = std::make_unique<gl::UiPass>(r->context_->api());
    if (!r->uiPass_->Init(*r->atlas_, error)) {
        return nullptr;
    }
    r->uiBuilder_ = std::make_unique<UiBuilder>(*r->atlas_);
    r->library_ = std::make_unique<MeshLibrary>();
    r->builder_ = std::make_unique<FrameBuilder>(*r->library_);
    return r;
}

OffscreenRenderer::~OffscreenRenderer() {
    // GL objects go before the context that owns them.
    target_.reset();
    uiPass_.reset();
    renderer_.reset();
    context_.reset();
}

void OffscreenRenderer::Render(Process& process) {
    builder_->Build(process, static_cast<float>(width_) / static_cast<float>(height_), frame_);
    target_->Bind();
    renderer_->Render(*library_, frame_, width_, height_);
    uiBuilder_->Build(process, width_, height_, ui_);
    frame_.stats.drawCalls += static_cast<uint32_t>(uiPass_->Draw(ui_));
}

void OffscreenRenderer::Finish() {
    renderer_->Finish();
}

std::vector<uint8_t> OffscreenRenderer::ReadPixels() const {
    return target_->ReadPixels();
}

}  // namespace fd::app
