// Leaving out what stands inside shut buildings never changes what a player sees: each view of
// the GL scenarios gives the same pixels with every inside drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gl/gl_shot.h"
#include "platform/ui/display_preferences.h"

namespace fd::test {

namespace {

// Renders each named scenario twice through one GlShot, first with the insides of shut buildings
// left out, then with them drawn, and compares the two pictures byte for byte. Equal pictures
// would also come out if nothing were ever left out, so a plain test beside it checks the count.
class ShutInteriorsUnseen : public ::testing::TestWithParam<const char*> {};

TEST_P(ShutInteriorsUnseen, LeavingThemOutChangesNoPixel) {
    GlShot shot(GetParam());
    ASSERT_TRUE(shot.ok());
    DisplayPreferences& display = DisplayPreferences::Of(shot.host().process());
    const auto culled = shot.Render();
    // Read before the second render, because frame() then holds that render's stats, where the
    // count must be 0.
    const uint32_t leftOut = shot.frame().stats.shut;
    display.drawShutInteriors = true;
    const auto drawn = shot.Render();
    display.drawShutInteriors = false;
    EXPECT_EQ(shot.frame().stats.shut, 0u);
    EXPECT_TRUE(culled == drawn) << leftOut << " renderers left out changed the picture";
}

INSTANTIATE_TEST_SUITE_P(
    Views, ShutInteriorsUnseen,
    ::testing::Values("house_level0", "street_chase", "kitchen_camera", "hud_in_play",
                      "mother_front", "conversation_longest_line", "shop_selected_car_in_level1",
                      "levels/level0_brushing", "levels/level1_trolley", "levels/level2_vacuum",
                      "levels/level3_office", "levels/level4_lunch", "levels/level5_gym",
                      "levels/level6_homework", "levels/level7_bedtime", "levels/level8_doctor",
                      "levels/level9_child_bed"),
    [](const ::testing::TestParamInfo<const char*>& info) {
        std::string name = info.param;
        // GoogleTest names take only letters, digits and underscores, so "levels/level5_gym"
        // becomes "levels_level5_gym".
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    });

TEST(ShutInteriors, UpstairsTheGroundStoreyUnderTheFloorIsLeftOut) {
    GlShot shot("house_level0");
    ASSERT_TRUE(shot.ok());
    shot.Render();
    // The same scenario is in the list above, so at least that comparison has something left out.
    EXPECT_GT(shot.frame().stats.shut, 0u);
}

}  // namespace

}  // namespace fd::test
