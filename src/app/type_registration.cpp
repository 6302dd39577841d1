/*
 * Gathers the modules' own set-up functions into two lists, one filling the type catalog and one
 * adding platform pieces to an environment. GameHost calls RegisterAllTypes before it builds the
 * environment over that catalog, and InstallPlatform right after, before a process can start.
 */
#include "app/type_registration.h"

#include "economy/economy_types.h"
#include "level/level_types.h"
#include "platform/ads/ads_types.h"
#include "platform/analytics/analytics_types.h"
#include "platform/core/environment.h"
#include "platform/core/platform_types.h"
#include "platform/device/device_types.h"
#include "platform/media/media_types.h"
#include "platform/physics/physics_types.h"
#include "platform/touch/touch_types.h"
#include "platform/ui/ui_types.h"
#include "platform/vehicle/vehicle_types.h"
#include "platform/videoads/video_ads_types.h"
#include "props/props_types.h"
#include "services/service_types.h"
#include "shell/shell_types.h"
#include "tasks/task_types.h"

namespace fd::app {

// The platform's types go in first, then the game's.
void RegisterAllTypes(TypeCatalog& catalog) {
    RegisterCoreTypes(catalog);
    RegisterUiTypes(catalog);
    RegisterDeviceTypes(catalog);
    RegisterMediaTypes(catalog);
    RegisterPhysicsTypes(catalog);
    RegisterTouchTypes(catalog);
    RegisterVehicleTypes(catalog);
    RegisterAdsTypes(catalog);
    game::RegisterServiceTypes(catalog);
    game::RegisterShellTypes(catalog);
    game::RegisterLevelTypes(catalog);
    game::RegisterTaskTypes(catalog);
    game::RegisterPropsTypes(catalog);
    game::RegisterEconomyTypes(catalog);
}

// GameHost applies the command line's ad policy only after this returns, so nothing installed here
// can overwrite it.
void InstallPlatform(Environment& env) {
    InstallDevice(env);
    InstallUi(env);
    InstallMedia(env);
    InstallPhysics(env);
    InstallAds(env);
    InstallVideoAds(env);
    InstallAnalytics(env);
}

}  // namespace fd::app
