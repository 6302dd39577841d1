#pragma once
// Hooks media into a game: the app's start-up calls both once.

namespace fd {

class Environment;
class TypeCatalog;

/// Registers Animator, CutScenePlayer and AudioSource.
void RegisterMediaTypes(TypeCatalog& catalog);

/// Synthesises the clip library, and gives every new process its listener and the media system
/// (which advances animators, cut-scene players and sounds in the late phase).
void InstallMedia(Environment& env);

}  // namespace fd
