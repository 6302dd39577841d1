// The gameplay HUD: its start, the task lines of each level, the HUD buttons and the two ad
// hooks, over the level frame fixture.

#include <gtest/gtest.h>

#include <string>

#include "level/game_play.h"
#include "level/level_frame.h"
#include "level/level_manager.h"
#include "level/time_controller.h"
#include "platform/ui/text.h"

namespace fd::game {
namespace {

using leveltest::LevelFrame;

// Looks the published HUD up anew on each call, since a reference kept across Restart, Next or
// LoadNow would point into a destroyed scene. The result is dereferenced unchecked, so the
// gameplay scene must already have run its first frame, which the LevelFrame constructor sees to.
Game_Play& Hud(LevelFrame& frame) {
    return *Game_Play::Game(frame.process());
}

// Interstitial requests: a show of a loaded one, or a load when none is.
int Interstitials(LevelFrame& frame) {
    return frame.CountAds("show interstitial") + frame.CountAds("load interstitial");
}

// Reads what the label shows now. The object must carry a Text component, as the pointer is used
// unchecked.
std::string TextOf(LevelFrame& frame, const std::string& id) {
    return frame.Object(id).GetComponent<Text>()->text();
}

TEST(GamePlay, StartPublishesTheHudSetsTimeScaleOneAndShowsTheBanner) {
    LevelFrame frame;
    ASSERT_TRUE(Game_Play::Game(frame.process()).IsValid());
    EXPECT_EQ(&Hud(frame).gameObject(), &frame.Object("hud"));
    EXPECT_EQ(frame.TimeScale(), 1);
    EXPECT_EQ(frame.CountAds("destroy banner live/custom"), 0) << "no medium banner was up";
    EXPECT_GE(frame.CountAds("load banner live/banner_hf"), 1) << frame.AdsText();

    // A scene entered at time scale 0 (after a pause) starts running again.
    frame.process().time().SetTimeScale(0);
    // LevelFrame's constructor does the same two steps, a load and then one frame. The frame is
    // needed here as well, because the HUD's start is what puts the scale back to 1.
    frame.process().scenes().LoadNow("Gameplay");
    frame.Frames(1);
    EXPECT_EQ(frame.TimeScale(), 1);
}

// The strings are the exact expected output, spelling included, so an edit to the game's wording
// has to be made here too. The log names count from 1 while the indices count from 0: index 3 logs
// "Levels 4 case". Index 10 is played as 9 and so gives the tenth case with its three empty lines.
TEST(GamePlay, TaskLinesByLevelIndex) {
    struct Case {
        int index;
        const char* log;
        const char* lines[3];
    };
    const Case cases[] = {
        {0,
         "Level 1 case",
         {"Go to wash room and wash her teath", "Wake up your child",
          "Make Break Fast for her Child"}},
        {1,
         "Levels 2 case",
         {"Father go to the kitchen & Childern Change her School Dress",
          "Drop the child from School he is getting late",
          "Shop Some Food From the shoping mall and reach home"}},
        {2,
         "Level 3 case",
         {"Change Cloth & Clean Room using VacuumCleaner", "Wash Sink Dish and clean the kitchen",
          "Collet Trash and Drop over the House"}},
        {3,
         "Levels 4 case",
         {"Change Cloth for office", "Go to the Offie mark attendance",
          "Work from Office and send document using mail and submit File"}},
        {4,
         "Level 5 case",
         {"Drive the Car reach The School", "Reach Home & Bake the lunch food",
          "Pick the Lunch and serve from Child"}},
        {5,
         "Levels 6 case",
         {"Dad First You Reach the car", "Go to the Gym you are always late",
          "Take Some fitness Excercise walking"}},
        {6,
         "Level 7 case",
         {"Go Back To Home and Play Some Activity", "Help her Child for school work",
          "Watch Tv and Enjoy Sunday Night with your sweet family"}},
        {7,
         "Levels 8 case",
         {"Father Change Cloth and go to the bed room for sleeping",
          "Girl change her cloth and sleep", "Boy change her cloth and sleep"}},
        {8,
         "Level 9 case",
         {"Hurry Up reach the Hospital meet doctor", "checkup the child from specilist Doctor",
          "Take your Child & Back to Home"}},
        {9, "Levels 10 case", {"", "", ""}},
        // Beyond the last level: the last level's case.
        {10, "Levels 10 case", {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // A new game for each case starts with an empty log, which is what lets the check below
        // ask for exactly one case line.
        LevelFrame frame(c.index);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(TextOf(frame, "task" + std::to_string(i)), c.lines[i]) << i;
        }
        if (c.log != nullptr) {
            EXPECT_EQ(frame.CountLog(c.log), 1) << frame.LogText();
        } else {
            EXPECT_EQ(frame.CountLog(" case"), 0) << frame.LogText();
        }
    }
}

TEST(GamePlay, ActionButtonIsShownAndHidden) {
    LevelFrame frame;
    // The button has to start hidden, or the check after ActionOn would prove nothing.
    EXPECT_FALSE(frame.Active("action"));
    Hud(frame).ActionOn();
    EXPECT_TRUE(frame.Active("action"));
    Hud(frame).ActionButtonOff();
    EXPECT_FALSE(frame.Active("action"));
}

// With no task machine in the scene, a press still gives its click, but the message about the
// absent instance is logged for the first press only: two presses, two clicks, one line.
TEST(GamePlay, ActionPerformWithoutATaskMachineLogsOnceAndStillClicks) {
    LevelFrame frame;
    // The method must also be registered under this exact name, so that it can be found by its
    // string and not just called from C++.
    EXPECT_NE(Hud(frame).Type().FindMethod("ActionPerform"), nullptr);
    Hud(frame).ActionPerform();
    Hud(frame).ActionPerform();
    EXPECT_EQ(frame.Clicks(), 2);
    EXPECT_EQ(frame.CountLog("PlayerHandler.Instance"), 1) << frame.LogText();
    EXPECT_EQ(frame.CountLog("in Game_Play.ActionPerform"), 1) << frame.LogText();
}

TEST(GamePlay, HornAndUnknownNamesOnlyClickOrDoNothing) {
    LevelFrame frame;
    Hud(frame).OnClickFunction("Horn");
    EXPECT_EQ(frame.Clicks(), 1);
    // Names are matched exactly: another case, a trailing space, an empty string and an unknown
    // word are all ignored. The click belongs to the recognised names, so the count stays at the
    // one from "Horn".
    for (const char* name : {"pause", "Pause ", "", "Exit"}) {
        Hud(frame).OnClickFunction(name);
    }
    EXPECT_EQ(frame.Clicks(), 1);
    EXPECT_EQ(frame.TimeScale(), 1);
    EXPECT_FALSE(frame.Active("pause"));
}

TEST(GamePlay, PauseFreezesTimerAndDelayedCallsResumeRequestsAnInterstitialLater) {
    LevelFrame frame;
    frame.Seconds(1);
    Hud(frame).Invoke("ActionOn", 1);  // a pending delayed call, to see it wait
    Hud(frame).OnClickFunction("Pause");
    EXPECT_EQ(frame.Clicks(), 1);
    EXPECT_TRUE(frame.Active("pause"));
    EXPECT_EQ(frame.TimeScale(), 0);
    auto* timer = frame.process().FindObjectOfType<TimeController>();
    ASSERT_NE(timer, nullptr);
    // Taken after the pause, so the 300 frames that follow must leave it exactly as it is; hence
    // the comparison without a tolerance.
    const float remaining = timer->timeToCompleteLevel;
    const std::string shown = TextOf(frame, "timer");
    frame.Seconds(5);
    EXPECT_EQ(timer->timeToCompleteLevel, remaining);
    EXPECT_EQ(TextOf(frame, "timer"), shown);
    EXPECT_FALSE(frame.Active("action")) << "the delayed call waits";

    // Counted just before Resume, so that requests made earlier in the scene do not matter.
    const int requests = Interstitials(frame);
    Hud(frame).OnClickFunction("Resume");
    EXPECT_EQ(frame.Clicks(), 2);
    EXPECT_FALSE(frame.Active("pause"));
    EXPECT_EQ(frame.TimeScale(), 1);
    frame.Seconds(0.15);
    EXPECT_FALSE(frame.Active("adsLoading"));
    frame.Seconds(0.1);  // 0.25 s after resume
    EXPECT_TRUE(frame.Active("adsLoading"));
    EXPECT_LT(timer->timeToCompleteLevel, remaining);
    frame.Seconds(0.8);  // 1.05 s
    EXPECT_TRUE(frame.Active("action")) << "the delayed call ran once time moved again";
    frame.Seconds(1.1);  // 2.15 s
    EXPECT_EQ(Interstitials(frame), requests);
    frame.Seconds(0.1);  // 2.25 s
    EXPECT_EQ(Interstitials(frame), requests + 1) << frame.AdsText();
    EXPECT_TRUE(frame.Active("adsLoading"));
    frame.Seconds(0.1);
    EXPECT_FALSE(frame.Active("adsLoading"));
}

TEST(GamePlay, RestartReloadsTheSceneAtOnceAtTheSameLevel) {
    LevelFrame frame(6);
    frame.Seconds(1);  // the banner is up
    // A Ref can be asked whether its object still lives, so it may be held across the reload,
    // unlike the reference that Hud returns.
    Ref<Game_Play> before = Game_Play::Game(frame.process());
    // Any value other than 1 will do: it makes the later check show that the new HUD's start set
    // the scale, and not that it was 1 all along.
    frame.process().time().SetTimeScale(0.5f);
    Hud(frame).OnClickFunction("Restart");
    EXPECT_EQ(frame.Clicks(), 1);
    EXPECT_EQ(frame.CountAds("destroy banner live/banner"), 1) << frame.AdsText();
    frame.Frames(1);  // replaced at the end of the frame
    EXPECT_FALSE(before.IsValid());
    EXPECT_EQ(frame.SceneName(), "Gameplay");
    EXPECT_EQ(frame.saves().Levels(), 6);
    // The scene was swapped at the end of the previous frame; this one runs the start of the new
    // objects, which sets the level and the time scale checked below.
    frame.Frames(1);
    EXPECT_EQ(Level_Manager::instance(frame.process())->a, 6);
    EXPECT_TRUE(frame.Active("level6"));
    EXPECT_EQ(frame.TimeScale(), 1) << "the new HUD's start";
    frame.Seconds(3);
    EXPECT_FALSE(frame.Active("adsLoading")) << "the old HUD's delayed call went with it";
}

// Next stores index 4 at once, but the scene is replaced only after the 5 s loading wait. The old
// HUD is still there after 4.9 s and gone after 5.4 s.
TEST(GamePlay, NextFromIndexThreeStartsIndexFourAfterTheLoadingWait) {
    LevelFrame frame(3);
    frame.Seconds(1);  // the banner is up
    // The button is pressed with time frozen. Next has to set the scale back to 1 itself, or its
    // own wait, which counts game time, would not end.
    frame.process().time().SetTimeScale(0);
    Hud(frame).OnClickFunction("Next");
    EXPECT_EQ(frame.saves().Levels(), 4);
    EXPECT_EQ(frame.TimeScale(), 1);
    EXPECT_EQ(frame.CountAds("destroy banner live/banner"), 1) << frame.AdsText();
    EXPECT_TRUE(frame.Active("loadingPanel"));
    Ref<Game_Play> before = Game_Play::Game(frame.process());
    frame.Seconds(4.9);
    EXPECT_TRUE(before.IsValid()) << "not before the 5 s wait";
    frame.Seconds(0.5);
    EXPECT_FALSE(before.IsValid());
    EXPECT_EQ(frame.SceneName(), "Gameplay");
    frame.Frames(1);
    EXPECT_EQ(Level_Manager::instance(frame.process())->a, 4);
    EXPECT_TRUE(frame.Active("level4"));
    EXPECT_EQ(TextOf(frame, "task0"), "Drive the Car reach The School");
}

// Home leaves the stored index alone and, like Next, unfreezes time first. The order over time
// matters: overlay by 0.25 s, video request by 2.3 s while the gameplay scene is still loaded,
// menu by 5.3 s. A shorter loading wait could remove the HUD before its delayed request went out.
TEST(GamePlay, HomeGoesToTheMenuAndRequestsTheVideoAdDuringTheLoadingWait) {
    LevelFrame frame(2);
    frame.Seconds(1);
    const int videoShows = frame.CountAds("video show");
    frame.process().time().SetTimeScale(0);
    Hud(frame).OnClickFunction("Home");
    EXPECT_EQ(frame.TimeScale(), 1);
    EXPECT_EQ(frame.saves().Levels(), 2);
    frame.Seconds(0.25);
    EXPECT_TRUE(frame.Active("adsLoading"));
    frame.Seconds(2.05);  // 2.3 s after the press
    EXPECT_EQ(frame.CountAds("video show"), videoShows + 1) << frame.AdsText();
    EXPECT_EQ(frame.SceneName(), "Gameplay");
    frame.Seconds(3);
    EXPECT_EQ(frame.SceneName(), "Menu");
}

TEST(GamePlay, TheOverlayIsUpForTwoPointOneSeconds) {
    struct Case {
        const char* hook;
        const char* request;
    };
    // "interstitial" is only a marker that sends the lambda to Interstitials, which counts shows
    // and loads together; "video show" is itself the text searched for in the ad record.
    const Case cases[] = {{"LoadingPagroads", "interstitial"}, {"LoadingOrvo", "video show"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        LevelFrame frame;
        frame.Seconds(1);
        auto requests = [&] {
            return std::string(c.request) == "interstitial" ? Interstitials(frame)
                                                            : frame.CountAds(c.request);
        };
        const int before = requests();
        // The hooks are started by name, as delayed calls are. Even with a delay of 0 the call
        // runs in a frame, so one is run before the overlay is checked.
        Hud(frame).Invoke(c.hook, 0);
        frame.Frames(1);
        EXPECT_TRUE(frame.Active("adsLoading"));
        // The request is due 2 s after the hook and the overlay goes 0.1 s later. The three checks
        // straddle both moments: about 1.9 s with no request yet, 2.05 s with the request made and
        // the overlay still up, 2.15 s with the overlay gone.
        frame.Seconds(1.9);
        EXPECT_EQ(requests(), before);
        frame.Seconds(0.15);
        EXPECT_EQ(requests(), before + 1) << frame.AdsText();
        EXPECT_TRUE(frame.Active("adsLoading"));
        frame.Seconds(0.1);
        EXPECT_FALSE(frame.Active("adsLoading"));
    }
}

}  // namespace
}  // namespace fd::game
