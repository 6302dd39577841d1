// The autoplay bot's movement: walking a character to a point through the stick and the
// physics, driving a car along the roads of the L fixture within a limit of game frames,
// placing a body at once, and stopping with "stuck" when the body cannot get there.

#include <gmock/gmock.h>

#include "app/autoplay/bot_mover.h"
#include "platform/physics/rigidbody.h"
#include "platform/touch/joystick.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/drive_fixture.h"
#include "platform/vehicle/driving_controls.h"
#include "platform/vehicle/road_network.h"

namespace fd::test {
namespace {

using autoplay::BotMover;
using autoplay::MoveOptions;
using autoplay::MoveStatus;
using ::testing::HasSubstr;

class BotMoverTest : public DriveTest {
public:
    /// Ticks the bot and runs a frame until the move ends or `limit` frames have run; the
    /// frames run.
    int Run(int limit) {
        int frames = 0;
        while (bot.Tick() == MoveStatus::Moving && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    BotMover bot;
};

TEST_F(BotMoverTest, WalksTheCharacterToAPointThroughThePhysics) {
    Load("Walk");
    Frames(10);
    const Vec3 target{6, 0, -8};  // behind the camera and to the right
    bot.WalkTo(Object("mother"), target);
    EXPECT_EQ(bot.status(), MoveStatus::Moving);
    // Ten metres at four a second: about 150 frames.
    const int frames = Run(200);
    EXPECT_EQ(bot.status(), MoveStatus::Arrived) << bot.problem();
    EXPECT_LT(frames, 170);
    EXPECT_LE(FlatDistance(PositionOf("mother"), target), 0.5f + 0.1f);
    EXPECT_TRUE(Get<Joystick>("stick").autoDirection() == std::nullopt) << "let go on arrival";
    // Let go, it stops where it is.
    Frames(3);
    const Vec3 stopped = PositionOf("mother");
    Frames(30);
    EXPECT_NEAR(FlatDistance(PositionOf("mother"), stopped), 0, 1e-3f);
}

TEST_F(BotMoverTest, DrivesTheCarAlongTheRoadsToAPointWithinAFrameLimit) {
    Load("Roads");
    Frames(10);
    const RoadNetwork roads = RoadNetwork::Of(process());
    const Vec3 target{45, 0, 60};  // round the corner of the L
    bot.DriveTo(Object("car"), target, roads);
    ASSERT_EQ(bot.status(), MoveStatus::Moving) << bot.problem();
    // From A: the corner B, then the target itself, which is on the road B-C.
    ASSERT_EQ(bot.route().size(), 2u);
    EXPECT_EQ(bot.route()[0], (Vec3{0, 0, 60}));
    // 105 m of road with a right-angled bend: 20 game seconds is plenty.
    const int frames = Run(20 * 60);
    EXPECT_EQ(bot.status(), MoveStatus::Arrived) << bot.problem();
    EXPECT_LT(frames, 20 * 60);
    const Vec3 at = PositionOf("car");
    EXPECT_LE(FlatDistance(at, target), 3.0f);
    // It went round the bend by the road, not across the field.
    EXPECT_GT(bot.nextPoint(), 0u);
    // On arrival the brake is held until the bot lets go.
    Frames(120);
    EXPECT_NEAR(Get<CarController>("car").forwardSpeed(), 0, 1e-3f);
    EXPECT_EQ(Get<DrivingControls>("drivo").Read(), (DriveInput{0, 1, 0}));
    bot.Stop();
    EXPECT_EQ(Get<DrivingControls>("drivo").Read(), (DriveInput{}));
}

TEST_F(BotMoverTest, ADriveStaysOnTheRoadRoundTheBend) {
    Load("Roads");
    Frames(10);
    bot.DriveTo(Object("car"), {50, 0, 60}, RoadNetwork::Of(process()));
    float widest = 0;  // furthest from the L's two legs
    while (bot.Tick() == MoveStatus::Moving && process().time().frameCount() < 30 * 60) {
        Frames(1);
        const Vec3 p = PositionOf("car");
        const float offRoad = std::min(std::fabs(p.x), std::fabs(p.z - 60));
        widest = std::max(widest, offRoad);
    }
    EXPECT_EQ(bot.status(), MoveStatus::Arrived) << bot.problem();
    EXPECT_LT(widest, 6.0f) << "it cuts the corner, but not by much";
}

TEST_F(BotMoverTest, FastModePlacesTheBodyAtRest) {
    Load("Walk");
    Frames(10);
    Rigidbody& body = Get<Rigidbody>("mother");
    body.SetVelocity({3, 0, 0});
    BotMover::PlaceAt(Object("mother"), {20, 1, 20});
    EXPECT_EQ(PositionOf("mother"), (Vec3{20, 1, 20}));
    EXPECT_EQ(body.velocity(), (Vec3{}));
    Frames(5);
    EXPECT_NEAR(FlatDistance(PositionOf("mother"), {20, 1, 20}), 0, 1e-3f);
    // A car with a heading, and a body without physics.
    Load("Roads");
    BotMover::PlaceAt(Object("car"), {50, 0.5f, 60}, Quat::AngleAxis(90, Vec3::Up()));
    Frames(1);
    EXPECT_NEAR(FlatDistance(PositionOf("car"), {50, 0, 60}), 0, 1e-3f);
    EXPECT_NEAR(HeadingOf(Object("car").transform().forward()), 90, 0.01f);
    BotMover::PlaceAt(Object("c"), {1, 2, 3});
    EXPECT_EQ(PositionOf("c"), (Vec3{1, 2, 3}));
}

TEST_F(BotMoverTest, AHeldBodyIsStuckAfterTheGameSecondsAllowed) {
    Load("Walk");
    Frames(10);
    Get<Rigidbody>("mother").SetKinematic(true);
    MoveOptions options;
    options.stuckSeconds = 2;
    bot.WalkTo(Object("mother"), {10, 0, 0}, options);
    // Paused, no game time passes and nothing is stuck.
    process().time().SetTimeScale(0);
    EXPECT_EQ(Run(600), 600);
    EXPECT_EQ(bot.status(), MoveStatus::Moving);
    process().time().SetTimeScale(1);
    const int frames = Run(600);
    EXPECT_EQ(bot.status(), MoveStatus::Stuck);
    EXPECT_NEAR(frames, 2 * 60, 2);
    EXPECT_THAT(bot.problem(), HasSubstr("/Mother made no way towards the target"));
    EXPECT_FALSE(Get<Joystick>("stick").autoDirection().has_value()) << "let go when stuck";
}

TEST_F(BotMoverTest, HiddenControlsCannotMoveTheBody) {
    Load("Roads");
    Frames(10);
    Object("drivo").SetActive(false);
    bot.DriveTo(Object("car"), {0, 0, 50}, RoadNetwork::Of(process()));
    Run(10 * 60);
    EXPECT_EQ(bot.status(), MoveStatus::Stuck);
    EXPECT_NEAR(FlatDistance(PositionOf("car"), {0, 0, 0}), 0, 0.01f);
}

TEST_F(BotMoverTest, MovesThatCannotStartAreStuckAtOnce) {
    Load("Roads");
    struct Case {
        const char* name;
        std::function<void()> start;
        const char* problem;
    };
    const Case cases[] = {
        {"walking a car",
         [&] {
             bot.WalkTo(Object("car"), {1, 0, 1});
         },
         "/PlayerCar has no WalkController"},
        {"driving a road node",
         [&] {
             bot.DriveTo(Object("a"), {1, 0, 1}, RoadNetwork());
         },
         "/Roads/A has no CarController"},
        {"no road there",
         [&] {
             RoadNetwork roads = RoadNetwork::Of(process());
             roads.AddNode({900, 0, 900});
             bot.DriveTo(Object("car"), {901, 0, 900}, roads);
         },
         "no road leads from /PlayerCar to the target"},
        {"controls left out",
         [&] {
             Get<CarController>("car").SetControls({});
             bot.DriveTo(Object("car"), {0, 0, 50}, RoadNetwork());
         },
         "/PlayerCar: its CarController has no driving controls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        EXPECT_EQ(bot.status(), MoveStatus::Stuck);
        EXPECT_EQ(bot.Tick(), MoveStatus::Stuck);
        EXPECT_THAT(bot.problem(), HasSubstr(c.problem));
    }
}

TEST_F(BotMoverTest, ABodyThatGoesAwayEndsTheMove) {
    Load("Walk");
    bot.WalkTo(Object("mother"), {10, 0, 0});
    process().Destroy(Object("mother"));
    Frames(1);
    EXPECT_EQ(bot.Tick(), MoveStatus::Stuck);
    EXPECT_THAT(bot.problem(), HasSubstr("gone"));
    bot.Stop();
    EXPECT_EQ(bot.status(), MoveStatus::Stuck);
    EXPECT_STREQ(autoplay::MoveStatusName(bot.status()), "stuck");
}

}  // namespace
}  // namespace fd::test
