// The level timer: the limit of the stored level, the count-down in game time, its display and
// the time-out, over the level frame fixture (limits 65, 90, ... 300, 600 s for levels 0 to 9).

#include <gtest/gtest.h>

#include <string>

#include "level/level_frame.h"
#include "level/time_controller.h"
#include "platform/core/scene_data_error.h"
#include "platform/ui/text.h"

namespace fd::game {
namespace {

using leveltest::LevelFrame;

// Throws when the scene has no timer, so that a test fails with a clear message instead of
// following a null pointer.
TimeController& Timer(LevelFrame& frame) {
    auto* timer = frame.process().FindObjectOfType<TimeController>();
    if (timer == nullptr) {
        throw std::runtime_error("no timer in the scene");
    }
    return *timer;
}

std::string Shown(LevelFrame& frame) {
    return frame.Object("timer").GetComponent<Text>()->text();
}

// Fractions of a second are cut off, not rounded: 59.99 shows 00:59, and 125.7 is 2 minutes and
// 5.7 seconds, shown as 02:05. The minutes are written after a leading 0 even when they have two
// digits, so 600 gives 010:00. Values below 0 show 00:00, which matters because the timer comes to
// rest slightly under 0.
TEST(TimeController, DisplayOfTheRemainingTime) {
    struct Case {
        float t;
        const char* shown;
    };
    const Case cases[] = {
        {65, "01:05"},   {90, "01:30"},    {9.5f, "00:09"},   {59.99f, "00:59"},
        {60, "01:00"},   {10, "00:10"},    {0, "00:00"},      {-0.01f, "00:00"},
        {600, "010:00"}, {3599, "059:59"}, {125.7f, "02:05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeController::FormatTime(c.t), c.shown) << c.t;
    }
}

// Despite the test's name, a stored 10 does not wrap round to 0: it is brought to the nearest
// level, 9, and gets that level's 600 s.
TEST(TimeController, StartLoadsTheLimitOfTheStoredLevelModuloTen) {
    struct Case {
        int levels;  // -1: none stored
        int remainder;
        const char* firstShown;
    };
    const Case cases[] = {
        {-1, 0, "01:05"},
        {1, 1, "01:30"},
        {9, 9, "010:00"},
        {10, 9, "010:00"},  // "Next" after the last level: the last again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        LevelFrame frame(c.levels);
        EXPECT_EQ(Timer(frame).remainder, c.remainder);
        EXPECT_EQ(Shown(frame), c.firstShown) << "built from the value the frame began with";
        // One frame has already been counted off: level 0 stands at 65 - 1/60, about 64.98 s,
        // while the label still says 01:05. The text is made before the subtraction, so it trails
        // the value by one frame.
        EXPECT_FLOAT_EQ(Timer(frame).timeToCompleteLevel,
                        static_cast<float>(Timer(frame).timeToCompleteLevels[c.remainder]) -
                            static_cast<float>(leveltest::kFrame));
    }
}

TEST(TimeController, StartClearsTheStatics) {
    LevelFrame frame;
    // The two flags belong to the process and not to the timer object, so they outlive a scene
    // load. Without the reset in start, a new level would begin as already timed out or paused.
    TimeController::Statics(frame.process()) = {true, true};
    frame.process().scenes().LoadNow("Gameplay");
    frame.Frames(1);
    EXPECT_FALSE(TimeController::Statics(frame.process()).isTimeOver);
    EXPECT_FALSE(TimeController::Statics(frame.process()).isGamePaused);
}

TEST(TimeController, CountsDownInGameTimeAndStandsStillWhilePaused) {
    LevelFrame frame;
    frame.Seconds(9.5);
    // 570 frames plus the one run by the constructor: 65 - 9.5 - 1/60 is about 55.48 s.
    EXPECT_NEAR(Timer(frame).timeToCompleteLevel, 55.5 - leveltest::kFrame, 1e-3);
    EXPECT_EQ(Shown(frame), "00:55");

    frame.process().time().SetTimeScale(0);
    frame.Frames(1);  // the frame that began before the pause shows its own start
    const float frozen = Timer(frame).timeToCompleteLevel;
    const std::string shown = Shown(frame);
    frame.Seconds(30);
    EXPECT_EQ(Timer(frame).timeToCompleteLevel, frozen);
    EXPECT_EQ(Shown(frame), shown);

    frame.process().time().SetTimeScale(1);
    // The time scale is back at 1, so from here only the flag can be holding the count. Either of
    // the two is enough to stop it.
    TimeController::Statics(frame.process()).isGamePaused = true;
    frame.Seconds(30);
    EXPECT_EQ(Timer(frame).timeToCompleteLevel, frozen) << "the timer's own pause flag";
    TimeController::Statics(frame.process()).isGamePaused = false;
    frame.process().time().SetTimeScale(2);
    frame.Seconds(1);
    // The count follows game time: one second of frames at scale 2 takes 2 s off.
    EXPECT_NEAR(Timer(frame).timeToCompleteLevel, frozen - 2, 1e-3);
}

// When the time runs out, the fail panel and the overlay appear and isTimeOver is set, which keeps
// later frames from firing it again. Unlike Level_Manager's Fail, the time-out leaves the time
// scale at 1, so its video request goes out about 2 s later without help.
TEST(TimeController, TheTimeOutFiresOnceUntilMoreTimeIsGranted) {
    LevelFrame frame;
    frame.Seconds(1);  // the video network is ready
    const int videoShows = frame.CountAds("video show");
    // 0.05 s are three frames at 1/60 s, so the time is used up within the frames run next.
    Timer(frame).timeToCompleteLevel = 0.05f;
    frame.Frames(3);
    EXPECT_TRUE(frame.Active("fail"));
    EXPECT_TRUE(frame.Active("adsLoading"));
    EXPECT_TRUE(TimeController::Statics(frame.process()).isTimeOver);
    EXPECT_LT(Timer(frame).timeToCompleteLevel, 0);
    EXPECT_EQ(frame.TimeScale(), 1) << "the time-out does not pause";
    frame.Seconds(2.1);
    EXPECT_EQ(frame.CountAds("video show"), videoShows + 1) << frame.AdsText();

    // Hidden by hand, so that a second firing during the next 10 s would be noticed by the panel
    // coming back.
    frame.Object("fail").SetActive(false);
    const float after = Timer(frame).timeToCompleteLevel;
    frame.Seconds(10);
    EXPECT_FALSE(frame.Active("fail")) << "fired once";
    EXPECT_FALSE(frame.Active("adsLoading"));
    EXPECT_EQ(frame.CountAds("video show"), videoShows + 1);
    EXPECT_EQ(Timer(frame).timeToCompleteLevel, after) << "stays just below 0";
    EXPECT_EQ(Shown(frame), "00:00");

    // Grants 10 s and clears isTimeOver, which arms the time-out again. Setting the remaining time
    // alone would leave the flag up.
    Timer(frame).starton_failtime();
    EXPECT_FLOAT_EQ(Timer(frame).timeToCompleteLevel, 10);
    EXPECT_FALSE(TimeController::Statics(frame.process()).isTimeOver);
    frame.Frames(1);
    EXPECT_EQ(Shown(frame), "00:10");
    // With the frame before it this makes 595 of the 600 frames that 10 s last. The 12 frames
    // after the check carry it past the end.
    frame.Seconds(9.9);
    EXPECT_FALSE(frame.Active("fail"));
    frame.Seconds(0.2);
    EXPECT_TRUE(frame.Active("fail")) << "a second time-out is handled again";
    EXPECT_TRUE(TimeController::Statics(frame.process()).isTimeOver);
}

// Only the timer's own state is restored. The fail panel stays up and the time scale keeps its
// value, so whoever grants the extra time has to deal with both.
TEST(TimeController, StartonFailtimeClearsThePauseFlagAndLeavesPanelAndTimeScale) {
    LevelFrame frame;
    // Less than one frame's 0.0167 s, so a single step takes the timer below 0.
    Timer(frame).timeToCompleteLevel = 0.01f;
    frame.Frames(2);
    ASSERT_TRUE(frame.Active("fail"));
    TimeController::Statics(frame.process()).isGamePaused = true;
    frame.process().time().SetTimeScale(0.5f);
    Timer(frame).starton_failtime();
    EXPECT_FALSE(TimeController::Statics(frame.process()).isGamePaused);
    EXPECT_TRUE(frame.Active("fail"));
    EXPECT_EQ(frame.TimeScale(), 0.5f);
}

// The table is indexed by the level, 0 to 9, so its length is checked while the scene loads
// instead of when a level first needs the missing entry. The error names the scene and gives both
// the needed and the found count.
TEST(TimeController, ATableWithoutTenLimitsIsRejectedWhenTheSceneLoads) {
    LevelFrame frame;
    try {
        frame.process().scenes().LoadNow("BadTimer");
        ADD_FAILURE() << "expected a scene data error";
    } catch (const SceneDataError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("BadTimer"), std::string::npos) << message;
        EXPECT_NE(
            message.find("timeToCompleteLevels needs 10 entries (one per level index), has 9"),
            std::string::npos)
            << message;
    }
    // The rejected load must leave the scene that was running in place.
    EXPECT_EQ(frame.SceneName(), "Gameplay");
}

}  // namespace
}  // namespace fd::game
