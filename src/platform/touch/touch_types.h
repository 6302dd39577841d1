#pragma once
// Hooks the on-screen walking controls into a game: the app's start-up calls this once.

namespace fd {

class TypeCatalog;

/// Registers Joystick, WalkController and CameraFollow.
void RegisterTouchTypes(TypeCatalog& catalog);

}  // namespace fd
