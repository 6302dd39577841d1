#pragma once
// Registers the level frame's behaviours with the type catalog: the app's start-up calls it.

namespace fd {
class TypeCatalog;
}

namespace fd::game {

/// Registers the level manager, HUD, timer, cut scenes, dialogue bar and stunt finish.
void RegisterLevelTypes(TypeCatalog& catalog);

}  // namespace fd::game
