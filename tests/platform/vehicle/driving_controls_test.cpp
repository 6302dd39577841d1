// The driving controls: keys, the on-screen buttons through their pointer bindings, input from
// code, and nothing while the controls are hidden.

#include <gmock/gmock.h>

#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/drive_fixture.h"
#include "platform/vehicle/driving_controls.h"

namespace fd::test {
namespace {

// Googletest makes a new fixture, and so a new game, for each test, so keys or fingers left down
// at the end of one test do not reach the next.
class DrivingControlsTest : public DriveTest {
public:
    void SetUp() override { Load("Roads"); }
    DrivingControls& controls() { return Get<DrivingControls>("drivo"); }
    /// Screen point of a button of the fixture (1280x720, canvas scale 1).
    static Vec2 ButtonAt(const std::string& name) {
        if (name == "gas")
            return {1180, 100};
        if (name == "brake")
            return {1030, 100};
        if (name == "reverse")
            return {880, 100};
        if (name == "left")
            return {100, 100};
        // Any name not matched above also lands here, so a misspelt button presses right.
        return {250, 100};  // right
    }
};

struct KeyCase {
    const char* name;
    std::vector<Key> keys;
    // In the order throttle (-1 reverse to 1 forward), brake (0 to 1), steer (-1 left to 1 right).
    DriveInput want;
};

TEST_F(DrivingControlsTest, KeysWorkThePedalsAndTheWheel) {
    const KeyCase cases[] = {
        {"W", {Key::W}, {1, 0, 0}},
        {"Up", {Key::UpArrow}, {1, 0, 0}},
        {"S", {Key::S}, {-1, 0, 0}},
        {"Down", {Key::DownArrow}, {-1, 0, 0}},
        {"A", {Key::A}, {0, 0, -1}},
        {"Left", {Key::LeftArrow}, {0, 0, -1}},
        {"D", {Key::D}, {0, 0, 1}},
        {"Right", {Key::RightArrow}, {0, 0, 1}},
        {"Left Shift", {Key::LeftShift}, {0, 1, 0}},
        {"W and S cancel", {Key::W, Key::S}, {0, 0, 0}},
        {"all at once", {Key::UpArrow, Key::D, Key::LeftShift}, {1, 1, 1}},
        {"a key that is not a control", {Key::E}, {0, 0, 0}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (Key k : c.keys) {
            input().FeedKey(k, true);
        }
        // A fed key shows in Read() only after a frame has run its input phase.
        Frames(1);
        EXPECT_EQ(controls().Read(), c.want);
        // Lifting the keys keeps one case from leaking into the next, and the neutral reading
        // below proves that each key lets go.
        for (Key k : c.keys) {
            input().FeedKey(k, false);
        }
        Frames(1);
        EXPECT_EQ(controls().Read(), (DriveInput{}));
    }
}

TEST_F(DrivingControlsTest, OnScreenButtonsHoldWhileTheFingerIsDown) {
    struct Case {
        const char* button;
        DriveInput want;
    };
    const Case cases[] = {{"gas", {1, 0, 0}},
                          {"reverse", {-1, 0, 0}},
                          {"brake", {0, 1, 0}},
                          {"left", {0, 0, -1}},
                          {"right", {0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        input().FeedTouch(0, TouchEvent::Down, ButtonAt(c.button));
        Frames(1);
        EXPECT_EQ(controls().Read(), c.want);
        // No new touch event is fed in these frames, so the pedal must stay down from the single
        // press until the release.
        Frames(5);
        EXPECT_EQ(controls().Read(), c.want) << "held";
        input().FeedTouch(0, TouchEvent::Up, ButtonAt(c.button));
        Frames(1);
        EXPECT_EQ(controls().Read(), (DriveInput{}));
    }
    // Two fingers: gas and a turn; a key adds nothing the button gives already.
    input().FeedTouch(1, TouchEvent::Down, ButtonAt("gas"));
    input().FeedTouch(2, TouchEvent::Down, ButtonAt("left"));
    // Gas and W together must still read as throttle 1, not 2.
    input().FeedKey(Key::W, true);
    Frames(1);
    EXPECT_EQ(controls().Read(), (DriveInput{1, 0, -1}));
}

TEST_F(DrivingControlsTest, TheGasButtonDrivesTheCar) {
    // Lets the car settle on the ground first, as the speed below assumes full grip on the
    // throttle from the first step.
    Frames(30);
    input().FeedTouch(0, TouchEvent::Down, ButtonAt("gas"));
    // The press arrives in the first frame's input phase, after its physics step, so 61 frames
    // give 60 driven steps: 60 * 6 / 60 = 6 m/s.
    Frames(61);
    const CarController& car = Get<CarController>("car");
    EXPECT_NEAR(car.forwardSpeed(), 6, 1e-3f);
    input().FeedTouch(0, TouchEvent::Up, ButtonAt("gas"));
    Frames(1);  // released in this frame's input phase, after its physics step
    // The step of the release frame still had the gas down, so the speed is taken after it; from
    // here ten coasting steps lose 0.025 m/s each, 0.25 in all.
    const float released = car.forwardSpeed();
    Frames(10);
    EXPECT_NEAR(car.forwardSpeed(), released - 10 * 1.5f / 60, 1e-3f) << "coasting";
}

TEST_F(DrivingControlsTest, HiddenControlsGiveNothingAndForgetHeldButtons) {
    input().FeedTouch(0, TouchEvent::Down, ButtonAt("gas"));
    input().FeedKey(Key::D, true);
    Frames(1);
    EXPECT_EQ(controls().Read(), (DriveInput{1, 0, 1}));
    // Hiding acts at once: the next Read() is neutral with no frame run in between, though finger
    // and key are both still down.
    Object("drivo").SetActive(false);
    EXPECT_EQ(controls().Read(), (DriveInput{}));
    controls().SetAutoInput({1, 0, 0});
    EXPECT_EQ(controls().Read(), (DriveInput{})) << "code cannot drive through hidden controls";
    // Input from code outranks keys and buttons, so if it stayed set it would hide what the last
    // readings are meant to show.
    controls().ClearAutoInput();
    // The finger lifts while the button is hidden; shown again, only the key still counts.
    input().FeedTouch(0, TouchEvent::Up, ButtonAt("gas"));
    Frames(1);
    // D was never lifted, so steering returns, while the throttle must not come back from a press
    // made before the hiding.
    Object("drivo").SetActive(true);
    Frames(1);
    EXPECT_EQ(controls().Read(), (DriveInput{0, 0, 1}));
    // Disabling the component alone is enough to silence it, with its object active and D still
    // held.
    controls().SetEnabled(false);
    EXPECT_EQ(controls().Read(), (DriveInput{}));
}

TEST_F(DrivingControlsTest, InputFromCodeWinsUntilClearedAndIsCutToRange) {
    input().FeedKey(Key::W, true);
    Frames(1);
    // W is held and would give throttle 1; reading -0.5 shows that input from code replaces the
    // keys and is not added to them.
    controls().SetAutoInput({-0.5f, 0.25f, 0.75f});
    EXPECT_EQ(controls().Read(), (DriveInput{-0.5f, 0.25f, 0.75f}));
    // Each part is cut to its own range: throttle 3 becomes 1, brake -1 becomes 0 because it has
    // no negative side, and steer -2 becomes -1.
    controls().SetAutoInput({3, -1, -2});
    EXPECT_EQ(controls().Read(), (DriveInput{1, 0, -1}));
    ASSERT_TRUE(controls().autoInput().has_value());
    // W is still down, so its throttle is back at once, without another frame.
    controls().ClearAutoInput();
    EXPECT_EQ(controls().Read(), (DriveInput{1, 0, 0}));
}

TEST_F(DrivingControlsTest, ButtonMethodsAreBoundByNameInSceneData) {
    const TypeInfo* type = process().types().Find("DrivingControls");
    ASSERT_NE(type, nullptr);
    // Scene files name these methods as text, so renaming one breaks the button bindings that use
    // it without any compile error.
    for (const char* name : {"ThrottleDown", "ThrottleUp", "ReverseDown", "ReverseUp", "BrakeDown",
                             "BrakeUp", "LeftDown", "LeftUp", "RightDown", "RightUp"}) {
        SCOPED_TRACE(name);
        const MethodInfo* m = type->FindMethod(name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->arg, ArgKind::None);
    }
    // The target exists and has the component, but "Throttle" is not one of its bound methods, so
    // the single error must point at the first entry of the button's onPointerDown list.
    const auto errors = BuildErrors(R"({"objects": [{"name": "Pad", "id": "pad", "components": [
        {"type": "DrivingControls"},
        {"type": "RectTransform"},
        {"type": "Button", "onPointerDown": [{"target": "#pad", "method": "Throttle"}]}]}]})");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0],
                ::testing::HasSubstr("inline.scene.json:/Pad: Button: onPointerDown[0]"));
}

}  // namespace
}  // namespace fd::test
