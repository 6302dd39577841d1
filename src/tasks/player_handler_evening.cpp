// The evening: the drive home from the park, homework and television. The hospital level's
// drive home shares the start of BackHomeWait.
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_camera.h"
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::BackHomeWait() {
    const int level = StoredLevel();
    // Any other index leaves the fade shown and the character held.
    if (level != 6 && level != 8) {
        return;
    }
    FadeImage->SetActive(false);
    Statics(process()).BackHome = false;
    Mother->SetActive(false);
    PlayerControl->SetActive(false);
    PlayerCamera->SetActive(false);
    DrivoCanvas->SetActive(true);
    DrivoCamera->SetActive(true);
    ShowTextNote("Hurry Up Dad Back To Home");
    PlayerCarController().SetEnabled(true);
    if (level == 6) {
        DrivoVehicleCamera().SetTarget(PlayerCar);
        Level7TriggerPoint2->SetActive(true);
    } else {
        // Held since the arrival at the hospital.
        BodyOf(PlayerCar, "PlayerHandler.PlayerCar").SetKinematic(false);
        DrivoVehicleCamera().SetTarget(PlayerCar);
        Level9TriggerPoint6->SetActive(true);
    }
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::ParkReachHomeWait() {
    FadeImage->SetActive(false);
    Statics(process()).ParkReachHome = false;
    Mother->SetActive(true);
    ReleaseMother();
    PlayerControl->SetActive(true);
    PlayerCamera->SetActive(true);
    // The car controller stays enabled; without the driving controls nobody drives it.
    DrivoCanvas->SetActive(false);
    DrivoCamera->SetActive(false);
    Level7TriggerPoint3->SetActive(true);
    Level7FootSetp1->SetActive(true);
    PlaceMother({6.42f, 0, 8.66f}, 0);
    ShowTextNote("Go to the Kids and help them on Home Work");
    TickTaskLine(0);
    DummyKidsHomeWork->SetActive(true);
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::HomeWorkWait() {
    FadeImage->SetActive(false);
    Statics(process()).HomeWork = false;
    PlayerControl->SetActive(false);
    Mother->SetActive(false);
    CutSceneHomeWork->SetActive(true);
    Invoke("WaitCutSceneHomeWork", 8);
}

void PlayerHandler::WaitCutSceneHomeWork() {
    // The fade covers the cut back from the cut scene for 2 s.
    FadeImage->SetActive(true);
    CutSceneHomeWork->SetActive(false);
    Mother->SetActive(true);
    ReleaseMother();
    PlayerControl->SetActive(true);
    Level7FootSetp2->SetActive(true);
    Level7TriggerPoint4->SetActive(true);
    KidsWatchTv->SetActive(true);
    ShowTextNote("Go to the playWatch Area");
    TickTaskLine(1);
    Invoke("FadeImageOff", 2);
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::WatchTvWait() {
    FadeImage->SetActive(false);
    Statics(process()).WatchTv = false;
    Mother->SetActive(false);
    PlayerControl->SetActive(false);
    CutSceneWatchTv->SetActive(true);
    ShowTextNote("WellDone");
    Invoke("TextNoteOff", 4);
    // The television cut scene plays out before the level ends.
    Invoke("Complete", 13);
}

}  // namespace fd::game
