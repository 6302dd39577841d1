// The toast and the sliding panel over the props fixture: the Message template among its
// prefabs, four panels resting at (40, 30) in the UiHelpers scene, a 1000x500 screen.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/device/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "props/props_game.h"
#include "props/ss_tools.h"
#include "props/ui_slide_in.h"

namespace fd::game {
namespace {

using propstest::PropsGame;
using Slide = UI_SlideIn::SlideType;

// Positions are checked against plain arithmetic on the screen size and the resting place. A panel
// is placed when its object becomes active and moves as frames run, so the tests set its smoothing
// first, activate it, and then step frames one by one. Toasts are checked from outside: what
// ShowMessage builds is read for text and anchors, and its lifetime is measured by counting the
// toasts among the scene's roots after a given number of frames.
constexpr float kWidth = 1000;
constexpr float kHeight = 500;
constexpr Vec2 kRest{40, 30};

class Panels {
public:
    Panels() : game_("UiHelpers") {
        // The size is set before a panel is opened, because opening measures its one-screen offset
        // from it: 1000 sideways or 500 up and down.
        Screen::Of(game_.process()).SetSize(static_cast<int>(kWidth), static_cast<int>(kHeight));
    }
    PropsGame& game() { return game_; }
    /// Shows the panel `id` (it opens) with smoothing `smooth`.
    UI_SlideIn& Open(const std::string& id, float smooth) {
        auto& slide = game_.Get<UI_SlideIn>(id);
        // Set while the panel is still hidden, so no frame eases it with another value. Activation
        // then places it away at once, without waiting for a frame.
        slide.smooth = smooth;
        game_.Object(id).SetActive(true);
        return slide;
    }
    Vec2 At(const std::string& id) { return game_.Get<RectTransform>(id).anchoredPosition(); }

private:
    PropsGame game_;
};

void ExpectAt(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

struct Side {
    const char* id;
    Vec2 away;  // one screen away on the entry side
    bool vertical;
};
// With the panel at rest at (40, 30), the starts are y = -470 and y = 530 for the vertical pair,
// and x = -960 and x = 1040 for the sideways pair. The other coordinate stays at its resting
// value.
const Side kSides[] = {
    {"FromBottom", {40, 30 - kHeight}, true},
    {"FromTop", {40, 30 + kHeight}, true},
    {"FromLeft", {40 - kWidth, 30}, false},
    {"FromRight", {40 + kWidth, 30}, false},
};

TEST(UI_SlideIn, OpensOneScreenAwayAndEasesBackByAFixedShareEachFrame) {
    for (const Side& side : kSides) {
        for (float smooth : {0.0f, 0.5f, 1.0f, 1.5f}) {
            SCOPED_TRACE(testing::Message() << side.id << " smooth " << smooth);
            Panels panels;
            panels.Open(side.id, smooth);
            ExpectAt(panels.At(side.id), side.away, "placed away on becoming active");
            // 3t^2 - 2t^3 of the remaining way each frame: 0, a half, all (t clamped to 1).
            const float share = smooth == 0 ? 0 : (smooth == 0.5f ? 0.5f : 1);
            for (int frame = 1; frame <= 3; ++frame) {
                panels.game().Frames(1);
                // The part of the way still left after this many frames. At a share of a half it
                // is 0.5, 0.25, 0.125, so the panel from the left passes x = -460, -210 and -85. A
                // share of 0 leaves it where it was placed, and a share of 1 brings it to rest in
                // the first frame.
                const float left = std::pow(1 - share, static_cast<float>(frame));
                const Vec2 want{kRest.x + (side.away.x - kRest.x) * left,
                                kRest.y + (side.away.y - kRest.y) * left};
                ExpectAt(panels.At(side.id), want, "frame by frame");
            }
        }
    }
}

TEST(UI_SlideIn, TheStepIsPerFrameNotScaledByGameTime) {
    Panels panels;
    panels.game().process().time().SetTimeScale(0);  // the pause panel slides in while paused
    // A smoothing of 1 reaches the rest in one frame, so a step multiplied by scaled time would
    // show plainly: the panel would still be at y = 530.
    panels.Open("FromTop", 1);
    panels.game().Frames(1);
    ExpectAt(panels.At("FromTop"), kRest, "at rest");
}

TEST(UI_SlideIn, CloseWindowSendsVerticalPanelsAboveTheScreenOnly) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.id);
        Panels panels;
        UI_SlideIn& slide = panels.Open(side.id, 1);
        panels.game().Frames(1);
        // The panel is at rest by now, and smoothing 1 covers the whole way out in the single
        // frame that follows. The vertical ones end at y = 625, a quarter of a screen past the top
        // edge, including the one that came in from below. The sideways ones stay put.
        slide.CloseWindow();
        panels.game().Frames(1);
        ExpectAt(panels.At(side.id), side.vertical ? Vec2{40, 1.25f * kHeight} : kRest,
                 "after closing");
    }
}

TEST(UI_SlideIn, OpeningAgainStartsFromWhereThePanelIsNotFromItsRest) {
    Panels panels;
    panels.Open("FromLeft", 0.5f);
    panels.game().Frames(1);  // half-way: x = 40 - 500
    // No frame runs between the two switches, so the panel is still at x = -460 when it opens
    // again. One screen further is -1460; counting from the rest would give -960.
    panels.game().Object("FromLeft").SetActive(false);
    panels.game().Object("FromLeft").SetActive(true);
    ExpectAt(panels.At("FromLeft"), {40 - 500 - kWidth, 30}, "one more screen to the left");
}

// Toasts ---------------------------------------------------------------------------------------

int Toasts(PropsGame& game) {
    int n = 0;
    for (SceneObject* root : game.process().scenes().activeScene().roots()) {
        // Toasts are found as scene roots bearing the template's name. One already marked for
        // destruction can still be listed, and is left out because it is over for the player.
        if (root->name() == SSTools::kTemplate && !root->IsDestroyPending()) {
            ++n;
        }
    }
    return n;
}

TEST(SSTools, AToastShowsItsTextAtTheTopOrBottomCentre) {
    struct Case {
        SSTools::Position position;
        Vec2 anchor;
        Vec2 at;
    };
    // The anchor's 0.5 is a fraction of the screen's width, while the position is an offset from
    // the anchor: 100 down from the top edge or 100 up from the bottom one.
    const Case cases[] = {
        {SSTools::Position::top, {0.5f, 1}, {0.5f, -100}},
        {SSTools::Position::bottom, {0.5f, 0}, {0.5f, 100}},
    };
    for (const Case& c : cases) {
        PropsGame game("UiHelpers");
        game.Frames(1);
        ObjectRef toast = SSTools::ShowMessage(game.process(), "Well done ", c.position,
                                               SSTools::Time::oneSecond);
        Transform& panel = toast->transform().GetChild(0);
        // The text is reached by child index, so the order of children in the Message template
        // matters. The trailing space in the message has to survive unchanged.
        EXPECT_EQ(panel.GetChild(0).GetChild(0).gameObject().GetComponent<Text>()->text(),
                  "Well done ");
        const auto* rect = panel.gameObject().GetComponent<RectTransform>();
        ExpectAt(rect->anchorMin(), c.anchor, "anchorMin");
        ExpectAt(rect->anchorMax(), c.anchor, "anchorMax");
        ExpectAt(rect->anchoredPosition(), c.at, "anchoredPosition");
    }
}

TEST(SSTools, EachToastDisappearsAfterItsOwnDuration) {
    struct Case {
        SSTools::Time time;
        int frames;  // 60 a second
    };
    const Case cases[] = {
        {SSTools::Time::oneSecond, 60},
        {SSTools::Time::twoSecond, 120},
        {SSTools::Time::threeSecond, 180},
        {static_cast<SSTools::Time>(7), 180},  // any other value: three seconds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        PropsGame game("UiHelpers");
        game.Frames(1);
        SSTools::ShowMessage(game.process(), "Hi", SSTools::Position::top, c.time);
        // Stops one frame short, then runs the last one, which pins the end to an exact frame: a
        // one-second toast is there after 59 frames and gone after 60.
        game.Frames(c.frames - 1);
        EXPECT_EQ(Toasts(game), 1) << "still shown a frame before its time";
        game.Frames(1);
        EXPECT_EQ(Toasts(game), 0);
    }
}

// In frames from the first toast: it lasts from 0 to 120, the second from 30 to 90. The counts are
// taken at 30, 90 and 120, so the later toast goes first and neither one replaces the other or
// resets its timer.
TEST(SSTools, TwoToastsInQuickSuccessionOverlapOnTheirOwnTimers) {
    PropsGame game("UiHelpers");
    game.Frames(1);
    SSTools::ShowMessage(game.process(), "first", SSTools::Position::top, SSTools::Time::twoSecond);
    game.Frames(30);
    SSTools::ShowMessage(game.process(), "second", SSTools::Position::bottom,
                         SSTools::Time::oneSecond);
    EXPECT_EQ(Toasts(game), 2);
    game.Frames(60);  // 1.5 s after the first
    EXPECT_EQ(Toasts(game), 1);
    game.Frames(30);
    EXPECT_EQ(Toasts(game), 0);
}

}  // namespace
}  // namespace fd::game
