/*
 * Registers the driving component classes with the type catalog, one call per class, so a driving
 * component added later needs its own line here to be registered along with them.
 */
#include "platform/vehicle/vehicle_types.h"

#include "platform/core/reflection.h"
#include "platform/core/type_builder.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/driving_controls.h"
#include "platform/vehicle/engine_sound.h"
#include "platform/vehicle/road_node.h"
#include "platform/vehicle/vehicle_camera.h"

namespace fd {

void RegisterVehicleTypes(TypeCatalog& catalog) {
    catalog.Register<DrivingControls>();
    catalog.Register<CarController>();
    catalog.Register<EngineSound>();
    catalog.Register<VehicleCamera>();
    catalog.Register<RoadNode>();
}

}  // namespace fd
