// The level manager: set-up of the stored level, the mission text, completion, failure and
// the cut scenes' off switch, over the level frame fixture.

#include <gtest/gtest.h>

#include <string>

#include "level/cut_scene.h"
#include "level/game_play.h"
#include "level/level_frame.h"
#include "level/level_manager.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

namespace fd::game {
namespace {

using leveltest::LevelFrame;

// Fetches the published manager on each call, because a scene load replaces it. It is dereferenced
// unchecked, so the scene's start must have run.
Level_Manager& Manager(LevelFrame& frame) {
    return *Level_Manager::instance(frame.process());
}

// LevelFrame's default of -1 stores no index at all, and the missing value is read as 0. Only the
// first cut scene and level may be on.
TEST(LevelManager, WithNoStoredIndexTheFirstLevelIsSetUp) {
    LevelFrame frame;
    EXPECT_EQ(Manager(frame).a, 0);
    EXPECT_TRUE(frame.Active("cut0"));
    EXPECT_TRUE(frame.Active("level0"));
    EXPECT_TRUE(frame.Active("mother"));
    EXPECT_EQ(frame.Object("mother").transform().position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(frame.CountLog("a =0"), 1) << frame.LogText();
    for (int i = 1; i < 10; ++i) {
        EXPECT_FALSE(frame.Active("cut" + std::to_string(i))) << i;
        EXPECT_FALSE(frame.Active("level" + std::to_string(i))) << i;
    }
    EXPECT_EQ(frame.saves().Levels(), 0) << "set-up reads the index and writes nothing";
}

// Set-up turns on exactly one cut scene and one level root, those of the index, and moves the body
// to the marker with the same number.
TEST(LevelManager, EachIndexShowsItsOwnCutSceneAndLevelAndPlacesTheBodyAtItsMarker) {
    for (int index : {3, 4, 9}) {
        SCOPED_TRACE(index);
        LevelFrame frame(index);
        const std::string n = std::to_string(index);
        EXPECT_EQ(Manager(frame).a, index);
        EXPECT_EQ(frame.CountLog("a =" + n), 1);
        for (int i = 0; i < 10; ++i) {
            const std::string k = std::to_string(i);
            EXPECT_EQ(frame.Active("cut" + k), i == index) << i;
            EXPECT_EQ(frame.Active("level" + k), i == index) << i;
        }
        const Transform& body = frame.Object("mother").transform();
        const Transform& marker = frame.Object("start" + n).transform();
        // The position is compared exactly, the angles within 0.001 degrees. Of the rotation, only
        // the turn about y has to follow the marker; the tilt about x is expected to be 0.
        EXPECT_EQ(body.position(), marker.position());
        const Vec3 euler = body.eulerAngles();
        EXPECT_NEAR(euler.y, marker.eulerAngles().y, 1e-3);
        EXPECT_NEAR(euler.x, 0, 1e-3);
    }
}

// 10 is what "Next" stores after the last level: the last level plays again, and its
// completion leaves the stored index as it is.
TEST(LevelManager, IndexTenPlaysTheLastLevelAndLeavesTheIndexAsItIs) {
    LevelFrame frame(10);
    EXPECT_EQ(Manager(frame).a, 9);
    EXPECT_TRUE(frame.Active("cut9"));
    EXPECT_TRUE(frame.Active("level9"));
    EXPECT_EQ(frame.CountLog("has no entry for level index"), 0);
    // Starts from a value that differs from the expected 10, so the check shows that Complete
    // wrote it: the level played is 9, and 9 + 1 is stored.
    frame.saves().SetUnlock(7);
    Manager(frame).Complete();
    EXPECT_EQ(frame.saves().Unlock(), 10);
    EXPECT_EQ(frame.saves().Coins(), 450);
    // Read straight from the preferences, to see the raw number: playing level 9 must not write 9
    // back over the stored 10.
    EXPECT_EQ(frame.process().prefs().GetInt("Levels"), 10);
    EXPECT_TRUE(frame.Active("complete"));
}

// The texts are compared to the letter, spelling included, and the lookup needs no running game.
// An index outside 0 to 9 gives a null pointer, which a caller has to check for before using the
// text.
TEST(LevelManager, MissionTextsByIndex) {
    const char* expected[] = {
        "Good Morning Wake Up Go to The Wash Room and Make Breakfast for her Child",
        "In This Mission Change The Cloth and Drop Your Child For School",
        "Welcome Back to home Now this Time You Clean the House and Drop Trash Out of the House",
        "In this Mission hurry up ready for office and perform office Work",
        "Go to the school where Your Child is waiting!Pick up the Child From School",
        "Today You want to take fitness excercise reach the Gym",
        "Today is Fun days Father take the Child in Joyland and buy some cloths",
        "Dad,Over mid night,Hurry Up Change Your Cloth and take Rest",
        "Good Morning,jocab feel bad Pain in Stomach Father take to the son from Hospital",
        "Now First Backing The Lunch and Pick up the Child From School",
    };
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(Level_Manager::MissionText(i), nullptr) << i;
        EXPECT_STREQ(Level_Manager::MissionText(i), expected[i]) << i;
    }
    EXPECT_EQ(Level_Manager::MissionText(-1), nullptr);
    EXPECT_EQ(Level_Manager::MissionText(10), nullptr);
}

TEST(LevelManager, InstructionOkTypesTheLevelsMissionIntoTheDialogueBar) {
    LevelFrame frame(5);
    CutScene::CutSceneActive(frame.process()) = true;  // as the cut scene's hand-over leaves it
    Manager(frame).InstructionOk();
    // The mission is typed out over time and not set at once, so the full sentence can only be
    // compared after a wait.
    frame.Seconds(3);
    EXPECT_EQ(frame.Object("dlgText").GetComponent<Text>()->text(),
              "Today You want to take fitness excercise reach the Gym");
}

// "Unlock" is set to the index plus one whatever it held, so finishing level 0 with 5 stored
// brings it down to 1. Coins grow by 450, here from 100 to 550. The panel and overlay appear at
// once, while the video request waits 2 s.
TEST(LevelManager, CompleteUnlocksTheNextLevelCreditsCoinsAndShowsTheVideoAdTwoSecondsLater) {
    struct Case {
        int index;
        int unlockBefore;
        int unlockAfter;
    };
    const Case cases[] = {
        {0, 0, 1},  // first completion
        {4, 4, 5},
        {9, 9, 10},  // the last level
        {0, 5, 1},   // a replay lowers "Unlock"; "UnlockStatus" keeps what was playable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        LevelFrame frame(c.index);
        frame.saves().SetUnlock(c.unlockBefore);
        frame.saves().SetUnlockStatus(5);
        frame.saves().SetCoins(100);
        frame.Seconds(1);  // the video network is ready
        const int videoShows = frame.CountAds("video show");
        Manager(frame).Complete();
        EXPECT_EQ(frame.saves().Unlock(), c.unlockAfter);
        EXPECT_EQ(frame.saves().UnlockStatus(), 5);
        EXPECT_EQ(frame.saves().Coins(), 550);
        EXPECT_TRUE(frame.Active("complete"));
        EXPECT_TRUE(frame.Active("adsLoading"));
        // 1.95 s are 117 frames, and the 4 after them reach 121, just past the 120 at which the
        // request is due. Another 9 frames bring it to about 2.17 s, when the overlay has gone.
        frame.Seconds(1.95);
        EXPECT_EQ(frame.CountAds("video show"), videoShows) << "not before 2 s";
        frame.Frames(4);
        EXPECT_EQ(frame.CountAds("video show"), videoShows + 1) << frame.AdsText();
        frame.Seconds(0.15);
        EXPECT_FALSE(frame.Active("adsLoading"));
        EXPECT_EQ(frame.TimeScale(), 1) << "the level keeps running under the panel";
        EXPECT_EQ(frame.SceneName(), "Gameplay");
    }
}

// Complete has no guard against repeated calls: three of them credit 3 x 450 = 1350. "Unlock" does
// not climb with them, since it is derived from the level played (2 + 1) and not from its earlier
// value.
TEST(LevelManager, EveryCompleteCallCreditsTheCoinsAgain) {
    LevelFrame frame(2);
    Manager(frame).Complete();
    Manager(frame).Complete();
    Manager(frame).Complete();
    EXPECT_EQ(frame.saves().Coins(), 1350);
    EXPECT_EQ(frame.saves().Unlock(), 3);
}

// Fail sets the time scale to 0, and its own delayed ad call counts game time. The overlay
// therefore stays up with no request for as long as time is frozen, here 10 s of frames, until
// something raises the scale.
TEST(LevelManager, FailFreezesTimeWithTheOverlayUpAndTheInterstitialWaiting) {
    LevelFrame frame(1);
    frame.Seconds(1);
    const int interstitials = frame.CountAds("interstitial");
    Manager(frame).Fail();
    EXPECT_TRUE(frame.Active("fail"));
    EXPECT_TRUE(frame.Active("adsLoading"));
    EXPECT_EQ(frame.TimeScale(), 0);
    frame.Seconds(10);
    EXPECT_TRUE(frame.Active("adsLoading"));
    EXPECT_EQ(frame.CountAds("interstitial"), interstitials) << frame.AdsText();
    // Raising the time scale lets the wait run out.
    frame.process().time().SetTimeScale(1);
    // Once time runs, the request is due after 2 s and the overlay is hidden shortly after, so 2.2
    // s cover both.
    frame.Seconds(2.2);
    EXPECT_GT(frame.CountAds("interstitial"), interstitials) << frame.AdsText();
    EXPECT_FALSE(frame.Active("adsLoading"));
}

TEST(LevelManager, CutSceneOffHidesEveryOpeningCutScene) {
    LevelFrame frame(6);
    ASSERT_TRUE(frame.Active("cut6"));
    // Set-up had shown only cut6. Turning on a second one proves that CutSceneOff goes through the
    // whole list and not just the running level's entry.
    frame.Object("cut2").SetActive(true);
    Manager(frame).CutSceneOff();
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(frame.Active("cut" + std::to_string(i))) << i;
    }
}

TEST(LevelManager, IsPublishedOnStartAndReplacedWithTheScene) {
    LevelFrame frame(0);
    Ref<Level_Manager> first = Level_Manager::instance(frame.process());
    ASSERT_TRUE(first.IsValid());
    frame.process().scenes().LoadNow("Gameplay");
    // The old manager is gone as soon as LoadNow returns, but the new one is published by its
    // start, which needs a frame. Code that runs between the two must not count on an instance.
    EXPECT_FALSE(first.IsValid());
    frame.Frames(1);
    EXPECT_TRUE(Level_Manager::instance(frame.process()).IsValid());
}

}  // namespace
}  // namespace fd::game
