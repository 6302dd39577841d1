// The phone's safe area: controls and words keep out of a notch and rounded corners, backdrops
// and dims still reach the screen's edges, and a press lands where the control is drawn.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/device/device_types.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_types.h"
#include "support/test_game.h"

namespace fd::test {

namespace {

// Lays out a small UI on a wide phone screen and compares rectangles and hits with and without
// insets. The constructor starts a game with the UI and device types, sets the screen size and
// makes one canvas, under which tests place their objects. Insets are given in screen pixels while
// rectangles come back in canvas units, 1.5 pixels each. Rectangles are computed afresh from the
// current screen on every query, so changing the insets between two queries needs no frame in
// between. Parsing of insets from text is checked without a game.
class SafeAreaTest : public ::testing::Test {
protected:
    SafeAreaTest()
        : game_(std::make_unique<TestGame>(
              FixtureAssets("ui"),
              [](TypeCatalog& t) {
                  RegisterUiTypes(t);
                  RegisterDeviceTypes(t);
              },
              [](Environment& e) {
                  InstallDevice(e);
                  InstallUi(e);
              })) {
        // A 19.5:9 phone held in landscape: 2340x1080 is 1560x720 canvas units (1.5 px each).
        Screen::Of(process()).SetSize(2340, 1080);
        canvas_ = &Make("Canvas");
        // The default reference size is 1280x720. The width ratio is 1.83 and the height ratio
        // 1.5; the smaller sets the scale, so the canvas is 1560 units wide.
        process().AddComponent<Canvas>(*canvas_);
    }

    Process& process() { return game_->process(); }

    SceneObject& Make(const std::string& name, SceneObject* parent = nullptr) {
        return process().CreateObject(name, parent);
    }
    // Position and size are in canvas units. A null parent means the canvas, so a top-level object
    // needs no special call.
    SceneObject& Placed(const std::string& name, SceneObject* parent, Vec2 anchorMin,
                        Vec2 anchorMax, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        SceneObject& o = Make(name, parent != nullptr ? parent : canvas_);
        auto& rt = process().AddComponent<RectTransform>(o);
        rt.SetAnchorMin(anchorMin);
        rt.SetAnchorMax(anchorMax);
        rt.SetAnchoredPosition(position);
        rt.SetSizeDelta(size);
        rt.SetPivot(pivot);
        return o;
    }
    // Asks the canvas for its box each time, which is how a changed safe area reaches the result.
    Rect On(const SceneObject& o) {
        return ComputeRectIn(o, canvas_->GetComponent<Canvas>()->BoxOn(Screen::Of(process())));
    }

    std::unique_ptr<TestGame> game_;
    // Borrowed: the process inside game_ created the object, so the pointer is good only as long
    // as game_ lives.
    SceneObject* canvas_ = nullptr;
};

TEST_F(SafeAreaTest, ControlsAndWordsKeepOutOfTheInsetsWhileBackdropsReachTheEdges) {
    SceneObject& dim = Placed("Dim", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    SceneObject& corner = Placed("Corner", &dim, {0, 0}, {0, 0}, {24, 24}, {96, 96}, {0, 0});
    SceneObject& caption = Placed("Caption", &dim, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The Text is the one difference between the caption and the dim, which have the same anchors
    // and size; it makes the caption keep to the safe area while the dim still fills the screen.
    process().AddComponent<Text>(caption);
    SceneObject& bar = Placed("Bar", nullptr, {0, 1}, {1, 1}, {0, 0}, {-48, 80}, {0.5f, 1});
    SceneObject& middle = Placed("Middle", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
    SceneObject& inMiddle =
        Placed("InMiddle", &middle, {0, 1}, {0, 1}, {10, -10}, {40, 40}, {0, 1});
    // Reaching across the notch's edge: what is inside it keeps clear.
    SceneObject& across = Placed("Across", nullptr, {0, 0}, {0, 0}, {-50, 100}, {300, 200}, {0, 0});
    SceneObject& inAcross = Placed("InAcross", &across, {0, 0}, {0, 0}, {0, 0}, {50, 50}, {0, 0});
    // Parked wholly off the screen, as a panel that slides in: never cut.
    SceneObject& parked = Placed("Parked", nullptr, {0, 0}, {0, 0}, {-500, 100}, {300, 200});
    SceneObject& inParked = Placed("InParked", &parked, {0, 0}, {0, 0}, {0, 0}, {50, 50}, {0, 0});

    struct Case {
        const SceneObject* object;
        Rect plain;    // on a screen without insets
        Rect notched;  // with a 132 px notch on the left and a 63 px home bar below
    };
    // In units the insets are 132 / 1.5 = 88 and 63 / 1.5 = 42, leaving 1472x678 at (88, 42). The
    // corner moves from 24 to 112 and 66. The bar's width is 1472 - 48 = 1424, and its top stays
    // because there is no top inset. The child of "Across" starts at 88, although its parent
    // starts at 38, while the child of "Parked" moves with its parent uncut.
    const Case cases[] = {
        {&dim, {0, 0, 1560, 720}, {0, 0, 1560, 720}},
        {&corner, {24, 24, 96, 96}, {112, 66, 96, 96}},
        {&caption, {0, 0, 1560, 720}, {88, 42, 1472, 678}},
        {&bar, {24, 640, 1512, 80}, {112, 640, 1424, 80}},
        {&middle, {580, 210, 400, 300}, {624, 231, 400, 300}},
        {&inMiddle, {590, 460, 40, 40}, {634, 481, 40, 40}},
        {&across, {-50, 100, 300, 200}, {38, 142, 300, 200}},
        {&inAcross, {-50, 100, 50, 50}, {88, 142, 50, 50}},
        {&parked, {-650, 0, 300, 200}, {-562, 42, 300, 200}},
        {&inParked, {-650, 0, 50, 50}, {-562, 42, 50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object->name());
        // Clears the insets that the previous case left on the shared screen.
        Screen::Of(process()).SetSafeArea({});
        EXPECT_EQ(On(*c.object), c.plain);
        EXPECT_EQ(On(*c.object), ComputeRect(*c.object, Vec2{1560, 720})) << "no insets, no change";
        Screen::Of(process()).SetSafeArea({132, 0, 0, 63});
        EXPECT_EQ(On(*c.object), c.notched);
    }
}

TEST_F(SafeAreaTest, InsetsTooLargeForTheScreenStillLeaveHalfOfIt) {
    // Left and right together exceed the 2340 pixel width, and the bottom alone exceeds the
    // height. The safe box keeps half of 1560 and half of 720; equal side insets centre it at x =
    // 390.
    Screen::Of(process()).SetSafeArea({3000, 0, 3000, 2000});
    const LayoutBox box = canvas_->GetComponent<Canvas>()->BoxOn(Screen::Of(process()));
    EXPECT_EQ(box.whole, (Rect{0, 0, 1560, 720}));
    EXPECT_NEAR(box.safe.width, 780, 0.01f);
    EXPECT_NEAR(box.safe.x, 390, 0.01f);
    EXPECT_NEAR(box.safe.height, 360, 0.01f);
    // A negative inset is refused with an exception, unlike one that is too large, which is cut
    // down.
    EXPECT_THROW(Screen::Of(process()).SetSafeArea({-1, 0, 0, 0}), std::invalid_argument);
}

TEST_F(SafeAreaTest, APressLandsOnTheControlWhereItIsDrawn) {
    Screen::Of(process()).SetSafeArea({132, 0, 0, 0});
    SceneObject& button = Placed("Button", nullptr, {0, 0}, {0, 0}, {24, 24}, {96, 96}, {0, 0});
    process().AddComponent<Button>(button);
    // Pixels, y up: the notch's 132 px are 88 units; the button starts 24 units further in.
    EXPECT_EQ(UiInput::ButtonAt(process(), {(88 + 24 + 48) * 1.5f, 72 * 1.5f}),
              button.GetComponent<Button>());
    // At (72, 72) the point is inside 24..120, where the button would be without insets, but left
    // of 112, where it now begins.
    EXPECT_EQ(UiInput::ButtonAt(process(), {72 * 1.5f, 72 * 1.5f}), nullptr)
        << "where it stood without the notch";
}

TEST(SafeInsets, ParseFromTheCommandLine) {
    struct Case {
        const char* text;
        bool ok;
        SafeInsets insets;
        const char* error;
    };
    // The order is left, top, right, bottom. An empty field still counts as a field, so "96,,0,0"
    // is reported as a bad top inset and not as a wrong count.
    const Case cases[] = {
        {"96,0,0,0", true, {96, 0, 0, 0}, ""},
        {"0,44,0,34", true, {0, 44, 0, 34}, ""},
        {"96,0,0", false, {}, "expected four insets L,T,R,B in pixels"},
        {"96,0,0,0,0", false, {}, "expected four insets"},
        {"96,,0,0", false, {}, "the top inset \"\" is not a number of pixels"},
        {"96,0,-3,0", false, {}, "the right inset \"-3\" is not"},
        {"96,0,0,x", false, {}, "the bottom inset \"x\""},
        {"99999,0,0,0", false, {}, "the left inset \"99999\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Expected<SafeInsets> parsed = ParseSafeInsets(c.text);
        ASSERT_EQ(parsed.ok(), c.ok) << parsed.error();
        if (c.ok) {
            EXPECT_EQ(*parsed, c.insets);
        } else {
            // The expected text is a fragment, so a case pins down which inset is blamed without
            // fixing the whole sentence.
            EXPECT_NE(parsed.error().find(c.error), std::string::npos) << parsed.error();
        }
    }
}

}  // namespace

}  // namespace fd::test
