// The office level: dressing for work, marking attendance, the working day. The drive there is
// CarActive and WaitShopingCenter; the office cut scene's end completes the level.
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::FatherOfficeClothWait() {
    FadeImage->SetActive(false);
    OutfitSlot(0, false);
    OutfitSlot(10, true);
    Statics(process()).FatherOfficeCloth = false;
    Level41FootSetp2->SetActive(true);
    Level41TriggerPoint2->SetActive(true);
    ReleaseMother();
    ShowTextNote(" Hurry up Now,Go to the Car and reach office");
    Invoke("TextNoteOff", 4);
    TickTaskLine(0);
}

void PlayerHandler::OfficeMarkAttendanceWait() {
    // The note stays until the next step replaces it.
    FadeImage->SetActive(false);
    Statics(process()).OfficeMarkAttendance = false;
    ReleaseMother();
    ShowTextNote("Go to the chair and perform daily activity");
    Level41TriggerPoint5->SetActive(true);
    Level41FootSetp4->SetActive(true);
    TickTaskLine(1);
}

void PlayerHandler::OfficeSitWait() {
    // The walking figure gives way to the cut scene at the desk, whose end completes the level.
    FadeImage->SetActive(false);
    Statics(process()).OfficeSit = false;
    ReleaseMother();
    OfficeCutSceneAssest->SetActive(true);
    PlayerCamera->SetActive(false);
    PlayerControl->SetActive(false);
    ChildOf(Mother, 1, "PlayerHandler.Mother").gameObject().SetActive(false);
}

}  // namespace fd::game
