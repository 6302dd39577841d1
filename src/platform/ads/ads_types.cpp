/*
 * Adds the overlay type to the catalog and the ad services to the environment.
 */
#include "platform/ads/ads_types.h"

#include <memory>

#include "platform/ads/ad_back_end.h"
#include "platform/ads/ad_network.h"
#include "platform/ads/ad_overlay.h"
#include "platform/ads/ad_session.h"
#include "platform/core/process.h"
#include "platform/core/type_builder.h"

namespace fd {

void RegisterAdsTypes(TypeCatalog& catalog) {
    catalog.Register<AdOverlay>();
}

void InstallAds(Environment& env) {
    // Called for their effect, so a bad section stops start-up here, before the installer is
    // added.
    AdBackEnd::Of(env);
    AdNetwork::Of(env);
    env.AddInstaller([](Process& p) {
        // Takes the environment from the process, so the lambda captures nothing.
        Environment& e = p.env();
        p.AddSystem(std::make_unique<AdSession>(p, AdNetwork::Of(e), AdBackEnd::Of(e)));
    });
}

}  // namespace fd
