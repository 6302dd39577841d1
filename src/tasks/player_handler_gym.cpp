// The gym: the way in to the exercise. The exercise game (player_handler_minigames.cpp) ends
// the level.
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::ExcersicePointWait() {
    // The exercising figure takes the character's place; the character stays held.
    Statics(process()).ExcersicePoint = false;
    FadeImage->SetActive(false);
    ChildOf(Mother, 1, "PlayerHandler.Mother").gameObject().SetActive(false);
    PlayerCamera->SetActive(false);
    FatherExcersice->SetActive(true);
    ExcersiceButton->SetActive(true);
    PlayerControl->SetActive(false);
}

}  // namespace fd::game
