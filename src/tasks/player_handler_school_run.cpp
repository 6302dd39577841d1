// The school run and the shopping: the boy and the girl dress in turn, then the mother shops
// with a trolley and drives home. The dressing steps serve the night level too.
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/media/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "tasks/player_handler.h"

namespace fd::game {

namespace {

// Where every body hand-over of the school run starts the child.
constexpr Vec3 kChildStart{3.459f, 0.588f, -6.604f};
// BoyCarDrop writes this same position and yaw out as plain numbers for the girl, so a change to
// either constant has to be repeated there to keep both hand-overs starting at one spot.
constexpr float kChildStartYaw = -62.057f;

}  // namespace

// Hands play from the mother to the boy without a second character: the Mother object stays, its
// animator gets the boy's avatar, and the visible body is swapped. That is why PlaceMother moves
// the child here.
void PlayerHandler::KitchenFirst() {
    FadeImage->SetActive(false);
    Statics(process()).KitchenBack = false;
    ReleaseMother();
    Level2TriggerPoint2->SetActive(true);
    Level2FootSetp2->SetActive(true);
    ChildSetting->SetActive(false);
    // The avatar has to match the body shown, so it changes together with the two body switches
    // below. GirlCarDrop later sets the mother's avatar back.
    MotherAnimator().SetAvatar(PlayerBoy);
    BoyBodyTransform->SetActive(true);
    MotherBodyTransform->SetActive(false);
    PlaceMother(kChildStart, kChildStartYaw);
    ShowTextNote("Hurry,Up Child Go to the WashRoom Change The Cloth You are Late For School");
    Invoke("TextNoteOff", 3);
}

// Changes clothes by switching one child of BoyBodyTransform off and another on, by stored level:
// index 1 goes from child 1 to child 2, index 7 from child 0 to child 1. At another index just the
// fade, the flag and the delayed note hiding take effect.
void PlayerHandler::BoyClothChange() {
    FadeImage->SetActive(false);
    Statics(process()).BoyCloth = false;
    // The key is read once per branch, as each branch stands on its own.
    if (StoredLevel() == 1) {
        ReleaseMother();
        ChildOf(BoyBodyTransform, 1, "PlayerHandler.BoyBodyTransform")
            .gameObject()
            .SetActive(false);
        ChildOf(BoyBodyTransform, 2, "PlayerHandler.BoyBodyTransform").gameObject().SetActive(true);
        Level2TriggerPoint3->SetActive(true);
        Level2FootSetp3->SetActive(true);
        ShowTextNote("Now Go to the Car and Wait For Mom Coming");
    }
    if (StoredLevel() == 7) {
        ReleaseMother();
        ChildOf(BoyBodyTransform, 0, "PlayerHandler.BoyBodyTransform")
            .gameObject()
            .SetActive(false);
        ChildOf(BoyBodyTransform, 1, "PlayerHandler.BoyBodyTransform").gameObject().SetActive(true);
        Level8TriggerPoint6->SetActive(true);
        Level8FootSetp4->SetActive(true);
        ShowTextNote("WellDone Boy Go to the Room and take rest with Good Sleeping");
    }
    Invoke("TextNoteOff", 3);
}

// The girl's counterpart of BoyClothChange, with the same child numbers per level but her own
// triggers. At index 1 it turns on the same footsteps as the boy's step, while the trigger
// differs.
void PlayerHandler::GirlClothChange() {
    FadeImage->SetActive(false);
    Statics(process()).GirlCloth = false;
    if (StoredLevel() == 1) {
        ReleaseMother();
        ChildOf(GirlBodyTransform, 1, "PlayerHandler.GirlBodyTransform")
            .gameObject()
            .SetActive(false);
        ChildOf(GirlBodyTransform, 2, "PlayerHandler.GirlBodyTransform")
            .gameObject()
            .SetActive(true);
        Level2TriggerPoint5->SetActive(true);
        Level2FootSetp3->SetActive(true);
        ShowTextNote("Now Go to Tv Lounch Hall and Wait For Mom Coming");
    }
    if (StoredLevel() == 7) {
        ReleaseMother();
        ChildOf(GirlBodyTransform, 1, "PlayerHandler.GirlBodyTransform")
            .gameObject()
            .SetActive(true);
        ChildOf(GirlBodyTransform, 0, "PlayerHandler.GirlBodyTransform")
            .gameObject()
            .SetActive(false);
        Level8TriggerPoint4->SetActive(true);
        Level8FootSetp3->SetActive(true);
        ShowTextNote("Go to the Room and take rest with Good Sleeping");
    }
    Invoke("TextNoteOff", 3);
}

// The trolley is two objects, one standing in the shop and one in the mother's hands. Picking it
// up swaps which is shown, and the animator flag changes her pose to match.
void PlayerHandler::TrollyPick() {
    FadeImage->SetActive(false);
    ReleaseMother();
    Statics(process()).TrollyActive = false;
    Level2FootSetp7->SetActive(true);
    PurchaseItemTrigger->SetActive(true);
    PlayerHandTrolly->SetActive(true);
    DummyTrolly->SetActive(false);
    MotherAnimator().SetBool("ShopingCart", true);
    ShowTextNote("Now Collect the Item You Want to Purchase in Groucery Store");
    Invoke("TextNoteOff", 4);
}

void PlayerHandler::ItemPick() {
    FadeImage->SetActive(false);
    ReleaseMother();
    Statics(process()).ItemActive = false;
    Level2FootSetp8->SetActive(true);
    ShopingOutTrigger->SetActive(true);
    TrollyItem->SetActive(true);
    ShowTextNote("Now Check out the Groucery Store");
    Invoke("TextNoteOff", 4);
}

// Turns the walking state that Arrive set up back into driving: player control and camera go off,
// the drive canvas and camera come on.
void PlayerHandler::ShopingOutWait() {
    FadeImage->SetActive(false);
    ChildOf(Mother, 2, "PlayerHandler.Mother").gameObject().SetActive(false);
    ReleaseMother();
    PlayerHandTrolly->SetActive(false);
    Statics(process()).ShopingOut = false;
    PlayerControl->SetActive(false);
    PlayerCamera->SetActive(false);
    // Arrive disabled this controller at level index 1, whose entry does not keep the car, so it
    // must be enabled again for the drive home.
    PlayerCarController().SetEnabled(true);
    // Held since the arrival at the mall.
    BodyOf(PlayerCar, "PlayerHandler.PlayerCar").SetKinematic(false);
    DrivoCanvas->SetActive(true);
    DrivoCamera->SetActive(true);
    // The chase camera keeps its target: it still follows PlayerCar.
    HomeTrigger->SetActive(true);
    Mother->SetActive(false);
    ShowTextNote("Hurry Up Reach the Home");
    TickTaskLine(2);
    Invoke("TextNoteOff", 4);
}

}  // namespace fd::game
