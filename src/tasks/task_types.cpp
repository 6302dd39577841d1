/*
 * Adds the four task behaviours to the caller's catalog in one call; a new behaviour of this group
 * needs its own Register line.
 */
#include "tasks/task_types.h"

#include "platform/core/reflection.h"
#include "platform/core/type_builder.h"
#include "tasks/dance.h"
#include "tasks/player.h"
#include "tasks/player_handler.h"
#include "tasks/vacume_cleaner.h"

namespace fd::game {

void RegisterTaskTypes(TypeCatalog& catalog) {
    catalog.Register<PlayerHandler>();
    catalog.Register<Player>();
    catalog.Register<Dance>();
    catalog.Register<VacumeCleaner>();
}

}  // namespace fd::game
