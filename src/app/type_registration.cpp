#include "app/type_registration.h"

#include "platform/core/environment.h"
#include "platform/core/platform_types.h"
#include "platform/device/device_types.h"
#include "platform/media/media_types.h"
#include "platform/physics/physics_types.h"
#include "platform/ui/ui_types.h"

namespace fd::app {

void RegisterAllTypes(TypeCatalog& catalog) {
    RegisterCoreTypes(catalog);
    RegisterUiTypes(catalog);
    RegisterDeviceTypes(catalog);
    RegisterMediaTypes(catalog);
    RegisterPhysicsTypes(catalog);
}

void InstallPlatform(Environment& env) {
    InstallDevice(env);
    InstallUi(env);
    InstallMedia(env);
    InstallPhysics(env);
}

}  // namespace fd::app
