#include "app/type_registration.h"

#include "platform/core/environment.h"
#include "platform/core/platform_types.h"
#include "platform/device/device_types.h"
#include "platform/ui/ui_types.h"

namespace fd::app {

void RegisterAllTypes(TypeCatalog& catalog) {
    RegisterCoreTypes(catalog);
    RegisterUiTypes(catalog);
    RegisterDeviceTypes(catalog);
}

void InstallPlatform(Environment& env) {
    InstallDevice(env);
    InstallUi(env);
}

}  // namespace fd::app
