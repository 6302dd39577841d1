#pragma once
// Hooks the device pieces into a game: the app's start-up calls both once.

namespace fd {

class Environment;
class TypeCatalog;

/// Registers the device component types; there are none yet (the device pieces are services),
/// so the app's registration stays the same when one arrives.
void RegisterDeviceTypes(TypeCatalog& catalog);

/// Gives the environment its wall clock and every new process its screen, application and input,
/// with the system that advances the input each frame.
void InstallDevice(Environment& env);

}  // namespace fd
