/*
 * Start lowers the process-wide flag and launches Wait, which after its delay hides the scenes,
 * reveals what play needs, raises the flag and asks the level manager for the mission text.
 */
#include "level/cut_scene.h"

#include "level/game_play.h"
#include "level/level_manager.h"
#include "platform/core/process.h"
#include "platform/core/type_builder.h"

namespace fd::game {

void CutScene::Describe(TypeBuilder<CutScene>& t) {
    t.Field("CutSceneLevels", &CutScene::CutSceneLevels)
        .Static<CutSceneStatics>("CutSceneActive", &CutSceneStatics::CutSceneActive);
}

bool& CutScene::CutSceneActive(Process& process) {
    return process.Statics<CutSceneStatics>().CutSceneActive;
}

void CutScene::Start() {
    CutSceneActive(process()) = false;
    StartSequence(Wait());
}

Sequence CutScene::Wait() {
    co_await Seconds{12};
    for (const ObjectRef& scene : CutSceneLevels) {
        scene->SetActive(false);
    }
    Game_Play::Game(process())->Instruction_Penal->SetActive(true);
    Game_Play::Game(process())->TczControl->SetActive(true);
    Level_Manager::instance(process())->FirstCamera->SetActive(true);
    // Set before InstructionOk, because the dialogue bar's typeText returns at once while the flag
    // is false and the text would stay blank.
    CutSceneActive(process()) = true;
    Level_Manager::instance(process())->InstructionOk();
}

}  // namespace fd::game
