/*
 * Passes its one reflected method on to the current level manager, whose Complete stores the
 * unlock, pays coins and shows the panel.
 */
#include "level/cut_scene_office.h"

#include "level/level_manager.h"
#include "platform/core/process.h"
#include "platform/core/type_builder.h"

namespace fd::game {

void CutSceneOffice::Describe(TypeBuilder<CutSceneOffice>& t) {
    t.Method("Complete", &CutSceneOffice::Complete);
}

void CutSceneOffice::Complete() {
    Level_Manager::instance(process())->Complete();
}

}  // namespace fd::game
