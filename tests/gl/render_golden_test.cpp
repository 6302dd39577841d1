// The real game drawn offscreen: a few golden pictures with a tolerance that survives a Mesa
// update, and pixel probes at projected world points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gl/gl_shot.h"
#include "platform/core/process.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace fd::test {

namespace {

// Drives the game's renderer through GlShot and judges the pixels in three ways: whole frames
// against golden pictures, two renders of one frame against each other, and single pixels where a
// point should land. A test builds the shot from a scenario and must stop if ok() is false,
// because there is then no renderer to call. Render() returns four bytes per pixel, row after row
// from the top, and the probes compute their byte offsets from that layout.
SceneObject& ById(GlShot& shot, const char* id) {
    SceneObject* o = shot.host().process().scenes().activeScene().FindById(id);
    EXPECT_NE(o, nullptr) << id;
    return *o;
}

class GoldenPictures : public ::testing::TestWithParam<const char*> {};

// The parameter names both the scenario and the golden, so a new view needs a scenario file and a
// picture of the same name besides its entry in the list below.
TEST_P(GoldenPictures, MatchTheirGolden) {
    GlShot shot(GetParam());
    ASSERT_TRUE(shot.ok());
    const auto pixels = shot.Render();
    std::string why;
    EXPECT_TRUE(MatchesGolden(GetParam(), shot.width(), shot.height(), pixels, why)) << why;
}

INSTANTIATE_TEST_SUITE_P(Views, GoldenPictures,
                         ::testing::Values("house_level0", "street_chase", "kitchen_camera",
                                           "menu_first_run", "level_cards", "shop", "calendar",
                                           "hud_in_play", "conversation_longest_line",
                                           "menu_settings", "shop_locked_short"));

TEST(RenderDeterminism, TheSameFrameGivesTheSamePixels) {
    GlShot shot("street_chase");
    ASSERT_TRUE(shot.ok());
    const auto first = shot.Render();
    // No game frame runs between the two calls, so the comparison can be exact, without the
    // goldens' tolerance.
    const auto second = shot.Render();
    EXPECT_EQ(first, second);
}

TEST(PixelProbes, TheSkyIsBlueAboveTheStreet) {
    GlShot shot("street_chase");
    ASSERT_TRUE(shot.ok());
    const auto pixels = shot.Render();
    // Row 5, middle column: at 640 wide the offset is (5 * 640 + 320) * 4 = 14080, the pixel's red
    // byte; blue is two bytes on.
    const uint8_t* top = &pixels[(5 * static_cast<size_t>(shot.width()) + shot.width() / 2) * 4];
    // Blue must lead red as well as be bright, or a white or grey sky would pass.
    EXPECT_GT(top[2], top[0] + 30) << "r " << int(top[0]) << " b " << int(top[2]);
    EXPECT_GT(top[2], 150);
}

// An object is on screen where its world point projects: hiding it changes that pixel.
void ExpectDrawnAt(GlShot& shot, SceneObject& object, Vec3 offset, const char* what) {
    const Vec3 point = object.transform().position() + offset;
    uint8_t shown[4], hidden[4];
    const auto withObject = shot.Render();
    ASSERT_TRUE(shot.PixelAt(withObject, point, shown)) << what << " is off screen";
    // The game does not advance between the two renders, so a changed pixel comes from hiding the
    // object.
    object.SetActive(false);
    const auto without = shot.Render();
    ASSERT_TRUE(shot.PixelAt(without, point, hidden));
    object.SetActive(true);
    // The sum runs over red, green and blue: 12 off in each gives 36 and passes, 10 in each gives
    // 30 and fails.
    const int change = std::abs(shown[0] - hidden[0]) + std::abs(shown[1] - hidden[1]) +
                       std::abs(shown[2] - hidden[2]);
    EXPECT_GT(change, 30) << what << " is not drawn where it stands";
}

TEST(PixelProbes, TheCarIsDrawnWhereItIs) {
    GlShot shot("street_chase");
    ASSERT_TRUE(shot.ok());
    ExpectDrawnAt(shot, ById(shot, "PlayerCar"), {0, 0.8f, 0}, "the family car");
}

TEST(PixelProbes, TheMotherIsDrawnWhereSheIs) {
    GlShot shot("mother_front");
    ASSERT_TRUE(shot.ok());
    ExpectDrawnAt(shot, ById(shot, "mother"), {0, 1.1f, 0}, "the mother");
}

// A UI control is drawn in its own rect, in the colour its button gives it.
TEST(PixelProbes, ThePauseButtonIsDrawnInItsRectInItsColour) {
    GlShot shot("hud_in_play");
    ASSERT_TRUE(shot.ok());
    const auto pixels = shot.Render();
    const SceneObject& pause = ById(shot, "pauseButton");
    const Canvas* canvas = NearestCanvas(pause);
    const float scale = canvas->ScaleFor(shot.width(), shot.height());
    const Rect r = ComputeRect(pause, canvas->SizeOn(shot.width(), shot.height()));
    const Color want = pause.GetComponent<Button>()->normalColor();
    // A little left of the centre: the middle of the icon is white.
    const int x = static_cast<int>((r.x + r.width * 0.2f) * scale);
    // The layout counts y upwards and picture rows count downwards, so y is flipped after scaling
    // to pixels.
    const int y = shot.height() - static_cast<int>(r.center().y * scale);
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * shot.width() + x) * 4];
    EXPECT_NEAR(p[0], want.r * 255, 12);
    EXPECT_NEAR(p[1], want.g * 255, 12);
    EXPECT_NEAR(p[2], want.b * 255, 12);
}

// Whether a quad's shape covers the pixel centre (x, y); rotation is ignored (it only turns icon
// parts inside their button).
bool Covers(const UiQuad& q, float x, float y) {
    const float dx = (x - q.center.x) / std::max(q.halfSize.x, 0.5f);
    const float dy = (y - q.center.y) / std::max(q.halfSize.y, 0.5f);
    if (q.shape == UiShape::Ellipse || q.shape == UiShape::Ring) {
        return dx * dx + dy * dy <= 1;
    }
    return std::abs(dx) <= 1 && std::abs(dy) <= 1;
}

// The share of the screen the HUD's drawn quads cover, sampled every 4 pixels, and how much of it
// falls into the central half of the screen (both ways).
struct HudCover {
    float screen = 0, centre = 0;
};

HudCover MeasureHud(const UiFrame& ui) {
    HudCover cover;
    int all = 0, central = 0, samples = 0, centralSamples = 0;
    for (int y = 2; y < ui.height; y += 4) {
        for (int x = 2; x < ui.width; x += 4) {
            const bool inCentre = x > ui.width / 4 && x < ui.width * 3 / 4 && y > ui.height / 4 &&
                                  y < ui.height * 3 / 4;
            const bool hit = std::any_of(ui.quads.begin(), ui.quads.end(), [&](const UiQuad& q) {
                return q.color.a >= 0.1f && Covers(q, x + 0.5f, y + 0.5f);
            });
            ++samples;
            all += hit ? 1 : 0;
            centralSamples += inCentre ? 1 : 0;
            central += hit && inCentre ? 1 : 0;
        }
    }
    cover.screen = static_cast<float>(all) / static_cast<float>(samples);
    cover.centre = static_cast<float>(central) / static_cast<float>(centralSamples);
    return cover;
}

// In play the HUD keeps to the edges, on a wide phone (with and without a notch on the left), the
// reference screen and a tablet alike.
TEST(HudLayout, TheHudInPlayLeavesTheMiddleToTheGame) {
    struct Phone {
        int width, height;
        SafeInsets insets;
    };
    for (auto [width, height, insets] :
         {Phone{1280, 720, {}}, Phone{2340, 1080, {}}, Phone{2340, 1080, {132, 0, 0, 63}},
          Phone{1024, 768, {}}}) {
        GlShot shot("hud_in_play", width, height, insets);
        ASSERT_TRUE(shot.ok());
        shot.Render();
        const HudCover cover = MeasureHud(shot.ui());
        const std::string notch = insets.Empty() ? "" : "_notch";
        RecordProperty("cover_" + std::to_string(width) + "x" + std::to_string(height) + notch,
                       std::to_string(cover.screen));
        std::printf("HUD covers %.1f%% of %dx%d%s\n", cover.screen * 100, width, height,
                    notch.c_str());
        EXPECT_LE(cover.screen, 0.20f) << width << "x" << height;
        EXPECT_EQ(cover.centre, 0.0f) << width << "x" << height << ": a panel in the middle";
    }
}

// On the smallest window the game opens (320x180) no letter of the HUD, a talk, the shop or the
// settings is drawn under 14 pixels.
TEST(TextSize, NoLetterUnder14PixelsOnTheSmallestWindow) {
    for (const char* scenario :
         {"hud_in_play", "conversation_longest_line", "shop_locked_short", "menu_settings"}) {
        GlShot shot(scenario, 320, 180);
        ASSERT_TRUE(shot.ok());
        shot.Render();
        float smallest = 1e9f;
        for (const UiQuad& q : shot.ui().quads) {
            if (q.shape == UiShape::Glyph) {
                smallest = std::min(smallest, q.pixelsPerTexel * FontAtlas::kPixelSize);
            }
        }
        EXPECT_GE(smallest, 13.99f) << scenario;
    }
}

}  // namespace

}  // namespace fd::test
