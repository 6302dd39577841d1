// The night: the parent, the girl and the boy go to bed one by one; each goes to sleep in a cut
// scene and the player takes over the next one. The children change in GirlClothChange and
// BoyClothChange (player_handler_school_run.cpp).
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/media/animator.h"
#include "tasks/player_handler.h"

namespace fd::game {

namespace {

// Where each child starts after the one before has gone to bed.
constexpr Vec3 kChildRoom{-7.658f, 4.3f, -5.991f};
constexpr float kChildRoomYaw = -90;

}  // namespace

void PlayerHandler::MotherClothChangeWait() {
    FadeImage->SetActive(false);
    Statics(process()).MotherClothChange = false;
    ReleaseMother();
    OutfitSlot(0, false);
    OutfitSlot(9, true);
    ShowTextNote("Now Go to the Bed and Sleeping with Good Dreams");
    Level8TriggerPoint2->SetActive(true);
    Level8FootSetp2->SetActive(true);
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::MomSleepWait() {
    FadeImage->SetActive(false);
    Statics(process()).MomSleep = false;
    MotherBodyTransform->SetActive(false);
    ReleaseMother();
    MomCutSceneSleeping->SetActive(true);
    Invoke("MomSleepCutScene", 8);
}

void PlayerHandler::MomSleepCutScene() {
    // The parent is asleep; the player goes on as the girl.
    GirlBodyTransform->SetActive(true);
    ChildOf(MomCutSceneSleeping, 0, "PlayerHandler.MomCutSceneSleeping")
        .gameObject()
        .SetActive(false);
    MotherAnimator().SetAvatar(PlayerGirl);
    PlaceMother(kChildRoom, kChildRoomYaw);
    Transform& third = ChildOf(Mother, 2, "PlayerHandler.Mother");
    ChildOf(third, 0, "PlayerHandler.Mother child 2").gameObject().SetActive(true);
    ChildOf(third, 1, "PlayerHandler.Mother child 2").gameObject().SetActive(false);
    TickTaskLine(0);
    PlayerControl->SetActive(true);
    ShowTextNote("Go to the WashRoom Change Your Sleeping Dress");
    DummyGirl->SetActive(false);
    Level8FootSetp1->SetActive(true);
    Level8TriggerPoint3->SetActive(true);
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::GirlSleepWait() {
    FadeImage->SetActive(false);
    Statics(process()).GirlSleep = false;
    GirlBodyTransform->SetActive(false);
    ReleaseMother();
    SleepKidsGirl->SetActive(true);
    Invoke("GirlSleepCutScene", 8);
}

void PlayerHandler::GirlSleepCutScene() {
    // The girl is asleep; the player goes on as the boy.
    BoyBodyTransform->SetActive(true);
    ChildOf(SleepKidsGirl, 0, "PlayerHandler.SleepKidsGirl").gameObject().SetActive(false);
    MotherAnimator().SetAvatar(PlayerBoy);
    PlaceMother(kChildRoom, kChildRoomYaw);
    Transform& first = ChildOf(Mother, 0, "PlayerHandler.Mother");
    ChildOf(first, 0, "PlayerHandler.Mother child 0").gameObject().SetActive(true);
    ChildOf(first, 1, "PlayerHandler.Mother child 0").gameObject().SetActive(false);
    NoteParentOn();
    TickTaskLine(1);
    SetNoteText("Go to the WashRoom Change Your Sleeping Dress");
    DummyBoy->SetActive(false);
    Level8FootSetp1->SetActive(true);
    Level8TriggerPoint5->SetActive(true);
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::BoySleepWait() {
    FadeImage->SetActive(false);
    Statics(process()).BoySleep = false;
    BoyBodyTransform->SetActive(false);
    ReleaseMother();
    SleepKidsBoy->SetActive(true);
    // The whole family is asleep.
    Invoke("Complete", 8);
}

}  // namespace fd::game
