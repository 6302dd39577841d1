// The car purchase story: the manager, the cash machine, the new car.
// Still stand-ins: each says that its step is to come.
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::ManagerTalkWait() {
    NotBuilt("ManagerTalkWait");
}

void PlayerHandler::AtmCashWait() {
    NotBuilt("AtmCashWait");
}

void PlayerHandler::CarBuyWait() {
    NotBuilt("CarBuyWait");
}

}  // namespace fd::game
