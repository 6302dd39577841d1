// The office level: dressing for work, marking attendance, the working day.
// Still stand-ins: each says that its step is to come.
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::FatherOfficeClothWait() {
    NotBuilt("FatherOfficeClothWait");
}

void PlayerHandler::OfficeMarkAttendanceWait() {
    NotBuilt("OfficeMarkAttendanceWait");
}

void PlayerHandler::OfficeSitWait() {
    NotBuilt("OfficeSitWait");
}

}  // namespace fd::game
