#pragma once
// Hooks the video ad network stand-in into a game: the app's start-up calls it once.

namespace fd {

class Environment;

/// Creates the environment's video network from settings (throws SceneDataError for a bad
/// "videoAds" section) over the shared ad back end, and gives every new process its
/// VideoAdSession. Needs the ads' overlay types (RegisterAdsTypes).
void InstallVideoAds(Environment& env);

}  // namespace fd
