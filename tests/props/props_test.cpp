// The world props over the props fixture: the gate, the layer-8 post, the orbiting kite, the
// tyre, the horn and the showroom camera.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/camera.h"
#include "platform/device/input.h"
#include "platform/media/animator.h"
#include "platform/media/audio_source.h"
#include "platform/media/headless_audio_sink.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "props/camera_move2.h"
#include "props/gate.h"
#include "props/playhorn.h"
#include "props/props_game.h"
#include "props/rotate.h"
#include "props/tyrerotate.h"

namespace fd::game {
namespace {

using propstest::kFrame;
using propstest::PropsGame;

// Drives the props inside a whole running game: a test moves a body, feeds touches or calls a
// component's method, runs frames, then reads the outcome from components, the log or the headless
// audio sink. Expected motion is worked out here from the frame length, the time scale and the
// starting pose, so the number of frames run and what is set before them fix the numbers. The
// camera tests go through ShowroomCamera, which puts the camera in a known state and adds up the
// turns it applies, so that its position can be checked as well as its speed.
constexpr Vec3 kInsideGate{0, 1, 0};
constexpr Vec3 kBesideGateWest{-1.5f, 1, 0};
constexpr Vec3 kOutside{0, 1, -20};

void ExpectNear(Vec3 got, Vec3 want, float tol, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

TEST(Gate, OpensForAnyBodyAndTheFirstToLeaveClosesIt) {
    struct Step {
        const char* body;
        Vec3 to;
        bool open;
        const char* why;
    };
    // The steps run in order on one game, and each relies on where the earlier ones left both
    // bodies. The third is the telling one: the stranger is still inside when the walker leaves,
    // yet the gate closes, so the gate does not count who is inside.
    const Step steps[] = {
        {"walker", kInsideGate, true, "the player enters"},
        {"stranger", kBesideGateWest, true, "an untagged layer-0 body enters as well"},
        {"walker", kOutside, false, "one leaves: closed with the other still inside"},
        {"walker", kInsideGate, true, "entering again opens it"},
        {"stranger", Vec3{3, 1, -20}, false, "the untagged body leaving closes it too"},
        {"walker", kOutside, false, "the last one leaves: still closed"},
    };
    PropsGame game("Props");
    game.Frames(1);
    Animator& leaves = game.Get<Animator>("leaves");
    ASSERT_FALSE(leaves.GetBool("IsOpen"));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        game.Object(step.body).transform().SetPosition(step.to);
        // The bool and the animator's state are both checked, so the wait has to cover the gate
        // noticing the moved body and the animator following the bool.
        game.Frames(2);
        EXPECT_EQ(leaves.GetBool("IsOpen"), step.open);
        EXPECT_EQ(leaves.currentState(), step.open ? "Open" : "Closed");
    }
}

TEST(Gate, WithoutItsAnimatorTheEntryIsLoggedAndTheGameGoesOn) {
    PropsGame game("Props");
    // Cleared before the first frame, so the gate has no animator by the time the walker enters.
    // The leaves object keeps its own Animator, which is how the last check can still read IsOpen.
    game.Get<Gate>("gate").anm = {};
    game.Frames(1);
    game.Object("walker").transform().SetPosition(kInsideGate);
    game.Frames(2);
    EXPECT_EQ(game.CountLog("Gate.anm"), 1);
    EXPECT_FALSE(game.Get<Animator>("leaves").GetBool("IsOpen"));
}

TEST(IgnoreColloision, OnlyALayerEightBodyPassesThroughAfterItsFirstTouch) {
    struct Case {
        const char* post;
        const char* ball;
        bool ignored;
    };
    const Case cases[] = {
        {"post8", "ball8", true},
        {"post0", "ball0", false},
        {"post9", "ball9", false},
    };
    PropsGame game("Props");
    // Two seconds at 60 frames a second, long enough for the balls to touch their posts and then
    // either settle or fall past.
    game.Frames(120);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ball);
        auto& post = game.Get<Collider>(c.post);
        auto& ball = game.Get<Collider>(c.ball);
        // The ignore flag belongs to a pair of colliders, so each ball is asked about with its own
        // post. The height check after it shows that the flag has a physical effect and is not
        // merely recorded.
        EXPECT_EQ(Physics::GetIgnoreCollision(post, ball), c.ignored);
        const float y = game.Object(c.ball).transform().position().y;
        if (c.ignored) {
            EXPECT_LT(y, 0.0f) << "fell through the post";
        } else {
            EXPECT_NEAR(y, 1.3f, 0.05f) << "rests on the post's top";
        }
    }
}

TEST(Rotate, OrbitsTheTargetsStartPositionInScaledTime) {
    struct Case {
        double timeScale;
        float speedMod;
        int frames;
    };
    // At 63 degrees a second for 0.9, the first case turns 63 degrees in its one second. The
    // second turns at 140 degrees a second for half a second, 70 degrees; the third gets half a
    // second of scaled time, 31.5 degrees; the last gets none.
    const Case cases[] = {
        {1, 0.9f, 60},  // the default: 63 degrees a second
        {1, 2.0f, 30},
        {0.5, 0.9f, 60},
        {0, 0.9f, 60},  // paused: stands still
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " speedMod " << c.speedMod);
        PropsGame game("Props");
        // Time scale and speedMod are set before the first frame so that the whole run uses them;
        // a frame at the defaults would add an angle the formula below leaves out.
        game.process().time().SetTimeScale(c.timeScale);
        game.Get<Rotate>("kite").speedMod = c.speedMod;
        game.Frames(c.frames);
        const Vec3 centre{10, 0, 10};
        const float degrees = static_cast<float>(c.frames * kFrame * c.timeScale) *
                              Rotate::kDegreesPerSecond * c.speedMod;
        // The kite starts 4 units from the centre along +x, at (14, 0, 10). Turning that offset
        // about the up axis gives the expected place, with no change in height or radius.
        const Vec3 want = centre + Quat::AngleAxis(degrees, Vec3::Up()) * Vec3{4, 0, 0};
        Transform& kite = game.Object("kite").transform();
        ExpectNear(kite.position(), want, 1e-3f, "position on the orbit");
        // Faced the centre at start, and the orbit turns the facing with it.
        ExpectNear(kite.forward(), (centre - kite.position()).Normalized(), 1e-3f, "facing");
    }
}

TEST(Rotate, KeepsOrbitingTheStartPositionWhenTheTargetMoves) {
    PropsGame game("Props");
    game.Frames(1);
    // Moved after one frame, when the kite has already taken its centre. A move before that frame
    // could become the centre itself and prove nothing.
    game.Object("kiteTarget").transform().SetPosition({-30, 5, 2});
    game.Frames(90);
    const Vec3 point = game.Get<Rotate>("kite").point;
    ExpectNear(point, {10, 0, 10}, 1e-5f, "the centre taken at start");
    EXPECT_NEAR(Vec3::Distance(game.Object("kite").transform().position(), point), 4.0f, 1e-3f);
}

TEST(tyrerotate, TurnsFiveDegreesAFrameAboutItsOwnXAxisEvenWhilePaused) {
    for (double scale : {1.0, 0.0}) {
        SCOPED_TRACE(scale);
        PropsGame game("Props");
        Transform& tyre = game.Object("tyre").transform();
        // The yaw of 90 degrees sets the tyre's own x axis apart from the world's. From an
        // unturned start both axes coincide, and a turn about the wrong one would pass.
        tyre.SetEulerAngles({0, 90, 0});
        const Quat before = tyre.rotation();
        game.process().time().SetTimeScale(scale);
        game.Frames(9);
        // Nine frames of 5 degrees make 45, whatever the time scale. Multiplying on the right
        // applies the turn in the tyre's own space; on the left it would be about the world's x
        // axis.
        const Quat want = before * Quat::AngleAxis(45, Vec3::Right());
        EXPECT_LT(Quat::Angle(tyre.rotation(), want), 0.01f);
    }
}

TEST(playhorn, EachPressSoundsTheHornOnceOverWhatItsSourcePlays) {
    PropsGame game("Props");
    game.Frames(1);
    auto& source = game.Get<AudioSource>("horn");
    source.Play();  // the source's own clip is already sounding
    auto& horn = game.Get<playhorn>("horn");
    horn.playhorn1();
    horn.playhorn1();
    HeadlessAudioSink& sink = *HeadlessAudioSink::Of(game.process());
    EXPECT_EQ(sink.Count("horn"), 2) << "two quick presses overlap";
    EXPECT_EQ(sink.Stopped(), 0) << "nothing already playing was cut off";
    EXPECT_TRUE(source.isPlaying());
    // The sink also holds the source's own clip, which was started with Play and is no one-shot,
    // so the loop picks out the horn sounds by clip name.
    for (const HeardSound& heard : sink.sounds()) {
        if (heard.clip == "horn") {
            EXPECT_TRUE(heard.oneShot);
            EXPECT_FLOAT_EQ(heard.volume, 0.5f * playhorn::kVolumeScale);
        }
    }
}

TEST(playhorn, WithoutItsSourceThePressIsLoggedAndNothingSounds) {
    PropsGame game("Props");
    game.Get<playhorn>("horn").audio = {};
    game.Frames(1);
    const TypeInfo& type = *game.process().types().Find("playhorn");
    // The press goes through the process by method name instead of a direct call. The missing
    // source then ends as a log line, and no exception reaches the test.
    game.process().CallMethod(game.Get<playhorn>("horn"), *type.FindMethod("playhorn1"), {},
                              "test");
    EXPECT_EQ(game.CountLog("playhorn.audio"), 1);
    EXPECT_EQ(HeadlessAudioSink::Of(game.process())->Count("horn"), 0);
}

// One frame of the showroom camera's input: no finger, one finger (down, moving by dx, held
// still, lifted), or two fingers moving.
enum class Finger { None, Down, Move, Still, Up, TwoMoving };
// dx is in pixels and is read for Move and TwoMoving; the other kinds ignore it.
struct FrameInput {
    Finger finger;
    float dx = 0;
};

// Feeds touches to a Props game one frame at a time and keeps a running sum of the turns applied.
// Steps go through Run: frames run directly on the game would turn the camera without being added,
// and Expected would then be wrong.
class ShowroomCamera {
public:
    // The first frame runs untouched, so it drifts x and eases the field of view. Both are put
    // back afterwards to give the cases an exact start. The start position is read after that
    // frame, which keeps its turn out of the sum.
    explicit ShowroomCamera(float fov) : game_("Props") {
        camera().fieldOfView = fov;
        game_.Frames(1);  // starts with x = 0 eased one untouched frame
        mover().x = 0;
        camera().fieldOfView = fov;
        start_ = game_.Object("mainCamera").transform().position();
    }
    /// Feeds one frame's touches and runs it; returns the turn the frame applied.
    float Run(const FrameInput& in) {
        Input& input = Input::Of(game_.process());
        switch (in.finger) {
            // No event is fed for either. What they mean depends on earlier frames: with a finger
            // already down, silence means it is held still; with none down, the screen is
            // untouched.
            case Finger::None:
            case Finger::Still:
                break;
            case Finger::Down:
                input.FeedTouch(1, TouchEvent::Down, at_);
                break;
            case Finger::Move:
                // Events carry absolute positions, so the finger's place is kept between calls and
                // dx is added to it. Two moves of 2 from x = 600 report 602 and then 604.
                at_.x += in.dx;
                input.FeedTouch(1, TouchEvent::Move, at_);
                break;
            case Finger::Up:
                input.FeedTouch(1, TouchEvent::Up, at_);
                break;
            case Finger::TwoMoving:
                at_.x += in.dx;
                input.FeedTouch(1, TouchEvent::Move, at_);
                input.FeedTouch(2, TouchEvent::Move, Vec2{at_.x, at_.y + 100});
                break;
        }
        game_.Frames(1);
        // After the frame, x holds the degrees that frame turned the camera. It is added even when
        // it has not changed, because a held finger goes on turning at the last value.
        turned_ += mover().x;
        return mover().x;
    }
    /// Puts a second finger down (before a TwoMoving frame).
    void SecondFingerDown() {
        // Runs no frame itself, so the touch is seen in the next Run. The 100 pixel gap matches
        // the one TwoMoving uses, so the second finger moves by the same dx as the first.
        Input::Of(game_.process()).FeedTouch(2, TouchEvent::Down, {at_.x, at_.y + 100});
    }
    CameraMove2& mover() { return game_.Get<CameraMove2>("mainCamera"); }
    Camera& camera() { return game_.Get<Camera>("mainCamera"); }
    PropsGame& game() { return game_; }
    /// Where the camera should be after the turns so far, about the car at (-10, 0, 0).
    Vec3 Expected() const {
        const Vec3 car{-10, 0, 0};
        return car + Quat::AngleAxis(turned_, Vec3::Up()) * (start_ - car);
    }

private:
    PropsGame game_;
    Vec2 at_{600, 300};
    Vec3 start_;
    float turned_ = 0;
};

// Does not clamp t; the calls here pass 1/60 or 3/60.
float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

TEST(CameraMove2, EasesTheTurnAndZoomFromTheFingers) {
    const auto f = static_cast<float>(kFrame);
    // The x an untouched screen eases towards, 0.1 degrees a frame. With a share of 3/60 a frame,
    // one frame from 0 gives 0.005.
    const float drift = 5 * 0.02f;
    struct Case {
        const char* name;
        std::vector<FrameInput> frames;
        float x;
        float fov;
    };
    // Each starts at x = 0 and a field of view of 55.
    const Case cases[] = {
        {"untouched: drifts and zooms out",
         {{Finger::None}},
         Lerp(0, drift, 3 * f),
         Lerp(55, 60, f)},
        {"a finger going down changes nothing", {{Finger::Down}}, 0, 55},
        {"a one-pixel drag",
         {{Finger::Down}, {Finger::Move, 1}},
         Lerp(0, 5, 3 * f),
         Lerp(55, 50, f)},
        {"a drag to the left",
         {{Finger::Down}, {Finger::Move, -2}},
         Lerp(0, -10, 3 * f),
         Lerp(55, 50, f)},
        {"a fast drag turns as a two-pixel one",
         {{Finger::Down}, {Finger::Move, 40}},
         Lerp(0, 10, 3 * f),
         Lerp(55, 50, f)},
        {"a finger held still keeps the last turn, no easing",
         {{Finger::Down}, {Finger::Move, 2}, {Finger::Still}, {Finger::Still}},
         Lerp(0, 10, 3 * f),
         Lerp(55, 50, f)},
        {"the lifting frame keeps it too",
         {{Finger::Down}, {Finger::Move, 2}, {Finger::Up}},
         Lerp(0, 10, 3 * f),
         Lerp(55, 50, f)},
    };
    // A new camera for each case, since x and the field of view carry over from frame to frame.
    // For example, a 40 pixel drag counts as 2, aims for x = 10 and reaches 0.5 in one frame,
    // while the field of view goes from 55 to about 54.917.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowroomCamera cam(55);
        for (const FrameInput& in : c.frames) {
            cam.Run(in);
        }
        EXPECT_NEAR(cam.mover().x, c.x, 1e-4f);
        EXPECT_NEAR(cam.camera().fieldOfView, c.fov, 1e-4f);
        // In the held-still case x stays 0.5 over the drag and both still frames, so the camera
        // has turned 1.5 degrees, not 0.5.
        ExpectNear(cam.game().Object("mainCamera").transform().position(), cam.Expected(), 1e-3f,
                   "orbit about the car by the turns applied");
    }
}

TEST(CameraMove2, TwoFingersDriftAsIfUntouched) {
    const auto f = static_cast<float>(kFrame);
    ShowroomCamera cam(55);
    // The first finger's frame changes nothing. The next two have both fingers down and ease as if
    // untouched, so x goes 0, 0.005, 0.00975, which is the nested Lerp below. The 2 pixel move is
    // ignored; as a drag it would aim for x = 10.
    cam.Run({Finger::Down});
    cam.SecondFingerDown();
    cam.Run({Finger::Still});
    cam.Run({Finger::TwoMoving, 2});
    const float twice = Lerp(Lerp(0, 0.1f, 3 * f), 0.1f, 3 * f);
    EXPECT_NEAR(cam.mover().x, twice, 1e-4f);
    EXPECT_NEAR(cam.camera().fieldOfView, Lerp(Lerp(55, 60, f), 60, f), 1e-4f);
}

TEST(CameraMove2, ADragClampsAWideFieldOfViewIntoRangeFirst) {
    const auto f = static_cast<float>(kFrame);
    struct Case {
        float fov;
        float want;
    };
    // From 80 the view is first cut to 60, then eased to about 59.83; easing straight from 80
    // would give 79.5. From 30 it is raised to 50, which is also the drag's target, so it stays
    // there.
    for (const Case& c : {Case{80, Lerp(60, 50, f)}, Case{30, 50}}) {
        SCOPED_TRACE(c.fov);
        ShowroomCamera cam(c.fov);
        cam.Run({Finger::Down});
        cam.Run({Finger::Move, 2});
        EXPECT_NEAR(cam.camera().fieldOfView, c.want, 1e-4f);
    }
}

TEST(CameraMove2, WithoutAMainCameraTheFrameIsLoggedAndTheGameGoesOn) {
    PropsGame game("Props");
    // The camera object stays in the scene; losing its tag is what stops the main camera lookup
    // from finding it. Three frames then meet the same gap and still log one line.
    game.Object("mainCamera").SetTag("Untagged");
    game.Frames(3);
    EXPECT_EQ(game.CountLog("Camera.main"), 1) << "once per site";
    EXPECT_EQ(CameraMove2::MainCamera(game.process()), nullptr);
}

}  // namespace
}  // namespace fd::game
