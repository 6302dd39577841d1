// The walking stick: its direction from keys, from a finger dragged from its centre, and from
// code; nothing while the walking controls are hidden; bad scene data.

#include <cmath>

#include <gmock/gmock.h>

#include "platform/device/screen.h"
#include "platform/touch/joystick.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/vehicle/drive_fixture.h"

namespace fd::test {
namespace {

using ::testing::HasSubstr;

// The stick of the Walk fixture spans 100..300 x 100..300 canvas units, centre (200, 200).
constexpr Vec2 kCentre{200, 200};

// Every test starts from a freshly loaded Walk scene, whose stick has the id "stick".
class JoystickTest : public DriveTest {
public:
    void SetUp() override { Load("Walk"); }
    Joystick& stick() { return Get<Joystick>("stick"); }
    /// Runs a frame and reads the stick, as the walking controller does in its Update.
    Vec2 FrameDirection() {
        // Tests feed input first and then call this, so the frame run here is the one that takes
        // the input in.
        Frames(1);
        return stick().direction();
    }
};

void ExpectDirection(Vec2 got, Vec2 want, const char* note = "") {
    // Failures are reported at the lines below, so the note tells which check of a test went
    // wrong.
    SCOPED_TRACE(note);
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
}

struct KeyCase {
    const char* name;
    std::vector<Key> keys;
    Vec2 want;
};

TEST_F(JoystickTest, KeysPushTheStick) {
    // Two keys at right angles give (1, 1) cut to length 1, which is about 0.707 on each axis.
    const float d = std::sqrt(0.5f);
    const KeyCase cases[] = {
        {"W", {Key::W}, {0, 1}},
        {"S", {Key::S}, {0, -1}},
        {"A", {Key::A}, {-1, 0}},
        {"D", {Key::D}, {1, 0}},
        {"Up", {Key::UpArrow}, {0, 1}},
        {"Down", {Key::DownArrow}, {0, -1}},
        {"Left", {Key::LeftArrow}, {-1, 0}},
        {"Right", {Key::RightArrow}, {1, 0}},
        {"diagonal is no faster", {Key::W, Key::D}, {d, d}},
        {"arrow and letter together", {Key::UpArrow, Key::A}, {-d, d}},
        {"opposites cancel", {Key::W, Key::S}, {0, 0}},
        {"the same way twice is one push", {Key::W, Key::UpArrow}, {0, 1}},
        {"no key", {}, {0, 0}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (Key k : c.keys) {
            input().FeedKey(k, true);
        }
        ExpectDirection(FrameDirection(), c.want);
        // Letting go and running a frame keeps one case's keys out of the next, and the zero
        // checks that nothing lingers.
        for (Key k : c.keys) {
            input().FeedKey(k, false);
        }
        ExpectDirection(FrameDirection(), {0, 0});
    }
}

TEST_F(JoystickTest, AFingerDraggedFromTheCentreSteersUntilItLifts) {
    input().FeedTouch(4, TouchEvent::Down, {kCentre.x + 50, kCentre.y});
    // The push is the offset from the centre over a radius of 100, half the stick's width: 50 /
    // 100 = 0.5.
    ExpectDirection(FrameDirection(), {0.5f, 0});
    EXPECT_TRUE(stick().IsDragged());
    input().FeedTouch(4, TouchEvent::Move, {kCentre.x, kCentre.y - 80});
    ExpectDirection(FrameDirection(), {0, -0.8f});
    // Far outside the rect the push is cut to a full one, the way it points.
    input().FeedTouch(4, TouchEvent::Move, {kCentre.x + 300, kCentre.y + 400});
    // The offset (300, 400) is 500 long, so dividing by its own length gives (0.6, 0.8).
    ExpectDirection(FrameDirection(), {0.6f, 0.8f});
    // A held finger that does not move keeps its push.
    ExpectDirection(FrameDirection(), {0.6f, 0.8f});
    // The lift lands far outside the rect and must still end the drag.
    input().FeedTouch(4, TouchEvent::Up, {kCentre.x + 300, kCentre.y + 400});
    ExpectDirection(FrameDirection(), {0, 0});
    EXPECT_FALSE(stick().IsDragged());
}

// What a finger steers is settled where it goes down, not by where it moves later.
TEST_F(JoystickTest, OnlyAFingerThatWentDownOnTheStickSteersIt) {
    // Down elsewhere, then dragged across the stick: no push.
    input().FeedTouch(1, TouchEvent::Down, {700, 400});
    ExpectDirection(FrameDirection(), {0, 0});
    input().FeedTouch(1, TouchEvent::Move, {kCentre.x + 50, kCentre.y});
    ExpectDirection(FrameDirection(), {0, 0});
    // A second finger on the stick takes it; the first one lifting changes nothing.
    input().FeedTouch(2, TouchEvent::Down, {kCentre.x, kCentre.y + 100 - 1});
    // One unit short of the top edge keeps the press within the rect, and 99 / 100 gives 0.99.
    ExpectDirection(FrameDirection(), {0, 0.99f});
    // The lift carries id 1, so the drag held by finger 2 must survive it.
    input().FeedTouch(1, TouchEvent::Up, {700, 400});
    ExpectDirection(FrameDirection(), {0, 0.99f});
    // A cancelled touch lets go too.
    input().FeedTouch(2, TouchEvent::Cancel, {kCentre.x, kCentre.y + 99});
    ExpectDirection(FrameDirection(), {0, 0});
}

TEST_F(JoystickTest, AFingerOnAPanelOrButtonDrawnOverTheStickLeavesItAlone) {
    // A panel on a canvas drawn over the HUD, covering the screen: the press is the panel's.
    SceneObject& top = process().CreateObject("Modal");
    // The higher sort order puts this canvas in front of the stick's own.
    process().AddComponent<Canvas>(top).SetSortOrder(10);
    SceneObject& panel = process().CreateObject("Dimmer", &top);
    auto& rect = process().AddComponent<RectTransform>(panel);
    // Anchors at opposite corners make the panel stretch with its parent. It is half transparent,
    // yet it still takes the press.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    process().AddComponent<Image>(panel).SetColor({0, 0, 0, 0.5f});
    input().FeedTouch(3, TouchEvent::Down, {kCentre.x + 50, kCentre.y});
    ExpectDirection(FrameDirection(), {0, 0}, "under a panel");
    // The first finger is lifted and a frame run before the panel goes, so the next result comes
    // from a new press alone.
    input().FeedTouch(3, TouchEvent::Up, {kCentre.x + 50, kCentre.y});
    Frames(1);
    // The panel gone, the stick answers again.
    panel.SetActive(false);
    input().FeedTouch(5, TouchEvent::Down, {kCentre.x + 50, kCentre.y});
    ExpectDirection(FrameDirection(), {0.5f, 0}, "uncovered");
}

TEST_F(JoystickTest, TouchesAreScaledLikeTheCanvas) {
    // Twice the reference size: pixels are twice canvas units.
    Screen::Of(process()).SetSize(2560, 1440);
    // Pixel (400, 500) is canvas point (200, 250), 50 above the centre, hence 0.5. Without the
    // scaling the press would miss the stick.
    input().FeedTouch(0, TouchEvent::Down, {2 * kCentre.x, 2 * (kCentre.y + 50)});
    ExpectDirection(FrameDirection(), {0, 0.5f});
}

TEST_F(JoystickTest, TheMouseIsAFinger) {
    // The press is at x 100, right on the rect's left edge, and still counts as on the stick: -100
    // / 100 = -1.
    input().FeedMouseButton(true, {kCentre.x - 100, kCentre.y});
    ExpectDirection(FrameDirection(), {-1, 0});
    input().FeedMouseButton(false, {kCentre.x - 100, kCentre.y});
    ExpectDirection(FrameDirection(), {0, 0});
}

TEST_F(JoystickTest, ATouchWinsOverTheKeys) {
    input().FeedKey(Key::W, true);
    input().FeedTouch(0, TouchEvent::Down, {kCentre.x + 99, kCentre.y});
    ExpectDirection(FrameDirection(), {0.99f, 0});
    input().FeedTouch(0, TouchEvent::Up, {kCentre.x + 99, kCentre.y});
    // W was held all along, so the keys take over as soon as the finger lifts, with no new key
    // press.
    ExpectDirection(FrameDirection(), {0, 1});
}

TEST_F(JoystickTest, RadiusAndDeadZoneFromSceneData) {
    // This stick joins the Walk scene rather than replacing it, as the last check reads both. Its
    // radius of 25 is set apart from its 100 unit rect.
    Build(R"({"objects": [{"name": "C", "components": [{"type": "Canvas"}], "children": [
        {"name": "Small", "id": "small", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
             "anchoredPosition": [800, 500], "sizeDelta": [100, 100]},
            {"type": "Joystick", "radius": 25, "deadZone": 0.3, "keyboard": false}]}]}]})");
    Joystick& small = Get<Joystick>("small");
    input().FeedTouch(0, TouchEvent::Down, {800 + 20, 500});
    Frames(1);
    // 20 / 25 = 0.8. The dead zone of 0.3 is not subtracted from a push beyond it.
    ExpectDirection(small.direction(), {0.8f, 0});
    input().FeedTouch(0, TouchEvent::Move, {800 + 5, 500});
    Frames(1);
    // 5 / 25 = 0.2, below 0.3, so the push drops to zero though the finger is still down.
    ExpectDirection(small.direction(), {0, 0}, "inside the dead zone");
    input().FeedTouch(0, TouchEvent::Up, {800 + 5, 500});
    input().FeedKey(Key::D, true);
    Frames(2);
    ExpectDirection(small.direction(), {0, 0}, "keys switched off");
    ExpectDirection(stick().direction(), {1, 0}, "the other stick still reads keys");
}

// W and the finger both stay down throughout, so each change in direction comes from hiding, code
// or disabling.
TEST_F(JoystickTest, HiddenControlsGiveNothingAndForgetTheirFinger) {
    input().FeedKey(Key::W, true);
    input().FeedTouch(0, TouchEvent::Down, {kCentre.x + 99, kCentre.y});
    ExpectDirection(FrameDirection(), {0.99f, 0});
    Object("controls").SetActive(false);
    ExpectDirection(FrameDirection(), {0, 0});
    stick().SetAutoDirection({0, 1});
    ExpectDirection(FrameDirection(), {0, 0}, "code cannot push hidden controls either");
    // Cleared before the controls return, or the code's (0, 1) would look the same as the push
    // from W.
    stick().ClearAutoDirection();
    Object("controls").SetActive(true);
    // The finger still on the screen went down while the controls were hidden: the keys rule.
    ExpectDirection(FrameDirection(), {0, 1});
    // Disabling the component alone silences the stick too, with W still held.
    stick().SetEnabled(false);
    ExpectDirection(FrameDirection(), {0, 0});
}

// A is held for the whole test, so the code's direction has something to win over and to fall back
// to.
TEST_F(JoystickTest, ADirectionFromCodeWinsUntilCleared) {
    input().FeedKey(Key::A, true);
    stick().SetAutoDirection({0, 0.5f});
    ExpectDirection(FrameDirection(), {0, 0.5f});
    stick().SetAutoDirection({3, 4});
    // (3, 4) has length 5 and is cut to (0.6, 0.8), while the shorter (0, 0.5) above passes
    // unchanged.
    ExpectDirection(FrameDirection(), {0.6f, 0.8f}, "cut to a full push");
    // Running frames does not use the direction up; it stays set until cleared.
    ASSERT_TRUE(stick().autoDirection().has_value());
    stick().ClearAutoDirection();
    ExpectDirection(FrameDirection(), {-1, 0});
}

TEST_F(JoystickTest, TheKnobShowsThePush) {
    input().FeedTouch(0, TouchEvent::Down, {kCentre.x + 30, kCentre.y - 40});
    Frames(1);
    // The knob moves by the finger's offset in canvas units. That offset is 50 long, within the
    // radius of 100, so it is not cut.
    const Vec2 knob = Get<RectTransform>("knob").anchoredPosition();
    EXPECT_NEAR(knob.x, 30, 1e-3f);
    EXPECT_NEAR(knob.y, -40, 1e-3f);
    input().FeedTouch(0, TouchEvent::Up, {kCentre.x + 30, kCentre.y - 40});
    Frames(1);
    EXPECT_EQ(Get<RectTransform>("knob").anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(JoystickTest, BadSceneDataIsALoadError) {
    struct Case {
        const char* fields;
        const char* message;
    };
    // Each fragment is put into the same one-component scene. A dead zone of exactly 1 is refused,
    // as the range stops short of it.
    const Case cases[] = {
        {R"("radius": -1)", "Joystick: radius must not be negative, got -1"},
        {R"("deadZone": 1)", "Joystick: deadZone must be from 0 up to (not including) 1, got 1"},
        {R"("deadZone": -0.5)", "deadZone must be from 0"},
        {R"("radius": "big")", "Joystick.radius"},
        {R"("knob": "#nowhere")", "no object with id \"#nowhere\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const std::string json = std::string(R"({"objects": [{"name": "Stick", "components": [
            {"type": "Joystick", )") +
                                 c.fields + "}]}]}";
        const auto errors = BuildErrors(json);
        // An assert rather than an expect, because errors[0] is read next and an empty list has no
        // such element.
        ASSERT_EQ(errors.size(), 1u);
        // The message must also lead to the culprit, by scene file and object path.
        EXPECT_THAT(errors[0], HasSubstr("inline.scene.json:/Stick"));
        EXPECT_THAT(errors[0], HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace fd::test
