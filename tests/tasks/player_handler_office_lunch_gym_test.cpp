// The step routines of the office, lunch and gym levels and of the car purchase, one table:
// each routine runs from the state its starter leaves (the fade shown, the character held, on
// foot or in the car) and what it leaves behind is checked. Then the chains of levels 3, 4 (from
// the stove and from the car) and 5 to their end.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/transform.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_camera.h"
#include "tasks/level_chain.h"
#include "tasks/routine_case.h"

namespace fd::tasktest {
namespace {

using S = game::PlayerHandlerStatics;

// Rows follow the order of play, and neighbouring rows share objects: LunchWait must turn FirePot
// and KitchenLunchCamera on and leave LunchBakingWait due, and the LunchBakingWait row must turn
// the same two objects off again. When one row changes, check the row of the routine that runs
// next. LunchBakingWait and ChildHomeDropWait name no flag, because no armed flag belongs to their
// start. OfficeSitWait lists Complete as not pending: the end of the cut scene finishes that
// level, whereas LunchServeWait queues Complete itself.
const RoutineCase kSteps[] = {
    // Office.
    {.name = "FatherOfficeClothWait",
     .routine = "FatherOfficeClothWait",
     .levels = 3,
     .flag = &S::FatherOfficeCloth,
     .newCarHeld = true,
     .camera = "PlayerCar",
     .on = {"outfit10", "Level41FootSetp2", "Level41TriggerPoint2"},
     .off = {"outfit0", "FadeImage"},
     .note = " Hurry up Now,Go to the Car and reach office",
     .pending = {"TextNoteOff"},
     .held = false,
     .tick = 0},
    {.name = "OfficeMarkAttendanceWait",
     .routine = "OfficeMarkAttendanceWait",
     .levels = 3,
     .flag = &S::OfficeMarkAttendance,
     .newCarHeld = true,
     .camera = "PlayerCar",
     .on = {"Level41TriggerPoint5", "Level41FootSetp4"},
     .off = {"FadeImage"},
     .note = "Go to the chair and perform daily activity",
     .notPending = {"TextNoteOff"},
     .held = false,
     .tick = 1},
    {.name = "OfficeSitWait",
     .routine = "OfficeSitWait",
     .levels = 3,
     .flag = &S::OfficeSit,
     .newCarHeld = true,
     .camera = "PlayerCar",
     .on = {"OfficeCutSceneAssest"},
     .off = {"FadeImage", "PlayerCamera", "PlayerControl", "outfits"},
     .keptOn = {"Mother", "body", "cartHands"},
     .notPending = {"Complete"},
     .held = false},
    // Lunch and the child.
    {.name = "LunchWait",
     .routine = "LunchWait",
     .levels = 4,
     .flag = &S::LunchBaking,
     .newCarHeld = true,
     .camera = "PlayerCar",
     .on = {"KitchenLunchCamera", "FirePot"},
     .off = {"FadeImage", "PlayerControl"},
     .keptOn = {"PlayerCamera"},
     .pending = {"LunchBakingWait"},
     .notPending = {"TextNoteOff"},
     .motherBools = {{"WashDish", true}},
     .held = false,
     .pose = Pose{{12.063f, 0.568f, -7.08f}, 90}},
    {.name = "LunchBakingWait",
     .routine = "LunchBakingWait",
     .levels = 4,
     .newCarHeld = true,
     .camera = "PlayerCar",
     .on = {"Level5FootSetp2", "Level5TriggerPoint2", "PlayerControl", "PlayerCamera"},
     .off = {"FirePot", "KitchenLunchCamera"},
     .keptOff = {"FadeImage"},
     .note = "WellDone Now Pick Up the Child He Is Waiting For You",
     .notPending = {"TextNoteOff"},
     .motherBools = {{"WashDish", false}}},
    {.name = "ChildPickWait",
     .routine = "ChildPickWait",
     .levels = 4,
     .flag = &S::ChildPick,
     .driving = true,
     .newCarHeld = true,
     .camera = "PlayerCar",
     .on = {"Level5TriggerPoint4"},
     .off = {"ChildDummyPick"},
     .keptOn = {"FadeImage", "DrivoCanvas", "DrivoCamera"},  // the stop lifts the fade later
     .keptOff = {"Mother", "PlayerControl", "PlayerCamera"},
     .notPending = {"TextNoteOff"},
     .tick = 0,
     .carKinematic = false},
    {.name = "ChildHomeDropWait",
     .routine = "ChildHomeDropWait",
     .levels = 4,
     .driving = true,
     .newCarHeld = true,
     .camera = "PlayerCar",
     .on = {"PlayerControl", "PlayerCamera", "Mother", "ChildDummyDrop", "Level5TriggerPoint5",
            "Level5FootSetp3"},
     .off = {"DrivoCanvas", "DrivoCamera"},
     .keptOn = {"FadeImage"},
     .note = "Go to the Kitchen Pick Up the Food",
     .pending = {"TextNoteOff"},
     .held = false,
     .pose = Pose{{-4.75f, 0, 8.41f}, 0}},
    {.name = "LunchPickWait",
     .routine = "LunchPickWait",
     .levels = 4,
     .flag = &S::LunchPick,
     .newCarHeld = true,
     .camera = "PlayerCar",
     .on = {"PlayerHandLunchTry", "Level5FootSetp4", "Level5TriggerPoint6", "ChildTableDummy"},
     .off = {"FadeImage", "ChildDummyDrop"},
     .note = "Serve the Food From her Child She Is Waiting on Dinning Table ",
     .pending = {"TextNoteOff"},
     .motherBools = {{"PickDish", true}},
     .held = false,
     .tick = 1},
    {.name = "LunchServeWait",
     .routine = "LunchServeWait",
     .levels = 4,
     .flag = &S::LunchServe,
     .newCarHeld = true,
     .camera = "PlayerCar",
     .on = {"DropLunchTeray"},
     .off = {"FadeImage", "PlayerHandLunchTry"},
     .note = "Child Take Lunch And prepare your Home Work",
     .pending = {"TextNoteOff", "Complete"},
     .motherBools = {{"PickDish", false}, {"PlaceFoodServe", true}},
     .held = false},
    // Gym.
    {.name = "ExcersicePointWait",
     .routine = "ExcersicePointWait",
     .levels = 5,
     .flag = &S::ExcersicePoint,
     .newCarHeld = true,
     .camera = "PlayerCar",
     .on = {"FatherExcersice", "ExcersiceButton"},
     .off = {"FadeImage", "outfits", "PlayerCamera", "PlayerControl"},
     .notPending = {"TextNoteOff", "Complete"}},
    // Car purchase.
    {.name = "ManagerTalkWait",
     .routine = "ManagerTalkWait",
     .levels = 5,
     .flag = &S::ManagerTalk,
     .newCarHeld = true,
     .camera = "PlayerCar",
     .on = {"MotherCameraView", "TalkButton"},
     .off = {"FadeImage", "PlayerControl"},
     .keptOn = {"PlayerCamera"},
     .keptOff = {"Level4TriggerPoint4"},
     .note = "Mom: Hello! Manager How Are You",
     .notPending = {"TextNoteOff"}},
    {.name = "AtmCashWait",
     .routine = "AtmCashWait",
     .levels = 5,
     .flag = &S::AtmCash,
     .newCarHeld = true,
     .camera = "PlayerCar",
     .on = {"Level4FootSetp4", "Level4TriggerPoint5", "CashHand"},
     .off = {"FadeImage"},
     .note = "Now,Go back to the Garage and Purchased fararri",
     .pending = {"TextNoteOff"},
     .held = false},
    {.name = "CarBuyWait",
     .routine = "CarBuyWait",
     .levels = 5,
     .flag = &S::CarBuy,
     .newCarHeld = true,
     .camera = "PlayerCar",
     .on = {"DrivoCanvas", "DrivoCamera", "PlayerNewCar", "Level4TriggerPoint6"},
     .off = {"FadeImage", "Mother", "PlayerCamera", "PlayerControl", "DummyOffCar", "CashHand"},
     .note = "Well Done Mom ,Back to the Home",
     .pending = {"TextNoteOff"},
     .newCarEnabled = true,
     .newCarKinematic = false,
     .cameraTarget = "PlayerNewCar"},
};

// The fixture is empty because it only binds the parameter type; no state passes from one row to
// the next through it.
class Step : public ::testing::TestWithParam<RoutineCase> {};

TEST_P(Step, LeavesItsStep) {
    // Preparation and checks sit in the shared helper, so a routine that fits the table needs a
    // row here and no test body of its own.
    RunRoutineCase(GetParam());
}

// The row's name becomes the last part of the test name, as in Table/Step.LeavesItsStep/LunchWait.
// GoogleTest accepts letters, digits and underscores there and needs each name to be unique within
// the table, so a routine listed twice needs two different names.
INSTANTIATE_TEST_SUITE_P(Table, Step, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// The table checks which objects CarBuyWait switches; this test covers what a row does not state,
// the pose of the bought car and the place of the chase camera. Both must be right in the very
// frame the routine runs, or the player would see the camera travel to the car.
TEST(CarBuyWait, PutsTheBoughtCarAtItsStartPoseAndTheCameraBehindItAtOnce) {
    TaskGame game(5);
    // The camera starts switched off, so the routine has to turn it on and place it within the
    // same frame.
    game.Object("DrivoCamera").SetActive(false);
    game.statics().CarBuy = true;
    game.handler().Invoke("CarBuyWait", 0);
    // A single frame is the point of the test: a camera that eased towards the car over several
    // frames would still be on its way here and fail the comparison below.
    game.Frames(1);
    const Transform& car = game.Object("PlayerNewCar").transform();
    const Transform& start = game.Object("NewCarStartPosition").transform();
    EXPECT_NEAR(car.position().x, 30, 1e-3);
    EXPECT_NEAR(car.position().y, 0.5, 1e-3);
    EXPECT_NEAR(car.position().z, -120, 1e-3);
    // Angles are compared modulo a full turn, since the same heading can be reported as 135 or
    // -225: the difference of -360 has remainder 0. A plain subtraction would fail on equal
    // headings.
    EXPECT_NEAR(std::remainder(car.eulerAngles().y - start.eulerAngles().y, 360.0), 0, 1e-2);
    // The heading is also checked against a fixed number, because the comparison with the marker
    // alone would still pass if car and marker were both turned the wrong way.
    EXPECT_NEAR(std::remainder(car.eulerAngles().y - 135, 360.0), 0, 1e-2);
    // The chase camera stands behind the new car in the frame the routine ran.
    auto* chase = game.Object("DrivoCamera").GetComponent<VehicleCamera>();
    const Vec3 camera = game.Object("DrivoCamera").transform().position();
    // The wanted place is read after the frame, when the car already stands at its new pose, so a
    // camera placed from the car's old pose does not match it.
    const Vec3 wanted = chase->WantedPosition();
    EXPECT_NEAR(camera.x, wanted.x, 1e-3);
    EXPECT_NEAR(camera.y, wanted.y, 1e-3);
    EXPECT_NEAR(camera.z, wanted.z, 1e-3);
    EXPECT_EQ(game.Faults(), 0) << game.LogText();
}

// The chains of levels 3 to 5.
TEST(Levels, OfficeFromTheClothesToTheCutSceneAtTheDesk) {
    LevelChain level(3, "Level41TriggerPoint1");
    TaskGame& g = level.game();
    // This is a precondition: if outfit0 were off from the start, finding it off after the change
    // of clothes would prove nothing, so the test stops here.
    ASSERT_TRUE(g.Active("outfit0"));
    level.Step("Level41TriggerPoint1");
    EXPECT_TRUE(g.Active("outfit10"));
    EXPECT_FALSE(g.Active("outfit0"));
    EXPECT_EQ(g.NoteText(), " Hurry up Now,Go to the Car and reach office");
    // The string lists the indices of the ticked task lines in order: "0" is the first line alone,
    // "01" the first two, and an empty string means none.
    EXPECT_EQ(level.Ticks(), "0");

    // Getting into the car is given 3.05 s in each chain, longer than the steps that use the
    // default time.
    level.Step("Level41TriggerPoint2", 3.05);
    EXPECT_FALSE(g.Active("Mother"));
    EXPECT_EQ(g.NoteText(), "Go to the Offie");
    // Arriving by car needs no button press; the car enters the trigger and the wait runs by
    // itself, so the time is advanced separately.
    level.Drive("Level41TriggerPoint3");
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("Mother"));
    g.ExpectMotherAt({-225.65f, -0.041f, 131.59f}, -90);
    // The car must stop taking input once the character walks again, or both would answer to the
    // same player.
    EXPECT_FALSE(g.Object("PlayerCar").GetComponent<CarController>()->enabled());
    g.Seconds(4);  // the arrival's note goes; one still due would hide the next note too
    EXPECT_FALSE(g.Active("noteParent"));

    level.Step("Level41TriggerPoint4");
    EXPECT_EQ(level.Ticks(), "01");
    // The starter holds the body while the screen is faded; the routine has to release it or the
    // player could not walk on to the chair.
    EXPECT_FALSE(g.Kinematic("Mother"));
    g.Seconds(10);
    EXPECT_TRUE(g.Active("noteParent")) << "the note stays until the next one replaces it";
    EXPECT_EQ(g.NoteText(), "Go to the chair and perform daily activity");

    level.Step("Level41TriggerPoint5");
    EXPECT_TRUE(g.Active("OfficeCutSceneAssest"));
    EXPECT_FALSE(g.Active("outfits"));
    EXPECT_FALSE(g.Active("PlayerControl"));
    EXPECT_FALSE(g.Active("PlayerCamera"));
    // Nothing may be queued here, because a Complete left due by the step could end the level
    // before the cut scene is over.
    EXPECT_FALSE(g.Pending("Complete"));
    // The cut scene's end completes the level, 10 s after it started.
    g.Seconds(9.8);
    // The two checks enclose the 10 s mark: 9.8 s after the step the level is still open, and 0.4
    // s later, at 10.2 s, it must be complete.
    EXPECT_FALSE(g.Active("complete"));
    g.Seconds(0.4);
    EXPECT_TRUE(g.Active("complete"));
    // Completing level index 3 opens index 4; the saved value is the next level, not the one just
    // played.
    EXPECT_EQ(g.saves().Unlock(), 4);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

// The parameter picks where the level begins: true at the stove, false at the car with the cooking
// left out. From the car onwards both runs go through the same steps and must reach the same end.
class LunchLevel : public ::testing::TestWithParam<bool> {};

TEST_P(LunchLevel, FromTheStartToLunchOnTheTable) {
    const bool atStove = GetParam();
    LevelChain level(4, atStove ? "Level5TriggerPoint1" : "Level5TriggerPoint2");
    TaskGame& g = level.game();
    if (atStove) {
        level.Walk("Level5TriggerPoint1");
        g.Press();
        // The log line is expected straight after the press, before the 2 s wait has run, and once
        // only, so a press that started the step twice would show here.
        EXPECT_EQ(g.CountLog("LunchTime"), 1);
        g.Seconds(2.05);
        EXPECT_TRUE(g.Active("KitchenLunchCamera"));
        EXPECT_TRUE(g.Active("PlayerCamera")) << "the walking camera stays on";
        EXPECT_FALSE(g.Active("PlayerControl"));
        EXPECT_TRUE(g.Active("FirePot"));
        EXPECT_TRUE(g.MotherBool("WashDish"));
        g.ExpectMotherAt({12.063f, 0.568f, -7.08f}, 90);
        // The player cannot walk until the cooking ends 4 s later.
        g.Seconds(3.9);
        // Control is checked on both sides of the 4 s cooking time: still off after 3.9 s, back
        // after another 0.2 s. The next trigger point stays hidden as well, so the car cannot be
        // reached early.
        EXPECT_FALSE(g.Active("PlayerControl"));
        EXPECT_FALSE(g.Active("Level5TriggerPoint2"));
        g.Seconds(0.2);
        EXPECT_TRUE(g.Active("PlayerControl"));
        EXPECT_FALSE(g.Active("KitchenLunchCamera"));
        EXPECT_FALSE(g.Active("FirePot"));
        EXPECT_FALSE(g.MotherBool("WashDish"));
        g.Seconds(10);
        EXPECT_TRUE(g.Active("noteParent")) << "the note stays until the next one replaces it";
        EXPECT_EQ(g.NoteText(), "WellDone Now Pick Up the Child He Is Waiting For You");
        // Cooking ticks no task line; the first tick of this level comes when the child is picked
        // up at the school.
        EXPECT_EQ(level.Ticks(), "");
    }

    level.Step("Level5TriggerPoint2", 3.05);
    EXPECT_FALSE(g.Active("Mother"));
    EXPECT_EQ(g.NoteText(), "Go to the School");
    // The chase camera must follow the family car here; the level also has a second car,
    // PlayerNewCar, that it could be aimed at.
    EXPECT_EQ(g.Object("DrivoCamera").GetComponent<VehicleCamera>()->target().Get(),
              &g.Object("PlayerCar"));

    // The school stop needs no button: the car halts 2 s and the child gets in.
    level.Drive("Level5TriggerPoint3");
    EXPECT_FALSE(g.Active("action"));
    g.Seconds(1.9);
    // The halt is done by making the car's body kinematic. At 1.9 s it still holds, and at 2.1 s
    // the car is free and the waiting child is gone.
    EXPECT_TRUE(g.Kinematic("PlayerCar"));
    EXPECT_TRUE(g.Active("ChildDummyPick"));
    g.Seconds(0.2);
    EXPECT_FALSE(g.Kinematic("PlayerCar"));
    EXPECT_FALSE(g.Active("ChildDummyPick"));
    EXPECT_EQ(level.Ticks(), "0");
    // The fade outlasts the halt: the car can already move at 2.1 s while the screen is still
    // covered, and the cover is gone a second later.
    EXPECT_TRUE(g.Active("FadeImage"));
    EXPECT_FALSE(g.Active("Mother"));
    g.Seconds(1);
    EXPECT_FALSE(g.Active("FadeImage"));

    // At home the father gets out and walks.
    level.Drive("Level5TriggerPoint4");
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("Mother"));
    g.ExpectMotherAt({-4.75f, 0, 8.41f}, 0);
    EXPECT_FALSE(g.Object("PlayerCar").GetComponent<CarController>()->enabled());
    EXPECT_FALSE(g.Active("DrivoCanvas"));
    EXPECT_TRUE(g.Active("ChildDummyDrop"));
    EXPECT_EQ(g.NoteText(), "Go to the Kitchen Pick Up the Food");

    level.Step("Level5TriggerPoint5");
    EXPECT_TRUE(g.Active("PlayerHandLunchTry"));
    EXPECT_TRUE(g.Active("ChildTableDummy"));
    // The child is shown by separate dummies for each place, so the one at the door has to go when
    // the one at the table appears, or there would be two.
    EXPECT_FALSE(g.Active("ChildDummyDrop"));
    EXPECT_EQ(level.Ticks(), "01");

    level.Step("Level5TriggerPoint6");
    EXPECT_TRUE(g.Active("DropLunchTeray"));
    EXPECT_TRUE(g.MotherBool("PlaceFoodServe"));
    g.Seconds(3.9);  // Complete 4 s after the step
    EXPECT_FALSE(g.Active("complete"));
    g.Seconds(0.2);
    EXPECT_TRUE(g.Active("complete"));
    EXPECT_EQ(g.saves().Unlock(), 5);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

INSTANTIATE_TEST_SUITE_P(Beginnings, LunchLevel, ::testing::Values(true, false),
                         [](const auto& info) {
                             return std::string(info.param ? "AtTheStove" : "AtTheCar");
                         });

// The gym level ends through two held buttons, one after the other, and not through a trigger
// point, so the chain turns from steps to holds halfway.
TEST(Levels, GymFromTheCarToTheSecondExercise) {
    LevelChain level(5, "Level4TriggerPoint1");
    TaskGame& g = level.game();
    level.Step("Level4TriggerPoint1", 3.05);
    EXPECT_FALSE(g.Active("Mother"));
    EXPECT_EQ(level.Ticks(), "0");
    level.Drive("Level4TriggerPoint2");
    g.Seconds(2.05);
    g.ExpectMotherAt({156.8f, -0.01f, -108.99f}, -90);
    EXPECT_EQ(level.Ticks(), "01");

    level.Step("Level4TriggerPoint3");
    // The flag has to be down after the step, or a later press could start the exercise again.
    EXPECT_FALSE(g.statics().ExcersicePoint);
    EXPECT_TRUE(g.Active("FatherExcersice"));
    EXPECT_FALSE(g.Active("outfits"));
    EXPECT_FALSE(g.Active("PlayerControl"));
    EXPECT_TRUE(g.Kinematic("Mother")) << "the figure stays held through the exercise";

    level.Hold("ExcersiceButton", 1002);
    // The second button appears through the first hold. The test stops if it is missing, since
    // holding a hidden button would make the later failures hard to read.
    ASSERT_TRUE(g.Active("ExcersiceButton2"));
    level.Hold("ExcersiceButton2", 1002);
    EXPECT_EQ(g.NoteText(), "Well Done");
    level.ExpectCompleteAfter(3, 6);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

// This guards against a gym flag that stays armed: the press in the office level would then start
// ExcersicePointWait beside the office step and hide the walking figure.
TEST(Levels, AfterTheGymThePressInTheNextLevelRunsOnlyItsOwnStep) {
    TaskGame game(5);
    game.statics().ExcersicePoint = true;
    game.Object("action").SetActive(true);
    game.Press();
    game.Seconds(2.05);
    EXPECT_FALSE(game.statics().ExcersicePoint);

    game.saves().SetLevels(3);
    game.Load();
    game.statics().FatherOfficeCloth = true;
    game.Object("action").SetActive(true);
    game.Press();
    // Both names are checked directly after the press, while the wait is still running, because a
    // routine that has already run is no longer pending.
    EXPECT_TRUE(game.Pending("FatherOfficeClothWait"));
    EXPECT_FALSE(game.Pending("ExcersicePointWait"));
    EXPECT_TRUE(game.Active("Level4TriggerPoint3"));
    game.Seconds(2.05);
    // ExcersicePointWait switches outfits off, so finding them on after the wait shows that the
    // gym step did not run by another way either.
    EXPECT_TRUE(game.Active("outfits")) << "the walking figure stays";
    EXPECT_TRUE(game.Active("Level41TriggerPoint2"));
    EXPECT_EQ(game.Faults(), 0) << game.LogText();
}

}  // namespace
}  // namespace fd::tasktest
