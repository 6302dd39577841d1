/*
 * Puts the medium rectangle through the same tier chain as the standard banner, but with fields,
 * views and marks of its own, so the two can be shown and destroyed independently. Each tier
 * request goes through the private Request, which fixes size and corner. The chain returns there
 * when a tier fails, and ends up in the load step when a view arrives.
 */
#include "services/pagro_banner_custom.h"

#include "platform/ads/ad_session.h"
#include "platform/core/type_builder.h"

namespace fd::game {

void PagroBannerCustom::Describe(TypeBuilder<PagroBannerCustom>& t) {
    t.Field("customBannerId_lf", &PagroBannerCustom::customBannerId_lf)
        .Field("customBannerId_mf", &PagroBannerCustom::customBannerId_mf)
        .Field("customBannerId_hf", &PagroBannerCustom::customBannerId_hf)
        .Field("customBannerView_lf", &PagroBannerCustom::customBannerView_lf)
        .Field("customBannerView_mf", &PagroBannerCustom::customBannerView_mf)
        .Field("customBannerView_hf", &PagroBannerCustom::customBannerView_hf)
        .Field("showingBanner_lf", &PagroBannerCustom::showingBanner_lf)
        .Field("showingBanner_mf", &PagroBannerCustom::showingBanner_mf)
        .Field("showingBanner_hf", &PagroBannerCustom::showingBanner_hf)
        .Field("TestAds", &PagroBannerCustom::TestAds)
        .Method("ShowCustomBanner", &PagroBannerCustom::ShowCustomBanner)
        .Method("RequestBanner_hf", &PagroBannerCustom::RequestBanner_hf)
        .Method("DestroyCustomBanner", &PagroBannerCustom::DestroyCustomBanner)
        .Method("RequestBanner_mf", &PagroBannerCustom::RequestBanner_mf)
        .Method("RequestBanner_lf", &PagroBannerCustom::RequestBanner_lf)
        .Method("HandleOnAdLoaded_hf", &PagroBannerCustom::HandleOnAdLoaded_hf)
        .Method("HandleOnAdLoaded_mf", &PagroBannerCustom::HandleOnAdLoaded_mf)
        .Method("HandleOnAdLoaded_lf", &PagroBannerCustom::HandleOnAdLoaded_lf)
        .Method("HandleOnAdFailedToLoad_hf", &PagroBannerCustom::HandleOnAdFailedToLoad_hf)
        .Method("HandleOnAdFailedToLoad_mf", &PagroBannerCustom::HandleOnAdFailedToLoad_mf)
        .Method("HandleOnAdFailedToLoad_lf", &PagroBannerCustom::HandleOnAdFailedToLoad_lf);
}

// An alternative name for the first request; the ads manager calls RequestBanner_hf itself.
void PagroBannerCustom::ShowCustomBanner() {
    RequestBanner_hf();
}
void PagroBannerCustom::RequestBanner_hf() {
    Request(AdTier::Hf);
}
void PagroBannerCustom::RequestBanner_mf() {
    Request(AdTier::Mf);
}
void PagroBannerCustom::RequestBanner_lf() {
    Request(AdTier::Lf);
}
// Calls the chain's load step directly: the tier's current view is shown, its mark set and the
// other two cleared. It does not check which view raised the event.
void PagroBannerCustom::HandleOnAdLoaded_hf() {
    chain_.Loaded(AdTier::Hf);
}
void PagroBannerCustom::HandleOnAdLoaded_mf() {
    chain_.Loaded(AdTier::Mf);
}
void PagroBannerCustom::HandleOnAdLoaded_lf() {
    chain_.Loaded(AdTier::Lf);
}
// Asks the chain for the tier after _hf, which leads to a new Request for _mf.
void PagroBannerCustom::HandleOnAdFailedToLoad_hf() {
    chain_.Failed(AdTier::Hf);
}
void PagroBannerCustom::HandleOnAdFailedToLoad_mf() {
    chain_.Failed(AdTier::Mf);
}
void PagroBannerCustom::HandleOnAdFailedToLoad_lf() {
    chain_.Failed(AdTier::Lf);
}

// The position is constant, so the manager's bannerPosition has no effect on this banner. TestAds
// is read each time, and when it is set the chain uses the test unit in place of the tier's
// identifier.
void PagroBannerCustom::Request(AdTier tier) {
    chain_.Request(tier, TestAds, AdSize::MediumRectangle, AdPosition::TopRight);
}

// Removes at most one view, found by its mark. A view still loading has not been marked by that
// load, so calling this does not cancel the request.
void PagroBannerCustom::DestroyCustomBanner() {
    chain_.DestroyShowing();
}

}  // namespace fd::game
