// Stand-ins for the step routines: the dispatchers schedule them by name, so each is
// registered now and only says that its step is still to come.
#include <string>

#include "platform/core/log.h"
#include "platform/core/process.h"
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::NotBuilt(const char* name) {
    process().log().Warn(std::string("routine ") + name + " not built yet");
}

void PlayerHandler::WashRoom() {
    NotBuilt("WashRoom");
}

void PlayerHandler::ChildWake() {
    NotBuilt("ChildWake");
}

void PlayerHandler::BakingFood() {
    NotBuilt("BakingFood");
}

void PlayerHandler::FoodServeTable() {
    NotBuilt("FoodServeTable");
}

void PlayerHandler::KitchenFirst() {
    NotBuilt("KitchenFirst");
}

void PlayerHandler::BoyClothChange() {
    NotBuilt("BoyClothChange");
}

void PlayerHandler::BoyCarDrop() {
    NotBuilt("BoyCarDrop");
}

void PlayerHandler::GirlClothChange() {
    NotBuilt("GirlClothChange");
}

void PlayerHandler::GirlCarDrop() {
    NotBuilt("GirlCarDrop");
}

void PlayerHandler::CarActive() {
    NotBuilt("CarActive");
}

void PlayerHandler::TrollyPick() {
    NotBuilt("TrollyPick");
}

void PlayerHandler::ItemPick() {
    NotBuilt("ItemPick");
}

void PlayerHandler::ShopingOutWait() {
    NotBuilt("ShopingOutWait");
}

void PlayerHandler::MotherClothWait() {
    NotBuilt("MotherClothWait");
}

void PlayerHandler::FatherOfficeClothWait() {
    NotBuilt("FatherOfficeClothWait");
}

void PlayerHandler::VacumePickWait() {
    NotBuilt("VacumePickWait");
}

void PlayerHandler::WashDishWait() {
    NotBuilt("WashDishWait");
}

void PlayerHandler::TrashPickWait() {
    NotBuilt("TrashPickWait");
}

void PlayerHandler::TrashDropWait() {
    NotBuilt("TrashDropWait");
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

Sequence PlayerHandler::WaitDropChild() {
    NotBuilt("WaitDropChild");
    co_return;
}

Sequence PlayerHandler::WaitShopingCenter() {
    NotBuilt("WaitShopingCenter");
    co_return;
}

}  // namespace fd::game
