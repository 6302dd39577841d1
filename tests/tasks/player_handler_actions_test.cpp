// The action dispatcher: one press turns every armed task flag into its preparation and a
// delayed call of its routine, in table order, and never clears a flag.
#include <string>
#include <vector>

#include <ostream>

#include <gtest/gtest.h>

#include "tasks/player_handler_test_game.h"

namespace fd::tasktest {
namespace {

using S = game::PlayerHandlerStatics;

// One row of the dispatcher's table: the flag to set, the stored level index to set it at, and
// what must be true right after the press and once the delay has passed. The defaults describe the
// common step, which fades, halts Mother and is due after 2 s, so a row names only what differs.
// Designated initializers must follow the order of declaration, so a new field has to be placed
// where the rows can name it in turn.
struct ActionCase {
    const char* name;
    // A pointer to member, so that one test body can set and read whichever flag the row is about.
    bool S::*flag;
    int levels;
    const char* routine;                      // scheduled by the press
    double delay = 2;                         // seconds until the routine is due
    std::vector<std::string> hidden = {};     // active before the press, inactive after
    std::vector<std::string> untouched = {};  // stay active (the rows' other levels)
    std::vector<std::string> shown = {};      // inactive before, active after
    // Whether FadeImage is active straight after the press.
    bool fade = true;
    bool halt = true;  // Mother's body kinematic
    // Set for the two park rows, ParkStay and ParkReachHome, where PlayerNewCar is made kinematic
    // and Mother is not.
    bool haltNewCar = false;
    const char* note = nullptr;  // text note, or nullptr
    const char* log = nullptr;   // log line, or nullptr
    // The note must still show just before the routine is due and be gone about 3 s after the
    // press.
    bool noteOffAfter3 = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ActionCase. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const ActionCase& c, std::ostream* os) {
    *os << c.name;
}

// A flag whose effect depends on the level has one row per index, and its untouched list holds
// objects of other indices to prove that the right branch ran. The numbers in object names do not
// follow the index: CarIn hides Level41TriggerPoint2 at index 3, Level5TriggerPoint2 at 4 and
// Level4TriggerPoint1 at 5. BoyCloth2 and CarIn0 use an index without a branch of its own: nothing
// is hidden, yet the fade, the halt and the delayed call still happen.
const ActionCase kRows[] = {
    {.name = "WashRoomCheck",
     .flag = &S::WashRoomCheck,
     .levels = 0,
     .routine = "WashRoom",
     .halt = false},
    {.name = "Kids",
     .flag = &S::Kids,
     .levels = 0,
     .routine = "ChildWake",
     .hidden = {"TriggerPoint2", "Level1FootSetp2", "PlayerControl", "PlayerCamera"},
     .shown = {"ChildRoomCamera"},
     .fade = false,
     .note = "WakeUp Child You are late for School",
     .noteOffAfter3 = true},
    {.name = "Kitchen",
     .flag = &S::Kitchen,
     .levels = 0,
     .routine = "BakingFood",
     .hidden = {"TriggerPoint3", "Level1FootSetp3", "Child", "Girl"},
     .note = "Now Make Some Breakfast for your Child",
     .noteOffAfter3 = true},
    {.name = "FoodServe",
     .flag = &S::FoodServe,
     .levels = 0,
     .routine = "FoodServeTable",
     .hidden = {"TriggerPoint4"},
     .note = "Child Good Now BreakFast Ready Hurry Up Take Breakfast"},
    {.name = "KitchenBack",
     .flag = &S::KitchenBack,
     .levels = 1,
     .routine = "KitchenFirst",
     .hidden = {"Level2TriggerPoint1", "Level2FootSetp1"}},
    {.name = "BoyCloth1",
     .flag = &S::BoyCloth,
     .levels = 1,
     .routine = "BoyClothChange",
     .delay = 3,
     .hidden = {"Level2TriggerPoint2", "Level2FootSetp2"},
     .untouched = {"Level8TriggerPoint5", "Level8FootSetp1"}},
    {.name = "BoyCloth7",
     .flag = &S::BoyCloth,
     .levels = 7,
     .routine = "BoyClothChange",
     .delay = 3,
     .hidden = {"Level8TriggerPoint5", "Level8FootSetp1"},
     .untouched = {"Level2TriggerPoint2", "Level2FootSetp2"}},
    {.name = "BoyCloth2",
     .flag = &S::BoyCloth,
     .levels = 2,
     .routine = "BoyClothChange",
     .delay = 3,
     .untouched = {"Level2TriggerPoint2", "Level2FootSetp2", "Level8TriggerPoint5",
                   "Level8FootSetp1"}},
    {.name = "BoyCar",
     .flag = &S::BoyCar,
     .levels = 1,
     .routine = "BoyCarDrop",
     .delay = 3,
     .hidden = {"Level2TriggerPoint3", "Level2FootSetp3"}},
    {.name = "GirlCloth1",
     .flag = &S::GirlCloth,
     .levels = 1,
     .routine = "GirlClothChange",
     .delay = 3,
     .hidden = {"Level2TriggerPoint4", "Level2FootSetp2"},
     .untouched = {"Level8TriggerPoint3", "Level8FootSetp1"}},
    {.name = "GirlCloth7",
     .flag = &S::GirlCloth,
     .levels = 7,
     .routine = "GirlClothChange",
     .delay = 3,
     .hidden = {"Level8TriggerPoint3", "Level8FootSetp1"},
     .untouched = {"Level2TriggerPoint4", "Level2FootSetp2"}},
    {.name = "GirlCar",
     .flag = &S::GirlCar,
     .levels = 1,
     .routine = "GirlCarDrop",
     .delay = 3,
     .hidden = {"Level2TriggerPoint5", "Level2FootSetp3"}},
    {.name = "CarIn1",
     .flag = &S::CarIn,
     .levels = 1,
     .routine = "CarActive",
     .delay = 3,
     .hidden = {"Level2TriggerPoint6", "Level2FootSetp5"},
     .untouched = {"Level41TriggerPoint2", "Level9TriggerPoint2"}},
    {.name = "CarIn3",
     .flag = &S::CarIn,
     .levels = 3,
     .routine = "CarActive",
     .delay = 3,
     .hidden = {"Level41TriggerPoint2", "Level41FootSetp2"},
     .untouched = {"Level2TriggerPoint6", "Level5TriggerPoint2"}},
    {.name = "CarIn4",
     .flag = &S::CarIn,
     .levels = 4,
     .routine = "CarActive",
     .delay = 3,
     .hidden = {"Level5TriggerPoint2", "Level5FootSetp2"},
     .untouched = {"Level4TriggerPoint1", "Level41FootSetp2"}},
    {.name = "CarIn5",
     .flag = &S::CarIn,
     .levels = 5,
     .routine = "CarActive",
     .delay = 3,
     .hidden = {"Level4TriggerPoint1", "Level4FootSetp1"},
     .untouched = {"Level5TriggerPoint2", "Level9FootSetp2"}},
    {.name = "CarIn8",
     .flag = &S::CarIn,
     .levels = 8,
     .routine = "CarActive",
     .delay = 3,
     .hidden = {"Level9TriggerPoint2", "Level9FootSetp2"},
     .untouched = {"Level4TriggerPoint1", "Level2FootSetp5"}},
    {.name = "CarIn0",
     .flag = &S::CarIn,
     .levels = 0,
     .routine = "CarActive",
     .delay = 3,
     .untouched = {"Level2TriggerPoint6", "Level41TriggerPoint2", "Level5TriggerPoint2",
                   "Level4TriggerPoint1", "Level9TriggerPoint2"}},
    {.name = "SchoolDrop",
     .flag = &S::SchoolDrop,
     .levels = 1,
     .routine = "ChildDropPoint",
     .delay = 3,
     .hidden = {"Level2TriggerChildDrop"},
     .halt = false,
     .log = "What Happend"},
    {.name = "ShopingDrop",
     .flag = &S::ShopingDrop,
     .levels = 1,
     .routine = "ShopingCenterDrop",
     .delay = 3,
     .untouched = {"ShopingMallTrigger"},
     .halt = false},
    {.name = "TrollyActive",
     .flag = &S::TrollyActive,
     .levels = 1,
     .routine = "TrollyPick",
     .hidden = {"TrollerTrigger", "Level2FootSetp6"}},
    {.name = "ItemActive",
     .flag = &S::ItemActive,
     .levels = 1,
     .routine = "ItemPick",
     .hidden = {"PurchaseItemTrigger", "Level2FootSetp7"}},
    {.name = "ShopingOut",
     .flag = &S::ShopingOut,
     .levels = 1,
     .routine = "ShopingOutWait",
     .hidden = {"ShopingOutTrigger"}},
    {.name = "MotherCloth",
     .flag = &S::MotherCloth,
     .levels = 2,
     .routine = "MotherClothWait",
     .hidden = {"Level3TriggerPoint1", "Level3FootSetp1"}},
    {.name = "FatherOfficeCloth",
     .flag = &S::FatherOfficeCloth,
     .levels = 3,
     .routine = "FatherOfficeClothWait",
     .hidden = {"Level41FootSetp1", "Level41TriggerPoint1"}},
    {.name = "VacumePick",
     .flag = &S::VacumePick,
     .levels = 2,
     .routine = "VacumePickWait",
     .hidden = {"Level3TriggerPoint2", "Level3FootSetp2"}},
    {.name = "WashDish",
     .flag = &S::WashDish,
     .levels = 2,
     .routine = "WashDishWait",
     .hidden = {"Level3TriggerPoint3", "Level3FootSetp3"}},
    {.name = "TrashPick",
     .flag = &S::TrashPick,
     .levels = 2,
     .routine = "TrashPickWait",
     .hidden = {"Level3TriggerPoint4", "Level3FootSetp4"}},
    {.name = "TrashDrop",
     .flag = &S::TrashDrop,
     .levels = 2,
     .routine = "TrashDropWait",
     .hidden = {"Level3TriggerPoint5", "Level3FootSetp5"}},
    {.name = "ManagerTalk",
     .flag = &S::ManagerTalk,
     .levels = 5,
     .routine = "ManagerTalkWait",
     .hidden = {"Level4TriggerPoint3", "Level4FootSetp2"}},
    {.name = "AtmCash",
     .flag = &S::AtmCash,
     .levels = 5,
     .routine = "AtmCashWait",
     .hidden = {"Level4TriggerPoint4", "Level4FootSetp3"}},
    {.name = "CarBuy",
     .flag = &S::CarBuy,
     .levels = 5,
     .routine = "CarBuyWait",
     .hidden = {"Level4TriggerPoint5", "Level4FootSetp4"}},
    {.name = "LunchBaking",
     .flag = &S::LunchBaking,
     .levels = 4,
     .routine = "LunchWait",
     .hidden = {"Level5FootSetp1", "Level5TriggerPoint1"},
     .log = "LunchTime"},
    {.name = "LunchPick",
     .flag = &S::LunchPick,
     .levels = 4,
     .routine = "LunchPickWait",
     .hidden = {"Level5TriggerPoint5", "Level5FootSetp3"}},
    {.name = "LunchServe",
     .flag = &S::LunchServe,
     .levels = 4,
     .routine = "LunchServeWait",
     .hidden = {"Level5TriggerPoint6", "Level5FootSetp4"}},
    {.name = "PetPurchase",
     .flag = &S::PetPurchase,
     .levels = 6,
     .routine = "PetPurchaseWait",
     .hidden = {"Level6TriggerPoint3", "Level6FootSetp2"}},
    {.name = "PetShopOut",
     .flag = &S::PetShopOut,
     .levels = 6,
     .routine = "PetShopOutWait",
     .hidden = {"Level6TriggerPoint4", "Level6FootSetp3"}},
    {.name = "ParkStay",
     .flag = &S::ParkStay,
     .levels = 6,
     .routine = "ParkStayWait",
     .hidden = {"Level6TriggerPoint5"},
     .halt = false,
     .haltNewCar = true},
    {.name = "ParkCutScene",
     .flag = &S::ParkCutScene,
     .levels = 6,
     .routine = "ParkCutSceneWait",
     .hidden = {"Level6TriggerPoint6"}},
    {.name = "BackHome6",
     .flag = &S::BackHome,
     .levels = 6,
     .routine = "BackHomeWait",
     .hidden = {"Level7TriggerPoint1"},
     .untouched = {"Level9TriggerPoint5"}},
    {.name = "BackHome8",
     .flag = &S::BackHome,
     .levels = 8,
     .routine = "BackHomeWait",
     .hidden = {"Level9TriggerPoint5"},
     .untouched = {"Level7TriggerPoint1"}},
    {.name = "ParkReachHome",
     .flag = &S::ParkReachHome,
     .levels = 6,
     .routine = "ParkReachHomeWait",
     .hidden = {"Level7TriggerPoint2"},
     .halt = false,
     .haltNewCar = true},
    {.name = "HomeWork",
     .flag = &S::HomeWork,
     .levels = 6,
     .routine = "HomeWorkWait",
     .hidden = {"Level7TriggerPoint3", "Level7FootSetp1"}},
    {.name = "WatchTv",
     .flag = &S::WatchTv,
     .levels = 6,
     .routine = "WatchTvWait",
     .hidden = {"Level7TriggerPoint4", "Level7FootSetp2"}},
    {.name = "MotherClothChange",
     .flag = &S::MotherClothChange,
     .levels = 7,
     .routine = "MotherClothChangeWait",
     .hidden = {"Level8TriggerPoint1", "Level8FootSetp1"}},
    {.name = "MomSleep",
     .flag = &S::MomSleep,
     .levels = 7,
     .routine = "MomSleepWait",
     .hidden = {"Level8TriggerPoint2", "Level8FootSetp2"}},
    {.name = "GirlSleep",
     .flag = &S::GirlSleep,
     .levels = 7,
     .routine = "GirlSleepWait",
     .hidden = {"Level8TriggerPoint4", "Level8FootSetp3"}},
    {.name = "BoySleep",
     .flag = &S::BoySleep,
     .levels = 7,
     .routine = "BoySleepWait",
     .hidden = {"Level8TriggerPoint6", "Level8FootSetp4"}},
    {.name = "ChildBad",
     .flag = &S::ChildBad,
     .levels = 8,
     .routine = "ChildBadWait",
     .hidden = {"Level9TriggerPoint1", "Level9FootSetp1"}},
    {.name = "DoctorMetting",
     .flag = &S::DoctorMetting,
     .levels = 8,
     .routine = "DoctorMettingWait",
     .hidden = {"Level9TriggerPoint4", "Level9FootSetp3"}},
    {.name = "DropChildEnd",
     .flag = &S::DropChildEnd,
     .levels = 9,
     .routine = "DropChildEndWait",
     .hidden = {"Level10FootSetp1", "Level10TriggerPoint1"},
     .halt = false},
    {.name = "OfficeMarkAttendance",
     .flag = &S::OfficeMarkAttendance,
     .levels = 3,
     .routine = "OfficeMarkAttendanceWait",
     .hidden = {"Level41FootSetp3", "Level41TriggerPoint4"}},
    {.name = "OfficeSit",
     .flag = &S::OfficeSit,
     .levels = 3,
     .routine = "OfficeSitWait",
     .hidden = {"Level41FootSetp4", "Level41TriggerPoint5"}},
    {.name = "ExcersicePoint",
     .flag = &S::ExcersicePoint,
     .levels = 5,
     .routine = "ExcersicePointWait",
     .hidden = {"Level4TriggerPoint3", "Level4FootSetp2"}},
};

// Makes each row a test of its own, so one failing row does not hide the others. It holds no game,
// because the level index that TaskGame needs comes from the row.
class ActionRow : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ActionRow, PreparesTheStepAndSchedulesItsRoutine) {
    const ActionCase& c = GetParam();
    TaskGame game(c.levels);
    // The button is shown first, so that finding it inactive after the press proves the press hid
    // it.
    game.Object("action").SetActive(true);
    // Objects the press should reveal are switched off beforehand; otherwise one that the fixture
    // already shows would pass without the dispatcher doing anything.
    for (const auto& id : c.shown) {
        game.Object(id).SetActive(false);
    }
    // Only this flag is set here, so what changes below can be put down to this row.
    game.statics().*c.flag = true;
    game.Press();

    // Exactly one of each sound: a second "trigger" would mean that the press was handled twice.
    EXPECT_EQ(game.Sounds("trigger"), 1);
    EXPECT_EQ(game.Sounds("click"), 1);
    EXPECT_FALSE(game.Active("action"));
    for (const auto& id : c.hidden) {
        EXPECT_FALSE(game.Active(id)) << id;
    }
    // Catches a branch for the wrong level index, which would hide these instead of the row's own
    // objects.
    for (const auto& id : c.untouched) {
        EXPECT_TRUE(game.Active(id)) << id;
    }
    for (const auto& id : c.shown) {
        EXPECT_TRUE(game.Active(id)) << id;
    }
    EXPECT_EQ(game.Active("FadeImage"), c.fade);
    EXPECT_EQ(game.Kinematic("Mother"), c.halt);
    EXPECT_EQ(game.Kinematic("PlayerNewCar"), c.haltNewCar);
    // No row halts PlayerCar, so this is checked without a field in the table.
    EXPECT_FALSE(game.Kinematic("PlayerCar"));
    if (c.note != nullptr) {
        EXPECT_TRUE(game.Active("noteParent"));
        EXPECT_EQ(game.NoteText(), c.note);
    } else {
        // Rows without a text also assert something: the press must not open the note panel.
        EXPECT_FALSE(game.Active("noteParent"));
    }
    // A row without a log text makes no claim about the log.
    if (c.log != nullptr) {
        EXPECT_EQ(game.CountLog(c.log), 1);
    }
    // The dispatcher leaves the flag to the routine.
    EXPECT_TRUE(game.statics().*c.flag);

    // The routine is due after its delay of game time, not before, and runs through on the
    // fixture.
    game.Seconds(c.delay - 0.1);
    // The due time is bracketed by 0.1 s on each side. With a delay of 2 the call must be pending
    // at 1.9 s and gone at 2.1 s; with a delay of 3 the two looks come at 2.9 s and 3.1 s.
    EXPECT_TRUE(game.Pending(c.routine)) << c.routine;
    if (c.noteOffAfter3) {
        EXPECT_TRUE(game.Active("noteParent"));
    }
    game.Seconds(0.2);
    EXPECT_FALSE(game.Pending(c.routine)) << c.routine;
    if (c.noteOffAfter3) {
        // The rows with this check have a delay of 2, so this moves from 2.1 s to 3.1 s after the
        // press, just past the note's 3 s.
        game.Seconds(1);
        EXPECT_FALSE(game.Active("noteParent"));
    }
    // Gives whatever the routine itself started time to play out, so that faults in those later
    // steps are counted as well.
    game.Seconds(2.5);  // the starters' sequences too
    EXPECT_EQ(game.Faults(), 0) << game.LogText();
}

// The row's name becomes part of the test's name. GoogleTest accepts only letters, digits and
// underscores there and needs each name to be unique, hence endings such as BoyCloth1 and
// BoyCloth7 for rows that share a flag.
INSTANTIATE_TEST_SUITE_P(Table, ActionRow, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The HUD reaches the task machine only through the button's bindings in scene data.
TEST(ActionDispatcher, TheActionButtonRunsTheTaskMachineThenTheHudsClick) {
    // Clicks the Button component itself, so the test fails if the scene's bindings no longer lead
    // to the task machine, even when the dispatcher works.
    TaskGame game(0);
    game.statics().WashRoomCheck = true;
    game.Object("action").SetActive(true);
    ASSERT_TRUE(game.Object("action").GetComponent<Button>()->Click());
    EXPECT_FALSE(game.Active("action")) << "the task machine hides the button";
    // The delayed call sits on the handler object, which shows that the click reached the task
    // machine and not just the HUD.
    EXPECT_TRUE(game.handler().IsInvoking("WashRoom"));
    EXPECT_EQ(game.Sounds("trigger"), 1);
    EXPECT_EQ(game.Sounds("click"), 1);
}

TEST(ActionDispatcher, NoFlagSetOnlySoundsAndHidesTheButton) {
    TaskGame game(0);
    game.Object("action").SetActive(true);
    game.Press();
    EXPECT_EQ(game.Sounds("trigger"), 1);
    EXPECT_EQ(game.Sounds("click"), 1);
    EXPECT_FALSE(game.Active("action"));
    EXPECT_FALSE(game.Active("FadeImage"));
    EXPECT_FALSE(game.Kinematic("Mother"));
    // Counts delayed calls across the whole process, so a call scheduled on another object would
    // be noticed too.
    EXPECT_EQ(game.process().delayedCalls().PendingCount(), 0u);
    // Four seconds outlast the longest delay in the table, 3 s, so a routine scheduled by mistake
    // would have run by now.
    game.Seconds(4);
    EXPECT_FALSE(game.Active("FadeImage"));
}

TEST(ActionDispatcher, TwoFlagsRunInTableOrderOnOnePress) {
    // Index 2 is the one at which both steps have their triggers, so a single press can show the
    // effect of each.
    TaskGame game(2);
    // Set in the reverse of the table's order: the table decides.
    game.statics().TrashDrop = true;
    game.statics().MotherCloth = true;
    game.Press();
    EXPECT_FALSE(game.Active("Level3TriggerPoint1"));
    EXPECT_FALSE(game.Active("Level3TriggerPoint5"));
    game.Seconds(2.1);
    // The routines have run by now, and it is they that clear the flags which the press left set.
    EXPECT_FALSE(game.statics().MotherCloth);
    EXPECT_FALSE(game.statics().TrashDrop);
    // Both are due at once; the trash drop was scheduled second, so its note is the one left.
    EXPECT_EQ(game.NoteText(), "Well done");
    EXPECT_TRUE(game.Active("outfit0"));  // the change of clothes ran too
}

TEST(ActionDispatcher, BackHomeAtAnotherIndexHaltsAndSchedulesOnly) {
    // None of these is 6 or 8, the indices at which BackHome hides a trigger. The fade belongs to
    // those two cases as well, unlike BoyCloth at index 2, which fades without hiding anything;
    // the halt and the delayed call do not depend on the index.
    for (int levels : {0, 5, 7, 9}) {
        SCOPED_TRACE(levels);
        TaskGame game(levels);
        game.statics().BackHome = true;
        game.Press();
        EXPECT_FALSE(game.Active("FadeImage"));
        EXPECT_TRUE(game.Active("Level7TriggerPoint1"));
        EXPECT_TRUE(game.Active("Level9TriggerPoint5"));
        EXPECT_TRUE(game.Kinematic("Mother"));
        EXPECT_TRUE(game.Pending("BackHomeWait"));
        game.Seconds(2.1);
        EXPECT_FALSE(game.Pending("BackHomeWait"));
    }
}

TEST(ActionDispatcher, PressingAgainBeforeTheRoutineSchedulesItTwice) {
    TaskGame game(5);
    game.statics().ExcersicePoint = true;
    game.Press();
    game.Seconds(1);
    // The flag is still set because the dispatcher does not clear it, so this press schedules a
    // second call beside the first instead of replacing it or being ignored.
    game.Press();
    game.Seconds(1.1);
    // The first call has fired; the second is still due, 2 s after its own press.
    EXPECT_TRUE(game.Pending("ExcersicePointWait"));
    // Moves from 2.1 s to 3.1 s after the first press; the second call was due at 3 s.
    game.Seconds(1);
    EXPECT_FALSE(game.Pending("ExcersicePointWait"));
}

TEST(ActionDispatcher, ReadsTheStoredIndexAtThePress) {
    // Starting at 1 makes a remembered index visible: it would hide Level2TriggerPoint2 and leave
    // Level8TriggerPoint5 shown, the reverse of what is expected.
    TaskGame game(1);
    game.saves().SetLevels(7);  // changed after the start: the press reads it again
    game.statics().BoyCloth = true;
    game.Press();
    EXPECT_FALSE(game.Active("Level8TriggerPoint5"));
    EXPECT_TRUE(game.Active("Level2TriggerPoint2"));
}

TEST(ActionDispatcher, KidsAndFoodServeSetTheMothersAnimatorAtThePress) {
    TaskGame game(0);
    // Set to true first, so that the false read below can only come from the press.
    game.Object("Mother").GetComponent<Animator>()->SetBool("PickDish", true);
    game.statics().Kids = true;
    game.statics().FoodServe = true;
    game.Press();
    // No time passes between the press and these checks, so the animator values come from the
    // dispatcher's preparation and not from the delayed routines. Both flags are served by the one
    // press, Kids before FoodServe.
    EXPECT_TRUE(game.MotherBool("WakeUpInstruction"));
    EXPECT_FALSE(game.MotherBool("PickDish"));
    EXPECT_TRUE(game.MotherBool("PlaceFoodServe"));
    // FoodServe's note comes last and stays.
    EXPECT_EQ(game.NoteText(), "Child Good Now BreakFast Ready Hurry Up Take Breakfast");
}

}  // namespace
}  // namespace fd::tasktest
