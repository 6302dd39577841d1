// The car purchase story: the manager, the cash machine, the new car. The conversation with the
// manager (player_handler_conversations.cpp) leads from the first step to the second; the drive
// ends at the home trigger.
#include "platform/core/process.h"
#include "platform/core/require.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_camera.h"
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::ManagerTalkWait() {
    // The character stays held for the conversation, whose end lets go.
    FadeImage->SetActive(false);
    PlayerControl->SetActive(false);
    PlayerCamera->SetActive(true);
    MotherCameraView->SetActive(true);
    Statics(process()).ManagerTalk = false;
    TalkButton->SetActive(true);
    ShowTextNote("Mom: Hello! Manager How Are You");
}

void PlayerHandler::AtmCashWait() {
    FadeImage->SetActive(false);
    ReleaseMother();
    Level4FootSetp4->SetActive(true);
    Level4TriggerPoint5->SetActive(true);
    CashHand->SetActive(true);
    Statics(process()).AtmCash = false;
    ShowTextNote("Now,Go back to the Garage and Purchased fararri");
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::CarBuyWait() {
    // The car for sale becomes the player's, standing at its start pose, and is driven away.
    FadeImage->SetActive(false);
    Mother->SetActive(false);
    PlayerCamera->SetActive(false);
    PlayerControl->SetActive(false);
    DrivoCanvas->SetActive(true);
    DrivoCamera->SetActive(true);
    PlayerNewCar->SetActive(true);
    DummyOffCar->SetActive(false);
    CashHand->SetActive(false);
    Statics(process()).CarBuy = false;
    const Transform& start = NewCarStartPosition->transform();
    PlayerNewCar->transform().SetPosition(start.position());
    PlayerNewCar->transform().SetRotation(start.rotation());
    BodyOf(PlayerNewCar, "PlayerHandler.PlayerNewCar").SetKinematic(false);
    Require<CarController>(PlayerNewCar, "PlayerHandler.PlayerNewCar").SetEnabled(true);
    DrivoVehicleCamera().SetTarget(PlayerNewCar);
    Level4TriggerPoint6->SetActive(true);
    ShowTextNote("Well Done Mom ,Back to the Home");
    Invoke("TextNoteOff", 4);
}

}  // namespace fd::game
