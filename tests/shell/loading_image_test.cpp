// The loading dots: hidden at start, one more every 0.5 s of game time, a full row starts over;
// no dots, nothing to do.

#include <gtest/gtest.h>

#include <string>

#include "app/type_registration.h"
#include "shell/loading_image.h"
#include "support/test_game.h"

namespace fd::game {
namespace {

// Which of the three dots are shown, as "100".
std::string Shown(Process& process) {
    // Each dot that FindByPath returns is used unchecked, so the active scene must hold all three.
    std::string out;
    for (const char* dot : {"/Row/Dot0", "/Row/Dot1", "/Row/Dot2"}) {
        out += process.scenes().activeScene().FindByPath(dot)->activeSelf() ? '1' : '0';
    }
    return out;
}

TEST(LoadingImage, FillsOneDotPerHalfSecondAndStartsOver) {
    test::TestGame game(test::FixtureAssets("cut_scenes"), app::RegisterAllTypes,
                        app::InstallPlatform);
    game.process().scenes().LoadNow("Dots");
    // LoadNow runs no frame, so the dots still stand as the scene has them, all on; the component
    // changes them in the first frame.
    ASSERT_EQ(Shown(game.process()), "111");
    struct Step {
        int frames;  // run before looking
        const char* shown;
    };
    // The steps add up: the looks fall after frames 1, 30, 31, 60, 61, 90, 91, 121, 151 and 181.
    // Half a second is 30 frames, so a pair of 29 and 1 brackets each change: still "100" at frame
    // 30, "110" at 31.
    const Step steps[] = {
        {1, "100"},  {29, "100"}, {1, "110"},  {29, "110"}, {1, "111"},
        {29, "111"}, {1, "100"},  {30, "110"}, {30, "111"}, {30, "100"},
    };
    int frame = 0;
    for (const Step& s : steps) {
        game.RunFrames(s.frames);
        frame += s.frames;
        EXPECT_EQ(Shown(game.process()), s.shown) << "after frame " << frame;
    }
}

TEST(LoadingImage, StopsWhilePausedAndGoesOnAfter) {
    test::TestGame game(test::FixtureAssets("cut_scenes"), app::RegisterAllTypes,
                        app::InstallPlatform);
    game.process().scenes().LoadNow("Dots");
    game.RunFrames(1);
    game.process().time().SetTimeScale(0);
    // At time scale 1 these 2 s would bring four changes.
    game.RunFrames(120);
    EXPECT_EQ(Shown(game.process()), "100");
    game.process().time().SetTimeScale(1);
    // The 30 frames complete the half second begun before the pause.
    game.RunFrames(30);
    EXPECT_EQ(Shown(game.process()), "110");
}

TEST(LoadingImage, WithoutDotsItEndsAtOnce) {
    test::TestGame game(test::FixtureAssets("cut_scenes"), app::RegisterAllTypes,
                        app::InstallPlatform);
    game.process().scenes().LoadNow("NoDots");
    game.RunFrames(120);
    EXPECT_FALSE(game.process().log().Contains("LoadingImage"));
}

}  // namespace
}  // namespace fd::game
