/*
 * Passes eight component classes to the type catalog, one Register call for each, with their
 * headers included for that purpose.
 */
#include "services/service_types.h"

#include "platform/core/reflection.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "services/ads_initializer.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/orvo_interstitial.h"
#include "services/pagro_banner.h"
#include "services/pagro_banner_custom.h"
#include "services/pagro_interstitial.h"
#include "services/pagro_rewarded.h"

namespace fd::game {

// A new service component needs both its include and a line here. The catalog is borrowed for the
// call and no reference to it is kept.
void RegisterServiceTypes(TypeCatalog& catalog) {
    catalog.Register<AdsManager>();
    catalog.Register<PagroInterstitial>();
    catalog.Register<PagroBanner>();
    catalog.Register<PagroBannerCustom>();
    catalog.Register<PagroRewarded>();
    catalog.Register<AdsInitializer>();
    catalog.Register<OrvoInterstitial>();
    catalog.Register<AnalyticsManager>();
}

}  // namespace fd::game
