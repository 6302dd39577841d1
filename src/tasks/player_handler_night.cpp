// The night: the family goes to bed one by one.
// Still stand-ins: each says that its step is to come.
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::MotherClothChangeWait() {
    NotBuilt("MotherClothChangeWait");
}

void PlayerHandler::MomSleepWait() {
    NotBuilt("MomSleepWait");
}

void PlayerHandler::MomSleepCutScene() {
    NotBuilt("MomSleepCutScene");
}

void PlayerHandler::GirlSleepWait() {
    NotBuilt("GirlSleepWait");
}

void PlayerHandler::GirlSleepCutScene() {
    NotBuilt("GirlSleepCutScene");
}

void PlayerHandler::BoySleepWait() {
    NotBuilt("BoySleepWait");
}

}  // namespace fd::game
