// The pet shop story: the dog is bought after a talk with the shopkeeper, driven to the park in
// the bought car and given to the child. No level index starts it; the scene data does.
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/media/animator.h"
#include "platform/physics/rigidbody.h"
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::PetPurchaseWait() {
    FadeImage->SetActive(false);
    ReleaseMother();
    PlayerControl->SetActive(false);
    PlayerCamera->SetActive(true);
    MotherCameraView->SetActive(true);
    Statics(process()).PetPurchase = false;
    PlaceMother({-241.77f, 0, 120.02f}, -90);
    TalkPetShopButton->SetActive(true);
    // The conversation takes the note over line by line.
    ShowTextNote("Mom: Hello! How Are You");
}

void PlayerHandler::PetShopOutWait() {
    FadeImage->SetActive(false);
    Mother->SetActive(false);
    PlayerControl->SetActive(false);
    PlayerCamera->SetActive(false);
    Statics(process()).PetShopOut = false;
    DrivoCanvas->SetActive(true);
    DrivoCamera->SetActive(true);
    ShowTextNote("Go to the Park Location");
    Level6TriggerPoint5->SetActive(true);
    MotherAnimator().SetBool("PickDish", false);
    PetDogPlayerHand->SetActive(false);
    // The bought car's controller and the chase camera's target come from the car purchase.
    BodyOf(PlayerNewCar, "PlayerHandler.PlayerNewCar").SetKinematic(false);
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::ParkStayWait() {
    Statics(process()).ParkStay = false;
    FadeImage->SetActive(false);
    PlayerControl->SetActive(true);
    PlayerCamera->SetActive(true);
    DrivoCanvas->SetActive(false);
    DrivoCamera->SetActive(false);
    Level6TriggerPoint6->SetActive(true);
    Mother->SetActive(true);
    PlaceMother({66.55f, 0, 161.6851f}, 180);
    ReleaseMother();
    MotherAnimator().SetBool("PickDish", true);
    PetDogPlayerHand->SetActive(true);
    Level6FootSetp4->SetActive(true);
    ShowTextNote("Hurry Up Mom go and Surprize Your Child For Dog");
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::ParkCutSceneWait() {
    Statics(process()).ParkCutScene = false;
    FadeImage->SetActive(false);
    CutSceneDogPlaying->SetActive(true);
    PetDogPlayerHand->SetActive(false);
    ReleaseMother();
    MotherAnimator().SetBool("PickDish", false);
    PlayerCamera->SetActive(false);
    PlaceMother({55.64f, 0, 124.33f}, -180);
    ShowTextNote("WellDone");
    // The child plays with the dog before the story ends.
    Invoke("Complete", 15);
}

}  // namespace fd::game
