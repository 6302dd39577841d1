// The loading scene: the menu loads in the background but shows only once the bar, filling a
// tenth per second of game time, is exactly full.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/scene_data_error.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell_game.h"

namespace fd::game {
namespace {

using shelltest::ShellGame;

TEST(Loading, TheMenuShowsOnlyOnceTheBarIsFull) {
    struct Case {
        float timeScale;
        int earliestFrame;  // 10 s of game time
    };
    // The bar needs 10 s of game time, so the frame count is 600 divided by the time scale: 1200
    // at 0.5 and 300 at 2.
    for (const Case c : {Case{1, 600}, Case{0.5f, 1200}, Case{2, 300}}) {
        SCOPED_TRACE(c.timeScale);
        ShellGame game;
        game.Load("Loading");
        game.process().time().SetTimeScale(c.timeScale);
        game.Frames(1);
        EXPECT_FALSE(game.Logged("Pro :")) << "the load waits one frame";
        game.Frames(1);
        EXPECT_TRUE(game.Logged("Pro :0")) << "the load is under way";
        Slider& bar = game.Get<Slider>("bar");
        int frames = 2;
        while (game.SceneName() == "Loading" && frames < 3000) {
            game.Frames(1);
            ++frames;
            // The bar does not move in its first frame, so at time scale 1 it stands at 299/600 in
            // frame 300, about 49.8%; the text has to round to show 50%.
            if (frames == c.earliestFrame / 2) {
                EXPECT_EQ(game.Get<Text>("percent").text(), "<size=30>50%</size>");
            }
            // The frame just run may have replaced the scene and the bar with it, so the name is
            // checked again before the bar is read.
            if (game.SceneName() == "Loading" && frames < c.earliestFrame) {
                ASSERT_LT(bar.value(), 1.0f) << "frame " << frames;
            }
        }
        EXPECT_EQ(game.SceneName(), "Menu");
        EXPECT_GE(frames, c.earliestFrame);
        EXPECT_LE(frames, c.earliestFrame + 4);
    }
}

TEST(Loading, PausedTheBarStandsStillAndTheMenuWaits) {
    ShellGame game;
    game.Load("Loading");
    game.Frames(60);
    game.process().time().SetTimeScale(0);
    // This is 20 s of frames, twice what the bar needs at time scale 1.
    game.Frames(1200);
    EXPECT_EQ(game.SceneName(), "Loading");
    // The first of the 60 frames adds nothing, which leaves 59 steps of 1/600. The tolerance is
    // smaller than one step, so a single extra frame would fail.
    EXPECT_NEAR(game.Get<Slider>("bar").value(), 59.0f / 600.0f, 1e-3);
}

}  // namespace
}  // namespace fd::game

namespace fd::game {
namespace {

TEST(ShellSceneData, ASplashOrLoadingSceneThatCouldNeverGoOnIsAnError) {
    struct Case {
        const char* scene;
        const char* message;
    };
    // The misspelled name belongs to the fixture's data and must appear in the message as it
    // stands.
    for (const Case c : {Case{"BadSplash", "LoadingSceneName \"Lodaing\" is not a scene"},
                         Case{"BadLoading", "maxValue is 100"}}) {
        SCOPED_TRACE(c.scene);
        ShellGame game;
        try {
            game.Load(c.scene);
            // Reached only if Load did not throw.
            ADD_FAILURE() << "loaded";
        } catch (const SceneDataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace fd::game
