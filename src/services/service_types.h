#pragma once
// Registers the ad and analytics services with the type catalog: the app's start-up calls it.

namespace fd {
class TypeCatalog;
}

namespace fd::game {

/// Registers AdsManager, the four ad-network components, AdsInitializer, OrvoInterstitial and
/// AnalyticsManager.
void RegisterServiceTypes(TypeCatalog& catalog);

}  // namespace fd::game
