// The sick child: the parent carries the child to the car, meets the doctor, and in the last
// level lays the child in bed. The drives are CarActive, WaitShopingCenter and BackHomeWait.
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/media/animator.h"
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::ChildBadWait() {
    FadeImage->SetActive(false);
    Statics(process()).ChildBad = false;
    ChildPlayerHand->SetActive(true);
    ChildPickBad->SetActive(false);
    // The note stays up until the drive replaces it.
    ShowTextNote("Hurry,Up Go to the Hospital");
    MotherAnimator().SetBool("PickDish", true);
    ReleaseMother();
    Level9FootSetp2->SetActive(true);
    Level9TriggerPoint2->SetActive(true);
}

void PlayerHandler::DoctorMettingWait() {
    FadeImage->SetActive(false);
    Statics(process()).DoctorMetting = false;
    // The character stays held through the conversation; its end block lets go.
    MotherBodyTransform->SetActive(false);
    PlayerCamera->SetActive(false);
    MotherCameraView->SetActive(true);
    TalkButtonDoctor->SetActive(true);
    HospitalDummyChild->SetActive(true);
    ShowTextNote("Hello Doctor!");
}

void PlayerHandler::DropChildEndWait() {
    FadeImage->SetActive(false);
    Statics(process()).DropChildEnd = false;
    ChildPlayerHand->SetActive(false);
    DropChildBed->SetActive(true);
    NoteParentOn();
    MotherAnimator().SetBool("PickDish", false);
    SetNoteText("WelDone Mom");
    Invoke("Complete", 4);
}

}  // namespace fd::game
