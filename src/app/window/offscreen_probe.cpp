/*
 * Adapts OffscreenRenderer to the VisibilityProbe interface, so a caller can ask which object is
 * in front at each pixel without handling the renderer. The probe owns its renderer and uses it
 * again for each Draw.
 */
#include "app/window/offscreen_probe.h"

#include "app/window/offscreen_renderer.h"

namespace fd::app {

namespace {

class OffscreenProbe final : public driver::VisibilityProbe {
public:
    explicit OffscreenProbe(std::unique_ptr<OffscreenRenderer> renderer)
        : renderer_(std::move(renderer)) {}

    // RenderIds has to succeed before ReadIds, which returns the last ID pass. The object list
    // comes from that same frame, so an id n in the picture refers to entry n - 1.
    Expected<driver::IdPicture> Draw(Process& process) override {
        if (auto drawn = renderer_->RenderIds(process); !drawn) {
            return Fail(drawn.error());
        }
        return driver::IdPicture{renderer_->width(), renderer_->height(), renderer_->ReadIds(),
                                 renderer_->frame().objects};
    }

private:
    std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace

Expected<std::unique_ptr<driver::VisibilityProbe>> MakeOffscreenProbe(int width, int height) {
    auto renderer = OffscreenRenderer::Create(width, height);
    if (!renderer) {
        return Fail("no offscreen renderer: " + renderer.error());
    }
    return std::unique_ptr<driver::VisibilityProbe>(
        std::make_unique<OffscreenProbe>(std::move(*renderer)));
}

}  // namespace fd::app
