// The morning: brush the teeth, wake the children, cook breakfast and serve it.
#include "platform/core/process.h"
#include "platform/core/require.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/media/animator.h"
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::WashRoom() {
    // The dispatcher only faded: the trigger is still shown and the character free.
    Statics(process()).WashRoomCheck = false;
    TriggerPoint1->SetActive(false);
    FadeImage->SetActive(false);
    PlayerCamera->SetActive(false);
    PlayerControl->SetActive(false);
    WashRoomCamera->SetActive(true);
    PlaceMother({3.586f, 4.28f, 2.17f}, 180);
    ShowTextNote("Long Press The Bursh Button and Wash Your Teeth");
    BurshButton->SetActive(true);
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::ChildWake() {
    Statics(process()).Kids = false;
    Require<Animator>(Child, "PlayerHandler.Child").Play("Getting Up");
    Require<Animator>(Girl, "PlayerHandler.Girl").Play("Getting Up");
    StartSequence(Wait());
}

Sequence PlayerHandler::Wait() {
    co_await Seconds{5};
    NoteParentOn();
    ChildRoomCamera->SetActive(false);
    PlayerControl->SetActive(true);
    PlayerCamera->SetActive(true);
    // No TextNoteOff: the note stays until the kitchen's own note replaces it.
    SetNoteText("Hurry Up,Now Go to the Kitchen and Make Yami BreakFast");
    ReleaseMother();
    Level1FootSetp3->SetActive(true);
    TriggerPoint3->SetActive(true);
    MotherAnimator().SetBool("WakeUpInstruction", false);
    TickTaskLine(1);
}

void PlayerHandler::BakingFood() {
    // The character stays held until the cooking ends.
    Statics(process()).Kitchen = false;
    FadeImage->SetActive(false);
    PlayerCamera->SetActive(false);
    PlayerControl->SetActive(false);
    KitchenCamera->SetActive(true);
    BakingButton->SetActive(true);
    PlaceMother({12.063f, 0.568f, -7.08f}, 90);
}

void PlayerHandler::Backing() {
    BackingAssest->SetActive(true);
    MotherAnimator().SetBool("WashDish", true);
    BakingButton->SetActive(false);
}

void PlayerHandler::BackingCompleteEvent() {
    FadeImage->SetActive(true);
    PlayerControl->SetActive(true);
    PlayerCamera->SetActive(true);
    KitchenCamera->SetActive(false);
    Level1FootSetp4->SetActive(true);
    TriggerPoint4->SetActive(true);
    PlayerHandTray->SetActive(true);
    MotherAnimator().SetBool("WashDish", false);
    MotherAnimator().SetBool("PickDish", true);
    ShowTextNote("Well Done, Now Serve the Breakfast from his Child");
    ReleaseMother();
    BackingAssest->SetActive(false);
    TickTaskLine(2);
    Invoke("FadeImageOff", 2);
}

void PlayerHandler::FoodServeTable() {
    // The character stays held until the level ends.
    Statics(process()).FoodServe = false;
    FadeImage->SetActive(false);
    DummyTableTray->SetActive(true);
    PlayerHandTray->SetActive(false);
    Invoke("Complete", 5);
}

}  // namespace fd::game
