/*
 * Builds UI frames by hand for a 1280 by 720 screen and checks which quad, if any, OpaqueCover
 * names as the last one hiding everything drawn before it.
 */
#include "platform/render/ui_cover.h"

#include <gtest/gtest.h>

namespace fd::test {
namespace {

UiQuad Panel(Vec2 center, Vec2 half, float alpha = 1) {
    UiQuad q;
    q.center = center;
    q.halfSize = half;
    q.color = {0.2f, 0.3f, 0.4f, alpha};
    return q;
}

TEST(UiCover, OnlyAnOpaquePlainPanelOverTheWholeScreenHidesWhatIsUnder) {
    const UiQuad full = Panel({640, 360}, {640, 360});
    struct Case {
        const char* what;
        UiQuad quad;
        bool covers;
    };
    // Each copy keeps the centre and size that fill the screen, so a false answer can only come
    // from the fields changed below.
    UiQuad rotated = full, rounded = full, filled = full, outlined = full, glyph = full;
    rotated.rotation = 0.1f;
    rounded.shape = UiShape::RoundedRect;
    rounded.radius = 12;
    filled.fill = UiFill::Horizontal;
    outlined.outline = 2;
    glyph.shape = UiShape::Glyph;
    // The larger panel spans x -200 to 1400 and y -200 to 800, past all four edges. The one
    // centred at x 641 begins at x 1 and leaves a column bare.
    const Case cases[] = {
        {"full screen", full, true},
        {"larger than the screen", Panel({600, 300}, {800, 500}), true},
        {"see-through", Panel({640, 360}, {640, 360}, 0.99f), false},
        {"a pixel short", Panel({641, 360}, {640, 360}), false},
        {"rotated", rotated, false},
        {"rounded", rounded, false},
        {"filled", filled, false},
        {"outlined", outlined, false},
        {"a glyph", glyph, false},
    };
    for (const Case& c : cases) {
        UiFrame frame{{c.quad}, 1280, 720};
        EXPECT_EQ(OpaqueCover(frame).has_value(), c.covers) << c.what;
    }
}

TEST(UiCover, TheLastCoverIsTheOneThatCounts) {
    UiFrame frame{{Panel({640, 360}, {640, 360}), Panel({100, 100}, {50, 50}),
                   Panel({640, 360}, {640, 360}), Panel({100, 100}, {50, 50})},
                  1280,
                  720};
    // Quads 0 and 2 both cover; the small quad 3 on top does not move the answer.
    EXPECT_EQ(OpaqueCover(frame), std::optional<size_t>(2));
    EXPECT_EQ(OpaqueCover(UiFrame{{}, 1280, 720}), std::nullopt);
}

}  // namespace
}  // namespace fd::test
