#pragma once
// Hooks the driving pieces into a game: the app's start-up calls this once.

namespace fd {

class TypeCatalog;

/// Registers CarController, DrivingControls, VehicleCamera and RoadNode.
void RegisterVehicleTypes(TypeCatalog& catalog);

}  // namespace fd
