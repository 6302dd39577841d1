#pragma once
// Renders a running game's frame into a framebuffer of its own through SDL's offscreen (EGL)
// driver: for `familyday screenshot`, the GL tests and the render benchmarks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/expected.h"
#include "platform/render/gl/frame_renderer.h"

namespace fd {
class Process;
namespace gl {
class OffscreenTarget;
}  // namespace gl
}  // namespace fd

namespace fd::app {

/// Where the DejaVu fonts are: $FD_FONTS, else Debian's folder.
std::filesystem::path FontFolder();
/// The UI's font atlas: the one baked at build time, else made from FontFolder(); fails when a
/// font cannot be read.
Expected<std::unique_ptr<FontAtlas>> BuildFontAtlas();

class OffscreenRenderer {
public:
    /// Fails when there is no GL context, a shader does not compile or the framebuffer cannot be
    /// made.
    static Expected<std::unique_ptr<OffscreenRenderer>> Create(int width, int height);
    ~OffscreenRenderer();

    /// Builds and draws the process's current frame.
    void Render(Process& process);
    /// Builds the process's current frame and draws only its object-ID pass (no colour).
    [[nodiscard]] Expected<void> RenderIds(Process& process);
    /// Draws the object-ID pass of the frame last built, into a framebuffer of its own: each
    /// object drawn writes its id, the UI on top writes kUiObjectId. Fails when its shaders
    /// do not compile or the framebuffer cannot be made.
    [[nodiscard]] Expected<void> DrawIds();
    /// The last ID pass, a pixel each, top row first: 0 nothing, kUiObjectId the UI, else the
    /// id of frame().objects (from 1).
    std::vector<uint32_t> ReadIds() const;
    /// Waits until the frame is drawn (benchmarks).
    void Finish();
    /// The last frame's pixels, RGBA, top row first.
    std::vector<uint8_t> ReadPixels() const;
    /// What the last frame drew (its view projects world points to pixels).
    const RenderFrame& frame() const { return frames_->frame(); }
    /// The last frame's UI.
    const UiFrame& ui() const { return frames_->ui(); }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    OffscreenRenderer() = default;
    std::unique_ptr<gl::FrameRenderer> frames_;
    std::unique_ptr<gl::OffscreenTarget> target_;
    std::unique_ptr<gl::OffscreenTarget> idTarget_;  // made with the first ID pass
    int width_ = 0, height_ = 0;
};

}  // namespace fd::app
