#pragma once

namespace fd {
class TypeCatalog;
class Environment;
}  // namespace fd

namespace fd::app {

/// Registers every component type: the platform's and the game's.
void RegisterAllTypes(TypeCatalog& catalog);
/// Adds the platform's per-process pieces (input, UI, physics...) to an environment.
void InstallPlatform(Environment& env);

}  // namespace fd::app
