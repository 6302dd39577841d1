// Walking and driving: getting into the car, the school stop, getting out at a destination,
// and the hand-over of the playable body from the boy to the girl and back to the mother.
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/media/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_camera.h"
#include "tasks/player_handler.h"

namespace fd::game {

namespace {

// A drive that CarActive starts, by level index.
struct Departure {
    int level;
    const char* note;
    ObjectRef PlayerHandler::*trigger;  // the stop or arrival at the end of the drive
    bool aimCamera;  // points the chase camera at the car; the others keep the scene's target
};

constexpr Departure kDepartures[] = {
    {1, "Hurry Up Mom Drop her Child From School", &PlayerHandler::Level2TriggerChildDrop, false},
    {3, "Go to the Offie", &PlayerHandler::Level41TriggerPoint3, false},
    {4, "Go to the School", &PlayerHandler::Level5TriggerPoint3, true},
    {5, "Go to the Gym", &PlayerHandler::Level4TriggerPoint2, true},
    {8, "Hurry,Up Go to the Hospital", &PlayerHandler::Level9TriggerPoint3, true},
};

}  // namespace

// Getting out at a destination, by level index.
struct PlayerHandler::Arrival {
    int level;
    ObjectRef PlayerHandler::*arrival;  // hidden
    ObjectRef PlayerHandler::*footsteps;
    ObjectRef PlayerHandler::*next;  // the next task trigger
    Vec3 position;
    float yaw;
    const char* note;
    int tick = -1;              // task line ticked, or none
    bool keepsCar = false;      // the car controller stays enabled
    bool carriesChild = false;  // "PickDish": the sick child in the arms
};

namespace {

// In the order the index is tested.
const PlayerHandler::Arrival kArrivals[] = {
    {.level = 1,
     .arrival = &PlayerHandler::ShopingMallTrigger,
     .footsteps = &PlayerHandler::Level2FootSetp6,
     .next = &PlayerHandler::TrollerTrigger,
     .position = {-74.58f, 0.01f, 38.75f},
     .yaw = 180,
     .note = "Hury,up Go Inside the market"},
    {.level = 5,
     .arrival = &PlayerHandler::Level4TriggerPoint2,
     .footsteps = &PlayerHandler::Level4FootSetp2,
     .next = &PlayerHandler::Level4TriggerPoint3,
     .position = {156.8f, -0.01f, -108.99f},
     .yaw = -90,
     .note = "Hury,up Go Inside the Gym",
     .tick = 1},
    {.level = 3,
     .arrival = &PlayerHandler::Level41TriggerPoint3,
     .footsteps = &PlayerHandler::Level41FootSetp3,
     .next = &PlayerHandler::Level41TriggerPoint4,
     .position = {-225.65f, -0.041f, 131.59f},
     .yaw = -90,
     .note = "Hury,up Go Inside the Offie"},
    {.level = 8,
     .arrival = &PlayerHandler::Level9TriggerPoint3,
     .footsteps = &PlayerHandler::Level9FootSetp3,
     .next = &PlayerHandler::Level9TriggerPoint4,
     .position = {31.61f, -0.041f, 206.67f},
     .yaw = 0,
     .note = "Hury,up meet the Doctor Urgent your child condition is serious",
     .tick = 0,
     .keepsCar = true,
     .carriesChild = true},
};

const PlayerHandler::Arrival* FindArrival(int level) {
    for (const PlayerHandler::Arrival& a : kArrivals) {
        if (a.level == level) {
            return &a;
        }
    }
    return nullptr;
}

}  // namespace

void PlayerHandler::CarActive() {
    const int level = StoredLevel();
    const Departure* drive = nullptr;
    for (const Departure& d : kDepartures) {
        if (d.level == level) {
            drive = &d;
        }
    }
    if (drive == nullptr) {
        return;
    }
    FadeImage->SetActive(false);
    Mother->SetActive(false);
    PlayerControl->SetActive(false);
    PlayerCamera->SetActive(false);
    Statics(process()).CarIn = false;
    // The school run and the office hand the car over first and keep the scene's camera target;
    // the other drives point the chase camera at the car once it is theirs.
    if (!drive->aimCamera) {
        PlayerCarController().SetEnabled(true);
        DrivoCanvas->SetActive(true);
        DrivoCamera->SetActive(true);
        ShowTextNote(drive->note);
        (this->*drive->trigger)->SetActive(true);
        Invoke("TextNoteOff", 4);
        return;
    }
    DrivoCanvas->SetActive(true);
    DrivoCamera->SetActive(true);
    ShowTextNote(drive->note);
    (this->*drive->trigger)->SetActive(true);
    PlayerCarController().SetEnabled(true);
    DrivoVehicleCamera().SetTarget(PlayerCar);
    if (level == 5) {
        TickTaskLine(0);
    }
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::BoyCarDrop() {
    // The boy waits at the car; the player goes on as the girl.
    FadeImage->SetActive(false);
    Statics(process()).BoyCar = false;
    ReleaseMother();
    GirlBodyTransform->SetActive(true);
    MotherAnimator().SetAvatar(PlayerGirl);
    PlaceMother({3.459f, 0.588f, -6.604f}, -62.057f);
    BoyBodyTransform->SetActive(false);
    Level2TriggerPoint4->SetActive(true);
    Level2FootSetp2->SetActive(true);
}

void PlayerHandler::GirlCarDrop() {
    // The girl waits in the lounge; the mother takes over and heads for the car.
    FadeImage->SetActive(false);
    Statics(process()).GirlCar = false;
    ReleaseMother();
    GirlBodyTransform->SetActive(false);
    MotherBodyTransform->SetActive(true);
    MotherAnimator().SetAvatar(PlayerMother);
    ChildOf(MotherBodyTransform, 2, "PlayerHandler.MotherBodyTransform")
        .gameObject()
        .SetActive(true);
    ChildOf(MotherBodyTransform, 9, "PlayerHandler.MotherBodyTransform")
        .gameObject()
        .SetActive(false);
    PlaceMother({12.096f, 0.588f, 3.17f}, 0);
    Level2TriggerPoint6->SetActive(true);
    Level2FootSetp5->SetActive(true);
    TickTaskLine(0);
}

Sequence PlayerHandler::WaitDropChild() {
    co_await Seconds{2};
    // The player stays in the car throughout.
    FadeImage->SetActive(false);
    BodyOf(PlayerCar, "PlayerHandler.PlayerCar").SetKinematic(false);
    SchoolDummyChild->SetActive(true);
    ShopingMallTrigger->SetActive(true);
    Statics(process()).SchoolDrop = false;
    ShowTextNote("Now Reach The Shoping Groucery Store and Purchase Some Food & House Item");
    TickTaskLine(1);
    Invoke("TextNoteOff", 4);
}

Sequence PlayerHandler::WaitShopingCenter() {
    co_await Seconds{2};
    // Any other index leaves the fade shown.
    if (const Arrival* arrival = FindArrival(StoredLevel())) {
        Arrive(*arrival);
    }
}

void PlayerHandler::Arrive(const Arrival& to) {
    (this->*to.arrival)->SetActive(false);
    Statics(process()).ShopingDrop = false;
    FadeImage->SetActive(false);
    PlayerControl->SetActive(true);
    PlayerCamera->SetActive(true);
    if (!to.keepsCar) {
        PlayerCarController().SetEnabled(false);
    }
    DrivoCanvas->SetActive(false);
    DrivoCamera->SetActive(false);
    (this->*to.footsteps)->SetActive(true);
    (this->*to.next)->SetActive(true);
    Mother->SetActive(true);
    PlaceMother(to.position, to.yaw);
    ReleaseMother();
    if (to.carriesChild) {
        MotherAnimator().SetBool("PickDish", true);
    }
    ShowTextNote(to.note);
    if (to.tick >= 0) {
        TickTaskLine(to.tick);
    }
    Invoke("TextNoteOff", 4);
}

}  // namespace fd::game
