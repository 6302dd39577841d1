#include "app/window/offscreen_renderer.h"

#include <cstdlib>

#include "app/baked_data.h"
#include "platform/render/gl/gl_context.h"
#include "platform/render/gl/gl_renderer.h"

namespace fd::app {

std::filesystem::path FontFolder() {
    // Debian's fonts-dejavu-core; FD_FONTS points elsewhere (another system, a phone build).
    if (const char* dir = std::getenv("FD_FONTS"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    return "/usr/share/fonts/truetype/dejavu";
}

Expected<std::unique_ptr<FontAtlas>> BuildFontAtlas() {
    auto atlas = std::make_unique<FontAtlas>();
    if (Expected<void> built = atlas->Load(FontFolder(), BakedFontAtlas()); !built) {
        return Fail(built.error());
    }
    return atlas;
}

Expected<std::unique_ptr<OffscreenRenderer>> OffscreenRenderer::Create(int width, int height) {
    std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
    r->width_ = width;
    r->height_ = height;
    auto context = gl::GlContext::CreateOffscreen(width, height);
    if (!context) {
        return Fail(context.error());
    }
    auto atlas = BuildFontAtlas();
    if (!atlas) {
        return Fail(atlas.error());
    }
    auto frames = gl::FrameRenderer::Create(std::move(*context), std::move(*atlas));
    if (!frames) {
        return Fail(frames.error());
    }
    r->frames_ = std::move(*frames);
    auto target = gl::OffscreenTarget::Create(width, height);
    if (!target) {
        return Fail(target.error());
    }
    r->target_ = std::move(*target);
    return r;
}

OffscreenRenderer::~OffscreenRenderer() {
    // The framebuffers go before the context the frame renderer owns.
    target_.reset();
    idTarget_.reset();
    frames_.reset();
}

void OffscreenRenderer::Render(Process& process) {
    frames_->Build(process, width_, height_);
    target_->Bind();
    frames_->Draw();
}

Expected<void> OffscreenRenderer::RenderIds(Process& process) {
    frames_->Build(process, width_, height_);
    return DrawIds();
}

Expected<void> OffscreenRenderer::DrawIds() {
    if (idTarget_ == nullptr) {
        auto target = gl::OffscreenTarget::Create(width_, height_);
        if (!target) {
            return Fail(target.error());
        }
        idTarget_ = std::move(*target);
    }
    idTarget_->Bind();
    return frames_->DrawIds(kUiObjectId);
}

std::vector<uint32_t> OffscreenRenderer::ReadIds() const {
    if (idTarget_ == nullptr) {
        return std::vector<uint32_t>(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    }
    const std::vector<uint8_t> rgba = idTarget_->ReadPixels();
    std::vector<uint32_t> ids(rgba.size() / 4);
    for (size_t i = 0; i < ids.size(); ++i) {
        ids[i] = uint32_t{rgba[i * 4]} | uint32_t{rgba[i * 4 + 1]} << 8 |
                 uint32_t{rgba[i * 4 + 2]} << 16;
    }
    return ids;
}

void OffscreenRenderer::Finish() {
    frames_->Finish();
}

std::vector<uint8_t> OffscreenRenderer::ReadPixels() const {
    return target_->ReadPixels();
}

}  // namespace fd::app
