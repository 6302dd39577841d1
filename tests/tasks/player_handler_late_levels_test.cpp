// The evening, night, hospital and last levels and the pet shop story, whole, through the
// fixture: the player walks into each task trigger as it is armed and presses the action
// button, the cars reach their stops, the talk buttons are pressed through the conversations,
// and the level ends with the level manager's completion after the delay of its last step. Only
// the first trigger is shown at the start, so every later one is reached only once the chain
// has armed it.
#include <gtest/gtest.h>

#include "platform/vehicle/vehicle_camera.h"
#include "tasks/level_chain.h"

namespace fd::tasktest {
namespace {

constexpr Vec3 kChildRoom{-7.658f, 4.3f, -5.991f};

TEST(LateLevels, EveningDrivesHomeDoesTheHomeworkAndWatchesTelevision) {
    LevelChain level(6, "Level7TriggerPoint1");
    TaskGame& g = level.game();
    const Vec3 parked = g.Object("PlayerCar").transform().position();
    EXPECT_NEAR(parked.x, 62.89934, 1e-3);
    EXPECT_NEAR(parked.z, 159.3935, 1e-3);
    EXPECT_TRUE(g.Active("outfit0"));

    // Into the car by the park.
    level.Walk("Level7TriggerPoint1");
    g.Press();
    EXPECT_TRUE(g.Kinematic("Mother"));
    g.Seconds(1.9);
    EXPECT_TRUE(g.Active("Mother"));
    EXPECT_TRUE(g.Active("FadeImage"));
    g.Seconds(0.2);
    EXPECT_FALSE(g.Active("Mother"));
    EXPECT_FALSE(g.Active("FadeImage"));
    EXPECT_TRUE(g.Active("DrivoCanvas"));
    EXPECT_TRUE(level.CarEnabled());
    EXPECT_EQ(g.Object("DrivoCamera").GetComponent<VehicleCamera>()->target().Get(),
              &g.Object("PlayerCar"));
    EXPECT_EQ(g.NoteText(), "Hurry Up Dad Back To Home");
    g.Seconds(3.8);
    EXPECT_TRUE(g.Active("noteParent"));
    g.Seconds(0.2);
    EXPECT_FALSE(g.Active("noteParent"));

    // Home: on foot, the car left enabled without its controls.
    level.Drive("Level7TriggerPoint2");
    ASSERT_TRUE(g.Active("action"));
    g.Press();
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("Mother"));
    EXPECT_FALSE(g.Kinematic("Mother"));
    EXPECT_FALSE(g.Active("DrivoCanvas"));
    EXPECT_TRUE(level.CarEnabled());
    g.ExpectMotherAt({6.42f, 0, 8.66f}, 0);
    EXPECT_EQ(level.Ticks(), "0");
    EXPECT_TRUE(g.Active("DummyKidsHomeWork"));

    // The homework cut scene runs 8 s; the fade covers its end for 2 s.
    level.Step("Level7TriggerPoint3");
    EXPECT_TRUE(g.Active("CutSceneHomeWork"));
    EXPECT_FALSE(g.Active("Mother"));
    g.Seconds(7.9);
    EXPECT_TRUE(g.Active("CutSceneHomeWork"));
    EXPECT_FALSE(g.Active("Level7TriggerPoint4"));
    g.Seconds(0.2);
    EXPECT_FALSE(g.Active("CutSceneHomeWork"));
    EXPECT_TRUE(g.Active("Mother"));
    EXPECT_TRUE(g.Active("FadeImage"));
    EXPECT_EQ(level.Ticks(), "01");
    EXPECT_EQ(g.NoteText(), "Go to the playWatch Area");
    g.Seconds(1.8);
    EXPECT_TRUE(g.Active("FadeImage"));
    g.Seconds(0.2);
    EXPECT_FALSE(g.Active("FadeImage"));

    // Television, then the end 13 s later.
    level.Step("Level7TriggerPoint4");
    EXPECT_TRUE(g.Active("CutSceneWatchTv"));
    EXPECT_EQ(g.NoteText(), "WellDone");
    level.ExpectCompleteAfter(13, 7);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

TEST(LateLevels, NightPutsTheParentTheGirlAndTheBoyToBed) {
    LevelChain level(7, "Level8TriggerPoint1");
    TaskGame& g = level.game();
    ASSERT_EQ(level.Body(), "MotherBodyTransform");
    EXPECT_TRUE(g.Active("outfit0"));
    EXPECT_FALSE(g.Active("outfit9"));

    level.Step("Level8TriggerPoint1");
    EXPECT_FALSE(g.Active("outfit0"));
    EXPECT_TRUE(g.Active("outfit9"));
    EXPECT_EQ(g.NoteText(), "Now Go to the Bed and Sleeping with Good Dreams");

    // The parent lies down; 8 s later the player is the girl.
    level.Step("Level8TriggerPoint2");
    EXPECT_EQ(level.Body(), "");
    EXPECT_TRUE(g.Active("MomCutSceneSleeping"));
    g.Seconds(7.9);
    EXPECT_EQ(level.Body(), "");
    EXPECT_EQ(level.Avatar(), "MotherAvatar");
    g.Seconds(0.2);
    EXPECT_EQ(level.Body(), "GirlBodyTransform");
    EXPECT_EQ(level.Avatar(), "GirlAvatar");
    g.ExpectMotherAt(kChildRoom, -90);
    EXPECT_FALSE(g.Active("DummyGirl"));
    EXPECT_EQ(level.Ticks(), "0");
    EXPECT_EQ(g.NoteText(), "Go to the WashRoom Change Your Sleeping Dress");

    level.Step("Level8TriggerPoint3", 3.05);
    EXPECT_TRUE(g.Active("girl1"));
    EXPECT_FALSE(g.Active("girl0"));

    // The girl lies down; 8 s later the player is the boy, at the same place.
    level.Step("Level8TriggerPoint4");
    EXPECT_EQ(level.Body(), "");
    EXPECT_TRUE(g.Active("SleepKidsGirl"));
    g.Seconds(7.9);
    EXPECT_EQ(level.Avatar(), "GirlAvatar");
    g.Object("Mother").transform().SetPosition({0, 0, -20});
    g.Seconds(0.2);
    EXPECT_EQ(level.Body(), "BoyBodyTransform");
    EXPECT_EQ(level.Avatar(), "BoyAvatar");
    g.ExpectMotherAt(kChildRoom, -90);
    EXPECT_FALSE(g.Active("DummyBoy"));
    EXPECT_EQ(level.Ticks(), "01");
    EXPECT_TRUE(g.Active("noteParent"));

    level.Step("Level8TriggerPoint5", 3.05);
    EXPECT_TRUE(g.Active("boy1"));
    EXPECT_FALSE(g.Active("boy0"));

    level.Step("Level8TriggerPoint6");
    EXPECT_EQ(level.Body(), "");
    EXPECT_TRUE(g.Active("SleepKidsBoy"));
    level.ExpectCompleteAfter(8, 8);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

TEST(LateLevels, HospitalCarriesTheChildToTheDoctorAndDrivesHome) {
    LevelChain level(8, "Level9TriggerPoint1");
    TaskGame& g = level.game();

    level.Step("Level9TriggerPoint1");
    EXPECT_TRUE(g.Active("ChildPlayerHand"));
    EXPECT_FALSE(g.Active("ChildPickBad"));
    EXPECT_TRUE(g.MotherBool("PickDish"));
    EXPECT_EQ(g.NoteText(), "Hurry,Up Go to the Hospital");
    g.Seconds(6);
    EXPECT_TRUE(g.Active("noteParent")) << "no delayed call hides this note";

    // To the hospital.
    level.Step("Level9TriggerPoint2", 3.05);
    EXPECT_FALSE(g.Active("Mother"));
    level.Drive("Level9TriggerPoint3");
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("Mother"));
    EXPECT_TRUE(g.Kinematic("PlayerCar"));
    EXPECT_TRUE(level.CarEnabled());
    EXPECT_EQ(level.Ticks(), "0");

    // The doctor: the character held, the body hidden, the conversation camera on.
    level.Step("Level9TriggerPoint4");
    EXPECT_TRUE(g.Active("MotherCameraView"));
    EXPECT_TRUE(g.Active("TalkButtonDoctor"));
    EXPECT_TRUE(g.Active("HospitalDummyChild"));
    EXPECT_FALSE(g.Active("MotherBodyTransform"));
    EXPECT_FALSE(g.Active("PlayerCamera"));
    EXPECT_TRUE(g.Kinematic("Mother"));
    EXPECT_EQ(g.NoteText(), "Hello Doctor!");
    level.Talk("TalkButtonDoctor", 7);
    EXPECT_EQ(g.NoteText(), "Reach the Car and Back to home");
    EXPECT_FALSE(g.Kinematic("Mother"));
    EXPECT_FALSE(g.Active("TalkButtonDoctor"));
    EXPECT_EQ(level.Ticks(), "01");

    // Home: the car held since the hospital moves again; the home trigger ends the level.
    level.Step("Level9TriggerPoint5");
    EXPECT_FALSE(g.Active("Mother"));
    EXPECT_FALSE(g.Kinematic("PlayerCar"));
    EXPECT_EQ(g.NoteText(), "Hurry Up Dad Back To Home");
    level.Drive("Level9TriggerPoint6");
    level.ExpectCompleteAfter(5, 9);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

TEST(LateLevels, HomeFromHospitalLaysTheChildInBed) {
    LevelChain level(9, "Level10TriggerPoint1");
    TaskGame& g = level.game();
    EXPECT_TRUE(g.Active("ChildPlayerHand"));
    EXPECT_TRUE(g.MotherBool("PickDish"));

    level.Walk("Level10TriggerPoint1");
    g.Press();
    EXPECT_FALSE(g.Kinematic("Mother")) << "this step does not hold the character";
    g.Seconds(2.05);
    EXPECT_FALSE(g.Active("ChildPlayerHand"));
    EXPECT_TRUE(g.Active("DropChildBed"));
    EXPECT_FALSE(g.MotherBool("PickDish"));
    EXPECT_EQ(g.NoteText(), "WelDone Mom");
    EXPECT_FALSE(g.Kinematic("Mother"));
    level.ExpectCompleteAfter(4, 10);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

TEST(LateLevels, PetShopBuysTheDogDrivesToTheParkAndSurprisesTheChild) {
    LevelChain level(6, "Level6TriggerPoint3");
    TaskGame& g = level.game();
    // The bought car is already the chase camera's and the player's, as the story expects.
    g.Object("DrivoCamera").GetComponent<VehicleCamera>()->SetTarget(g.handler().PlayerNewCar);
    g.Object("PlayerNewCar").GetComponent<CarController>()->SetEnabled(true);

    level.Step("Level6TriggerPoint3");
    g.ExpectMotherAt({-241.77f, 0, 120.02f}, -90);
    EXPECT_FALSE(g.Active("PlayerControl"));
    EXPECT_TRUE(g.Active("MotherCameraView"));
    EXPECT_TRUE(g.Active("TalkPetShopButton"));
    EXPECT_EQ(g.NoteText(), "Mom: Hello! How Are You");
    level.Talk("TalkPetShopButton", 9);
    EXPECT_EQ(g.NoteText(), "Oh So nice Hurry Up,Reach the Car");
    EXPECT_TRUE(g.Active("PetDogPlayerHand"));
    EXPECT_TRUE(g.MotherBool("PickDish"));

    // Into the bought car.
    level.Walk("Level6TriggerPoint4");
    g.Press();
    EXPECT_TRUE(g.Kinematic("Mother"));
    g.Seconds(2.05);
    EXPECT_FALSE(g.Active("Mother"));
    EXPECT_FALSE(g.MotherBool("PickDish"));
    EXPECT_FALSE(g.Active("PetDogPlayerHand"));
    EXPECT_FALSE(g.Kinematic("PlayerNewCar"));
    EXPECT_EQ(g.NoteText(), "Go to the Park Location");

    // The park: the car halts at the press, the dog is carried again.
    level.Drive("Level6TriggerPoint5", "PlayerNewCar");
    g.Press();
    EXPECT_TRUE(g.Kinematic("PlayerNewCar"));
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("Mother"));
    EXPECT_FALSE(g.Active("DrivoCanvas"));
    g.ExpectMotherAt({66.55f, 0, 161.6851f}, 180);
    EXPECT_TRUE(g.MotherBool("PickDish"));
    EXPECT_TRUE(g.Active("PetDogPlayerHand"));

    level.Step("Level6TriggerPoint6");
    EXPECT_TRUE(g.Active("CutSceneDogPlaying"));
    EXPECT_FALSE(g.Active("PetDogPlayerHand"));
    g.ExpectMotherAt({55.64f, 0, 124.33f}, -180);
    EXPECT_EQ(g.NoteText(), "WellDone");
    level.ExpectCompleteAfter(15, 7);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

// Pausing stops the cut scene's clock: the hand-over waits for the game, not the wall.
TEST(LateLevels, PausingHoldsTheNightHandOver) {
    LevelChain level(7, "Level8TriggerPoint2");
    TaskGame& g = level.game();
    level.Step("Level8TriggerPoint2");
    g.process().time().SetTimeScale(0);
    g.Seconds(30);
    EXPECT_EQ(level.Body(), "");
    g.process().time().SetTimeScale(1);
    g.Seconds(7.9);
    EXPECT_EQ(level.Body(), "");
    g.Seconds(0.2);
    EXPECT_EQ(level.Body(), "GirlBodyTransform");
}

// A restart during the television cut scene drops its pending completion with the old scene.
TEST(LateLevels, ARestartDuringTheLastCutSceneDoesNotCompleteTheLevel) {
    LevelChain level(6, "Level7TriggerPoint4");
    TaskGame& g = level.game();
    level.Step("Level7TriggerPoint4", 5);
    g.Load();
    g.Seconds(10);
    EXPECT_FALSE(g.Active("complete"));
    EXPECT_EQ(g.saves().Unlock(), 0);
}

}  // namespace
}  // namespace fd::tasktest
