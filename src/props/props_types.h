#pragma once
// Registers the world props, the objective arrow and the UI helpers with the type catalog: the
// app's start-up calls it.

namespace fd {
class TypeCatalog;
}

namespace fd::game {

/// Registers the gate, the spinners, the horn, the showroom camera, the arrow, the toast timer
/// and the sliding panel.
void RegisterPropsTypes(TypeCatalog& catalog);

}  // namespace fd::game
