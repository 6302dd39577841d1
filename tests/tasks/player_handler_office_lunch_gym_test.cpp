// The step routines of the office, lunch and gym levels and of the car purchase, one table:
// each routine runs from the state its starter leaves (the fade shown, the character held, on
// foot or in the car) and what it leaves behind is checked. Then the chains of levels 3, 4 (from
// the stove and from the car) and 5 to their end.
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <ostream>

#include <gtest/gtest.h>

#include "platform/core/transform.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_camera.h"
#include "tasks/player_handler_test_game.h"

namespace fd::tasktest {
namespace {

using S = game::PlayerHandlerStatics;

struct Pose {
    Vec3 position;
    float yaw;
};

struct StepCase {
    const char* name;
    const char* routine;
    int levels;
    bool S::*flag = nullptr;                // armed before, cleared after
    bool driving = false;                   // starts in driving mode (else walking)
    std::vector<std::string> on = {};       // inactive before, active after
    std::vector<std::string> off = {};      // active before, inactive after
    std::vector<std::string> keptOn = {};   // active before and after
    std::vector<std::string> keptOff = {};  // inactive before and after
    const char* note = nullptr;             // the text note shown; nullptr: its panel stays hidden
    std::vector<std::string> pending = {};  // delayed calls due afterwards
    std::vector<std::string> notPending = {};
    std::vector<std::pair<std::string, bool>> motherBools = {};  // the opposite before
    bool held = true;                                            // Mother's body kinematic after
    std::optional<Pose> pose = {};          // Mother's pose after; nullopt: not moved
    int tick = -1;                          // the one task line ticked, or none
    std::optional<bool> carKinematic = {};  // PlayerCar's body after; nullopt: unchanged
    bool newCarDriven = false;  // PlayerNewCar released, its controller on, the camera on it
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

const StepCase kSteps[] = {
    // Office.
    {.name = "FatherOfficeClothWait",
     .routine = "FatherOfficeClothWait",
     .levels = 3,
     .flag = &S::FatherOfficeCloth,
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
     .on = {"FatherExcersice", "ExcersiceButton"},
     .off = {"FadeImage", "outfits", "PlayerCamera", "PlayerControl"},
     .notPending = {"TextNoteOff", "Complete"}},
    // Car purchase.
    {.name = "ManagerTalkWait",
     .routine = "ManagerTalkWait",
     .levels = 5,
     .flag = &S::ManagerTalk,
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
     .on = {"Level4FootSetp4", "Level4TriggerPoint5", "CashHand"},
     .off = {"FadeImage"},
     .note = "Now,Go back to the Garage and Purchased fararri",
     .pending = {"TextNoteOff"},
     .held = false},
    {.name = "CarBuyWait",
     .routine = "CarBuyWait",
     .levels = 5,
     .flag = &S::CarBuy,
     .on = {"DrivoCanvas", "DrivoCamera", "PlayerNewCar", "Level4TriggerPoint6"},
     .off = {"FadeImage", "Mother", "PlayerCamera", "PlayerControl", "DummyOffCar", "CashHand"},
     .note = "Well Done Mom ,Back to the Home",
     .pending = {"TextNoteOff"},
     .newCarDriven = true},
};

class Step : public ::testing::TestWithParam<StepCase> {};

TEST_P(Step, LeavesItsStep) {
    const StepCase& c = GetParam();
    TaskGame game(c.levels);
    for (const char* id : {"Mother", "PlayerControl", "PlayerCamera"}) {
        game.Object(id).SetActive(!c.driving);
    }
    for (const char* id : {"DrivoCanvas", "DrivoCamera"}) {
        game.Object(id).SetActive(c.driving);
    }
    auto* controller = game.Object("PlayerCar").GetComponent<CarController>();
    controller->SetEnabled(c.driving);
    game.Object("PlayerCar").GetComponent<Rigidbody>()->SetKinematic(c.driving);
    auto* newCar = game.Object("PlayerNewCar").GetComponent<CarController>();
    game.Object("PlayerNewCar").GetComponent<Rigidbody>()->SetKinematic(true);
    auto* chase = game.Object("DrivoCamera").GetComponent<VehicleCamera>();
    chase->SetTarget(game.handler().PlayerCar);
    game.Object("FadeImage").SetActive(true);
    game.Object("Mother").GetComponent<Rigidbody>()->SetKinematic(true);
    auto* animator = game.Object("Mother").GetComponent<Animator>();
    for (const auto& [name, value] : c.motherBools) {
        animator->SetBool(name, !value);
    }
    for (const auto& id : c.on) {
        game.Object(id).SetActive(false);
    }
    for (const auto& id : c.off) {
        game.Object(id).SetActive(true);
    }
    for (const auto& id : c.keptOn) {
        game.Object(id).SetActive(true);
    }
    for (const auto& id : c.keptOff) {
        game.Object(id).SetActive(false);
    }
    for (const char* id : {"tick0", "tick1", "tick2", "TaskInstructionPenal"}) {
        game.Object(id).SetActive(false);
    }
    if (c.flag != nullptr) {
        game.statics().*c.flag = true;
    }
    const Vec3 from = game.Object("Mother").transform().position();

    game.handler().Invoke(c.routine, 0);
    game.Frames(1);

    EXPECT_EQ(game.Faults(), 0) << game.LogText();
    if (c.flag != nullptr) {
        EXPECT_FALSE(game.statics().*c.flag);
    }
    for (const auto& id : c.on) {
        EXPECT_TRUE(game.Active(id)) << id;
    }
    for (const auto& id : c.off) {
        EXPECT_FALSE(game.Active(id)) << id;
    }
    for (const auto& id : c.keptOn) {
        EXPECT_TRUE(game.Active(id)) << id;
    }
    for (const auto& id : c.keptOff) {
        EXPECT_FALSE(game.Active(id)) << id;
    }
    if (c.note != nullptr) {
        EXPECT_TRUE(game.Active("noteParent"));
        EXPECT_EQ(game.NoteText(), c.note);
    } else {
        EXPECT_FALSE(game.Active("noteParent"));
    }
    for (const auto& name : c.pending) {
        EXPECT_TRUE(game.Pending(name)) << name;
    }
    for (const auto& name : c.notPending) {
        EXPECT_FALSE(game.Pending(name)) << name;
    }
    for (const auto& [name, value] : c.motherBools) {
        EXPECT_EQ(animator->GetBool(name), value) << name;
    }
    EXPECT_EQ(game.Kinematic("Mother"), c.held);
    const Transform& mother = game.Object("Mother").transform();
    const Vec3 at = c.pose ? c.pose->position : from;
    EXPECT_NEAR(mother.position().x, at.x, 1e-3);
    EXPECT_NEAR(mother.position().y, at.y, 1e-3);
    EXPECT_NEAR(mother.position().z, at.z, 1e-3);
    if (c.pose) {
        const Vec3 euler = mother.eulerAngles();
        EXPECT_NEAR(std::remainder(euler.y - c.pose->yaw, 360.0), 0, 1e-2) << euler.y;
        EXPECT_NEAR(std::remainder(euler.x, 360.0), 0, 1e-2);
        EXPECT_NEAR(std::remainder(euler.z, 360.0), 0, 1e-2);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(game.Active("tick" + std::to_string(i)), i == c.tick) << "task line " << i;
    }
    EXPECT_EQ(game.Active("TaskInstructionPenal"), c.tick >= 0);
    EXPECT_EQ(controller->enabled(), c.driving);
    EXPECT_EQ(game.Kinematic("PlayerCar"), c.carKinematic.value_or(c.driving));
    EXPECT_EQ(newCar->enabled(), c.newCarDriven);
    EXPECT_EQ(game.Kinematic("PlayerNewCar"), !c.newCarDriven);
    EXPECT_EQ(chase->target().Get(), &game.Object(c.newCarDriven ? "PlayerNewCar" : "PlayerCar"));
}

INSTANTIATE_TEST_SUITE_P(Table, Step, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CarBuyWait, PutsTheBoughtCarAtItsStartPoseAndTheCameraBehindItAtOnce) {
    TaskGame game(5);
    game.Object("DrivoCamera").SetActive(false);
    game.statics().CarBuy = true;
    game.handler().Invoke("CarBuyWait", 0);
    game.Frames(1);
    const Transform& car = game.Object("PlayerNewCar").transform();
    const Transform& start = game.Object("NewCarStartPosition").transform();
    EXPECT_NEAR(car.position().x, 30, 1e-3);
    EXPECT_NEAR(car.position().y, 0.5, 1e-3);
    EXPECT_NEAR(car.position().z, -120, 1e-3);
    EXPECT_NEAR(std::remainder(car.eulerAngles().y - start.eulerAngles().y, 360.0), 0, 1e-2);
    EXPECT_NEAR(std::remainder(car.eulerAngles().y - 135, 360.0), 0, 1e-2);
    // The chase camera stands behind the new car in the frame the routine ran.
    auto* chase = game.Object("DrivoCamera").GetComponent<VehicleCamera>();
    const Vec3 camera = game.Object("DrivoCamera").transform().position();
    const Vec3 wanted = chase->WantedPosition();
    EXPECT_NEAR(camera.x, wanted.x, 1e-3);
    EXPECT_NEAR(camera.y, wanted.y, 1e-3);
    EXPECT_NEAR(camera.z, wanted.z, 1e-3);
    EXPECT_EQ(game.Faults(), 0) << game.LogText();
}

// The chains, with only the level's first trigger shown at the start.
class Level {
public:
    Level(int levels, const std::string& first) : game_(levels) {
        Transform& triggers = game_.Object("triggers").transform();
        for (int i = 0; i < triggers.childCount(); ++i) {
            SceneObject& t = triggers.GetChild(i).gameObject();
            t.SetActive(t.name() == first);
        }
        game_.Object("Mother").transform().SetPosition({0, 0, -20});
        game_.Frames(1);
    }
    TaskGame& game() { return game_; }

    /// The character walks into trigger `id` through the physics, then steps back out.
    void Walk(const std::string& id) {
        ASSERT_TRUE(game_.Active(id)) << id << " is not armed";
        Transform& mother = game_.Object("Mother").transform();
        const Vec3 back = mother.position();
        mother.SetPosition(game_.Object(id).transform().position());
        game_.Frames(2);
        ASSERT_TRUE(game_.Active("action")) << "walking into " << id;
        mother.SetPosition(back);
    }
    /// The car reaches stop `id`.
    void Drive(const std::string& id) {
        ASSERT_TRUE(game_.Active(id)) << id << " is not armed";
        ASSERT_TRUE(game_.Object("PlayerCar").GetComponent<CarController>()->enabled());
        game_.Enter(id);
    }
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
    /// True when Mother stands at `p`.
    bool At(Vec3 p) {
        const Vec3 m = game_.Object("Mother").transform().position();
        return std::abs(m.x - p.x) < 1e-3 && std::abs(m.y - p.y) < 1e-3 &&
               std::abs(m.z - p.z) < 1e-3;
    }

private:
    TaskGame game_;
};

TEST(Levels, OfficeFromTheClothesToTheCutSceneAtTheDesk) {
    Level level(3, "Level41TriggerPoint1");
    TaskGame& g = level.game();
    ASSERT_TRUE(g.Active("outfit0"));
    level.Walk("Level41TriggerPoint1");
    g.Press();
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("outfit10"));
    EXPECT_FALSE(g.Active("outfit0"));
    EXPECT_EQ(g.NoteText(), " Hurry up Now,Go to the Car and reach office");
    EXPECT_EQ(level.Ticks(), "0");

    level.Walk("Level41TriggerPoint2");
    g.Press();
    g.Seconds(3.05);
    EXPECT_FALSE(g.Active("Mother"));
    EXPECT_EQ(g.NoteText(), "Go to the Offie");
    level.Drive("Level41TriggerPoint3");
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("Mother"));
    EXPECT_TRUE(level.At({-225.65f, -0.041f, 131.59f}));
    EXPECT_FALSE(g.Object("PlayerCar").GetComponent<CarController>()->enabled());
    g.Seconds(4);  // the arrival's note goes; one still due would hide the next note too
    EXPECT_FALSE(g.Active("noteParent"));

    level.Walk("Level41TriggerPoint4");
    g.Press();
    g.Seconds(2.05);
    EXPECT_EQ(level.Ticks(), "01");
    EXPECT_FALSE(g.Kinematic("Mother"));
    g.Seconds(10);
    EXPECT_TRUE(g.Active("noteParent")) << "the note stays until the next one replaces it";
    EXPECT_EQ(g.NoteText(), "Go to the chair and perform daily activity");

    level.Walk("Level41TriggerPoint5");
    g.Press();
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("OfficeCutSceneAssest"));
    EXPECT_FALSE(g.Active("outfits"));
    EXPECT_FALSE(g.Active("PlayerControl"));
    EXPECT_FALSE(g.Active("PlayerCamera"));
    EXPECT_FALSE(g.Pending("Complete"));
    // The cut scene's end completes the level, 10 s after it started.
    g.Seconds(9.8);
    EXPECT_FALSE(g.Active("complete"));
    g.Seconds(0.4);
    EXPECT_TRUE(g.Active("complete"));
    EXPECT_EQ(g.saves().Unlock(), 4);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

class LunchLevel : public ::testing::TestWithParam<bool> {};

TEST_P(LunchLevel, FromTheStartToLunchOnTheTable) {
    const bool atStove = GetParam();
    Level level(4, atStove ? "Level5TriggerPoint1" : "Level5TriggerPoint2");
    TaskGame& g = level.game();
    if (atStove) {
        level.Walk("Level5TriggerPoint1");
        g.Press();
        EXPECT_EQ(g.CountLog("LunchTime"), 1);
        g.Seconds(2.05);
        EXPECT_TRUE(g.Active("KitchenLunchCamera"));
        EXPECT_TRUE(g.Active("PlayerCamera")) << "the walking camera stays on";
        EXPECT_FALSE(g.Active("PlayerControl"));
        EXPECT_TRUE(g.Active("FirePot"));
        EXPECT_TRUE(g.MotherBool("WashDish"));
        EXPECT_TRUE(level.At({12.063f, 0.568f, -7.08f}));
        // The player cannot walk until the cooking ends 4 s later.
        g.Seconds(3.9);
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
        EXPECT_EQ(level.Ticks(), "");
    }

    level.Walk("Level5TriggerPoint2");
    g.Press();
    g.Seconds(3.05);
    EXPECT_FALSE(g.Active("Mother"));
    EXPECT_EQ(g.NoteText(), "Go to the School");
    EXPECT_EQ(g.Object("DrivoCamera").GetComponent<VehicleCamera>()->target().Get(),
              &g.Object("PlayerCar"));

    // The school stop needs no button: the car halts 2 s and the child gets in.
    level.Drive("Level5TriggerPoint3");
    EXPECT_FALSE(g.Active("action"));
    g.Seconds(1.9);
    EXPECT_TRUE(g.Kinematic("PlayerCar"));
    EXPECT_TRUE(g.Active("ChildDummyPick"));
    g.Seconds(0.2);
    EXPECT_FALSE(g.Kinematic("PlayerCar"));
    EXPECT_FALSE(g.Active("ChildDummyPick"));
    EXPECT_EQ(level.Ticks(), "0");
    EXPECT_TRUE(g.Active("FadeImage"));
    EXPECT_FALSE(g.Active("Mother"));
    g.Seconds(1);
    EXPECT_FALSE(g.Active("FadeImage"));

    // At home the father gets out and walks.
    level.Drive("Level5TriggerPoint4");
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("Mother"));
    EXPECT_TRUE(level.At({-4.75f, 0, 8.41f}));
    EXPECT_FALSE(g.Object("PlayerCar").GetComponent<CarController>()->enabled());
    EXPECT_FALSE(g.Active("DrivoCanvas"));
    EXPECT_TRUE(g.Active("ChildDummyDrop"));
    EXPECT_EQ(g.NoteText(), "Go to the Kitchen Pick Up the Food");

    level.Walk("Level5TriggerPoint5");
    g.Press();
    g.Seconds(2.05);
    EXPECT_TRUE(g.Active("PlayerHandLunchTry"));
    EXPECT_TRUE(g.Active("ChildTableDummy"));
    EXPECT_FALSE(g.Active("ChildDummyDrop"));
    EXPECT_EQ(level.Ticks(), "01");

    level.Walk("Level5TriggerPoint6");
    g.Press();
    g.Seconds(2.05);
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

TEST(Levels, GymFromTheCarToTheSecondExercise) {
    Level level(5, "Level4TriggerPoint1");
    TaskGame& g = level.game();
    level.Walk("Level4TriggerPoint1");
    g.Press();
    g.Seconds(3.05);
    EXPECT_FALSE(g.Active("Mother"));
    EXPECT_EQ(level.Ticks(), "0");
    level.Drive("Level4TriggerPoint2");
    g.Seconds(2.05);
    EXPECT_TRUE(level.At({156.8f, -0.01f, -108.99f}));
    EXPECT_EQ(level.Ticks(), "01");

    level.Walk("Level4TriggerPoint3");
    g.Press();
    g.Seconds(2.05);
    EXPECT_FALSE(g.statics().ExcersicePoint);
    EXPECT_TRUE(g.Active("FatherExcersice"));
    EXPECT_FALSE(g.Active("outfits"));
    EXPECT_FALSE(g.Active("PlayerControl"));
    EXPECT_TRUE(g.Kinematic("Mother")) << "the figure stays held through the exercise";

    ASSERT_TRUE(g.Down("ExcersiceButton"));
    g.Frames(1002);
    ASSERT_TRUE(g.Active("ExcersiceButton2"));
    ASSERT_TRUE(g.Down("ExcersiceButton2"));
    g.Frames(1002);
    EXPECT_EQ(g.NoteText(), "Well Done");
    g.Seconds(2.9);
    EXPECT_FALSE(g.Active("complete"));
    g.Seconds(0.2);
    EXPECT_TRUE(g.Active("complete"));
    EXPECT_EQ(g.saves().Unlock(), 6);
    EXPECT_EQ(g.Faults(), 0) << g.LogText();
}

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
    EXPECT_TRUE(game.Pending("FatherOfficeClothWait"));
    EXPECT_FALSE(game.Pending("ExcersicePointWait"));
    EXPECT_TRUE(game.Active("Level4TriggerPoint3"));
    game.Seconds(2.05);
    EXPECT_TRUE(game.Active("outfits")) << "the walking figure stays";
    EXPECT_TRUE(game.Active("Level41TriggerPoint2"));
    EXPECT_EQ(game.Faults(), 0) << game.LogText();
}

}  // namespace
}  // namespace fd::tasktest
