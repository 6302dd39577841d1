/*
 * Places a body by writing its transform directly, and refuses the trigger verbs and the kinematic
 * check through NotAvailableYet.
 */
#include "app/driver_error.h"
#include "app/driver_platform.h"
#include "platform/core/process.h"

namespace fd::driver {

void EnterTrigger(Process&, SceneObject&, SceneObject&) {
    NotAvailableYet("enter", "this build has no physics triggers");
}

void ExitTrigger(Process&, SceneObject&, SceneObject&) {
    NotAvailableYet("exit", "this build has no physics triggers");
}

// The body jumps in one step: no frame runs here, and the process is not used.
void PlaceBody(Process&, SceneObject& body, Vec3 position) { body.transform().SetPosition(position); }

bool IsKinematic(const SceneObject&, const std::string&) {
    NotAvailableYet("expect kinematic", "this build has no physics");
}

}  // namespace fd::driver
