// The three conversations, a line per press of the talk button. Each press shows every line up
// to the press count in turn, so the note and the camera end on the latest line; odd lines are
// seen from viewpoint 0, even lines from viewpoint 1. The press after the last line hands the
// controls back and arms the next step, and so does every press after that.
#include <string>
#include <vector>

#include "platform/core/missing_reference.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/media/animator.h"
#include "tasks/player_handler.h"

namespace fd::game {

struct PlayerHandler::Conversation {
    // An object the end block switches.
    struct Switch {
        ObjectRef PlayerHandler::*object;
        bool on;
    };
    std::vector<const char*> lines;
    std::vector<ObjectRef> PlayerHandler::*views;
    const char* viewsField;
    // The end block: its note, the next step's marker and trigger, then the switches of this
    // conversation, the carrying pose, the talk button hidden and a task line ticked.
    const char* endNote;
    ObjectRef PlayerHandler::*footsteps;
    ObjectRef PlayerHandler::*next;
    std::vector<Switch> extras;
    bool carries;
    ObjectRef PlayerHandler::*button;
    int tick;
};

namespace {

const PlayerHandler::Conversation kManager{
    .lines = {"Manager: Am Fine! Sir.",
              "Father: OK! Now Tell me the Specificaion of Car If You Have Latest Modal",
              " Manager: Sure,Mam We have 3 New Car With Better Quality But I Recomend You Buy "
              "Honda its Amazing",
              "Father: Are You Sure! What Price of this Car",
              "Manager: Yes mam, Mam actullay last weaks we start Discount Offer now, we sell this "
              "car for 20% Discount",
              "Father: Oh, Nice Now am Purchased this car Tell me Total Acatual Amount Of this car",
              "Manager: Mam Only 2000$",
              "Father: Thanks for your feedback now am WithDraw Cash from Atm"},
    .views = &PlayerHandler::CameraViewPosition,
    .viewsField = "PlayerHandler.CameraViewPosition",
    .endNote = "Hurry Up,Reach the Atm Machine Nearly the Garage and WithDraw Cash",
    .footsteps = &PlayerHandler::Level4FootSetp3,
    .next = &PlayerHandler::Level4TriggerPoint4,
    .extras = {},
    .carries = false,
    .button = &PlayerHandler::TalkButton,
    .tick = -1,
};

const PlayerHandler::Conversation kPetShop{
    .lines = {"ShopKipper: Am Fine! Sir.",
              "Father: OK! I Want to buy a Dog So What Type of Dod You have!",
              " ShopKipper: Sure,Sir We have Many Animal Like PetDog, LittleCattle With Better,But "
              "I Recomend You Buy German Shaperd its Amazing",
              " Father: Are You Sure! What Price of this Dog",
              "ShopKipper: Yes Sir, Mam actullay we sell this Dog for 25% Discount becasue you are "
              "my valueable Customer",
              "Father: Oh, Nice Tell me Total Amount ", "ShopKipper: Sir Only 200$",
              "Father: Thanks for your feedback"},
    .views = &PlayerHandler::CameraViewPositionShop,
    .viewsField = "PlayerHandler.CameraViewPositionShop",
    .endNote = "Oh So nice Hurry Up,Reach the Car",
    .footsteps = &PlayerHandler::Level6FootSetp3,
    .next = &PlayerHandler::Level6TriggerPoint4,
    .extras = {{&PlayerHandler::PetDogPlayerHand, true}},
    .carries = true,
    .button = &PlayerHandler::TalkPetShopButton,
    .tick = -1,
};

const PlayerHandler::Conversation kDoctor{
    .lines = {"Doctor: Am Fine!",
              "Father: nice! I Want to discuss my child health he is feel pain in stomach in the "
              "morning",
              " Father: okay last night what food he eat? ",
              " Father: Sir he eat last night with butter cake with cold drink",
              "Doctor: Ok mam, i wrote a some medience for recovery and feel better after he take "
              "the mediciene",
              "Father: Thanks Doctor nice to meet you"},
    .views = &PlayerHandler::CameraViewHospital,
    .viewsField = "PlayerHandler.CameraViewHospital",
    .endNote = "Reach the Car and Back to home",
    .footsteps = &PlayerHandler::Level9FootSetp4,
    .next = &PlayerHandler::Level9TriggerPoint5,
    .extras = {{&PlayerHandler::ChildPlayerHand, true},
               {&PlayerHandler::HospitalDummyChild, false},
               {&PlayerHandler::MotherBodyTransform, true}},
    .carries = false,
    .button = &PlayerHandler::TalkButtonDoctor,
    .tick = 1,
};

}  // namespace

void PlayerHandler::DiscussWithManager() {
    Converse(kManager);
}

void PlayerHandler::DiscussWithPetShoper() {
    Converse(kPetShop);
}

void PlayerHandler::DiscussWithDoctor() {
    Converse(kDoctor);
}

void PlayerHandler::Converse(const Conversation& script) {
    B += 1;
    const std::vector<ObjectRef>& views = this->*script.views;
    const int n = static_cast<int>(script.lines.size());
    for (int line = 1; line <= n && line <= B; ++line) {
        // The text goes up before the viewpoint is looked up, so a missing one leaves it shown.
        SetNoteText(script.lines[static_cast<size_t>(line - 1)]);
        const size_t v = line % 2 == 1 ? 0 : 1;
        if (v >= views.size()) {
            throw MissingReference(
                script.viewsField, MissingReference::Why::OutOfRange,
                "entry " + std::to_string(v) + " of " + std::to_string(views.size()));
        }
        const Transform& view = views[v]->transform();
        Transform& camera = MotherCameraView->transform();
        camera.SetPosition(view.position());
        camera.SetRotation(view.rotation());
    }
    if (B < n + 1) {
        return;
    }
    SetNoteText(script.endNote);
    MotherCameraView->SetActive(false);
    PlayerCamera->SetActive(true);
    PlayerControl->SetActive(true);
    ReleaseMother();
    (this->*script.footsteps)->SetActive(true);
    (this->*script.next)->SetActive(true);
    for (const Conversation::Switch& s : script.extras) {
        (this->*s.object)->SetActive(s.on);
    }
    if (script.carries) {
        MotherAnimator().SetBool("PickDish", true);
    }
    (this->*script.button)->SetActive(false);
    if (script.tick >= 0) {
        TickTaskLine(script.tick);
    }
}

}  // namespace fd::game
