/*
 * Puts the core's own component types into the catalog it is handed. Process::AddComponent<T>()
 * throws std::logic_error for a type the catalog does not know, so a new core component needs its
 * line here too.
 */
#include "platform/core/platform_types.h"

#include "platform/core/camera.h"
#include "platform/core/hand_hold.h"
#include "platform/core/interior.h"
#include "platform/core/lighting.h"
#include "platform/core/mesh_renderer.h"
#include "platform/core/scene_object.h"
#include "platform/core/shown_with.h"
#include "platform/core/type_builder.h"

namespace fd {

void RegisterCoreTypes(TypeCatalog& catalog) {
    catalog.Register<MeshRenderer>();
    catalog.Register<Camera>();
    catalog.Register<Lighting>();
    catalog.Register<Building>();
    catalog.Register<Interior>();
    catalog.Register<Opening>();
    catalog.Register<HandHold>();
    catalog.Register<ShownWith>();
}

}  // namespace fd
