/*
 * Enters the level frame's eight behaviours into a type catalog, one Register call per class. A
 * new behaviour of this frame needs its header included here and its own Register line, or this
 * function leaves it out of the catalog.
 */
#include "level/level_types.h"

#include "level/cut_scene.h"
#include "level/cut_scene_office.h"
#include "level/dialough.h"
#include "level/game_play.h"
#include "level/hud_layout.h"
#include "level/level_complete_stunt.h"
#include "level/level_manager.h"
#include "level/time_controller.h"
#include "platform/core/reflection.h"
#include "platform/core/type_builder.h"

namespace fd::game {

void RegisterLevelTypes(TypeCatalog& catalog) {
    catalog.Register<CutScene>();
    catalog.Register<Dialough>();
    catalog.Register<CutSceneOffice>();
    catalog.Register<Level_CompleteStunt>();
    catalog.Register<Level_Manager>();
    catalog.Register<Game_Play>();
    catalog.Register<HudLayout>();
    catalog.Register<TimeController>();
}

}  // namespace fd::game
