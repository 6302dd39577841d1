#pragma once
// Registers the game shell's behaviours with the type catalog: the app's start-up calls it.

namespace fd {
class TypeCatalog;
}

namespace fd::game {

/// Registers DontDestroy, LoadingManager, LoadingImage, Splash, Loading, Main_Menu, unlock and
/// Shopping.
void RegisterShellTypes(TypeCatalog& catalog);

}  // namespace fd::game
