// The action dispatcher behind the HUD's action button: every armed task flag gets its step's
// preparation (mostly fade, hide the trigger and its marker, hold the character) and a delayed
// call of its routine. It never clears a flag: the routines do.
#include <string>
#include <vector>

#include "level/game_play.h"
#include "level/level_manager.h"
#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/core/require.h"
#include "platform/core/scene_object.h"
#include "platform/media/animator.h"
#include "platform/media/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "shell/saved_progress.h"
#include "tasks/player_handler.h"

namespace fd::game {

namespace {

using PH = PlayerHandler;
using S = PlayerHandlerStatics;

// One effect of a row. `levels` >= 0 makes it conditional on "Levels" at the press.
struct Step {
    // Selects the case that TakeAction runs and, with it, which of the fields below carry meaning;
    // the others keep their defaults and are not read.
    enum class Op { Fade, Hide, Show, Halt, HaltNewCar, Note, MotherBool, Log } op;
    // Pointer to a member, not to an object: it is resolved against the running PlayerHandler at
    // the press, so the shared table holds no scene references. Hide and Show steps must set it,
    // because those cases apply it without a null check.
    ObjectRef PH::*ref = nullptr;
    // Serves three operations: the sentence of a Note, the animator parameter name of a
    // MotherBool, and the line of a Log.
    const char* text = nullptr;
    bool value = false;
    // Index 0 counts as a real level, so "unconditional" has to be negative. The index does not
    // follow the digits in the field names: in the table 1 goes with the Level2 fields, 3 with
    // Level41, 4 with Level5, 5 with Level4 and 8 with Level9.
    int levels = -1;
};

// Takes a level because the BackHome row fades only at index 6 or 8; at another index that row
// just halts the character and schedules its routine.
Step Fade(int levels = -1) {
    // The initializer is positional, so the values must stay in the order of Step's fields: op,
    // ref, text, value, levels.
    return {Step::Op::Fade, nullptr, nullptr, false, levels};
}
// With a level given, one row can serve a trigger tag that several levels share, each level hiding
// its own trigger and marker.
Step Hide(ObjectRef PH::*ref, int levels = -1) {
    return {Step::Op::Hide, ref, nullptr, false, levels};
}
Step Show(ObjectRef PH::*ref) {
    return {Step::Op::Show, ref};
}
// Holds the player character, where HaltNewCar below holds the bought car instead; the ParkStay
// and ParkReachHome rows use the latter.
Step Halt() {
    return {Step::Op::Halt};
}
Step HaltNewCar() {
    return {Step::Op::HaltNewCar};
}
Step Note(const char* text) {
    return {Step::Op::Note, nullptr, text};
}
// Steps run in list order, so a row can clear one animator state before setting the next:
// FoodServe turns "PickDish" off, then "PlaceFoodServe" on.
Step MotherBool(const char* name, bool value) {
    return {Step::Op::MotherBool, nullptr, name, value};
}
Step Log(const char* text) {
    return {Step::Op::Log, nullptr, text};
}

// Ties one armed flag to what happens at the press (steps) and what happens later (routine). The
// steps take effect immediately, which lets the fade cover the scene before the routine changes
// it.
struct Row {
    bool S::*flag;
    std::vector<Step> steps;
    // Looked up by name when the call is scheduled or run, so renaming a routine means changing
    // this string as well; the compiler does not connect the two.
    const char* routine;
    double delay;
    const char* then = nullptr;  // a second delayed call, TextNoteOff
    // Counted from the press, not from the end of the routine: the Kids row runs ChildWake at 2 s
    // and TextNoteOff at 3 s, leaving the note up one second longer.
    double thenDelay = 0;
};

// In the order the flags are tested.
const std::vector<Row>& Rows() {
    // Built once, on the first press, and shared from then on. ChildPick has no row, so a press
    // ignores that flag. Markers may recur across rows: Level8FootSetp1 is hidden by BoyCloth,
    // GirlCloth and MotherClothChange, so check the other rows before reassigning one.
    static const std::vector<Row> rows{
        {&S::WashRoomCheck, {Fade()}, "WashRoom", 2},
        {&S::Kids,
         {Hide(&PH::TriggerPoint2), Hide(&PH::Level1FootSetp2), Show(&PH::ChildRoomCamera),
          Hide(&PH::PlayerControl), Hide(&PH::PlayerCamera), Halt(),
          Note("WakeUp Child You are late for School"), MotherBool("WakeUpInstruction", true)},
         "ChildWake",
         2,
         "TextNoteOff",
         3},
        {&S::Kitchen,
         {Fade(), Hide(&PH::TriggerPoint3), Hide(&PH::Level1FootSetp3), Halt(),
          Note("Now Make Some Breakfast for your Child"), Hide(&PH::Child), Hide(&PH::Girl)},
         "BakingFood",
         2,
         "TextNoteOff",
         3},
        {&S::FoodServe,
         {Fade(), Hide(&PH::TriggerPoint4), Halt(),
          Note("Child Good Now BreakFast Ready Hurry Up Take Breakfast"),
          MotherBool("PickDish", false), MotherBool("PlaceFoodServe", true)},
         "FoodServeTable",
         2},
        {&S::KitchenBack,
         {Fade(), Hide(&PH::Level2TriggerPoint1), Hide(&PH::Level2FootSetp1), Halt()},
         "KitchenFirst",
         2},
        {&S::BoyCloth,
         {Fade(), Hide(&PH::Level2TriggerPoint2, 1), Hide(&PH::Level2FootSetp2, 1),
          Hide(&PH::Level8TriggerPoint5, 7), Hide(&PH::Level8FootSetp1, 7), Halt()},
         "BoyClothChange",
         3},
        {&S::BoyCar,
         {Fade(), Hide(&PH::Level2TriggerPoint3), Hide(&PH::Level2FootSetp3), Halt()},
         "BoyCarDrop",
         3},
        {&S::GirlCloth,
         {Fade(), Hide(&PH::Level2TriggerPoint4, 1), Hide(&PH::Level2FootSetp2, 1),
          Hide(&PH::Level8TriggerPoint3, 7), Hide(&PH::Level8FootSetp1, 7), Halt()},
         "GirlClothChange",
         3},
        {&S::GirlCar,
         {Fade(), Hide(&PH::Level2TriggerPoint5), Hide(&PH::Level2FootSetp3), Halt()},
         "GirlCarDrop",
         3},
        {&S::CarIn,
         {Fade(), Hide(&PH::Level2TriggerPoint6, 1), Hide(&PH::Level2FootSetp5, 1),
          Hide(&PH::Level41TriggerPoint2, 3), Hide(&PH::Level41FootSetp2, 3),
          Hide(&PH::Level5TriggerPoint2, 4), Hide(&PH::Level5FootSetp2, 4),
          Hide(&PH::Level4TriggerPoint1, 5), Hide(&PH::Level4FootSetp1, 5),
          Hide(&PH::Level9TriggerPoint2, 8), Hide(&PH::Level9FootSetp2, 8), Halt()},
         "CarActive",
         3},
        {&S::SchoolDrop,
         {Fade(), Hide(&PH::Level2TriggerChildDrop), Log("What Happend")},
         "ChildDropPoint",
         3},
        {&S::ShopingDrop, {Fade()}, "ShopingCenterDrop", 3},
        {&S::TrollyActive,
         {Hide(&PH::TrollerTrigger), Halt(), Fade(), Hide(&PH::Level2FootSetp6)},
         "TrollyPick",
         2},
        {&S::ItemActive,
         {Hide(&PH::PurchaseItemTrigger), Halt(), Fade(), Hide(&PH::Level2FootSetp7)},
         "ItemPick",
         2},
        {&S::ShopingOut, {Hide(&PH::ShopingOutTrigger), Fade(), Halt()}, "ShopingOutWait", 2},
        {&S::MotherCloth,
         {Fade(), Halt(), Hide(&PH::Level3TriggerPoint1), Hide(&PH::Level3FootSetp1)},
         "MotherClothWait",
         2},
        {&S::FatherOfficeCloth,
         {Fade(), Halt(), Hide(&PH::Level41FootSetp1), Hide(&PH::Level41TriggerPoint1)},
         "FatherOfficeClothWait",
         2},
        {&S::VacumePick,
         {Fade(), Halt(), Hide(&PH::Level3TriggerPoint2), Hide(&PH::Level3FootSetp2)},
         "VacumePickWait",
         2},
        {&S::WashDish,
         {Fade(), Halt(), Hide(&PH::Level3TriggerPoint3), Hide(&PH::Level3FootSetp3)},
         "WashDishWait",
         2},
        {&S::TrashPick,
         {Fade(), Halt(), Hide(&PH::Level3TriggerPoint4), Hide(&PH::Level3FootSetp4)},
         "TrashPickWait",
         2},
        {&S::TrashDrop,
         {Fade(), Halt(), Hide(&PH::Level3TriggerPoint5), Hide(&PH::Level3FootSetp5)},
         "TrashDropWait",
         2},
        {&S::ManagerTalk,
         {Fade(), Halt(), Hide(&PH::Level4TriggerPoint3), Hide(&PH::Level4FootSetp2)},
         "ManagerTalkWait",
         2},
        {&S::AtmCash,
         {Fade(), Halt(), Hide(&PH::Level4TriggerPoint4), Hide(&PH::Level4FootSetp3)},
         "AtmCashWait",
         2},
        {&S::CarBuy,
         {Fade(), Halt(), Hide(&PH::Level4TriggerPoint5), Hide(&PH::Level4FootSetp4)},
         "CarBuyWait",
         2},
        {&S::LunchBaking,
         {Log("LunchTime"), Fade(), Halt(), Hide(&PH::Level5FootSetp1),
          Hide(&PH::Level5TriggerPoint1)},
         "LunchWait",
         2},
        {&S::LunchPick,
         {Fade(), Halt(), Hide(&PH::Level5TriggerPoint5), Hide(&PH::Level5FootSetp3)},
         "LunchPickWait",
         2},
        {&S::LunchServe,
         {Fade(), Halt(), Hide(&PH::Level5TriggerPoint6), Hide(&PH::Level5FootSetp4)},
         "LunchServeWait",
         2},
        {&S::PetPurchase,
         {Fade(), Halt(), Hide(&PH::Level6TriggerPoint3), Hide(&PH::Level6FootSetp2)},
         "PetPurchaseWait",
         2},
        {&S::PetShopOut,
         {Fade(), Halt(), Hide(&PH::Level6TriggerPoint4), Hide(&PH::Level6FootSetp3)},
         "PetShopOutWait",
         2},
        {&S::ParkStay, {Fade(), Hide(&PH::Level6TriggerPoint5), HaltNewCar()}, "ParkStayWait", 2},
        {&S::ParkCutScene, {Fade(), Hide(&PH::Level6TriggerPoint6), Halt()}, "ParkCutSceneWait", 2},
        {&S::BackHome,
         {Fade(6), Hide(&PH::Level7TriggerPoint1, 6), Fade(8), Hide(&PH::Level9TriggerPoint5, 8),
          Halt()},
         "BackHomeWait",
         2},
        {&S::ParkReachHome,
         {Fade(), Hide(&PH::Level7TriggerPoint2), HaltNewCar()},
         "ParkReachHomeWait",
         2},
        {&S::HomeWork,
         {Fade(), Hide(&PH::Level7TriggerPoint3), Hide(&PH::Level7FootSetp1), Halt()},
         "HomeWorkWait",
         2},
        {&S::WatchTv,
         {Fade(), Hide(&PH::Level7TriggerPoint4), Hide(&PH::Level7FootSetp2), Halt()},
         "WatchTvWait",
         2},
        {&S::MotherClothChange,
         {Fade(), Hide(&PH::Level8TriggerPoint1), Hide(&PH::Level8FootSetp1), Halt()},
         "MotherClothChangeWait",
         2},
        {&S::MomSleep,
         {Fade(), Hide(&PH::Level8TriggerPoint2), Hide(&PH::Level8FootSetp2), Halt()},
         "MomSleepWait",
         2},
        {&S::GirlSleep,
         {Fade(), Hide(&PH::Level8TriggerPoint4), Hide(&PH::Level8FootSetp3), Halt()},
         "GirlSleepWait",
         2},
        {&S::BoySleep,
         {Fade(), Hide(&PH::Level8TriggerPoint6), Hide(&PH::Level8FootSetp4), Halt()},
         "BoySleepWait",
         2},
        {&S::ChildBad,
         {Fade(), Hide(&PH::Level9TriggerPoint1), Hide(&PH::Level9FootSetp1), Halt()},
         "ChildBadWait",
         2},
        {&S::DoctorMetting,
         {Fade(), Hide(&PH::Level9TriggerPoint4), Hide(&PH::Level9FootSetp3), Halt()},
         "DoctorMettingWait",
         2},
        {&S::DropChildEnd,
         {Fade(), Hide(&PH::Level10FootSetp1), Hide(&PH::Level10TriggerPoint1)},
         "DropChildEndWait",
         2},
        {&S::OfficeMarkAttendance,
         {Fade(), Hide(&PH::Level41FootSetp3), Hide(&PH::Level41TriggerPoint4), Halt()},
         "OfficeMarkAttendanceWait",
         2},
        {&S::OfficeSit,
         {Fade(), Hide(&PH::Level41FootSetp4), Hide(&PH::Level41TriggerPoint5), Halt()},
         "OfficeSitWait",
         2},
        {&S::ExcersicePoint,
         {Fade(), Hide(&PH::Level4TriggerPoint3), Hide(&PH::Level4FootSetp2), Halt()},
         "ExcersicePointWait",
         2},
    };
    return rows;
}

}  // namespace

// Walks the whole table and serves each armed flag, without stopping at the first. With Kitchen
// and FoodServe both armed, one press schedules BakingFood and FoodServeTable for 2 s later, and
// the note text of FoodServe replaces that of Kitchen because its row comes second.
void PlayerHandler::TakeAction() {
    // The sound and the hiding of the button come before any flag is tested, so they also happen
    // on a press with nothing armed.
    Require<AudioSource>(TriggerSound, "PlayerHandler.TriggerSound").Play();
    Game_Play::Game(process())->ActionButtonOff();
    PlayerHandlerStatics& s = Statics(process());
    for (const Row& row : Rows()) {
        if (!(s.*row.flag)) {
            continue;
        }
        for (const Step& step : row.steps) {
            // The sign test comes first, so unconditional steps skip the preference read. The
            // stored index is used rather than the field a, which dates from Start. For CarIn at
            // index 4, only Level5TriggerPoint2 and Level5FootSetp2 are hidden; the fade and the
            // halt run at every index.
            if (step.levels >= 0 && SavedProgress(process().prefs()).Levels() != step.levels) {
                continue;
            }
            switch (step.op) {
                // Nothing in this method lifts the fade again; that is left to what runs
                // afterwards.
                case Step::Op::Fade:
                    FadeImage->SetActive(true);
                    break;
                case Step::Op::Hide:
                    (this->*step.ref)->SetActive(false);
                    break;
                case Step::Op::Show:
                    (this->*step.ref)->SetActive(true);
                    break;
                // A kinematic body no longer responds to forces, which keeps the character in
                // place until ReleaseMother undoes it.
                case Step::Op::Halt:
                    BodyOf(Mother, "PlayerHandler.Mother").SetKinematic(true);
                    break;
                case Step::Op::HaltNewCar:
                    BodyOf(PlayerNewCar, "PlayerHandler.PlayerNewCar").SetKinematic(true);
                    break;
                // The Kids and Kitchen rows pair their note with a delayed TextNoteOff. The
                // FoodServe row does not, so this method schedules nothing to take its note down.
                case Step::Op::Note:
                    ShowTextNote(step.text);
                    break;
                case Step::Op::MotherBool: {
                    Require<Animator>(Mother, "PlayerHandler.Mother")
                        .SetBool(step.text, step.value);
                    break;
                }
                case Step::Op::Log:
                    process().log().Info(step.text);
                    break;
            }
        }
        // Only schedules the routine, so the flag is still armed when this method returns and
        // stays so at least until the routine runs.
        Invoke(row.routine, row.delay);
        // Most rows have no second call and leave the name null, so it must be tested before it is
        // passed on.
        if (row.then != nullptr) {
            Invoke(row.then, row.thenDelay);
        }
    }
}

}  // namespace fd::game
