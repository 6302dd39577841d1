// The objective arrow over the props fixture's Arrow scene: the arrow at the origin, the player
// at (0, 0, -3), the east marker at (10, 0, 0) shown and the north marker at (0, 0, 10) hidden.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/device/screen.h"
#include "props/arrow_controller.h"
#include "props/props_game.h"

namespace fd::game {
namespace {

using propstest::PropsGame;

// Runs the Arrow scene for a few frames and reads the result back from the arrow's world forward,
// its fields and the log. Facing and _distance follow the markers as they change, while the
// distance record and its two log lines are taken on the first frame, so what a test switches
// before that frame decides the record. Each test therefore starts its own game.
Vec3 Forward(PropsGame& game) {
    return game.Object("arrow").transform().forward();
}

void ExpectFacing(PropsGame& game, Vec3 want) {
    const Vec3 got = Forward(game);
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(ArrowController, FacesTheShownMarkerAndRecordsTheFirstDistanceOnce) {
    PropsGame game("Arrow");
    auto& arrow = game.Get<ArrowController>("arrow");
    EXPECT_EQ(ArrowController::instance(game.process()).Get(), &arrow) << "set on creation";
    game.Frames(3);
    ExpectFacing(game, {1, 0, 0});
    // Measured from the player, not from the arrow: 10 across and 3 along give sqrt(100 + 9),
    // about 10.44, where the arrow itself is exactly 10 away. The recorded fields below hold whole
    // numbers, so 10.44 becomes 10.
    EXPECT_FLOAT_EQ(arrow._distance, std::sqrt(109.0f));
    EXPECT_EQ(arrow.distancetraveled, 10);
    EXPECT_EQ(arrow.totaldistance, 10);
    EXPECT_TRUE(arrow.distancecheck);
    EXPECT_EQ(game.CountLog("Current Distance: 10"), 1);
    EXPECT_EQ(game.CountLog("Total Distance: 10"), 1);
    EXPECT_EQ(Screen::Of(game.process()).sleepTimeout(), Screen::kNeverSleep);
}

TEST(ArrowController, FollowsTheMarkersAsTheyAreSwitched) {
    struct Step {
        bool east;
        bool north;
        Vec3 facing;
        float distance;
        const char* why;
    };
    const float east = std::sqrt(109.0f);
    // The steps share one game and build on each other: the second expects what the first left
    // behind. With the north marker shown the distance is 13, from z = -3 to z = 10.
    const Step steps[] = {
        {false, true, {0, 0, 1}, 13, "one hidden, the other shown in the same frame"},
        {false, false, {0, 0, 1}, 13, "none shown: keeps its facing and the last distance"},
        {true, false, {1, 0, 0}, east, "shown again"},
    };
    PropsGame game("Arrow");
    game.Frames(1);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        game.Object("east").SetActive(step.east);
        game.Object("north").SetActive(step.north);
        game.Frames(1);
        ExpectFacing(game, step.facing);
        EXPECT_FLOAT_EQ(game.Get<ArrowController>("arrow")._distance, step.distance);
    }
    // The search text leaves out the number, so a second record at 13 would be counted too.
    EXPECT_EQ(game.CountLog("Current Distance"), 1) << "the record is taken on the first frame";
}

TEST(ArrowController, AMissingMarkerOrPlayerOnTheFirstFrameRecordsZero) {
    for (const char* hidden : {"east", "player"}) {
        SCOPED_TRACE(hidden);
        PropsGame game("Arrow");
        game.Object(hidden).SetActive(false);
        game.Frames(1);
        EXPECT_EQ(game.CountLog("Current Distance: 0"), 1);
        EXPECT_EQ(game.CountLog("Total Distance: 0"), 1);
        EXPECT_FLOAT_EQ(game.Get<ArrowController>("arrow")._distance, 0);
    }
}

TEST(ArrowController, ALaterArrowDoesNotReplaceTheFirst) {
    PropsGame game("Arrow");
    game.Frames(1);
    // Switched on a frame later, when the instance is already set.
    game.Object("secondArrow").SetActive(true);
    game.Frames(1);
    EXPECT_EQ(ArrowController::instance(game.process()).Get(), &game.Get<ArrowController>("arrow"));
    EXPECT_TRUE(game.Get<ArrowController>("secondArrow").distancecheck) << "it works all the same";
}

}  // namespace
}  // namespace fd::game
