// Cleaning the house: change clothes, vacuum, wash the dishes, take the trash out.
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/media/animator.h"
#include "tasks/player_handler.h"

namespace fd::game {

// Runs 2 s after the press, undoes the fade and the hold set by the MotherCloth row, and opens the
// vacuum step by showing its trigger and marker.
void PlayerHandler::MotherClothWait() {
    FadeImage->SetActive(false);
    OutfitSlot(0, true);
    OutfitSlot(2, false);
    Level3TriggerPoint2->SetActive(true);
    Level3FootSetp2->SetActive(true);
    // Without this the next press would run the MotherCloth row again beside the vacuum one.
    Statics(process()).MotherCloth = false;
    ReleaseMother();
    ShowTextNote("Now,First Pick Up the Vacume Cleaner");
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::VacumePickWait() {
    // The vacuum game follows; GarbageCollect ends it.
    FadeImage->SetActive(false);
    ReleaseMother();
    Statics(process()).VacumePick = false;
    ShowTextNote("Now,Hurry Up Clean the Room");
    // Stays on when this routine returns, since the cleaning has only begun.
    MotherAnimator().SetBool("Vacume", true);
    DummyVacumeclener->SetActive(false);
    PlayerHandVacume->SetActive(true);
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::WashDishWait() {
    // Held under the fixed camera while the washing plays; DishObjectOn lets go.
    FadeImage->SetActive(false);
    // The body is still held from the WashDish row, so the character keeps this spot during the
    // washing.
    PlaceMother({12.063f, 0.568f, -6}, 90);
    Statics(process()).WashDish = false;
    PlayerHandDish->SetActive(true);
    KitchenCameraFocus->SetActive(true);
    PlayerCamera->SetActive(false);
    MotherAnimator().SetBool("WashDish", true);
    PlayerControl->SetActive(false);
    // The 12 s start here, so the washing ends about 14 s after the press.
    Invoke("DishObjectOn", 12);
}

// Reverses what WashDishWait switched, so a change to one usually needs its counterpart in the
// other.
void PlayerHandler::DishObjectOn() {
    DummyWashDish->SetActive(true);
    SinkWashDish->SetActive(false);
    ReleaseMother();
    PlayerCamera->SetActive(true);
    KitchenCameraFocus->SetActive(false);
    PlayerControl->SetActive(true);
    Level3FootSetp4->SetActive(true);
    Level3TriggerPoint4->SetActive(true);
    MotherAnimator().SetBool("WashDish", false);
    PlayerHandDish->SetActive(false);
    ShowTextNote("Well,Now go to the Trash Box");
    // Raised in the same call as the camera change to cover the cut, and lowered 2 s later while
    // the note stays for 4.
    FadeImage->SetActive(true);
    Invoke("TextNoteOff", 4);
    Invoke("FadeImageOff", 2);
}

void PlayerHandler::TrashPickWait() {
    FadeImage->SetActive(false);
    ReleaseMother();
    // The dish-carrying pose serves for the trash too, until TrashDropWait clears it.
    MotherAnimator().SetBool("PickDish", true);
    PickDummyTrash->SetActive(false);
    PlayerHandTrash->SetActive(true);
    Statics(process()).TrashPick = false;
    Level3TriggerPoint5->SetActive(true);
    Level3FootSetp5->SetActive(true);
    ShowTextNote("Now Drop The Trash Out Of the House");
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::TrashDropWait() {
    // The character stays held until the level ends.
    FadeImage->SetActive(false);
    PlayerHandTrash->SetActive(false);
    DropDummyTrash->SetActive(true);
    Statics(process()).TrashDrop = false;
    NoteParentOn();
    MotherAnimator().SetBool("PickDish", false);
    SetNoteText("Well done");
    Invoke("TextNoteOff", 4);
    // Due at the same 4 s as the note's removal.
    Invoke("Complete", 4);
}

}  // namespace fd::game
