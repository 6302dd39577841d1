// The sick child: to the hospital, the doctor, and back to bed.
// Still stand-ins: each says that its step is to come.
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::ChildBadWait() {
    NotBuilt("ChildBadWait");
}

void PlayerHandler::DoctorMettingWait() {
    NotBuilt("DoctorMettingWait");
}

void PlayerHandler::DropChildEndWait() {
    NotBuilt("DropChildEndWait");
}

}  // namespace fd::game
