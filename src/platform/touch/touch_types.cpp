/*
 * Registers six types, one call each, in the catalog passed in, and keeps no state of its own.
 * Register takes the type as its template argument, so each one's header is included here.
 */
#include "platform/touch/touch_types.h"

#include "platform/core/reflection.h"
#include "platform/core/type_builder.h"
#include "platform/touch/camera_follow.h"
#include "platform/touch/footstep_sounds.h"
#include "platform/touch/footstep_surface.h"
#include "platform/touch/joystick.h"
#include "platform/touch/walk_controller.h"
#include "platform/touch/walk_node.h"

namespace fd {

void RegisterTouchTypes(TypeCatalog& catalog) {
    catalog.Register<Joystick>();
    catalog.Register<WalkController>();
    catalog.Register<CameraFollow>();
    catalog.Register<WalkNode>();
    catalog.Register<FootstepSounds>();
    catalog.Register<FootstepSurface>();
}

}  // namespace fd
