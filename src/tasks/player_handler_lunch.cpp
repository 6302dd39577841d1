// Fetching the child from school and serving lunch.
// Still stand-ins: each says that its step is to come.
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::LunchWait() {
    NotBuilt("LunchWait");
}

void PlayerHandler::LunchBakingWait() {
    NotBuilt("LunchBakingWait");
}

void PlayerHandler::ChildPickWait() {
    NotBuilt("ChildPickWait");
}

void PlayerHandler::ChildHomeDropWait() {
    NotBuilt("ChildHomeDropWait");
}

void PlayerHandler::LunchPickWait() {
    NotBuilt("LunchPickWait");
}

void PlayerHandler::LunchServeWait() {
    NotBuilt("LunchServeWait");
}

}  // namespace fd::game
