/*
 * Binds the standard banner's fields to a shared tier chain and adds its size and position.
 * Requests pass through the private Request, which reads the flags and calls the chain; when a
 * tier fails, the chain calls that same function for the next one. The chain handles view events
 * itself, so the public handlers are extra entry points to the same steps.
 */
#include "services/pagro_banner.h"

#include "platform/ads/ad_session.h"
#include "platform/core/type_builder.h"

namespace fd::game {

void PagroBanner::Describe(TypeBuilder<PagroBanner>& t) {
    t.Field("bannerId_lf", &PagroBanner::bannerId_lf)
        .Field("bannerId_mf", &PagroBanner::bannerId_mf)
        .Field("bannerId_hf", &PagroBanner::bannerId_hf)
        .Field("bannerView_lf", &PagroBanner::bannerView_lf)
        .Field("bannerView_mf", &PagroBanner::bannerView_mf)
        .Field("bannerView_hf", &PagroBanner::bannerView_hf)
        .Field("showingBanner_lf", &PagroBanner::showingBanner_lf)
        .Field("showingBanner_mf", &PagroBanner::showingBanner_mf)
        .Field("showingBanner_hf", &PagroBanner::showingBanner_hf)
        .Field("TestAds", &PagroBanner::TestAds)
        .Field("TopBanner", &PagroBanner::TopBanner)
        .Method("ShowBanner", &PagroBanner::ShowBanner)
        .Method("RequestBanner_hf", &PagroBanner::RequestBanner_hf)
        .Method("DestroyBanner", &PagroBanner::DestroyBanner)
        .Method("RequestBanner_mf", &PagroBanner::RequestBanner_mf)
        .Method("RequestBanner_lf", &PagroBanner::RequestBanner_lf)
        .Method("HandleOnAdLoaded_hf", &PagroBanner::HandleOnAdLoaded_hf)
        .Method("HandleOnAdLoaded_mf", &PagroBanner::HandleOnAdLoaded_mf)
        .Method("HandleOnAdLoaded_lf", &PagroBanner::HandleOnAdLoaded_lf)
        .Method("HandleOnAdFailedToLoad_hf", &PagroBanner::HandleOnAdFailedToLoad_hf)
        .Method("HandleOnAdFailedToLoad_mf", &PagroBanner::HandleOnAdFailedToLoad_mf)
        .Method("HandleOnAdFailedToLoad_lf", &PagroBanner::HandleOnAdFailedToLoad_lf);
}

// The ads manager calls RequestBanner_hf directly; this is an equivalent entry under another name.
void PagroBanner::ShowBanner() {
    RequestBanner_hf();
}
void PagroBanner::RequestBanner_hf() {
    Request(AdTier::Hf);
}
void PagroBanner::RequestBanner_mf() {
    Request(AdTier::Mf);
}
void PagroBanner::RequestBanner_lf() {
    Request(AdTier::Lf);
}
// Acts on whatever view the tier holds now, without the check for stale views that the chain makes
// in its own callbacks.
void PagroBanner::HandleOnAdLoaded_hf() {
    chain_.Loaded(AdTier::Hf);
}
void PagroBanner::HandleOnAdLoaded_mf() {
    chain_.Loaded(AdTier::Mf);
}
void PagroBanner::HandleOnAdLoaded_lf() {
    chain_.Loaded(AdTier::Lf);
}
// Goes through the chain to pick the next tier, then back into Request, so the flags are read
// again for the new view.
void PagroBanner::HandleOnAdFailedToLoad_hf() {
    chain_.Failed(AdTier::Hf);
}
void PagroBanner::HandleOnAdFailedToLoad_mf() {
    chain_.Failed(AdTier::Mf);
}
void PagroBanner::HandleOnAdFailedToLoad_lf() {
    chain_.Failed(AdTier::Lf);
}

// TestAds and TopBanner are read on each request, so a change affects the next view and not one
// already created.
void PagroBanner::Request(AdTier tier) {
    chain_.Request(tier, TestAds, AdSize::Banner,
                   TopBanner ? AdPosition::TopLeft : AdPosition::Bottom);
}

// Relies on the marks set when a view loads; if no tier has loaded yet, nothing is destroyed.
void PagroBanner::DestroyBanner() {
    chain_.DestroyShowing();
}

}  // namespace fd::game
