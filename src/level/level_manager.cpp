/*
 * Runs a level from its stored index to its end panel. Start publishes the shared reference, shows
 * the cut scene and calls StartGame, which copies the index into `a`; InstructionOk and Complete
 * then work from that copy, so StartGame has to come first. Complete and Fail end the level
 * through a panel and a hook of the HUD, and each also halts the count-down of TimeController in
 * its own way.
 */
#include "level/level_manager.h"

#include <string>

#include "level/dialough.h"
#include "level/game_play.h"
#include "level/running_level.h"
#include "level/time_controller.h"
#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/core/transform.h"
#include "platform/core/type_builder.h"
#include "platform/ui/text.h"
#include "shell/level_plan.h"
#include "shell/saved_progress.h"

namespace fd::game {

namespace {

constexpr int kCoinsPerLevel = 450;

}  // namespace

// The per-level lists are not marked Required, because LevelEntry turns a short or empty list into
// a warning and a skipped step.
void Level_Manager::Describe(TypeBuilder<Level_Manager>& t) {
    t.Static<LevelManagerStatics>("instance", &LevelManagerStatics::instance)
        .Field("Levels", &Level_Manager::Levels)
        .Field("CutScene", &Level_Manager::CutScene)
        .Field("StartPosition", &Level_Manager::StartPosition)
        // Required: StartGame moves the mother and Complete or Fail show a panel on every level.
        .Field("Mother", &Level_Manager::Mother)
        .Required()
        .Field("CompletePenal", &Level_Manager::CompletePenal)
        .Required()
        .Field("FailPenal", &Level_Manager::FailPenal)
        .Required()
        .Field("Instruction", &Level_Manager::Instruction)
        .Field("TextNote", &Level_Manager::TextNote)
        .Field("FirstCamera", &Level_Manager::FirstCamera)
        .Field("a", &Level_Manager::a)
        .Method("StartGame", &Level_Manager::StartGame)
        .Method("InstructionOk", &Level_Manager::InstructionOk)
        .Method("Complete", &Level_Manager::Complete)
        .Method("Fail", &Level_Manager::Fail)
        .Method("CutSceneOff", &Level_Manager::CutSceneOff);
}

// Hands out the stored reference itself, so Start can assign through it.
Ref<Level_Manager>& Level_Manager::instance(Process& process) {
    return process.Statics<LevelManagerStatics>().instance;
}

const char* Level_Manager::MissionText(int index) {
    const LevelPlan* level = FindLevelPlan(index);
    return level != nullptr ? level->mission : nullptr;
}

SceneObject* Level_Manager::LevelEntry(const std::vector<ObjectRef>& list, const char* name,
                                       int index) {
    // The negative test must come before the cast to size_t below, which would turn -1 into a huge
    // index. With 10 entries, 0 to 9 pass and 10 is logged.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        process().log().Warn(std::string("Level_Manager.") + name +
                             " has no entry for level index " + std::to_string(index) + " (" +
                             std::to_string(list.size()) + " entries)");
        return nullptr;
    }
    return &list[static_cast<size_t>(index)].Deref();
}

void Level_Manager::Start() {
    instance(process()) = SelfRef<Level_Manager>();
    const int index = RunningLevelIndex(*this);
    process().log().Info("a =" + std::to_string(index));
    if (SceneObject* cutScene = LevelEntry(CutScene, "CutScene", index)) {
        cutScene->SetActive(true);
    }
    StartGame();
}

void Level_Manager::StartGame() {
    a = RunningLevelIndex(*this);
    if (SceneObject* level = LevelEntry(Levels, "Levels", a)) {
        level->SetActive(true);
    }
    // Runs even when the level has no entry; without a start marker the mother is shown where she
    // already stands.
    Mother->SetActive(true);
    if (SceneObject* marker = LevelEntry(StartPosition, "StartPosition", a)) {
        Transform& body = Mother->transform();
        body.SetPosition(marker->transform().position());
        body.SetRotation(marker->transform().rotation());
    }
}

void Level_Manager::InstructionOk() {
    if (const char* text = MissionText(a)) {
        Instruction->ShowDlgBar(text);
    }
}

void Level_Manager::Complete() {
    SavedProgress saves(process().prefs());
    // Only a level of the plan unlocks its successor: index 3 stores 4, while an index of
    // kLevelCount stores nothing yet still gets the panel and the coins.
    if (a >= 0 && a < kLevelCount) {
        saves.SetUnlock(a + 1);
    }
    // A completed level can no longer run out of time: "Level Failed" never comes over
    // "Level Complete".
    TimeController::Statics(process()).isGamePaused = true;
    CompletePenal->SetActive(true);
    saves.AddCoins(kCoinsPerLevel);
    Game_Play::Game(process())->LoadingOrvo();
}

void Level_Manager::Fail() {
    FailPenal->SetActive(true);
    Game_Play::Game(process())->LoadingPagroads();
    // Scale 0 also stops the level timer, which counts in game time, so isGamePaused is not needed
    // here.
    process().time().SetTimeScale(0);
}

void Level_Manager::CutSceneOff() {
    // Switches off the whole list, so it needs no index and does not depend on `a`.
    for (const ObjectRef& cutScene : CutScene) {
        cutScene->SetActive(false);
    }
}

}  // namespace fd::game
