// The dance panel: each dance done on the 334th frame of holding its button, letting go empties
// the bar, two held buttons fill under the first and finish together, and the level completes
// 3 s after the fourth dance, once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "app/type_registration.h"
#include "platform/core/process.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/media/animator.h"
#include "platform/ui/image.h"
#include "shell/saved_progress.h"
#include "support/game_lookups.h"
#include "support/test_game.h"
#include "tasks/dance.h"

namespace fd::game {
namespace {

// Frames of holding that fill the bar.
constexpr int kFull = 334;

// The companions fixture, one frame run.
class Panel : public test::GameLookups<Panel> {
public:
    // The level index is stored before the load, so the scene starts with it already in the prefs.
    explicit Panel(int levels = 0)
        : game_(test::FixtureAssets("task_companions"), app::RegisterAllTypes,
                app::InstallPlatform) {
        saves().SetLevels(levels);
        process().scenes().LoadNow("Companions");
        game_.RunFrames(1);
    }
    Process& process() { return game_.process(); }
    SavedProgress saves() { return SavedProgress(game_.env().prefs()); }
    void Frames(int n) { game_.RunFrames(n); }
    // Looked up on each call rather than kept, so it still finds the current panel after a test
    // reloads the scene.
    Dance& dance() { return *Object("DancePanel").GetComponent<Dance>(); }
    // The done flags belong to the process, not to the component: they outlive a scene load, and a
    // new Panel brings its own set.
    DanceStatics& done() { return Dance::Statics(process()); }
    float Fill() { return Object("FillingBar").GetComponent<Image>()->fillAmount(); }
    std::string State() { return Object("Dancer").GetComponent<Animator>()->currentState(); }

private:
    test::TestGame game_;
};

// One dance: its button handlers, held flag, button, animator state and done flag.
struct Move {
    // Handler names are the registered ones that Call looks up; the member pointers let one loop
    // check any dance's flags.
    const char* press;
    const char* release;
    bool Dance::*held;
    const char* button;
    const char* state;
    bool DanceStatics::*done;
};
// The order matters: the two-button test takes a lower index as the dance that wins the display,
// and the completion test treats index 3 as the last dance.
const Move kMoves[] = {
    {"JazzDancePress", "JazzDancePressUp", &Dance::jazz, "jazzButton", "jazz", &DanceStatics::Ist},
    {"FLOKDANCEPress", "FLOKDANCEPressUp", &Dance::flok, "flokButton", "Flok",
     &DanceStatics::Secnd},
    {"HipHopDancePress", "HipHopDancePressUp", &Dance::hiphop, "hiphopButton", "Hiphop",
     &DanceStatics::third},
    {"IRISHDANCEPress", "IRISHDANCEPressUp", &Dance::irish, "irishButton", "irish",
     &DanceStatics::forth},
};

// Calls a handler by its registered name, as the button's binding does.
void Call(Panel& panel, const char* handler) {
    // The assertion leaves only this helper, so after an unknown name the calling test goes on
    // without the press.
    const MethodInfo* m = panel.dance().Type().FindMethod(handler);
    ASSERT_NE(m, nullptr) << handler;
    m->call(panel.dance(), {});
}

// Counts over all four flags, so a test also notices a dance that was marked done by mistake.
int DoneCount(Panel& panel) {
    return static_cast<int>(std::count_if(std::begin(kMoves), std::end(kMoves),
                                          [&](const Move& m) { return panel.done().*m.done; }));
}

TEST(Dance, EachDanceIsDoneOnThe334thFrameOfHolding) {
    for (const Move& m : kMoves) {
        SCOPED_TRACE(m.state);
        // A new game for each dance, so no flag or fill carries over from the one before.
        Panel panel;
        EXPECT_EQ(panel.State(), "HumanoidIdle");
        Call(panel, m.press);
        EXPECT_TRUE(panel.dance().*m.held);
        // One frame short of full: at about 0.003 a frame, 333 frames give 0.999.
        panel.Frames(kFull - 1);
        EXPECT_EQ(panel.State(), m.state);
        EXPECT_TRUE(panel.Object("FillObject").activeSelf());
        EXPECT_LT(panel.dance().FillValue, 1.0f);
        EXPECT_NEAR(panel.Fill(), 0.999f, 1e-4);
        EXPECT_TRUE(panel.Object(m.button).activeSelf());
        EXPECT_EQ(DoneCount(panel), 0);

        // The 334th frame brings the fill to about 1.002, past the threshold of 1, and the same
        // frame marks the dance done, releases the hold and hides the button.
        panel.Frames(1);
        EXPECT_GE(panel.dance().FillValue, 1.0f);
        EXPECT_FALSE(panel.dance().*m.held);
        EXPECT_TRUE(panel.done().*m.done);
        EXPECT_EQ(DoneCount(panel), 1);
        EXPECT_FALSE(panel.Object(m.button).activeSelf());
        EXPECT_FALSE(panel.Object("FillObject").activeSelf());
        EXPECT_EQ(panel.State(), "HumanoidIdle");

        // The flag was let go: the next frame empties the bar.
        panel.Frames(1);
        EXPECT_EQ(panel.Fill(), 0.0f);
        EXPECT_EQ(panel.dance().FillValue, 0.0f);
    }
}

TEST(Dance, LettingGoEmptiesTheBarAndLosesTheProgress) {
    for (const Move& m : kMoves) {
        SCOPED_TRACE(m.state);
        Panel panel;
        Call(panel, m.press);
        panel.Frames(kFull - 1);
        Call(panel, m.release);
        panel.Frames(1);
        EXPECT_EQ(panel.Fill(), 0.0f);
        EXPECT_EQ(panel.dance().FillValue, 0.0f);
        EXPECT_FALSE(panel.Object("FillObject").activeSelf());
        EXPECT_EQ(panel.State(), "HumanoidIdle");
        // A second hold needs all 334 frames again; had the 0.999 been kept, its first frame would
        // have finished the dance.
        Call(panel, m.press);
        panel.Frames(kFull - 1);
        EXPECT_FALSE(panel.done().*m.done) << "the count starts over";
        panel.Frames(1);
        EXPECT_TRUE(panel.done().*m.done);
    }
}

TEST(Dance, TwoHeldButtonsFillUnderTheFirstAndFinishTogether) {
    struct Case {
        int first, second;  // into kMoves; first comes earlier in the panel's order
    };
    // Index pairs into kMoves: {0, 3} holds jazz and irish together.
    const Case cases[] = {{0, 3}, {1, 2}, {2, 3}};
    for (const Case& c : cases) {
        const Move& a = kMoves[c.first];
        const Move& b = kMoves[c.second];
        SCOPED_TRACE(std::string(a.state) + " and " + b.state);
        Panel panel;
        // The later dance is pressed first, so the state checked below shows that panel order
        // decides, not press order.
        Call(panel, b.press);
        Call(panel, a.press);
        panel.Frames(kFull - 1);
        EXPECT_EQ(panel.State(), a.state);
        // Two held buttons do not fill faster: if each added its own 0.003, the bar would be full
        // after 167 frames and both would be done by now.
        EXPECT_EQ(DoneCount(panel), 0);
        panel.Frames(1);
        EXPECT_TRUE(panel.done().*a.done);
        EXPECT_TRUE(panel.done().*b.done);
        EXPECT_EQ(DoneCount(panel), 2);
        EXPECT_FALSE(panel.Object(a.button).activeSelf());
        EXPECT_FALSE(panel.Object(b.button).activeSelf());
    }
}

TEST(Dance, TheLevelCompletes3SecondsAfterTheFourthDanceOnce) {
    // Stored index 6, so completing the level must raise the unlocked level to 7.
    Panel panel(6);
    for (const Move& m : kMoves) {
        Call(panel, m.press);
        panel.Frames(kFull - 1);
        ASSERT_FALSE(panel.done().*m.done) << m.state;
        panel.Frames(1);
        ASSERT_TRUE(panel.done().*m.done) << m.state;
        // Compares addresses, which works because the loop binds references to the array's own
        // elements. The fourth dance skips the extra frame, as it would count towards the 3 s
        // delay measured below.
        if (&m != &kMoves[3]) {
            panel.Frames(1);  // the full bar empties before the next press
        }
    }
    EXPECT_TRUE(panel.dance().IsInvoking("Complete"));
    // At 60 frames a second 3 s is 180 frames: after 179 nothing has happened yet, and the next
    // one completes the level.
    panel.Frames(179);
    EXPECT_FALSE(panel.Object("complete").activeSelf());
    EXPECT_EQ(panel.saves().Coins(), 0);
    panel.Frames(1);
    EXPECT_TRUE(panel.Object("complete").activeSelf()) << "3 s after the fourth dance";
    EXPECT_EQ(panel.saves().Unlock(), 7);
    EXPECT_EQ(panel.saves().Coins(), 450);
    // Ten more seconds, over three times the delay, so a repeating or rescheduled completion would
    // pay the coins again.
    panel.Frames(600);
    EXPECT_EQ(panel.saves().Coins(), 450) << "completed once";
    EXPECT_FALSE(panel.dance().IsInvoking("Complete"));
}

TEST(Dance, ThreeDancesDoNotCompleteTheLevel) {
    Panel panel;
    for (int i = 0; i < 3; ++i) {
        Call(panel, kMoves[i].press);
        // 334 frames finish the dance and one more empties the bar, so the next press starts from
        // zero.
        panel.Frames(kFull + 1);
    }
    EXPECT_EQ(DoneCount(panel), 3);
    EXPECT_FALSE(panel.dance().IsInvoking("Complete"));
    panel.Frames(600);
    EXPECT_FALSE(panel.Object("complete").activeSelf());
}

TEST(Dance, AStartClearsTheDoneFlags) {
    Panel panel;
    for (const Move& m : kMoves) {
        // Set by hand, without dancing, to leave the state a finished level would have.
        panel.done().*m.done = true;
    }
    // Loads the scene again in the same process, so the flags can only be cleared by the panel's
    // own start. Left set, all four would count as a finished level.
    panel.process().scenes().LoadNow("Companions");
    panel.Frames(1);
    EXPECT_EQ(DoneCount(panel), 0);
    EXPECT_FALSE(panel.dance().IsInvoking("Complete"));
}

TEST(Dance, ADancerWithoutAnAnimatorIsReportedAndTheFrameGoesOn) {
    Panel panel;
    // Points the dancer at the bar's object, which stands in for one that has no Animator.
    panel.dance().PlayerDance = panel.dance().FillObject;
    // The second frame shows that updates continue after the first report.
    panel.Frames(2);
    EXPECT_TRUE(panel.Logged("Dance.PlayerDance"));
}

}  // namespace
}  // namespace fd::game
