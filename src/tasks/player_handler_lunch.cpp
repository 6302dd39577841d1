// Fetching the child from school and serving lunch. The level starts either at the stove (the
// cooking arms the car) or at the car; the stops at the school and at home start their steps
// without the action button.
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/media/animator.h"
#include "platform/physics/rigidbody.h"
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::LunchWait() {
    // The walking camera stays on behind the kitchen camera; only the controls go.
    FadeImage->SetActive(false);
    ReleaseMother();
    MotherAnimator().SetBool("WashDish", true);
    Statics(process()).LunchBaking = false;
    KitchenLunchCamera->SetActive(true);
    PlayerControl->SetActive(false);
    PlaceMother({12.063f, 0.568f, -7.08f}, 90);
    FirePot->SetActive(true);
    Invoke("LunchBakingWait", 4);
}

void PlayerHandler::LunchBakingWait() {
    // The note stays until the drive's note replaces it.
    ShowTextNote("WellDone Now Pick Up the Child He Is Waiting For You");
    MotherAnimator().SetBool("WashDish", false);
    FirePot->SetActive(false);
    Level5FootSetp2->SetActive(true);
    Level5TriggerPoint2->SetActive(true);
    PlayerControl->SetActive(true);
    PlayerCamera->SetActive(true);
    KitchenLunchCamera->SetActive(false);
}

void PlayerHandler::ChildPickWait() {
    // The child gets in and the car drives on; the fade goes a second later.
    ChildDummyPick->SetActive(false);
    BodyOf(PlayerCar, "PlayerHandler.PlayerCar").SetKinematic(false);
    Level5TriggerPoint4->SetActive(true);
    Statics(process()).ChildPick = false;
    TickTaskLine(0);
}

void PlayerHandler::ChildHomeDropWait() {
    // Out of the car at home; the stop already took the car from the driver.
    PlayerControl->SetActive(true);
    PlayerCamera->SetActive(true);
    Mother->SetActive(true);
    ReleaseMother();
    PlaceMother({-4.75f, 0, 8.41f}, 0);
    DrivoCanvas->SetActive(false);
    DrivoCamera->SetActive(false);
    ChildDummyDrop->SetActive(true);
    Level5TriggerPoint5->SetActive(true);
    Level5FootSetp3->SetActive(true);
    ShowTextNote("Go to the Kitchen Pick Up the Food");
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::LunchPickWait() {
    FadeImage->SetActive(false);
    ReleaseMother();
    PlayerHandLunchTry->SetActive(true);
    Level5FootSetp4->SetActive(true);
    Level5TriggerPoint6->SetActive(true);
    MotherAnimator().SetBool("PickDish", true);
    ShowTextNote("Serve the Food From her Child She Is Waiting on Dinning Table ");
    ChildDummyDrop->SetActive(false);
    ChildTableDummy->SetActive(true);
    TickTaskLine(1);
    Statics(process()).LunchPick = false;
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::LunchServeWait() {
    FadeImage->SetActive(false);
    PlayerHandLunchTry->SetActive(false);
    DropLunchTeray->SetActive(true);
    ReleaseMother();
    ShowTextNote("Child Take Lunch And prepare your Home Work");
    MotherAnimator().SetBool("PickDish", false);
    MotherAnimator().SetBool("PlaceFoodServe", true);
    Statics(process()).LunchServe = false;
    Invoke("TextNoteOff", 4);
    Invoke("Complete", 4);
}

}  // namespace fd::game
