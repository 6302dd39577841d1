#pragma once
// Hooks the ad network stand-in into a game: the app's start-up calls both once.

namespace fd {

class Environment;
class TypeCatalog;

/// Registers AdOverlay (the behaviour of full-screen ad overlays).
void RegisterAdsTypes(TypeCatalog& catalog);

/// Creates the environment's ad back end and network from settings (throws SceneDataError for a
/// bad "ads" section), and gives every new process its AdSession.
void InstallAds(Environment& env);

}  // namespace fd
