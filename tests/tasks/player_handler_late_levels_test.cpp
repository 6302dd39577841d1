// The evening, night, hospital and last levels and the pet shop story, whole, through the
// fixture: the player walks into each task trigger as it is armed and presses the action
// button, the cars reach their stops, the talk buttons are pressed through the conversations,
// and the level ends with the level manager's completion after the delay of its last step. Only
// the first trigger is shown at the start, so every later one is reached only once the chain
// has armed it.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/transform.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_camera.h"
#include "tasks/player_handler_test_game.h"

namespace fd::tasktest {
namespace {

class Story {
public:
    Story(int levels, const std::string& first) : game_(levels) {
        Transform& triggers = game_.Object("triggers").transform();
        for (int i = 0; i < triggers.childCount(); ++i) {
            SceneObject& t = triggers.GetChild(i).gameObject();
            t.SetActive(t.name() == first);
        }
        game_.Object("Mother").transform().SetPosition({0, 0, -20});
        game_.Frames(1);
    }
    TaskGame& game() { return game_; }

    /// The character walks into trigger `id` (the report goes through the physics), then
    /// steps back out of it.
    void Walk(const std::string& id) {
        ASSERT_TRUE(game_.Active(id)) << id << " is not armed";
        ASSERT_TRUE(game_.Active("Mother")) << "walking into " << id;
        Transform& mother = game_.Object("Mother").transform();
        const Vec3 back = mother.position();
        mother.SetPosition(game_.Object(id).transform().position());
        game_.Frames(2);
        ASSERT_TRUE(game_.Active("action")) << "walking into " << id;
        mother.SetPosition(back);
    }
    /// A car reaches trigger `id`.
    void Drive(const std::string& id) {
        ASSERT_TRUE(game_.Active(id)) << id << " is not armed";
        ASSERT_TRUE(game_.Active("DrivoCanvas")) << "driving to " << id;
        game_.Enter(id);
    }
    /// `presses` presses of the talk button `id`, as the player makes them; the last one ends
    /// the conversation and the button is gone.
    void Talk(const std::string& id, int presses) {
        for (int i = 0; i < presses; ++i) {
            ASSERT_TRUE(game_.Click(id)) << "press " << i + 1 << " of " << id;
            game_.Frames(1);
        }
        EXPECT_FALSE(game_.Click(id)) << id << " stays after the conversation";
    }
    /// The one body shown.
    std::string Body() {
        std::string shown;
        for (const char* id : {"MotherBodyTransform", "BoyBodyTransform", "GirlBodyTransform"}) {
            if (game_.Active(id)) {
                shown += id;
            }
        }
        return shown;
    }
    std::string Avatar() { return game_.Object("Mother").GetComponent<Animator>()->avatar(); }
    /// Task lines ticked, as "0", "01", ...
    std::string Ticks() {
        std::string out;
        for (int i = 0; i < 3; ++i) {
            if (game_.Active("tick" + std::to_string(i))) {
                out += std::to_string(i);
            }
        }
        return out;
    }
    void ExpectMotherAt(Vec3 at, float yaw) {
        const Transform& mother = game_.Object("Mother").transform();
        EXPECT_NEAR(mother.position().x, at.x, 1e-3);
        EXPECT_NEAR(mother.position().y, at.y, 1e-3);
        EXPECT_NEAR(mother.position().z, at.z, 1e-3);
        EXPECT_NEAR(std::remainder(mother.eulerAngles().y - yaw, 360.0), 0, 1e-2);
    }
    bool CarEnabled() { return game_.Object("PlayerCar").GetComponent<CarController>()->enabled(); }
    /// The level is not complete yet, then is `seconds` later (within a few frames).
    void ExpectCompleteAfter(double seconds, int unlock) {
        game_.Seconds(seconds - 0.1);
        EXPECT_FALSE(game_.Active("complete"));
        game_.Seconds(0.2);
        EXPECT_TRUE(game_.Active("complete"));
        EXPECT_EQ(game_.saves().Unlock(), unlock);
        EXPECT_EQ(game_.saves().Coins(), 450);
    }

private:
    TaskGame game_;
};

constexpr Vec3 kChildRoom{-7.658f, 4.3f, -5.991f};

TEST(LateLevels, EveningDrivesHomeDoesTheHomeworkAndWatchesTelevision) {
    Story level(6, "Level7TriggerPoint1");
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
    level.ExpectMotherAt({6.42f, 0, 8.66f}, 0);
    EXPECT_EQ(level.Ticks(), "0");
    EXPECT_TRUE(g.Active("DummyKidsHomeWork"));

    // The homework cut scene runs 8 s; the fade covers its end for 2 s.
    level.Walk("Level7TriggerPoint3");
    g.Press();
    g.Seconds(2.05);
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
    level.Walk("Level7TriggerPoint4");
    g.Press();
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("CutSceneWatchTv"));
    EXPECT_EQ(g.NoteText(), "WellDone");
    level.ExpectCompleteAfter(13, 7);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

TEST(LateLevels, NightPutsTheParentTheGirlAndTheBoyToBed) {
    Story level(7, "Level8TriggerPoint1");
    TaskGame& g = level.game();
    ASSERT_EQ(level.Body(), "MotherBodyTransform");
    EXPECT_TRUE(g.Active("outfit0"));
    EXPECT_FALSE(g.Active("outfit9"));

    level.Walk("Level8TriggerPoint1");
    g.Press();
    g.Seconds(2.05);
    EXPECT_FALSE(g.Active("outfit0"));
    EXPECT_TRUE(g.Active("outfit9"));
    EXPECT_EQ(g.NoteText(), "Now Go to the Bed and Sleeping with Good Dreams");

    // The parent lies down; 8 s later the player is the girl.
    level.Walk("Level8TriggerPoint2");
    g.Press();
    g.Seconds(2.05);
    EXPECT_EQ(level.Body(), "");
    EXPECT_TRUE(g.Active("MomCutSceneSleeping"));
    g.Seconds(7.9);
    EXPECT_EQ(level.Body(), "");
    EXPECT_EQ(level.Avatar(), "MotherAvatar");
    g.Seconds(0.2);
    EXPECT_EQ(level.Body(), "GirlBodyTransform");
    EXPECT_EQ(level.Avatar(), "GirlAvatar");
    level.ExpectMotherAt(kChildRoom, -90);
    EXPECT_FALSE(g.Active("DummyGirl"));
    EXPECT_EQ(level.Ticks(), "0");
    EXPECT_EQ(g.NoteText(), "Go to the WashRoom Change Your Sleeping Dress");

    level.Walk("Level8TriggerPoint3");
    g.Press();
    g.Seconds(3.05);
    EXPECT_TRUE(g.Active("girl1"));
    EXPECT_FALSE(g.Active("girl0"));

    // The girl lies down; 8 s later the player is the boy, at the same place.
    level.Walk("Level8TriggerPoint4");
    g.Press();
    g.Seconds(2.05);
    EXPECT_EQ(level.Body(), "");
    EXPECT_TRUE(g.Active("SleepKidsGirl"));
    g.Seconds(7.9);
    EXPECT_EQ(level.Avatar(), "GirlAvatar");
    g.Object("Mother").transform().SetPosition({0, 0, -20});
    g.Seconds(0.2);
    EXPECT_EQ(level.Body(), "BoyBodyTransform");
    EXPECT_EQ(level.Avatar(), "BoyAvatar");
    level.ExpectMotherAt(kChildRoom, -90);
    EXPECT_FALSE(g.Active("DummyBoy"));
    EXPECT_EQ(level.Ticks(), "01");
    EXPECT_TRUE(g.Active("noteParent"));

    level.Walk("Level8TriggerPoint5");
    g.Press();
    g.Seconds(3.05);
    EXPECT_TRUE(g.Active("boy1"));
    EXPECT_FALSE(g.Active("boy0"));

    level.Walk("Level8TriggerPoint6");
    g.Press();
    g.Seconds(2.05);
    EXPECT_EQ(level.Body(), "");
    EXPECT_TRUE(g.Active("SleepKidsBoy"));
    level.ExpectCompleteAfter(8, 8);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

TEST(LateLevels, HospitalCarriesTheChildToTheDoctorAndDrivesHome) {
    Story level(8, "Level9TriggerPoint1");
    TaskGame& g = level.game();

    level.Walk("Level9TriggerPoint1");
    g.Press();
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("ChildPlayerHand"));
    EXPECT_FALSE(g.Active("ChildPickBad"));
    EXPECT_TRUE(g.MotherBool("PickDish"));
    EXPECT_EQ(g.NoteText(), "Hurry,Up Go to the Hospital");
    g.Seconds(6);
    EXPECT_TRUE(g.Active("noteParent")) << "no delayed call hides this note";

    // To the hospital.
    level.Walk("Level9TriggerPoint2");
    g.Press();
    g.Seconds(3.05);
    EXPECT_FALSE(g.Active("Mother"));
    level.Drive("Level9TriggerPoint3");
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("Mother"));
    EXPECT_TRUE(g.Kinematic("PlayerCar"));
    EXPECT_TRUE(level.CarEnabled());
    EXPECT_EQ(level.Ticks(), "0");

    // The doctor: the character held, the body hidden, the conversation camera on.
    level.Walk("Level9TriggerPoint4");
    g.Press();
    g.Seconds(2.05);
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
    level.Walk("Level9TriggerPoint5");
    g.Press();
    g.Seconds(2.05);
    EXPECT_FALSE(g.Active("Mother"));
    EXPECT_FALSE(g.Kinematic("PlayerCar"));
    EXPECT_EQ(g.NoteText(), "Hurry Up Dad Back To Home");
    level.Drive("Level9TriggerPoint6");
    level.ExpectCompleteAfter(5, 9);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

TEST(LateLevels, HomeFromHospitalLaysTheChildInBed) {
    Story level(9, "Level10TriggerPoint1");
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
    Story level(6, "Level6TriggerPoint3");
    TaskGame& g = level.game();
    // The bought car is already the chase camera's and the player's, as the story expects.
    g.Object("DrivoCamera").GetComponent<VehicleCamera>()->SetTarget(g.handler().PlayerNewCar);

    level.Walk("Level6TriggerPoint3");
    g.Press();
    g.Seconds(2.05);
    level.ExpectMotherAt({-241.77f, 0, 120.02f}, -90);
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
    level.Drive("Level6TriggerPoint5");
    g.Press();
    EXPECT_TRUE(g.Kinematic("PlayerNewCar"));
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("Mother"));
    EXPECT_FALSE(g.Active("DrivoCanvas"));
    level.ExpectMotherAt({66.55f, 0, 161.6851f}, 180);
    EXPECT_TRUE(g.MotherBool("PickDish"));
    EXPECT_TRUE(g.Active("PetDogPlayerHand"));

    level.Walk("Level6TriggerPoint6");
    g.Press();
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("CutSceneDogPlaying"));
    EXPECT_FALSE(g.Active("PetDogPlayerHand"));
    level.ExpectMotherAt({55.64f, 0, 124.33f}, -180);
    EXPECT_EQ(g.NoteText(), "WellDone");
    level.ExpectCompleteAfter(15, 7);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

// Pausing stops the cut scene's clock: the hand-over waits for the game, not the wall.
TEST(LateLevels, PausingHoldsTheNightHandOver) {
    Story level(7, "Level8TriggerPoint2");
    TaskGame& g = level.game();
    level.Walk("Level8TriggerPoint2");
    g.Press();
    g.Seconds(2.05);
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
    Story level(6, "Level7TriggerPoint4");
    TaskGame& g = level.game();
    level.Walk("Level7TriggerPoint4");
    g.Press();
    g.Seconds(5);
    g.Load();
    g.Seconds(10);
    EXPECT_FALSE(g.Active("complete"));
    EXPECT_EQ(g.saves().Unlock(), 0);
}

}  // namespace
}  // namespace fd::tasktest
