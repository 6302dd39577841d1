// Walking: the stick moves the character's body through the physics, relative to the camera;
// the body turns to face its way; a kinematic body is held; no push stops it; the camera
// follows.

#include <cmath>

#include <gmock/gmock.h>

#include "platform/physics/rigidbody.h"
#include "platform/touch/camera_follow.h"
#include "platform/touch/joystick.h"
#include "platform/touch/walk_controller.h"
#include "platform/vehicle/drive_fixture.h"

namespace fd::test {
namespace {

using ::testing::HasSubstr;

// Drives the "Walk" scene frame by frame and compares transforms and the body's velocity with
// positions worked out by hand. A test feeds keys or changes a component, advances frames through
// the drive fixture, then reads the result. A fed key stays down until it is fed as released, so
// several tests rely on a key held across phases. Tests that measure walking settle the body
// first, so that coming to rest on the ground is not counted as movement. One second is 60 frames,
// which is what ties speeds to the frame counts used.
class WalkTest : public DriveTest {
public:
    void SetUp() override { Load("Walk"); }
    SceneObject& mother() { return Object("mother"); }
    Rigidbody& body() { return Get<Rigidbody>("mother"); }
    CameraFollow& follow() { return Get<CameraFollow>("camera"); }
    /// Lets the body settle on the ground.
    void Settle() { Frames(30); }
};

struct CameraCase {
    const char* name;
    Vec3 offset;  // of the following camera
    Key key;
    Vec3 way;  // where the character should walk
};

TEST_F(WalkTest, TheStickWalksRelativeToTheCamera) {
    // The expected way is the flat direction from the camera to the character, turned by the key.
    // With the camera at x = -7 the view runs along +x, so up walks to +x and right to -z.
    // Straight above there is no flat direction to take, and the case expects +z.
    const CameraCase cases[] = {
        {"camera behind, up", {0, 5, -7}, Key::W, {0, 0, 1}},
        {"camera behind, down", {0, 5, -7}, Key::S, {0, 0, -1}},
        {"camera behind, right", {0, 5, -7}, Key::D, {1, 0, 0}},
        {"camera behind, left", {0, 5, -7}, Key::A, {-1, 0, 0}},
        {"camera to the west, up", {-7, 5, 0}, Key::W, {1, 0, 0}},
        {"camera to the west, right", {-7, 5, 0}, Key::D, {0, 0, -1}},
        {"camera in front, up", {0, 5, 7}, Key::W, {0, 0, -1}},
        {"camera straight above, up", {0, 10, 0}, Key::W, {0, 0, 1}},
    };
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(c.name);
        follow().SetOffset(c.offset);
        // The camera has to stand at the new offset before the key goes down, because the push is
        // read relative to it.
        follow().Snap();
        Settle();
        // One body runs through all the cases, so it starts each one wherever the last walk ended;
        // only the displacement is compared.
        const Vec3 start = mother().transform().position();
        input().FeedKey(c.key, true);
        Frames(61);  // the first frame's push moves the body from the second frame on
        input().FeedKey(c.key, false);
        // Sixty of the 61 frames move the body, which is one second, so each way is scaled by 4
        // metres. A zero component also checks that there is no sideways drift.
        const Vec3 moved = mother().transform().position() - start;
        // Four metres a second, less a little contact friction.
        EXPECT_NEAR(moved.x, c.way.x * 4, 0.15f);
        EXPECT_NEAR(moved.z, c.way.z * 4, 0.15f);
        EXPECT_NEAR(moved.y, 0, 0.02f);
        // Brings the body to rest, so the next case's start is not taken in mid-stride.
        Settle();
    }
}

TEST_F(WalkTest, TheBodyTurnsToFaceItsWayAtTurnSpeed) {
    Settle();
    // The frame counts below are only right from heading 0.
    EXPECT_NEAR(HeadingOf(mother().transform().forward()), 0, 0.01f);
    input().FeedKey(Key::D, true);
    Frames(1);
    // 360 degrees a second: six a frame.
    EXPECT_NEAR(HeadingOf(mother().transform().forward()), 6, 0.05f);
    // Fourteen more frames make 15 in all, and 15 times 6 degrees is exactly the 90 that D asks
    // for; the later check would catch an overshoot.
    Frames(14);
    EXPECT_NEAR(HeadingOf(mother().transform().forward()), 90, 0.05f);
    EXPECT_NEAR(mother().transform().up().y, 1, 1e-5f) << "it stays upright";
    // Facing its way, it walks on straight.
    Frames(30);
    EXPECT_NEAR(HeadingOf(mother().transform().forward()), 90, 0.05f);
    EXPECT_NEAR(mother().GetComponent<WalkController>()->moveDirection().x, 1, 1e-4f);
}

TEST_F(WalkTest, AKinematicBodyIsHeldWhateverTheStickSays) {
    Settle();
    input().FeedKey(Key::W, true);
    Frames(30);
    // The body is already walking when it is made kinematic, so the hold has to cancel a speed and
    // not merely refuse a new push.
    body().SetKinematic(true);
    const Vec3 held = mother().transform().position();
    const Quat facing = mother().transform().rotation();
    input().FeedKey(Key::W, false);
    input().FeedKey(Key::D, true);  // would turn it, too
    Frames(60);
    // Exact comparisons: not even a rounding-sized nudge or turn is allowed over the 60 frames.
    EXPECT_EQ(mother().transform().position(), held);
    EXPECT_EQ(mother().transform().rotation(), facing);
    EXPECT_EQ(body().velocity(), (Vec3{}));
    // Released, it walks again.
    body().SetKinematic(false);
    // D is still down from before the release. About 30 moving frames at 4 metres a second give 2
    // metres, so 1.5 leaves room for friction.
    Frames(31);
    EXPECT_GT(mother().transform().position().x, held.x + 1.5f);
}

TEST_F(WalkTest, NoPushStopsTheBodyButGravityStillPullsIt) {
    Settle();
    input().FeedKey(Key::W, true);
    Frames(30);
    input().FeedKey(Key::W, false);
    // A push acts one frame late, so the resting position is read only after the last one has
    // worked itself out.
    Frames(2);
    const Vec3 stopped = mother().transform().position();
    Frames(30);
    EXPECT_NEAR(FlatDistance(mother().transform().position(), stopped), 0, 1e-3f);
    // Lifted into the air with the stick at rest: it falls straight down.
    body().Teleport({5, 6, 5});
    // Half a second of fall. With a gravity of 9.81 that is a drop of about 1.2 metres from height
    // 6 and a speed near 4.9 downwards, which the bounds below leave room for.
    Frames(30);
    const Vec3 falling = mother().transform().position();
    EXPECT_LT(falling.y, 5.0f);
    EXPECT_NEAR(falling.x, 5, 1e-3f);
    EXPECT_NEAR(falling.z, 5, 1e-3f);
    EXPECT_LT(body().velocity().y, -2.0f);
}

TEST_F(WalkTest, HiddenWalkingControlsStopTheCharacter) {
    Settle();
    Object("controls").SetActive(false);
    input().FeedKey(Key::W, true);
    const Vec3 start = mother().transform().position();
    Frames(60);
    EXPECT_NEAR(FlatDistance(mother().transform().position(), start), 0, 1e-3f);
    Object("controls").SetActive(true);
    // W was never released, so showing the controls again is enough to resume the walk without a
    // new press.
    Frames(31);
    EXPECT_GT(mother().transform().position().z, start.z + 1.5f);
}

TEST_F(WalkTest, StickForUndoesTheCameraTurn) {
    follow().SetOffset({-7, 5, 0});
    follow().Snap();
    Frames(1);
    const WalkController& walk = *mother().GetComponent<WalkController>();
    // From the west the camera looks along +x, so south is to its right and the stick is (1, 0).
    // The input's length of 10 is reduced to 1.
    const Vec2 stick = walk.StickFor({0, 3, -10});  // south, height ignored
    EXPECT_NEAR(stick.x, 1, 1e-4f);
    EXPECT_NEAR(stick.y, 0, 1e-4f);
    const Vec3 back = walk.WorldDirection(stick);
    EXPECT_NEAR(back.x, 0, 1e-4f);
    EXPECT_NEAR(back.z, -1, 1e-4f);
    // A purely vertical direction leaves nothing flat to normalise, so the answer is a zero stick.
    EXPECT_EQ(walk.StickFor({0, 1, 0}), (Vec2{0, 0}));
}

TEST_F(WalkTest, TheCameraFollowsAtItsOffsetAndLooksAtTheCharacter) {
    Settle();
    input().FeedKey(Key::W, true);
    Frames(60);
    const Vec3 at = mother().transform().position();
    const Vec3 cam = Object("camera").transform().position();
    EXPECT_NEAR(cam.x, at.x, 1e-3f);
    EXPECT_NEAR(cam.y, at.y + 5, 1e-3f);
    EXPECT_NEAR(cam.z, at.z - 7, 1e-3f);
    const Vec3 look = Object("camera").transform().forward();
    // The camera aims one metre above the character's position, not at the position itself. For
    // two unit vectors a dot product of 1 means the same direction.
    const Vec3 wanted = (at + Vec3{0, 1, 0} - cam).Normalized();
    EXPECT_NEAR(Vec3::Dot(look, wanted), 1, 1e-4f);
}

TEST_F(WalkTest, ASmoothedCameraCatchesUpAndHoldsStillWhilePaused) {
    SceneObject& lazy = process().CreateObject("Lazy");
    lazy.transform().SetPosition({0, 0, -20});
    auto& follow = process().AddComponent<CameraFollow>(lazy);
    follow.SetTarget(mother().Self());
    follow.SetFollowRate(2);
    Frames(1);  // the first LateUpdate jumps to the target
    const Vec3 wanted = mother().transform().position() + Vec3{0, 5, -7};
    EXPECT_NEAR(Vec3::Distance(lazy.transform().position(), wanted), 0, 1e-3f);
    // The camera's goal becomes (0, 1, 10) + (0, 5, -7) = (0, 6, 3), ten metres beyond the place
    // it has just reached.
    mother().GetComponent<Rigidbody>()->Teleport({0, 1, 10});
    Frames(1);
    const float gap = Vec3::Distance(lazy.transform().position(), Vec3{0, 6, 3});
    // One frame at 2 per second closes 1 - e^(-1/30) of the ten metres.
    EXPECT_NEAR(gap, 10 * std::exp(-2.0f / 60), 0.02f);
    // With time stopped the smoothing must take no step, so the gap stays as measured.
    process().time().SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(Vec3::Distance(lazy.transform().position(), Vec3{0, 6, 3}), gap, 1e-4f);
    process().time().SetTimeScale(1);
    // Three seconds at rate 2 shrink the gap by e^-6, from about 9.7 metres to 0.024, inside the
    // tolerance.
    Frames(180);
    EXPECT_NEAR(Vec3::Distance(lazy.transform().position(), Vec3{0, 6, 3}), 0, 0.05f);
}

TEST_F(WalkTest, BadSceneDataIsALoadError) {
    struct Case {
        const char* components;
        const char* message;
    };
    // Each entry has a single fault. In the joystick case "#self" does resolve, to the walker, so
    // what is reported is the absent Joystick and not a bad reference.
    const Case cases[] = {
        {R"({"type": "WalkController"})", "WalkController: needs a Rigidbody on its object"},
        {R"({"type": "Rigidbody"}, {"type": "WalkController", "speed": -2})",
         "WalkController: speed must not be negative, got -2"},
        {R"({"type": "Rigidbody"}, {"type": "WalkController", "turnSpeed": -1})",
         "WalkController: turnSpeed must not be negative, got -1"},
        {R"({"type": "Rigidbody"}, {"type": "WalkController", "joystick": "#self"})",
         "has no Joystick"},
        {R"({"type": "CameraFollow", "followRate": -3})",
         "CameraFollow: followRate must not be negative, got -3"},
        {R"({"type": "CameraFollow", "castRadius": -0.5})",
         "CameraFollow: castRadius must not be negative, got -0.5"},
        {R"({"type": "CameraFollow", "places": ["#nowhere"]})", "nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.components);
        const std::string json =
            std::string(R"({"objects": [{"name": "Walker", "id": "self", "components": [)") +
            c.components + "]}]}";
        const auto errors = BuildErrors(json);
        // Exactly one message is required, and the assertion also stops the test before errors[0]
        // is read from an empty list.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr("inline.scene.json:/Walker"));
        EXPECT_THAT(errors[0], HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace fd::test
