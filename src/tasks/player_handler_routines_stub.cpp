// Stand-ins for the step routines of the later levels: the dispatchers schedule them by name,
// so each is registered now and only says that its step is still to come.
#include <string>

#include "platform/core/log.h"
#include "platform/core/process.h"
#include "tasks/player_handler.h"

namespace fd::game {

// Lets a scheduled step run without doing anything to the scene: the routine passes its own name
// here, one warning is logged and control returns. No flag is cleared, no object is switched and
// no further step is scheduled. The name must not be null, since it is appended to a std::string.
void PlayerHandler::NotBuilt(const char* name) {
    process().log().Warn(std::string("routine ") + name + " not built yet");
}

void PlayerHandler::FatherOfficeClothWait() {
    // The literal is typed by hand and nothing ties it to the method, so a rename must change both
    // or the log names the wrong routine.
    NotBuilt("FatherOfficeClothWait");
}

void PlayerHandler::ManagerTalkWait() {
    NotBuilt("ManagerTalkWait");
}

void PlayerHandler::AtmCashWait() {
    NotBuilt("AtmCashWait");
}

void PlayerHandler::CarBuyWait() {
    NotBuilt("CarBuyWait");
}

void PlayerHandler::LunchWait() {
    NotBuilt("LunchWait");
}

void PlayerHandler::LunchPickWait() {
    NotBuilt("LunchPickWait");
}

void PlayerHandler::LunchServeWait() {
    NotBuilt("LunchServeWait");
}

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

void PlayerHandler::BackHomeWait() {
    NotBuilt("BackHomeWait");
}

void PlayerHandler::ParkReachHomeWait() {
    NotBuilt("ParkReachHomeWait");
}

void PlayerHandler::HomeWorkWait() {
    // Logs "routine HomeWorkWait not built yet".
    NotBuilt("HomeWorkWait");
}

void PlayerHandler::WatchTvWait() {
    NotBuilt("WatchTvWait");
}

void PlayerHandler::MotherClothChangeWait() {
    NotBuilt("MotherClothChangeWait");
}

void PlayerHandler::MomSleepWait() {
    NotBuilt("MomSleepWait");
}

void PlayerHandler::GirlSleepWait() {
    NotBuilt("GirlSleepWait");
}

void PlayerHandler::BoySleepWait() {
    NotBuilt("BoySleepWait");
}

void PlayerHandler::ChildBadWait() {
    NotBuilt("ChildBadWait");
}

// Keep the spelling as it stands: routines are scheduled by name, and a corrected one would no
// longer match the string used to schedule it.
void PlayerHandler::DoctorMettingWait() {
    NotBuilt("DoctorMettingWait");
}

void PlayerHandler::DropChildEndWait() {
    NotBuilt("DropChildEndWait");
}

void PlayerHandler::OfficeMarkAttendanceWait() {
    NotBuilt("OfficeMarkAttendanceWait");
}

void PlayerHandler::OfficeSitWait() {
    NotBuilt("OfficeSitWait");
}

void PlayerHandler::ExcersicePointWait() {
    NotBuilt("ExcersicePointWait");
}

void PlayerHandler::ChildPickWait() {
    NotBuilt("ChildPickWait");
}

void PlayerHandler::ChildHomeDropWait() {
    NotBuilt("ChildHomeDropWait");
}

}  // namespace fd::game
