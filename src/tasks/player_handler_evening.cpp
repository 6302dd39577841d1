// The evening: the drive home from the park, homework and television.
// Still stand-ins: each says that its step is to come.
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::BackHomeWait() {
    NotBuilt("BackHomeWait");
}

void PlayerHandler::ParkReachHomeWait() {
    NotBuilt("ParkReachHomeWait");
}

void PlayerHandler::HomeWorkWait() {
    NotBuilt("HomeWorkWait");
}

void PlayerHandler::WaitCutSceneHomeWork() {
    NotBuilt("WaitCutSceneHomeWork");
}

void PlayerHandler::WatchTvWait() {
    NotBuilt("WatchTvWait");
}

}  // namespace fd::game
