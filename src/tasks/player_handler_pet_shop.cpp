// The pet shop story: the dog, the park.
// Still stand-ins: each says that its step is to come.
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::PetPurchaseWait() {
    NotBuilt("PetPurchaseWait");
}

void PlayerHandler::PetShopOutWait() {
    NotBuilt("PetShopOutWait");
}

void PlayerHandler::ParkStayWait() {
    NotBuilt("ParkStayWait");
}

void PlayerHandler::ParkCutSceneWait() {
    NotBuilt("ParkCutSceneWait");
}

}  // namespace fd::game
