// Trigger dispatch: the entered trigger's tag arms its flag and offers the action button, the
// stops reached by car start at once, and leaving withdraws the button for the 28 task tags.
#include <set>
#include <string>

#include <ostream>

#include <gtest/gtest.h>

#include "platform/vehicle/car_controller.h"
#include "tasks/player_handler_test_game.h"

namespace fd::tasktest {
namespace {

using S = game::PlayerHandlerStatics;

// A row stores its flag as a pointer to member, so one test body can read whichever flag the row
// names through `statics().*flag`.
struct OfferCase {
    const char* trigger;  // fixture object carrying the tag
    const char* tag;
    bool S::*flag;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter, so a
// failing row shows its tag instead of the struct's raw bytes.
void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.tag;
}

// Tags and flags do not always share a name: "Baking" arms `Kitchen`, while "Kitchen" arms
// `KitchenBack`, so pair them by what entry arms and not by spelling. Tags must stay unique
// because they also name the test instances. `SchoolDrop`, `ShopingDrop` and `ChildPick` have no
// row here, since their triggers start at once without the button and have tests of their own
// below.
const OfferCase kOffers[] = {
    {"TriggerPoint1", "WashRoom", &S::WashRoomCheck},
    {"TriggerPoint2", "Child", &S::Kids},
    {"TriggerPoint3", "Baking", &S::Kitchen},
    {"TriggerPoint4", "FoodServe", &S::FoodServe},
    {"Level2TriggerPoint1", "Kitchen", &S::KitchenBack},
    {"Level2TriggerPoint2", "BoyCloth", &S::BoyCloth},
    {"Level2TriggerPoint3", "BoyCar", &S::BoyCar},
    {"Level2TriggerPoint4", "GirlCloth", &S::GirlCloth},
    {"Level2TriggerPoint5", "GirlCar", &S::GirlCar},
    {"Level2TriggerPoint6", "CarActive", &S::CarIn},
    {"TrollerTrigger", "Trolly", &S::TrollyActive},
    {"PurchaseItemTrigger", "ItemPick", &S::ItemActive},
    {"ShopingOutTrigger", "ShopingOut", &S::ShopingOut},
    {"Level3TriggerPoint1", "MotherCloth", &S::MotherCloth},
    {"Level3TriggerPoint2", "VacumePick", &S::VacumePick},
    {"Level3TriggerPoint3", "WashDish", &S::WashDish},
    {"Level3TriggerPoint4", "TrashPick", &S::TrashPick},
    {"Level3TriggerPoint5", "TrashDrop", &S::TrashDrop},
    {"ManagerTalkTrigger", "ManagerTalk", &S::ManagerTalk},
    {"Level4TriggerPoint4", "AtmCash", &S::AtmCash},
    {"Level4TriggerPoint5", "CarBuy", &S::CarBuy},
    {"Level5TriggerPoint1", "Lunch", &S::LunchBaking},
    {"Level5TriggerPoint5", "LunchPick", &S::LunchPick},
    {"Level5TriggerPoint6", "LunchServe", &S::LunchServe},
    {"Level6TriggerPoint3", "DogPick", &S::PetPurchase},
    {"Level6TriggerPoint4", "PetShopOut", &S::PetShopOut},
    {"Level6TriggerPoint5", "ParkStay", &S::ParkStay},
    {"Level6TriggerPoint6", "ParkCutScene", &S::ParkCutScene},
    {"Level7TriggerPoint1", "BackHome", &S::BackHome},
    {"Level7TriggerPoint2", "ParkReachHome", &S::ParkReachHome},
    {"Level7TriggerPoint3", "HomeWork", &S::HomeWork},
    {"Level7TriggerPoint4", "WatchTv", &S::WatchTv},
    {"Level8TriggerPoint1", "MotherCloth1", &S::MotherClothChange},
    {"Level8TriggerPoint2", "MomSleep", &S::MomSleep},
    {"Level8TriggerPoint4", "GirlSleep", &S::GirlSleep},
    {"Level8TriggerPoint6", "BoySleep", &S::BoySleep},
    {"Level9TriggerPoint1", "ChildBad", &S::ChildBad},
    {"Level9TriggerPoint4", "DoctorMetting", &S::DoctorMetting},
    {"Level10TriggerPoint1", "DropChildEnd", &S::DropChildEnd},
    {"Level41TriggerPoint1", "FatherOfficeCloth", &S::FatherOfficeCloth},
    {"Level41TriggerPoint4", "OfficeMarkAttendance", &S::OfficeMarkAttendance},
    {"Level41TriggerPoint5", "OfficeSit", &S::OfficeSit},
    {"Level4TriggerPoint3", "ExcersicePoint", &S::ExcersicePoint},
};

// Every flag, to check that an entry arms only its own.
const bool S::*const kAllFlags[] = {
    &S::WashRoomCheck,
    &S::Kids,
    &S::Kitchen,
    &S::FoodServe,
    &S::KitchenBack,
    &S::BoyCloth,
    &S::BoyCar,
    &S::GirlCloth,
    &S::GirlCar,
    &S::CarIn,
    &S::SchoolDrop,
    &S::ShopingDrop,
    &S::TrollyActive,
    &S::ItemActive,
    &S::ShopingOut,
    &S::MotherCloth,
    &S::FatherOfficeCloth,
    &S::VacumePick,
    &S::WashDish,
    &S::TrashPick,
    &S::TrashDrop,
    &S::ManagerTalk,
    &S::AtmCash,
    &S::CarBuy,
    &S::LunchBaking,
    &S::LunchPick,
    &S::LunchServe,
    &S::PetPurchase,
    &S::PetShopOut,
    &S::ParkStay,
    &S::ParkCutScene,
    &S::BackHome,
    &S::ParkReachHome,
    &S::HomeWork,
    &S::WatchTv,
    &S::MotherClothChange,
    &S::MomSleep,
    &S::GirlSleep,
    &S::BoySleep,
    &S::ChildBad,
    &S::DoctorMetting,
    &S::DropChildEnd,
    &S::OfficeMarkAttendance,
    &S::OfficeSit,
    &S::ExcersicePoint,
    &S::ChildPick,
};

// Counts the set flags by walking `kAllFlags`, so a flag missing from that list goes unnoticed. A
// new flag has to be added there for the "only its own" checks to cover it.
int ArmedFlags(TaskGame& game) {
    int n = 0;
    for (auto flag : kAllFlags) {
        n += game.statics().*flag ? 1 : 0;
    }
    return n;
}

// Holds no state; each row builds its own `TaskGame`, so flags armed by one tag are not carried
// into the next row through the fixture.
class Offer : public ::testing::TestWithParam<OfferCase> {};

TEST_P(Offer, ArmsItsFlagAndShowsTheButton) {
    const OfferCase& c = GetParam();
    TaskGame game(0);
    // Stops the row if the fixture object carries another tag, since the checks below would then
    // describe the wrong trigger.
    ASSERT_EQ(game.Object(c.trigger).tag(), c.tag);
    game.Enter(c.trigger);
    EXPECT_TRUE(game.statics().*c.flag);
    // Together with the line above, a count of 1 shows that the armed flag is this row's and that
    // no other listed flag came with it.
    EXPECT_EQ(ArmedFlags(game), 1);
    EXPECT_TRUE(game.Active("action"));
    // These tags wait for the button, so entering must not yet fade the screen, hold the car's
    // body or hide the trigger. The stops tested further down do some or all of that on entry.
    EXPECT_FALSE(game.Active("FadeImage"));
    EXPECT_FALSE(game.Kinematic("PlayerCar"));
    EXPECT_TRUE(game.Active(c.trigger));
    // Entering again leaves the flag set; one press performs the step once.
    game.Exit(c.trigger);
    // For a tag whose exit hides the button, this second entry has to bring it back; for the
    // others the button was never withdrawn.
    game.Enter(c.trigger);
    EXPECT_TRUE(game.statics().*c.flag);
    EXPECT_TRUE(game.Active("action"));
}

// The tag becomes the test name's suffix. GoogleTest requires suffixes to be unique and free of
// spaces and punctuation, which limits what a new tag in the table may look like.
INSTANTIATE_TEST_SUITE_P(Tags, Offer, ::testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.tag); });

// The 28 tags whose exit withdraws the button.
const std::set<std::string> kExitHides{"WashRoom",
                                       "Child",
                                       "Baking",
                                       "FoodServe",
                                       "Home",
                                       "Kitchen",
                                       "BoyCloth",
                                       "BoyCar",
                                       "GirlCloth",
                                       "CarActive",
                                       "ChildDrop",
                                       "ShopingDrop",
                                       "Trolly",
                                       "ItemPick",
                                       "ShopingOut",
                                       "MotherCloth",
                                       "VacumePick",
                                       "WashDish",
                                       "TrashPick",
                                       "TrashDrop",
                                       "ManagerTalk",
                                       "AtmCash",
                                       "CarBuy",
                                       "Lunch",
                                       "FatherOfficeCloth",
                                       "OfficeMarkAttendance",
                                       "OfficeSit",
                                       "ExcersicePoint"};

// Fires the exit of each child of "triggers" and collects the tags that hid the button. Comparing
// whole sets catches a tag that wrongly hides it as well as one that fails to, and it needs each
// of the listed tags to be present in the fixture.
TEST(TriggerExit, HidesTheButtonForExactlyTheTwentyEightTags) {
    // A set drops duplicates, so a tag typed twice in the list would show up here as a size below
    // 28.
    ASSERT_EQ(kExitHides.size(), 28u);
    TaskGame game(0);
    std::set<std::string> hiding;
    const Transform& triggers = game.Object("triggers").transform();
    for (int i = 0; i < triggers.childCount(); ++i) {
        SceneObject& t = triggers.GetChild(i).gameObject();
        // The button is shown again before each exit. Without this, one hiding tag would leave it
        // off and every later trigger would be counted as hiding too.
        game.Object("action").SetActive(true);
        // One armed flag serves as a probe: it is set afresh for each trigger and must still be
        // set after the exit, which may withdraw the button but not disarm a step.
        game.statics().WatchTv = true;
        game.Exit(t.name());
        if (!game.Active("action")) {
            hiding.insert(t.tag());
        }
        EXPECT_TRUE(game.statics().WatchTv) << "the exit touched a flag at " << t.tag();
    }
    EXPECT_EQ(hiding, kExitHides);
}

// An unmatched tag must fall through without side effects: no flag, no button and no fade.
TEST(TriggerEnter, AnUnknownTagChangesNothing) {
    TaskGame game(0);
    game.Enter("PlainTrigger");
    EXPECT_EQ(ArmedFlags(game), 0);
    EXPECT_FALSE(game.Active("action"));
    EXPECT_FALSE(game.Active("FadeImage"));
}

// "LunchPick" is not among the tags whose exit hides the button, so the player can walk away and
// still press it. The flag armed on entry then lets the press start the step, whose wait is over
// within 2.1 s.
TEST(TriggerEnter, AfterLeavingLunchPickThePressStillPerformsTheStep) {
    TaskGame game(4);
    game.Enter("Level5TriggerPoint5");
    game.Exit("Level5TriggerPoint5");
    EXPECT_TRUE(game.Active("action"));
    game.Press();
    EXPECT_TRUE(game.Pending("LunchPickWait"));
    game.Seconds(2.1);
    EXPECT_FALSE(game.Pending("LunchPickWait"));
}

// Follows one timeline from the entry. The fade is still up after about 1.9 s and gone after about
// 2.1 s; the completion panel is still hidden after about 4.9 s (1.9 + 0.2 + 2.8) and shown after
// about 5.1 s. No flag is armed, as nothing waits for a press.
TEST(TriggerEnter, HomeHaltsFadesCompletesLaterAndIsGone) {
    TaskGame game(1);
    game.Enter("HomeTrigger");
    EXPECT_EQ(ArmedFlags(game), 0);
    EXPECT_FALSE(game.Active("action"));
    EXPECT_TRUE(game.Kinematic("PlayerCar"));
    EXPECT_TRUE(game.Kinematic("PlayerNewCar"));
    EXPECT_TRUE(game.Active("FadeImage"));
    EXPECT_TRUE(game.Active("noteParent"));
    EXPECT_EQ(game.NoteText(), "God Job");
    // The trigger's removal is checked only after a frame has run, not straight after the entry.
    game.Frames(1);
    EXPECT_FALSE(game.Exists("HomeTrigger"));
    game.Seconds(1.9);
    EXPECT_TRUE(game.Active("FadeImage"));
    game.Seconds(0.2);
    EXPECT_FALSE(game.Active("FadeImage"));
    game.Seconds(2.8);
    EXPECT_FALSE(game.Active("complete"));
    game.Seconds(0.2);
    EXPECT_TRUE(game.Active("complete"));
    // The game started at level index 1, so completing it leaves the stored unlock at 2.
    EXPECT_EQ(game.saves().Unlock(), 2);
}

// Entry alone starts this step: the flag is armed but no button is offered, and the trigger hides
// itself so it is no longer active while the sequence runs.
TEST(TriggerEnter, ChildDropStopsTheCarAndStartsTheDropAtOnce) {
    TaskGame game(1);
    game.Enter("Level2TriggerChildDrop");
    EXPECT_TRUE(game.statics().SchoolDrop);
    EXPECT_FALSE(game.Active("action"));
    EXPECT_TRUE(game.Kinematic("PlayerCar"));
    EXPECT_TRUE(game.Active("FadeImage"));
    EXPECT_FALSE(game.Active("Level2TriggerChildDrop"));
    // The stop's sequence lifts the fade and clears the flag 2 s later.
    game.Seconds(1.9);
    EXPECT_TRUE(game.statics().SchoolDrop);
    game.Seconds(0.2);
    EXPECT_FALSE(game.statics().SchoolDrop);
    EXPECT_FALSE(game.Active("FadeImage"));
}

// Both cars' bodies must be held, whichever one the player drives. The flag and the fade then end
// together, between 1.9 s and 2.1 s after the entry.
TEST(TriggerEnter, ShopingDropStopsBothCarsAndStartsTheArrivalAtOnce) {
    TaskGame game(1);
    game.Enter("ShopingMallTrigger");
    EXPECT_TRUE(game.statics().ShopingDrop);
    EXPECT_FALSE(game.Active("action"));
    EXPECT_TRUE(game.Kinematic("PlayerCar"));
    EXPECT_TRUE(game.Kinematic("PlayerNewCar"));
    EXPECT_TRUE(game.Active("FadeImage"));
    game.Seconds(1.9);
    EXPECT_TRUE(game.statics().ShopingDrop);
    game.Seconds(0.2);
    EXPECT_FALSE(game.statics().ShopingDrop);
    EXPECT_FALSE(game.Active("FadeImage"));
}

// The wait and the fade end at different times here: `ChildPickWait` runs between 1.9 s and 2.1 s,
// but the fade is still up then and lifts only within the following second.
TEST(TriggerEnter, ChildPickHidesTheStopRunsItsRoutineAndLiftsTheFade) {
    TaskGame game(4);
    game.Enter("Level5TriggerPoint3");
    EXPECT_TRUE(game.statics().ChildPick);
    EXPECT_FALSE(game.Active("action"));
    EXPECT_TRUE(game.Kinematic("PlayerCar"));
    EXPECT_TRUE(game.Active("FadeImage"));
    EXPECT_FALSE(game.Active("Level5TriggerPoint3"));
    game.Seconds(1.9);
    EXPECT_TRUE(game.Pending("ChildPickWait"));
    game.Seconds(0.2);
    EXPECT_FALSE(game.Pending("ChildPickWait"));
    EXPECT_TRUE(game.Active("FadeImage"));
    game.Seconds(1);
    EXPECT_FALSE(game.Active("FadeImage"));
    // The dispatcher does not test this flag: a press schedules nothing more.
    game.statics().ChildPick = true;
    game.Press();
    EXPECT_FALSE(game.Pending("ChildPickWait"));
}

// Unlike the other stops started by car, this one arms no flag at all; the entry schedules
// `ChildHomeDropWait` directly. The fade again outlasts that wait and is gone by about 3.1 s.
TEST(TriggerEnter, ChildHomeDropTakesTheCarAndShowsTheNextMarker) {
    TaskGame game(4);
    // Switched off first, so that finding the marker active later proves the entry turned it on.
    game.Object("Level5FootSetp3").SetActive(false);
    game.Enter("Level5TriggerPoint4");
    EXPECT_EQ(ArmedFlags(game), 0);
    EXPECT_FALSE(game.Active("action"));
    EXPECT_TRUE(game.Kinematic("PlayerCar"));
    // Holding the body is not the only change: the controller is disabled as well, so both have to
    // be undone before this car can be driven again.
    EXPECT_FALSE(game.Object("PlayerCar").GetComponent<CarController>()->enabled());
    EXPECT_TRUE(game.Active("FadeImage"));
    EXPECT_FALSE(game.Active("Level5TriggerPoint4"));
    EXPECT_TRUE(game.Active("Level5FootSetp3"));
    EXPECT_TRUE(game.Pending("ChildHomeDropWait"));
    game.Seconds(2.1);
    EXPECT_FALSE(game.Pending("ChildHomeDropWait"));
    EXPECT_TRUE(game.Active("FadeImage"));
    game.Seconds(1);
    EXPECT_FALSE(game.Active("FadeImage"));
}

// The other tests call `Enter` and `Exit` themselves. This one moves Mother into the trigger and
// out again, so it also covers the path from the physics step to the handler.
TEST(TriggerEnter, ThePhysicsReportsReachTheHandler) {
    TaskGame game(0);
    game.Object("Mother").transform().SetPosition(
        game.Object("TriggerPoint1").transform().position());
    // The new position takes effect only once physics has stepped, so a few frames run before the
    // checks.
    game.Frames(3);
    EXPECT_TRUE(game.statics().WashRoomCheck);
    EXPECT_TRUE(game.Active("action"));
    // Relies on the origin lying outside `TriggerPoint1`; if the fixture moved that trigger over
    // it, no exit would be reported.
    game.Object("Mother").transform().SetPosition({0, 0, 0});
    game.Frames(3);
    EXPECT_FALSE(game.Active("action"));
    // Leaving withdraws only the button; the armed flag survives.
    EXPECT_TRUE(game.statics().WashRoomCheck);
}

}  // namespace
}  // namespace fd::tasktest
