/*
 * Refuses both animator checks through NotAvailableYet. Neither function returns a value itself,
 * so that call must not come back.
 */
#include "app/driver_error.h"
#include "app/driver_platform.h"

namespace fd::driver {

bool AnimatorBool(const SceneObject&, const std::string&, const std::string&) {
    NotAvailableYet("expect anim-bool", "this build has no animator");
}

std::string AnimatorState(const SceneObject&, const std::string&) {
    NotAvailableYet("expect anim-state", "this build has no animator");
}

}  // namespace fd::driver
