// Set-up on start, the per-frame routine, and the small operations every step shares.
#include <string>

#include "level/game_play.h"
#include "level/level_manager.h"
#include "level/running_level.h"
#include "platform/core/missing_reference.h"
#include "platform/core/process.h"
#include "platform/core/require.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/media/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_camera.h"
#include "tasks/player_handler.h"

namespace fd::game {

// Callers pass the field's name along with the reference so that a report can say which scene
// reference was at fault.
Rigidbody& BodyOf(const ObjectRef& object, const char* field) {
    return Require<Rigidbody>(object, field);
}

// Valid indexes run from 0 to childCount() - 1. With two children, index 2 throws and the report
// ends in "which has 2".
Transform& ChildOf(const Transform& parent, int index, const std::string& field) {
    // The transform's own report names only the object; the routines name the field.
    if (index < 0 || index >= parent.childCount()) {
        throw MissingReference(
            field + " child " + std::to_string(index), MissingReference::Why::OutOfRange,
            "child " + std::to_string(index) + " of " + parent.gameObject().name() +
                ", which has " + std::to_string(parent.childCount()));
    }
    return parent.GetChild(index);
}

Transform& ChildOf(const ObjectRef& object, int index, const char* field) {
    return ChildOf(object->transform(), index, field);
}

// Prepares the scene for the running level. Indexes 2 to 7 each turn outfit slot 9 off and another
// slot on, for example slot 6 at index 5; indexes 4 and 6 also move the car to their own starting
// place.
void PlayerHandler::Start() {
    JumpValue = 0;
    PlayerHandlerStatics& s = Statics(process());
    s.Instance = SelfRef<PlayerHandler>();
    a = RunningLevelIndex(*this);
    switch (a) {
        case 0:
            PlayerCar->SetActive(false);
            break;
        case 2:
            OutfitSlot(2, true);
            OutfitSlot(9, false);
            break;
        case 3:
            OutfitSlot(0, true);
            OutfitSlot(9, false);
            break;
        case 4:
            OutfitSlot(10, true);
            OutfitSlot(9, false);
            PlayerCar->transform().SetPosition({-224.94f, 0, 128.44f});
            PlayerCar->transform().SetEulerAngles({0, 0, 0});
            break;
        case 5:
            OutfitSlot(6, true);
            OutfitSlot(9, false);
            break;
        case 6:
            OutfitSlot(0, true);
            OutfitSlot(9, false);
            PlayerCar->transform().SetPosition({62.89934f, 0, 159.3935f});
            PlayerCar->transform().SetEulerAngles({0, 0, 0});
            break;
        case 7:
            OutfitSlot(9, false);
            OutfitSlot(0, true);
            break;
        case 9:
            ChildPlayerHand->SetActive(true);
            // The carrying pose goes with the child object shown in the hands, so the two are set
            // together.
            MotherAnimator().SetBool("PickDish", true);
            break;
        // Indexes without a case, such as 1 and 8, keep the outfit and car as the scene has them.
        default:
            break;
    }
    s.ProgressStatus = true;
    s.First1 = true;
    s.Scecond1 = true;
}

// Rewrites the trash count on each frame, so code that changes GarbageValue need not refresh the
// text itself.
void PlayerHandler::Update() {
    BrushingBlock();
    ExerciseBlock();
    TotalTrashCount->SetText(std::to_string(GarbageValue));
}

// Steps reach this by name through Invoke, so the string they pass has to follow if the method is
// renamed.
void PlayerHandler::Complete() {
    Level_Manager::instance(process())->Complete();
}

void PlayerHandler::FadeImageOff() {
    FadeImage->SetActive(false);
}

// Hides the note's parent, not the text object, so the last wording stays in place until
// SetNoteText replaces it. It does not check which note is showing.
void PlayerHandler::TextNoteOff() {
    Transform* parent = Level_Manager::instance(process())->TextNote->transform().parent();
    if (parent == nullptr) {
        throw MissingReference("Level_Manager.TextNote (parent)", MissingReference::Why::NotSet);
    }
    parent->gameObject().SetActive(false);
}

void PlayerHandler::ShowTextNote(const std::string& text) {
    NoteParentOn();
    SetNoteText(text);
}

void PlayerHandler::NoteParentOn() {
    Transform* parent = Level_Manager::instance(process())->TextNote->transform().parent();
    if (parent == nullptr) {
        throw MissingReference("Level_Manager.TextNote (parent)", MissingReference::Why::NotSet);
    }
    parent->gameObject().SetActive(true);
}

void PlayerHandler::SetNoteText(const std::string& text) {
    Level_Manager::instance(process())->TextNote->SetText(text);
}

// Index counts from zero. The panel is shown before the range check, so a bad index throws with
// the panel already on; with three boxes, index 3 reports "entry 3 of 3".
void PlayerHandler::TickTaskLine(int index) {
    TaskInstructionPenal->SetActive(true);
    std::vector<ObjectRef>& ticks = Game_Play::Game(process())->TickBox;
    if (index < 0 || index >= static_cast<int>(ticks.size())) {
        throw MissingReference(
            "Game_Play.TickBox", MissingReference::Why::OutOfRange,
            "entry " + std::to_string(index) + " of " + std::to_string(ticks.size()));
    }
    ticks[static_cast<size_t>(index)]->SetActive(true);
}

// Outfits are the children of Mother's child 1. One call changes one slot, so a change of clothes
// takes two calls; slot 10 needs at least eleven children there.
void PlayerHandler::OutfitSlot(int slot, bool on) {
    Transform& outfits = ChildOf(Mother, 1, "PlayerHandler.Mother");
    ChildOf(outfits, slot, "PlayerHandler.Mother child 1").gameObject().SetActive(on);
}

int PlayerHandler::StoredLevel() const {
    return RunningLevelIndex(*this);
}

// One animator serves mother, boy and girl, which is why the hand-overs change its avatar instead
// of picking another animator.
Animator& PlayerHandler::MotherAnimator() {
    return Require<Animator>(Mother, "PlayerHandler.Mother");
}

// A kinematic body is not moved by forces, so steps call this to give the character back to
// physics. Repeating it on a released body changes nothing.
void PlayerHandler::ReleaseMother() {
    BodyOf(Mother, "PlayerHandler.Mother").SetKinematic(false);
}

// Sets all three angles, so any tilt is cleared: a yaw of -90 gives {0, -90, 0}.
void PlayerHandler::PlaceMother(Vec3 position, float yaw) {
    Mother->transform().SetPosition(position);
    Mother->transform().SetEulerAngles({0, yaw, 0});
}

CarController& PlayerHandler::PlayerCarController() {
    return Require<CarController>(PlayerCar, "PlayerHandler.PlayerCar");
}

VehicleCamera& PlayerHandler::DrivoVehicleCamera() {
    return RequireUnder<VehicleCamera>(DrivoCamera, "PlayerHandler.DrivoCamera");
}

}  // namespace fd::game
