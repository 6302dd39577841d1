#include "platform/touch/touch_types.h"

#include "platform/core/reflection.h"
#include "platform/touch/camera_follow.h"
#include "platform/touch/joystick.h"
#include "platform/touch/walk_controller.h"

namespace fd {

void RegisterTouchTypes(TypeCatalog& catalog) {
    catalog.Register<Joystick>();
    catalog.Register<WalkController>();
    catalog.Register<CameraFollow>();
}

}  // namespace fd
