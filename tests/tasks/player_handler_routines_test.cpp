// The step routines of the morning, school run, shopping and cleaning levels and of the car,
// one table: each routine runs after the dispatcher's preparation (the fade shown, the
// character held) from a known state, and what it leaves behind is checked.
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

// The heading is in degrees about the vertical axis and may be negative. Pitch and roll have no
// field because the test requires them to be zero whenever a pose is given.
struct Pose {
    Vec3 position;
    float yaw;
};

struct RoutineCase {
    // This is the test's name, not the routine's: CarActive1 and CarActive4 both call CarActive,
    // at different levels.
    const char* name;
    const char* routine;  // called by name; the starters of the two sequences stand for them
    // The level index the game is built with. Several routines branch on it, so BoyClothChange has
    // rows for 1, 7 and, with no branch of its own, 2.
    int levels;
    // A pointer to member lets the table name a flag before any game exists; it is applied to the
    // statics of the row's own game. Null means that nothing is armed and nothing is checked.
    bool S::*flag = nullptr;  // armed before; cleared after unless `flagStays`
    // Set where the level has no branch in a routine that then leaves the flag armed, as in
    // CarActive6. It does not hold for every such level: BoyClothChange2 shows nothing new, yet
    // its flag is cleared.
    bool flagStays = false;
    // It also supplies the expected state of the car whenever carEnabled or carKinematic is left
    // out.
    bool driving = false;                  // starts in driving mode (else walking)
    // The stops use 2 and the waking children 5; the test adds 0.05 s so that the wait has surely
    // run out when the checks begin.
    double after = 0;                      // seconds run after the call's frame (a sequence's wait)
    // The test first forces the opposite state, so a listed object has to be switched by the
    // routine and cannot pass by having been right already.
    std::vector<std::string> on = {};      // inactive before, active after
    std::vector<std::string> off = {};     // active before, inactive after
    // The two kept lists catch side effects: they name objects that another branch or a later part
    // of the same sequence switches, such as boy2 at level 7.
    std::vector<std::string> keptOn = {};  // active before and after
    std::vector<std::string> keptOff = {};  // inactive before and after
    // The panel and its delayed hiding are separate matters: BoyClothChange2 expects no note
    // although TextNoteOff is due.
    const char* note = nullptr;             // the text note shown; nullptr: its panel stays hidden
    std::vector<std::string> pending = {};  // delayed calls due afterwards
    // Listed where a leftover call would do harm or would be easily expected, for example
    // TextNoteOff after a note that is meant to stay.
    std::vector<std::string> notPending = {};
    std::vector<std::pair<std::string, bool>> motherBools = {};    // the opposite before
    std::vector<std::pair<std::string, std::string>> states = {};  // animator state by object
    // The dispatcher holds the body before the routine, so false means that the routine itself
    // released it. Rows that keep true hand the release on to a later step.
    bool held = true;                                              // Mother's body kinematic after
    std::optional<Pose> pose = {};        // Mother's pose after; nullopt: not moved
    // A ticked line also requires the task panel to be shown; with -1 the panel is not checked,
    // but all three lines must stay off.
    int tick = -1;                        // the one task line ticked, or none
    // The test sets the marker "Unset" before the call, so the default proves that a routine left
    // the avatar alone.
    const char* avatar = "Unset";         // of Mother's animator after ("Unset" before)
    std::optional<bool> carEnabled = {};  // PlayerCar's controller after; nullopt: unchanged
    // Before the call the body is kinematic exactly when the row starts in driving mode.
    // WaitDropChild therefore has to say false, because the car drives on, while
    // WaitShopingCenter3 leaves it out and expects the car still held.
    std::optional<bool> carKinematic = {};
    // The camera is aimed at PlayerNewCar before the call. CarActive has to turn it to PlayerCar
    // at levels 4, 5 and 8, while at levels 1 and 3 it leaves the target as it was.
    const char* cameraTarget = "PlayerNewCar";  // the chase camera's target after
};

// GoogleTest finds this function through the namespace of the type and prints the row's name in
// failure messages; without it the parameter would appear as a dump of raw bytes.
void PrintTo(const RoutineCase& c, std::ostream* os) {
    *os << c.name;
}

// A sequence can have two rows. ChildWake is checked 0.05 s after the call, when the children are
// getting up and the room camera is still on, and the row named Wait calls the same starter but
// looks at 5.05 s, when control is back and the second task line is ticked. Routines that branch
// on the level have a row per branch, and some have one for a level without a branch, which shows
// that nothing belonging to the other levels is switched.
const RoutineCase kRoutines[] = {
    // Morning.
    {.name = "WashRoom",
     .routine = "WashRoom",
     .levels = 0,
     .flag = &S::WashRoomCheck,
     .on = {"WashRoomCamera", "BurshButton"},
     .off = {"TriggerPoint1", "FadeImage", "PlayerCamera", "PlayerControl"},
     .note = "Long Press The Bursh Button and Wash Your Teeth",
     .pending = {"TextNoteOff"},
     .pose = Pose{{3.586f, 4.28f, 2.17f}, 180}},
    {.name = "ChildWake",
     .routine = "ChildWake",
     .levels = 0,
     .flag = &S::Kids,
     .keptOn = {"ChildRoomCamera"},
     .keptOff = {"PlayerControl", "PlayerCamera", "TriggerPoint3"},
     .states = {{"Child", "Getting Up"}, {"Girl", "Getting Up"}}},
    {.name = "Wait",
     .routine = "ChildWake",
     .levels = 0,
     .flag = &S::Kids,
     .after = 5,
     .on = {"PlayerControl", "PlayerCamera", "Level1FootSetp3", "TriggerPoint3"},
     .off = {"ChildRoomCamera"},
     .note = "Hurry Up,Now Go to the Kitchen and Make Yami BreakFast",
     .notPending = {"TextNoteOff"},
     .motherBools = {{"WakeUpInstruction", false}},
     .held = false,
     .tick = 1},
    {.name = "BakingFood",
     .routine = "BakingFood",
     .levels = 0,
     .flag = &S::Kitchen,
     .on = {"KitchenCamera", "BakingButton"},
     .off = {"FadeImage", "PlayerCamera", "PlayerControl"},
     .pose = Pose{{12.063f, 0.568f, -7.08f}, 90}},
    {.name = "Backing",
     .routine = "Backing",
     .levels = 0,
     .on = {"BackingAssest"},
     .off = {"BakingButton"},
     .motherBools = {{"WashDish", true}}},
    {.name = "BackingCompleteEvent",
     .routine = "BackingCompleteEvent",
     .levels = 0,
     .on = {"FadeImage", "PlayerControl", "PlayerCamera", "Level1FootSetp4", "TriggerPoint4",
            "PlayerHandTray", "TaskInstructionPenal"},
     .off = {"KitchenCamera", "BackingAssest"},
     .note = "Well Done, Now Serve the Breakfast from his Child",
     .pending = {"FadeImageOff"},
     .notPending = {"TextNoteOff"},
     .motherBools = {{"WashDish", false}, {"PickDish", true}},
     .held = false,
     .tick = 2},
    {.name = "FoodServeTable",
     .routine = "FoodServeTable",
     .levels = 0,
     .flag = &S::FoodServe,
     .on = {"DummyTableTray"},
     .off = {"FadeImage", "PlayerHandTray"},
     .pending = {"Complete"}},
    // School run and shopping.
    {.name = "KitchenFirst",
     .routine = "KitchenFirst",
     .levels = 1,
     .flag = &S::KitchenBack,
     .on = {"Level2TriggerPoint2", "Level2FootSetp2", "BoyBodyTransform"},
     .off = {"FadeImage", "ChildSetting", "MotherBodyTransform"},
     .note = "Hurry,Up Child Go to the WashRoom Change The Cloth You are Late For School",
     .pending = {"TextNoteOff"},
     .held = false,
     .pose = Pose{{3.459f, 0.588f, -6.604f}, -62.057f},
     .avatar = "BoyAvatar"},
    {.name = "BoyClothChange1",
     .routine = "BoyClothChange",
     .levels = 1,
     .flag = &S::BoyCloth,
     .on = {"boy2", "Level2TriggerPoint3", "Level2FootSetp3"},
     .off = {"boy1", "FadeImage"},
     .keptOn = {"boy0"},
     .keptOff = {"Level8TriggerPoint6"},
     .note = "Now Go to the Car and Wait For Mom Coming",
     .pending = {"TextNoteOff"},
     .held = false},
    {.name = "BoyClothChange7",
     .routine = "BoyClothChange",
     .levels = 7,
     .flag = &S::BoyCloth,
     .on = {"boy1", "Level8TriggerPoint6", "Level8FootSetp4"},
     .off = {"boy0", "FadeImage"},
     .keptOff = {"boy2", "Level2TriggerPoint3"},
     .note = "WellDone Boy Go to the Room and take rest with Good Sleeping",
     .pending = {"TextNoteOff"},
     .held = false},
    {.name = "BoyClothChange2",
     .routine = "BoyClothChange",
     .levels = 2,
     .flag = &S::BoyCloth,
     .off = {"FadeImage"},
     .keptOn = {"boy0", "boy1"},
     .keptOff = {"boy2", "Level2TriggerPoint3", "Level8TriggerPoint6"},
     .pending = {"TextNoteOff"}},
    {.name = "GirlClothChange1",
     .routine = "GirlClothChange",
     .levels = 1,
     .flag = &S::GirlCloth,
     .on = {"girl2", "Level2TriggerPoint5", "Level2FootSetp3"},
     .off = {"girl1", "FadeImage"},
     .keptOn = {"girl0"},
     .keptOff = {"Level8TriggerPoint4"},
     .note = "Now Go to Tv Lounch Hall and Wait For Mom Coming",
     .pending = {"TextNoteOff"},
     .held = false},
    {.name = "GirlClothChange7",
     .routine = "GirlClothChange",
     .levels = 7,
     .flag = &S::GirlCloth,
     .on = {"girl1", "Level8TriggerPoint4", "Level8FootSetp3"},
     .off = {"girl0", "FadeImage"},
     .keptOff = {"girl2", "Level2TriggerPoint5"},
     .note = "Go to the Room and take rest with Good Sleeping",
     .pending = {"TextNoteOff"},
     .held = false},
    {.name = "GirlClothChange4",
     .routine = "GirlClothChange",
     .levels = 4,
     .flag = &S::GirlCloth,
     .off = {"FadeImage"},
     .keptOn = {"girl0", "girl1"},
     .keptOff = {"girl2", "Level2TriggerPoint5", "Level8TriggerPoint4"},
     .pending = {"TextNoteOff"}},
    {.name = "BoyCarDrop",
     .routine = "BoyCarDrop",
     .levels = 1,
     .flag = &S::BoyCar,
     .on = {"GirlBodyTransform", "Level2TriggerPoint4", "Level2FootSetp2"},
     .off = {"FadeImage", "BoyBodyTransform"},
     .notPending = {"TextNoteOff"},
     .held = false,
     .pose = Pose{{3.459f, 0.588f, -6.604f}, -62.057f},
     .avatar = "GirlAvatar"},
    {.name = "GirlCarDrop",
     .routine = "GirlCarDrop",
     .levels = 1,
     .flag = &S::GirlCar,
     .on = {"MotherBodyTransform", "mbody2", "Level2TriggerPoint6", "Level2FootSetp5"},
     .off = {"FadeImage", "GirlBodyTransform", "mbody9"},
     .notPending = {"TextNoteOff"},
     .held = false,
     .pose = Pose{{12.096f, 0.588f, 3.17f}, 0},
     .tick = 0,
     .avatar = "MotherAvatar"},
    {.name = "TrollyPick",
     .routine = "TrollyPick",
     .levels = 1,
     .flag = &S::TrollyActive,
     .on = {"Level2FootSetp7", "PurchaseItemTrigger", "PlayerHandTrolly"},
     .off = {"FadeImage", "DummyTrolly"},
     .note = "Now Collect the Item You Want to Purchase in Groucery Store",
     .pending = {"TextNoteOff"},
     .motherBools = {{"ShopingCart", true}},
     .held = false},
    {.name = "ItemPick",
     .routine = "ItemPick",
     .levels = 1,
     .flag = &S::ItemActive,
     .on = {"Level2FootSetp8", "ShopingOutTrigger", "TrollyItem"},
     .off = {"FadeImage"},
     .note = "Now Check out the Groucery Store",
     .pending = {"TextNoteOff"},
     .held = false},
    {.name = "ShopingOutWait",
     .routine = "ShopingOutWait",
     .levels = 1,
     .flag = &S::ShopingOut,
     .on = {"DrivoCanvas", "DrivoCamera", "HomeTrigger"},
     .off = {"FadeImage", "cartHands", "PlayerHandTrolly", "PlayerControl", "PlayerCamera",
             "Mother"},
     .note = "Hurry Up Reach the Home",
     .pending = {"TextNoteOff"},
     .held = false,
     .tick = 2,
     .carEnabled = true,
     .carKinematic = false},
    // Cleaning.
    {.name = "MotherClothWait",
     .routine = "MotherClothWait",
     .levels = 2,
     .flag = &S::MotherCloth,
     .on = {"outfit0", "Level3TriggerPoint2", "Level3FootSetp2"},
     .off = {"outfit2", "FadeImage"},
     .note = "Now,First Pick Up the Vacume Cleaner",
     .pending = {"TextNoteOff"},
     .held = false},
    {.name = "VacumePickWait",
     .routine = "VacumePickWait",
     .levels = 2,
     .flag = &S::VacumePick,
     .on = {"PlayerHandVacume"},
     .off = {"FadeImage", "DummyVacumeclener"},
     .note = "Now,Hurry Up Clean the Room",
     .pending = {"TextNoteOff"},
     .motherBools = {{"Vacume", true}},
     .held = false},
    {.name = "GarbageCollect",
     .routine = "GarbageCollect",
     .levels = 2,
     .on = {"DummyVacumeclener", "Level3TriggerPoint3", "Level3FootSetp3"},
     .off = {"FadeImage", "PlayerHandVacume"},
     .note = "Well Done Now Go to the Kitchen and wash Some Dishis",
     .pending = {"TextNoteOff"},
     .motherBools = {{"Vacume", false}},
     .tick = 0},
    {.name = "WashDishWait",
     .routine = "WashDishWait",
     .levels = 2,
     .flag = &S::WashDish,
     .on = {"PlayerHandDish", "KitchenCameraFocus"},
     .off = {"FadeImage", "PlayerCamera", "PlayerControl"},
     .pending = {"DishObjectOn"},
     .notPending = {"TextNoteOff"},
     .motherBools = {{"WashDish", true}},
     .pose = Pose{{12.063f, 0.568f, -6}, 90}},
    {.name = "DishObjectOn",
     .routine = "DishObjectOn",
     .levels = 2,
     .on = {"DummyWashDish", "PlayerCamera", "PlayerControl", "Level3FootSetp4",
            "Level3TriggerPoint4", "FadeImage"},
     .off = {"SinkWashDish", "KitchenCameraFocus", "PlayerHandDish"},
     .note = "Well,Now go to the Trash Box",
     .pending = {"TextNoteOff", "FadeImageOff"},
     .motherBools = {{"WashDish", false}},
     .held = false},
    {.name = "TrashPickWait",
     .routine = "TrashPickWait",
     .levels = 2,
     .flag = &S::TrashPick,
     .on = {"PlayerHandTrash", "Level3TriggerPoint5", "Level3FootSetp5"},
     .off = {"FadeImage", "PickDummyTrash"},
     .note = "Now Drop The Trash Out Of the House",
     .pending = {"TextNoteOff"},
     .motherBools = {{"PickDish", true}},
     .held = false},
    {.name = "TrashDropWait",
     .routine = "TrashDropWait",
     .levels = 2,
     .flag = &S::TrashDrop,
     .on = {"DropDummyTrash"},
     .off = {"FadeImage", "PlayerHandTrash"},
     .note = "Well done",
     .pending = {"TextNoteOff", "Complete"},
     .motherBools = {{"PickDish", false}}},
    // Getting into the car.
    {.name = "CarActive1",
     .routine = "CarActive",
     .levels = 1,
     .flag = &S::CarIn,
     .on = {"DrivoCanvas", "DrivoCamera", "Level2TriggerChildDrop"},
     .off = {"FadeImage", "Mother", "PlayerControl", "PlayerCamera"},
     .note = "Hurry Up Mom Drop her Child From School",
     .pending = {"TextNoteOff"},
     .carEnabled = true},
    {.name = "CarActive3",
     .routine = "CarActive",
     .levels = 3,
     .flag = &S::CarIn,
     .on = {"DrivoCanvas", "DrivoCamera", "Level41TriggerPoint3"},
     .off = {"FadeImage", "Mother", "PlayerControl", "PlayerCamera"},
     .note = "Go to the Offie",
     .pending = {"TextNoteOff"},
     .carEnabled = true},
    {.name = "CarActive4",
     .routine = "CarActive",
     .levels = 4,
     .flag = &S::CarIn,
     .on = {"DrivoCanvas", "DrivoCamera", "Level5TriggerPoint3"},
     .off = {"FadeImage", "Mother", "PlayerControl", "PlayerCamera"},
     .note = "Go to the School",
     .pending = {"TextNoteOff"},
     .carEnabled = true,
     .cameraTarget = "PlayerCar"},
    {.name = "CarActive5",
     .routine = "CarActive",
     .levels = 5,
     .flag = &S::CarIn,
     .on = {"DrivoCanvas", "DrivoCamera", "Level4TriggerPoint2"},
     .off = {"FadeImage", "Mother", "PlayerControl", "PlayerCamera"},
     .note = "Go to the Gym",
     .pending = {"TextNoteOff"},
     .tick = 0,
     .carEnabled = true,
     .cameraTarget = "PlayerCar"},
    {.name = "CarActive8",
     .routine = "CarActive",
     .levels = 8,
     .flag = &S::CarIn,
     .on = {"DrivoCanvas", "DrivoCamera", "Level9TriggerPoint3"},
     .off = {"FadeImage", "Mother", "PlayerControl", "PlayerCamera"},
     .note = "Hurry,Up Go to the Hospital",
     .pending = {"TextNoteOff"},
     .carEnabled = true,
     .cameraTarget = "PlayerCar"},
    {.name = "CarActive6",
     .routine = "CarActive",
     .levels = 6,
     .flag = &S::CarIn,
     .flagStays = true,
     .keptOn = {"FadeImage", "Mother", "PlayerControl", "PlayerCamera"},
     .keptOff = {"DrivoCanvas", "DrivoCamera"},
     .notPending = {"TextNoteOff"},
     .carEnabled = false},
    // The stop at the school and the arrivals.
    {.name = "WaitDropChild",
     .routine = "ChildDropPoint",
     .levels = 1,
     .flag = &S::SchoolDrop,
     .driving = true,
     .after = 2,
     .on = {"SchoolDummyChild", "ShopingMallTrigger"},
     .off = {"FadeImage", "Level2TriggerChildDrop"},
     .keptOn = {"DrivoCanvas", "DrivoCamera"},
     .keptOff = {"Mother", "PlayerControl"},
     .note = "Now Reach The Shoping Groucery Store and Purchase Some Food & House Item",
     .pending = {"TextNoteOff"},
     .tick = 1,
     .carEnabled = true,
     .carKinematic = false},
    {.name = "WaitShopingCenter1",
     .routine = "ShopingCenterDrop",
     .levels = 1,
     .flag = &S::ShopingDrop,
     .driving = true,
     .after = 2,
     .on = {"PlayerControl", "PlayerCamera", "Level2FootSetp6", "TrollerTrigger", "Mother"},
     .off = {"ShopingMallTrigger", "FadeImage", "DrivoCanvas", "DrivoCamera"},
     .note = "Hury,up Go Inside the market",
     .pending = {"TextNoteOff"},
     .held = false,
     .pose = Pose{{-74.58f, 0.01f, 38.75f}, 180},
     .carEnabled = false,
     .carKinematic = true},
    {.name = "WaitShopingCenter3",
     .routine = "ShopingCenterDrop",
     .levels = 3,
     .flag = &S::ShopingDrop,
     .driving = true,
     .after = 2,
     .on = {"PlayerControl", "PlayerCamera", "Level41FootSetp3", "Level41TriggerPoint4", "Mother"},
     .off = {"Level41TriggerPoint3", "FadeImage", "DrivoCanvas", "DrivoCamera"},
     .note = "Hury,up Go Inside the Offie",
     .pending = {"TextNoteOff"},
     .held = false,
     .pose = Pose{{-225.65f, -0.041f, 131.59f}, -90},
     .carEnabled = false},
    {.name = "WaitShopingCenter5",
     .routine = "ShopingCenterDrop",
     .levels = 5,
     .flag = &S::ShopingDrop,
     .driving = true,
     .after = 2,
     .on = {"PlayerControl", "PlayerCamera", "Level4FootSetp2", "Level4TriggerPoint3", "Mother"},
     .off = {"Level4TriggerPoint2", "FadeImage", "DrivoCanvas", "DrivoCamera"},
     .note = "Hury,up Go Inside the Gym",
     .pending = {"TextNoteOff"},
     .held = false,
     .pose = Pose{{156.8f, -0.01f, -108.99f}, -90},
     .tick = 1,
     .carEnabled = false},
    {.name = "WaitShopingCenter8",
     .routine = "ShopingCenterDrop",
     .levels = 8,
     .flag = &S::ShopingDrop,
     .driving = true,
     .after = 2,
     .on = {"PlayerControl", "PlayerCamera", "Level9FootSetp3", "Level9TriggerPoint4", "Mother"},
     .off = {"Level9TriggerPoint3", "FadeImage", "DrivoCanvas", "DrivoCamera"},
     .note = "Hury,up meet the Doctor Urgent your child condition is serious",
     .pending = {"TextNoteOff"},
     .motherBools = {{"PickDish", true}},
     .held = false,
     .pose = Pose{{31.61f, -0.041f, 206.67f}, 0},
     .tick = 0,
     .carEnabled = true},  // the car is left to the driver at the hospital
    {.name = "WaitShopingCenter2",
     .routine = "ShopingCenterDrop",
     .levels = 2,
     .flag = &S::ShopingDrop,
     .flagStays = true,
     .driving = true,
     .after = 2,
     .keptOn = {"FadeImage", "DrivoCanvas", "DrivoCamera"},
     .keptOff = {"Mother", "PlayerControl"},
     .notPending = {"TextNoteOff"},
     .carEnabled = true},
};

// Without members of its own, the fixture leaves each row to build a separate game in the test
// body, so rows can run alone or in any order.
class Routine : public ::testing::TestWithParam<RoutineCase> {};

// The order of the preparation matters: first the general state of walking or driving, then what
// the dispatcher does, then the lists of the row, which may override both. After the call the
// checks read the same fields again, now as the expected result.
TEST_P(Routine, LeavesItsStep) {
    const RoutineCase& c = GetParam();
    TaskGame game(c.levels);
    // Walking or driving, as the level stands before the step.
    for (const char* id : {"Mother", "PlayerControl", "PlayerCamera"}) {
        // Walking and driving exclude each other: these three objects are on for a walking row and
        // the two car objects below are off, and the reverse for a driving row.
        game.Object(id).SetActive(!c.driving);
    }
    for (const char* id : {"DrivoCanvas", "DrivoCamera"}) {
        game.Object(id).SetActive(c.driving);
    }
    auto* controller = game.Object("PlayerCar").GetComponent<CarController>();
    controller->SetEnabled(c.driving);
    // A driving row begins with the car held, as at a stop. This way a routine that lets the car
    // go on has to release the body itself.
    game.Object("PlayerCar").GetComponent<Rigidbody>()->SetKinematic(c.driving);
    auto* chase = game.Object("DrivoCamera").GetComponent<VehicleCamera>();
    // Starting at the other car makes a change of target visible; if the camera already followed
    // PlayerCar, a missing change in CarActive4 would go unnoticed.
    chase->SetTarget(game.handler().PlayerNewCar);
    // The dispatcher's preparation.
    game.Object("FadeImage").SetActive(true);
    // The body is held before every row, including driving rows where the figure is hidden, so the
    // later check on it has a known start.
    game.Object("Mother").GetComponent<Rigidbody>()->SetKinematic(true);
    auto* animator = game.Object("Mother").GetComponent<Animator>();
    // No routine in the table sets this name, so the check at the end can tell an untouched avatar
    // from one that was set.
    animator->SetAvatar("Unset");
    for (const auto& [name, value] : c.motherBools) {
        // Starting from the opposite value proves that the routine wrote the parameter, also where
        // the expected value is false, as with WashDish in BackingCompleteEvent.
        animator->SetBool(name, !value);
    }
    for (const auto& id : c.on) {
        // This runs after the fade was shown and may undo it on purpose: BackingCompleteEvent and
        // DishObjectOn list FadeImage here, so they have to show the fade themselves.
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
    for (const char* id : {"tick0", "tick1", "tick2"}) {
        // All three lines start cleared, so the later check finds the line that this routine
        // ticked and not one from the level's own start.
        game.Object(id).SetActive(false);
    }
    // The panel is hidden so that a routine with a tick must open it.
    game.Object("TaskInstructionPenal").SetActive(false);
    if (c.flag != nullptr) {
        // Armed last, after the scene is prepared, so the routine finds the flag as a trigger
        // point would leave it.
        game.statics().*c.flag = true;
    }
    // Taken after the preparation and before the call: it is the expected place for rows without a
    // pose.
    const Vec3 from = game.Object("Mother").transform().position();

    // The call goes by name through the handler's own delayed calls, the way the game starts these
    // routines, so a wrong name in a row shows up as a routine that did not run.
    game.handler().Invoke(c.routine, 0);
    game.Frames(1);
    // A row without a wait gets 0.05 s, a stop 2.05 s and the waking children 5.05 s. The margin
    // is short so that calls queued by the routine are still due: FadeImageOff must be pending
    // after BackingCompleteEvent, and a longer run could let it fire.
    game.Seconds(c.after + 0.05);

    // Checked first, with the log attached, because a fault inside the routine usually explains
    // the failures that follow.
    EXPECT_EQ(game.Faults(), 0) << game.LogText();
    if (c.flag != nullptr) {
        // With flagStays false the flag must be down; with true it must still be up. One
        // comparison covers both.
        EXPECT_EQ(game.statics().*c.flag, c.flagStays);
    }
    for (const auto& id : c.on) {
        // The object's name is added to the message because the line number is the same for every
        // entry in the list.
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
        // A row without a note requires the panel to stay hidden, so a note shown by the wrong
        // branch fails here.
        EXPECT_FALSE(game.Active("noteParent"));
    }
    for (const auto& name : c.pending) {
        EXPECT_TRUE(game.Pending(name)) << name;
    }
    for (const auto& name : c.notPending) {
        EXPECT_FALSE(game.Pending(name)) << name;
    }
    for (const auto& [name, value] : c.motherBools) {
        // The animator was fetched before the call, so this reads the same component that was set
        // to the opposite value.
        EXPECT_EQ(animator->GetBool(name), value) << name;
    }
    for (const auto& [id, state] : c.states) {
        // This looks at the state being played and not at a parameter, since the waking children
        // are driven by named states.
        EXPECT_EQ(game.Object(id).GetComponent<Animator>()->currentState(), state) << id;
    }
    EXPECT_EQ(game.Kinematic("Mother"), c.held);
    const Transform& mother = game.Object("Mother").transform();
    // Without a pose the figure must still be where it stood before the call, so an unwanted move
    // fails as well as a wrong one.
    const Vec3 at = c.pose ? c.pose->position : from;
    EXPECT_NEAR(mother.position().x, at.x, 1e-3);
    EXPECT_NEAR(mother.position().y, at.y, 1e-3);
    EXPECT_NEAR(mother.position().z, at.z, 1e-3);
    if (c.pose) {
        const Vec3 euler = mother.eulerAngles();
        // The yaw read back may differ from the row by a full turn: -62.057 can come back as
        // 297.943, the difference is 360 and its remainder 0. The wider tolerance of 0.01 degrees
        // allows for rounding in the conversion to angles.
        EXPECT_NEAR(std::remainder(euler.y - c.pose->yaw, 360.0), 0, 1e-2) << euler.y;
        // Pitch and roll go through the same reduction, since a tiny negative angle may be
        // reported as just under 360.
        EXPECT_NEAR(std::remainder(euler.x, 360.0), 0, 1e-2);
        EXPECT_NEAR(std::remainder(euler.z, 360.0), 0, 1e-2);
    }
    for (int i = 0; i < 3; ++i) {
        // The comparison runs over all three lines, so a routine that ticks the right line and
        // another one too still fails. With tick at -1 no index matches and each line must be off.
        EXPECT_EQ(game.Active("tick" + std::to_string(i)), i == c.tick) << "task line " << i;
    }
    if (c.tick >= 0) {
        EXPECT_TRUE(game.Active("TaskInstructionPenal"));
    }
    EXPECT_EQ(animator->avatar(), c.avatar);
    // An omitted value falls back to the state the row started with, so leaving the field out
    // still checks that the controller was not switched.
    EXPECT_EQ(controller->enabled(), c.carEnabled.value_or(c.driving));
    // CarActive1 leaves this out and starts on foot, so the car must remain free;
    // WaitShopingCenter1 starts driving and states true, which is the same as its fallback.
    EXPECT_EQ(game.Kinematic("PlayerCar"), c.carKinematic.value_or(c.driving));
    // The addresses are compared, so the camera must follow this very object and not another one
    // with an equal name or pose.
    EXPECT_EQ(chase->target().Get(), &game.Object(c.cameraTarget));
}

// Each row becomes a test of its own, so one failing routine does not hide the others, and a
// single one can be run by its row name, such as Table/Routine.LeavesItsStep/CarActive4.
INSTANTIATE_TEST_SUITE_P(Table, Routine, ::testing::ValuesIn(kRoutines),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fd::tasktest
