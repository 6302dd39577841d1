#pragma once
// Shared by the GL tests: run a scenario in the real game headless, render its last frame
// offscreen, compare with a golden picture.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/window/offscreen_renderer.h"
#include "support/test_game.h"

namespace fd::test {

/// The game after a scenario, with a renderer of `width` x `height` over it.
class GlShot {
public:
    /// Runs tests/gl/scenarios/NAME.scenario on a screen of that size and safe area; fails the
    /// test (and leaves ok() false) when the scenario or the GL context fails.
    GlShot(const std::string& scenario, int width = 640, int height = 360,
           const SafeInsets& safeArea = {});
    bool ok() const { return renderer_ != nullptr; }
    app::GameHost& host() { return *host_; }
    /// Renders the process's current frame and returns its pixels.
    std::vector<uint8_t> Render();
    const RenderFrame& frame() const { return renderer_->frame(); }
    /// The UI quads of the last rendered frame.
    const UiFrame& ui() const { return renderer_->ui(); }
    int width() const { return width_; }
    int height() const { return height_; }
    /// The pixel (RGBA) at the projection of a world point; false when it is off screen.
    bool PixelAt(const std::vector<uint8_t>& pixels, Vec3 world, uint8_t rgba[4]) const;

private:
    TempFolder data_;
    std::unique_ptr<app::GameHost> host_;
    std::unique_ptr<app::OffscreenRenderer> renderer_;
    int width_, height_;
};

/// Compares `pixels` with tests/gl/golden/NAME.png: a pixel differs when a channel is off by
/// more than 32; the pictures match when under 2% differ. On failure a diff picture (differing
/// pixels red over a grey copy) is written to the test's output folder and named in `why`.
/// FD_UPDATE_GOLDENS=1 writes the golden instead.
bool MatchesGolden(const std::string& name, int width, int height,
                   const std::vector<uint8_t>& pixels, std::string& why);

}  // namespace fd::test
