// Driving: the car controller's arcade model on the Bullet body (throttle, top speeds, brake,
// coasting, steering, grip), what holds a car (a kinematic body, a disabled controller, a
// paused game), and bad scene data.

#include <cmath>
#include <optional>

#include <gmock/gmock.h>

#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/drive_fixture.h"
#include "platform/vehicle/driving_controls.h"

namespace fd::test {
namespace {

using ::testing::HasSubstr;

class CarTest : public DriveTest {
public:
    void SetUp() override {
        Load("Roads");
        Frames(30);  // settles on the ground
    }
    SceneObject& car() { return Object("car"); }
    CarController& controller() { return Get<CarController>("car"); }
    Rigidbody& body() { return Get<Rigidbody>("car"); }
    DrivingControls& controls() { return Get<DrivingControls>("drivo"); }
    float Heading() { return HeadingOf(car().transform().forward()); }
    float Speed() { return body().velocity().Length(); }
    /// Keys reach the car a frame late: the physics step of a frame reads the keys as the
    /// previous frame's input phase left them.
    void Hold(Key key) { input().FeedKey(key, true); }
    void Lift(Key key) { input().FeedKey(key, false); }
    /// Holds `key` for `frames` frames, then lifts it (it still acts in the next frame's step).
    void Press(Key key, int frames) {
        Hold(key);
        Frames(frames);
        Lift(key);
    }
    /// Puts the car back at its start, at rest and facing north.
    void Reset() {
        Frames(2);  // keys lifted before this no longer act
        body().Teleport({0, 0.5f, 0}, Quat{});
        Frames(1);
    }
};

TEST_F(CarTest, ThrottleDrivesForwardUpToTopSpeed) {
    const Vec3 start = car().transform().position();
    ASSERT_TRUE(controller().grounded());
    Hold(Key::W);
    Frames(61);  // 60 steps at 6 m/s^2
    EXPECT_NEAR(controller().forwardSpeed(), 6, 1e-3f);
    const Vec3 at = car().transform().position();
    EXPECT_NEAR(at.z - start.z, 0.1f * (60 * 61 / 2) / 60, 0.02f);
    EXPECT_NEAR(at.x, start.x, 1e-3f);
    EXPECT_NEAR(at.y, start.y, 0.02f) << "it stays on the ground";
    EXPECT_NEAR(Heading(), 0, 0.01f);
    Frames(300);
    EXPECT_NEAR(controller().forwardSpeed(), 16, 1e-3f) << "no faster than maxSpeed";
    EXPECT_NEAR(body().velocity().z, 16, 1e-3f);
}

TEST_F(CarTest, ReverseIsSlowerThanForward) {
    Press(Key::S, 240);
    EXPECT_NEAR(controller().forwardSpeed(), -5, 1e-3f);
    EXPECT_LT(body().velocity().z, -4.9f);
    EXPECT_NEAR(Heading(), 0, 0.01f) << "it backs up facing north";
}

struct SlowCase {
    const char* name;
    std::optional<Key> key;  // held once the car runs at 12 m/s
    float perStep;           // m/s lost per step
    float end;               // the speed it settles at
};

TEST_F(CarTest, BrakeOppositePedalAndCoastingSlowTheCar) {
    const SlowCase cases[] = {
        {"brake", Key::LeftShift, 14.0f / 60, 0},
        {"reverse pedal while rolling forward", Key::S, 14.0f / 60, -5},
        {"nothing held: coasting", std::nullopt, 1.5f / 60, 0},
    };
    for (const SlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Press(Key::W, 121);
        ASSERT_NEAR(controller().forwardSpeed(), 12, 1e-3f);
        if (c.key) {
            Hold(*c.key);
        }
        Frames(11);  // the lifted W still acts in the first of these
        EXPECT_NEAR(controller().forwardSpeed(), 12.1f - 10 * c.perStep, 1e-3f);
        Frames(600);
        if (c.key) {
            Lift(*c.key);
        }
        EXPECT_NEAR(controller().forwardSpeed(), c.end, 1e-3f);
        Reset();
    }
}

TEST_F(CarTest, SteeringTurnsTheCarTheWayItIsSteered) {
    struct Case {
        const char* name;
        Key steer;
        float sign;  // +1 right (towards +X), -1 left
    };
    const Case cases[] = {{"right", Key::D, 1}, {"left", Key::A, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(Key::W);
        Frames(61);
        Hold(c.steer);
        Frames(61);
        float turned = Heading();
        turned = turned > 180 ? turned - 360 : turned;
        // 70 degrees a second at full lock, reached after 20 steps: 50.5 steps' worth in 60.
        EXPECT_NEAR(turned * c.sign, 50.5f * 70 / 60, 0.5f);
        EXPECT_GT(car().transform().position().x * c.sign, 1.0f);
        EXPECT_NEAR(controller().steer(), c.sign, 1e-5f);
        // Grip keeps the car going where it points.
        const Vec3 v = body().velocity();
        EXPECT_NEAR(HeadingOf(v), Heading(), 0.5f);
        Lift(c.steer);
        Lift(Key::W);
        Frames(21);
        EXPECT_NEAR(controller().steer(), 0, 1e-5f) << "the wheel comes back";
        Reset();
    }
}

TEST_F(CarTest, StandingStillTheCarDoesNotTurn) {
    Press(Key::D, 60);
    EXPECT_NEAR(Heading(), 0, 0.01f);
}

TEST_F(CarTest, AKinematicCarStaysWhereItStandsWhateverTheControlsSay) {
    Press(Key::W, 61);
    body().SetKinematic(true);
    const Vec3 held = car().transform().position();
    const Quat facing = car().transform().rotation();
    Hold(Key::W);
    Hold(Key::D);
    Frames(120);
    EXPECT_EQ(car().transform().position(), held);
    EXPECT_EQ(car().transform().rotation(), facing);
    EXPECT_EQ(body().velocity(), (Vec3{}));
    // Dynamic again, it drives off from rest.
    body().SetKinematic(false);
    Frames(61);
    EXPECT_GT(FlatDistance(car().transform().position(), held), 2.0f);
}

TEST_F(CarTest, ADisabledControllerIgnoresInputAndBrakesTheCarToAStop) {
    controller().SetEnabled(false);
    const Vec3 start = car().transform().position();
    Hold(Key::W);
    Hold(Key::D);
    Frames(60);
    EXPECT_NEAR(FlatDistance(car().transform().position(), start), 0, 1e-3f);
    EXPECT_NEAR(Heading(), 0, 0.01f);
    // Enabled it drives; disabled on the move, it brakes to a stop and stays parked.
    controller().SetEnabled(true);
    Lift(Key::D);
    Frames(120);
    ASSERT_NEAR(controller().forwardSpeed(), 12, 0.01f);
    controller().SetEnabled(false);
    Frames(10);
    EXPECT_NEAR(controller().forwardSpeed(), 12 - 10 * 14.0f / 60, 1e-3f);
    Frames(60);
    EXPECT_EQ(controller().forwardSpeed(), 0) << "W is still held";
    const Vec3 parked = car().transform().position();
    Frames(60);
    EXPECT_NEAR(FlatDistance(car().transform().position(), parked), 0, 1e-4f);
    EXPECT_NEAR(Heading(), 0, 0.01f);
    // Enabled again, the held W drives it off.
    controller().SetEnabled(true);
    Frames(30);
    EXPECT_GT(controller().forwardSpeed(), 2.5f);
}

TEST_F(CarTest, PausingFreezesADrivingCar) {
    Hold(Key::W);
    Hold(Key::D);
    Frames(90);
    process().time().SetTimeScale(0);
    const Vec3 at = car().transform().position();
    const Quat facing = car().transform().rotation();
    const Vec3 v = body().velocity();
    Frames(120);
    EXPECT_EQ(car().transform().position(), at);
    EXPECT_EQ(car().transform().rotation(), facing);
    EXPECT_EQ(body().velocity(), v);
    process().time().SetTimeScale(1);
    Frames(1);
    EXPECT_GT(FlatDistance(car().transform().position(), at), 0.1f);
}

TEST_F(CarTest, BadSceneDataIsALoadError) {
    struct Case {
        const char* components;
        const char* message;
    };
    const Case cases[] = {
        {R"({"type": "CarController"})", "CarController: needs a Rigidbody on its object"},
        {R"({"type": "Rigidbody", "freezeRotationY": true}, {"type": "CarController"})",
         "CarController: its Rigidbody must not freeze rotation about Y"},
        {R"({"type": "Rigidbody"}, {"type": "CarController", "maxSpeed": -1})",
         "CarController: maxSpeed must not be negative, got -1"},
        {R"({"type": "Rigidbody"}, {"type": "CarController", "grip": -0.5})",
         "CarController: grip must not be negative, got -0.5"},
        {R"({"type": "Rigidbody"}, {"type": "CarController", "controls": "#self"})",
         "has no DrivingControls"},
        {R"({"type": "Rigidbody"}, {"type": "CarController", "turnRate": "fast"})",
         "CarController.turnRate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.components);
        const std::string json =
            std::string(R"({"objects": [{"name": "Car", "id": "self", "components": [)") +
            c.components + "]}]}";
        const auto errors = BuildErrors(json);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr("inline.scene.json:/Car"));
        EXPECT_THAT(errors[0], HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace fd::test
