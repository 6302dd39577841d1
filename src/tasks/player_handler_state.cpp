// Set-up on start, the per-frame routine, and the small operations every step shares.
#include <string>

#include "level/game_play.h"
#include "level/level_manager.h"
#include "platform/core/log.h"
#include "platform/core/missing_reference.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/media/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/saved_progress.h"
#include "tasks/player_handler.h"

namespace fd::game {

namespace {

// A component the scene data must put on a referenced object; its absence is reported like a
// missing reference, naming the field.
template <class C>
C& ComponentOf(const ObjectRef& object, const char* field) {
    C* c = object->GetComponent<C>();
    if (c == nullptr) {
        throw MissingReference(std::string(field) + " (" + C::kTypeName + ")",
                               MissingReference::Why::NotSet);
    }
    return *c;
}

}  // namespace

Rigidbody& BodyOf(const ObjectRef& object, const char* field) {
    return ComponentOf<Rigidbody>(object, field);
}

void PlayerHandler::Start() {
    JumpValue = 0;
    PlayerHandlerStatics& s = Statics(process());
    s.Instance = SelfRef<PlayerHandler>();
    a = SavedProgress(process().prefs()).Levels();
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
            ComponentOf<Animator>(Mother, "PlayerHandler.Mother").SetBool("PickDish", true);
            break;
        default:
            break;
    }
    s.ProgressStatus = true;
    s.First1 = true;
    s.Scecond1 = true;
}

void PlayerHandler::Update() {
    BrushingBlock();
    ExerciseBlock();
    TotalTrashCount->SetText(std::to_string(GarbageValue));
}

void PlayerHandler::BrushingBlock() {
    PlayerHandlerStatics& s = Statics(process());
    auto& slider = ComponentOf<Slider>(ProgressBar, "PlayerHandler.ProgressBar");
    auto& animator = ComponentOf<Animator>(Mother, "PlayerHandler.Mother");
    if (s.BurshPres) {
        const float v = slider.value();
        slider.SetValue(v + 0.002f);
        ProgressValue = v + 0.002f;
        process().log().Info("Update Function Not Working Properly");
        animator.SetBool("Bursh", true);
        PlayerBursh->SetActive(true);
    }
    if (!s.BurshPres) {
        slider.SetValue(0);
        ProgressValue = 0;
        animator.SetBool("Bursh", false);
    }
    if (static_cast<double>(ProgressValue) >= 0.9 && s.ProgressStatus) {
        ProgressBar->SetActive(false);
        slider.SetValue(0);
        ProgressValue = 0;
        s.ProgressStatus = false;
        s.BurshPres = false;
        BurshButton->SetActive(false);
        animator.SetBool("Bursh", false);
        ShowTextNote("Well Done Now  Wake Up Your child For School");
        Invoke("TextNoteOff", 4);
        PlayerCamera->SetActive(true);
        PlayerControl->SetActive(true);
        WashRoomCamera->SetActive(false);
        Level1FootSetp1->SetActive(false);
        Level1FootSetp2->SetActive(true);
        TriggerPoint2->SetActive(true);
        PlayerBursh->SetActive(false);
        TickTaskLine(0);
    }
}

void PlayerHandler::ExerciseBlock() {
    PlayerHandlerStatics& s = Statics(process());
    auto& father = ComponentOf<Animator>(FatherExcersice, "PlayerHandler.FatherExcersice");
    auto& fill = ComponentOf<Image>(FillBar1, "PlayerHandler.FillBar1");
    if (JumpValue >= 1 && s.First1 && s.FirstExcersice) {
        FillBar1->SetActive(false);
        ExcersiceButton->SetActive(false);
        ExcersiceButton2->SetActive(true);
        ShowTextNote("Great Now take Another Excersice");
        father.SetBool("First", false);
        s.First1 = false;
        s.FirstExcersice = false;
        JumpValue = 0;
        FatherExcersice->transform().SetPosition({146.95f, 0.06f, -112.13f});
        FatherExcersice->transform().SetEulerAngles({0, 0, 0});
        Dumple->SetActive(true);
    }
    if (JumpValue >= 1 && s.Scecond1 && s.SecondExcersice) {
        FillBar1->SetActive(false);
        ExcersiceButton2->SetActive(false);
        ShowTextNote("Well Done");
        father.SetBool("Second", false);
        s.SecondExcersice = false;
        s.Scecond1 = false;
        JumpValue = 0;
        Dumple->SetActive(false);
        Invoke("Complete", 3);
    }
    const char* held = s.FirstExcersice    ? "First"
                       : s.SecondExcersice ? "Second"
                       : s.ThirdExcersice  ? "Third"
                                           : nullptr;
    if (held != nullptr) {
        const float f = fill.fillAmount();
        fill.SetFillAmount(f + 0.001f);
        JumpValue = f + 0.001f;
        father.SetBool(held, true);
        FillBar1->SetActive(true);
    } else {
        fill.SetFillAmount(0);
        JumpValue = 0;
        father.SetBool("First", false);
        father.SetBool("Second", false);
        father.SetBool("Third", false);
        FillBar1->SetActive(false);
    }
}

void PlayerHandler::Complete() {
    Level_Manager::instance(process())->Complete();
}

void PlayerHandler::FadeImageOff() {
    FadeImage->SetActive(false);
}

void PlayerHandler::TextNoteOff() {
    Transform* parent = Level_Manager::instance(process())->TextNote->transform().parent();
    if (parent == nullptr) {
        throw MissingReference("Level_Manager.TextNote (parent)", MissingReference::Why::NotSet);
    }
    parent->gameObject().SetActive(false);
}

void PlayerHandler::ShowTextNote(const std::string& text) {
    Text& note = *Level_Manager::instance(process())->TextNote;
    Transform* parent = note.transform().parent();
    if (parent == nullptr) {
        throw MissingReference("Level_Manager.TextNote (parent)", MissingReference::Why::NotSet);
    }
    parent->gameObject().SetActive(true);
    note.SetText(text);
}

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

void PlayerHandler::OutfitSlot(int slot, bool on) {
    Mother->transform().GetChild(1).GetChild(slot).gameObject().SetActive(on);
}

}  // namespace fd::game
