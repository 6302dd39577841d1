/*
 * Hands the shell's behaviour classes to the type catalog one by one, in a single function that
 * keeps no state of its own.
 */
#include "shell/shell_types.h"

#include "platform/core/reflection.h"
#include "platform/core/type_builder.h"
#include "shell/dont_destroy.h"
#include "shell/level_card_locks.h"
#include "shell/loading.h"
#include "shell/loading_image.h"
#include "shell/loading_manager.h"
#include "shell/loading_title.h"
#include "shell/main_menu.h"
#include "shell/settings_panel.h"
#include "shell/shopping.h"
#include "shell/splash.h"
#include "shell/unlock.h"

namespace fd::game {

// A new shell behaviour needs its own Register line here and its header included above, because
// the class itself is the template argument.
void RegisterShellTypes(TypeCatalog& catalog) {
    catalog.Register<DontDestroy>();
    catalog.Register<SettingsPanel>();
    catalog.Register<LevelCardLocks>();
    catalog.Register<LoadingTitle>();
    catalog.Register<SettingsApplier>();
    catalog.Register<LoadingManager>();
    catalog.Register<LoadingImage>();
    catalog.Register<Splash>();
    catalog.Register<Loading>();
    catalog.Register<Main_Menu>();
    catalog.Register<unlock>();
    catalog.Register<Shopping>();
}

}  // namespace fd::game
