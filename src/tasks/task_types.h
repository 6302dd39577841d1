#pragma once
// Registers the task machine's behaviours.

namespace fd {
class TypeCatalog;
}

namespace fd::game {

/// Registers the task machine's behaviours (`PlayerHandler` and its companions).
void RegisterTaskTypes(TypeCatalog& catalog);

}  // namespace fd::game
