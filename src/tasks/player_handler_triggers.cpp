// Trigger dispatch: the entered trigger's tag arms its task flag and offers the action button;
// the stops reached by car start their step at once. Leaving most task triggers withdraws the
// button; the exit never touches a flag.
#include <algorithm>
#include <iterator>
#include <string_view>

#include "level/game_play.h"
#include "platform/core/process.h"
#include "platform/core/require.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "tasks/player_handler.h"

namespace fd::game {

namespace {

// What entering a tag does besides arming its flag.
enum class Enter { Offer, OfferFirst, Home, ChildDrop, ShopingDrop, ChildPick, ChildHomeDrop };

// The flag is a pointer to member, which lets a constant table name a field while the statics
// object is supplied on entry, as in s.*row.flag.
struct EnterRow {
    std::string_view tag;
    bool PlayerHandlerStatics::*flag;  // nullptr: the tag arms no flag
    Enter effect;
};

using S = PlayerHandlerStatics;

// In the order the tags are compared.
constexpr EnterRow kEnterRows[] = {
    {"WashRoom", &S::WashRoomCheck, Enter::Offer},
    {"Child", &S::Kids, Enter::Offer},
    {"Baking", &S::Kitchen, Enter::Offer},
    {"FoodServe", &S::FoodServe, Enter::Offer},
    {"Home", nullptr, Enter::Home},
    {"Kitchen", &S::KitchenBack, Enter::Offer},
    {"BoyCloth", &S::BoyCloth, Enter::Offer},
    {"BoyCar", &S::BoyCar, Enter::Offer},
    {"GirlCloth", &S::GirlCloth, Enter::Offer},
    {"GirlCar", &S::GirlCar, Enter::Offer},
    {"CarActive", &S::CarIn, Enter::Offer},
    {"ChildDrop", &S::SchoolDrop, Enter::ChildDrop},
    {"ShopingDrop", &S::ShopingDrop, Enter::ShopingDrop},
    {"Trolly", &S::TrollyActive, Enter::Offer},
    {"ItemPick", &S::ItemActive, Enter::Offer},
    {"ShopingOut", &S::ShopingOut, Enter::Offer},
    {"MotherCloth", &S::MotherCloth, Enter::Offer},
    {"VacumePick", &S::VacumePick, Enter::Offer},
    {"WashDish", &S::WashDish, Enter::Offer},
    {"TrashPick", &S::TrashPick, Enter::Offer},
    {"TrashDrop", &S::TrashDrop, Enter::Offer},
    {"ManagerTalk", &S::ManagerTalk, Enter::Offer},
    {"AtmCash", &S::AtmCash, Enter::Offer},
    {"CarBuy", &S::CarBuy, Enter::Offer},
    {"Lunch", &S::LunchBaking, Enter::Offer},
    {"ChildPick", &S::ChildPick, Enter::ChildPick},
    {"ChildHomeDrop", nullptr, Enter::ChildHomeDrop},
    {"LunchPick", &S::LunchPick, Enter::Offer},
    {"LunchServe", &S::LunchServe, Enter::Offer},
    {"DogPick", &S::PetPurchase, Enter::Offer},
    {"PetShopOut", &S::PetShopOut, Enter::Offer},
    {"ParkStay", &S::ParkStay, Enter::Offer},
    {"ParkCutScene", &S::ParkCutScene, Enter::Offer},
    {"BackHome", &S::BackHome, Enter::Offer},
    {"ParkReachHome", &S::ParkReachHome, Enter::Offer},
    {"HomeWork", &S::HomeWork, Enter::Offer},
    {"WatchTv", &S::WatchTv, Enter::Offer},
    {"MotherCloth1", &S::MotherClothChange, Enter::Offer},
    {"MomSleep", &S::MomSleep, Enter::Offer},
    {"GirlSleep", &S::GirlSleep, Enter::OfferFirst},
    {"BoySleep", &S::BoySleep, Enter::Offer},
    {"ChildBad", &S::ChildBad, Enter::Offer},
    {"DoctorMetting", &S::DoctorMetting, Enter::Offer},
    {"DropChildEnd", &S::DropChildEnd, Enter::Offer},
    {"FatherOfficeCloth", &S::FatherOfficeCloth, Enter::Offer},
    {"OfficeMarkAttendance", &S::OfficeMarkAttendance, Enter::Offer},
    {"OfficeSit", &S::OfficeSit, Enter::Offer},
    {"ExcersicePoint", &S::ExcersicePoint, Enter::Offer},
};
// Adding or removing a row breaks the build until this number is changed too, so the table cannot
// shrink or grow unnoticed.
static_assert(std::size(kEnterRows) == 48);

// Leaving one of these withdraws the action button.
constexpr std::string_view kExitTags[] = {"WashRoom",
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
// Shorter than the enter table on purpose of the lookup: a tag missing here, such as GirlCar or
// LunchPick, leaves the button as it is on exit. Home, ChildDrop and ShopingDrop are listed
// although entering them offers no button.
static_assert(std::size(kExitTags) == 28);

}  // namespace

// Looks at the enter table alone and needs an exact match. Tags that arm no flag count as well, so
// Home gives true.
bool PlayerHandler::AnswersTag(std::string_view tag) {
    return std::any_of(std::begin(kEnterRows), std::end(kEnterRows),
                       [&](const EnterRow& row) { return row.tag == tag; });
}

// The tags in the table all differ, so one trigger is handled by one row at most. Entering
// CarActive, for example, sets CarIn and calls ActionOn; the CarActive step clears CarIn again
// when it starts a drive.
void PlayerHandler::OnTriggerEnter(Collider& other) {
    SceneObject& trigger = other.gameObject();
    PlayerHandlerStatics& s = Statics(process());
    for (const EnterRow& row : kEnterRows) {
        if (!trigger.CompareTag(row.tag)) {
            continue;
        }
        // Home and ChildHomeDrop have no flag, and using a null member pointer would be undefined
        // behaviour. OfferFirst is left out because its own case sets the flag.
        if (row.flag != nullptr && row.effect != Enter::OfferFirst) {
            s.*row.flag = true;
        }
        switch (row.effect) {
            case Enter::Offer:
                Game_Play::Game(process())->ActionOn();
                break;
            // Same result as Offer in the opposite order: the button is offered before the flag is
            // armed. GirlSleep is the one row that uses it, and it has a flag, so the write below
            // needs no null check.
            case Enter::OfferFirst:
                Game_Play::Game(process())->ActionOn();
                s.*row.flag = true;
                break;
            case Enter::Home:
                // Gone at once, so the car cannot end the level twice.
                process().Destroy(trigger);
                // Both the first car and the bought one are held, whichever of them was driven
                // home, so both references must be set wherever a Home trigger is used.
                BodyOf(PlayerCar, "PlayerHandler.PlayerCar").SetKinematic(true);
                FadeImage->SetActive(true);
                BodyOf(PlayerNewCar, "PlayerHandler.PlayerNewCar").SetKinematic(true);
                // The delays set the order, not the lines: the fade lifts at 2 and the level
                // completes at 5, which leaves the closing note in view for 3 in between.
                Invoke("Complete", 5);
                Invoke("FadeImageOff", 2);
                ShowTextNote("God Job");
                break;
            case Enter::ChildDrop:
                // The hold is temporary. WaitDropChild makes the body non-kinematic again after
                // its two seconds, and the drive goes on from the same spot.
                BodyOf(PlayerCar, "PlayerHandler.PlayerCar").SetKinematic(true);
                ChildDropPoint();
                break;
            case Enter::ShopingDrop:
                // The sequence begins with a two-second wait, so the car is already held by the
                // next line when Arrive runs. Unlike the school stop, this one leaves the car held
                // after the player gets out.
                ShopingCenterDrop();
                BodyOf(PlayerCar, "PlayerHandler.PlayerCar").SetKinematic(true);
                break;
            case Enter::ChildPick:
                BodyOf(PlayerCar, "PlayerHandler.PlayerCar").SetKinematic(true);
                FadeImage->SetActive(true);
                Level5TriggerPoint3->SetActive(false);
                // Runs at 2 while the fade lifts at 3, so the step's changes are made behind the
                // fade. Shortening the second delay below the first would show them.
                Invoke("ChildPickWait", 2);
                Invoke("FadeImageOff", 3);
                break;
            case Enter::ChildHomeDrop: {
                BodyOf(PlayerCar, "PlayerHandler.PlayerCar").SetKinematic(true);
                // The drive ends here, so the controller is switched off in addition to holding
                // the body; the ChildPick stop leaves it enabled.
                Require<CarController>(PlayerCar, "PlayerHandler.PlayerCar").SetEnabled(false);
                FadeImage->SetActive(true);
                Level5TriggerPoint4->SetActive(false);
                Level5FootSetp3->SetActive(true);
                Invoke("FadeImageOff", 3);
                // Queued after FadeImageOff but due earlier, at 2 against 3, so it still runs
                // behind the fade.
                Invoke("ChildHomeDropWait", 2);
                break;
            }
        }
    }
}

// Stops at the first matching tag, since no tag is listed twice. A trigger with an unlisted tag
// falls through the loop and changes nothing.
void PlayerHandler::OnTriggerExit(Collider& other) {
    SceneObject& trigger = other.gameObject();
    for (std::string_view tag : kExitTags) {
        if (trigger.CompareTag(tag)) {
            Game_Play::Game(process())->ActionButtonOff();
            return;
        }
    }
}

// The trigger is hidden before the wait starts, so the car standing on it cannot begin a second
// sequence. WaitDropChild later lifts the fade and clears SchoolDrop.
void PlayerHandler::ChildDropPoint() {
    FadeImage->SetActive(true);
    Level2TriggerChildDrop->SetActive(false);
    StartSequence(WaitDropChild());
}

// Shared by the arrivals at four level indexes, so it does not know which trigger was entered.
// Arrive hides the right one after the wait, taking it from the entry for the stored level, and
// clears ShopingDrop there too.
void PlayerHandler::ShopingCenterDrop() {
    FadeImage->SetActive(true);
    // Done at each of these arrivals, even where the other car was driven, so PlayerNewCar needs a
    // rigidbody in all of those levels.
    BodyOf(PlayerNewCar, "PlayerHandler.PlayerNewCar").SetKinematic(true);
    StartSequence(WaitShopingCenter());
}

}  // namespace fd::game
