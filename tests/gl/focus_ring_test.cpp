// The focus ring as a player sees it: a gold band just outside the focused control, drawn only
// while the focus shows.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gl/gl_shot.h"
#include "platform/core/process.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_focus.h"

namespace fd::test {
namespace {

// Renders one scenario twice, before and after UiFocus::Hide, and reads the same four pixels each
// time, so a gold background cannot pass for the ring. The pixels are found from the layout: the
// control's rect in canvas units, scaled to the screen and turned from y up to y down. IsGold
// judges them by wide channel bounds, so blending may shift the shade a little, while white still
// fails on its blue.
bool IsGold(const uint8_t* p) {
    return p[0] > 200 && p[1] > 150 && p[2] < 110;
}

TEST(FocusRing, AGoldBandGoesRoundTheFocusedControlWhileTheFocusShows) {
    constexpr int kWidth = 1280, kHeight = 720;
    GlShot shot("focus_ring_pause", kWidth, kHeight);
    ASSERT_TRUE(shot.ok());
    Process& process = shot.host().process();
    SceneObject* resume = process.scenes().activeScene().FindById("resume");
    ASSERT_NE(resume, nullptr);
    const Canvas* canvas = NearestCanvas(*resume);
    ASSERT_NE(canvas, nullptr);
    const float scale = canvas->ScaleFor(kWidth, kHeight);
    const Rect r = ComputeRect(*resume, canvas->SizeOn(kWidth, kHeight));
    // Pixels (y down) half way across the band, beside the middle of each edge.
    const float out = 9 * scale;
    const float left = r.xMin() * scale, right = r.xMax() * scale;
    const float top = kHeight - r.yMax() * scale, bottom = kHeight - r.yMin() * scale;
    const float midX = (left + right) / 2, midY = (top + bottom) / 2;
    const struct {
        float x, y;
    } probes[] = {{left - out, midY}, {right + out, midY}, {midX, top - out}, {midX, bottom + out}};
    auto at = [&](const std::vector<uint8_t>& pixels, float x, float y) {
        // Rows lie one after another from the top, four bytes a pixel, and fractions are cut off:
        // (10.7, 2.3) reads byte (2 * 1280 + 10) * 4 = 10280.
        return &pixels[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4];
    };
    const std::vector<uint8_t> shown = shot.Render();
    for (const auto& p : probes) {
        const uint8_t* c = at(shown, p.x, p.y);
        EXPECT_TRUE(IsGold(c)) << "at " << p.x << "," << p.y << ": " << int(c[0]) << " "
                               << int(c[1]) << " " << int(c[2]);
    }
    // No frame runs between the two renders, so only the hidden focus can change the picture.
    UiFocus::Of(process).Hide();
    const std::vector<uint8_t> hidden = shot.Render();
    for (const auto& p : probes) {
        EXPECT_FALSE(IsGold(at(hidden, p.x, p.y))) << "at " << p.x << "," << p.y;
    }
}

}  // namespace
}  // namespace fd::test
