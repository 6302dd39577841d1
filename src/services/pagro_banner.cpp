#include "services/pagro_banner.h"

#include "platform/ads/ad_session.h"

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

BannerView& PagroBanner::View(AdTier tier) {
    return tier == AdTier::Hf ? bannerView_hf : tier == AdTier::Mf ? bannerView_mf : bannerView_lf;
}

bool& PagroBanner::Showing(AdTier tier) {
    return tier == AdTier::Hf   ? showingBanner_hf
           : tier == AdTier::Mf ? showingBanner_mf
                                : showingBanner_lf;
}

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
void PagroBanner::HandleOnAdLoaded_hf() {
    Loaded(AdTier::Hf);
}
void PagroBanner::HandleOnAdLoaded_mf() {
    Loaded(AdTier::Mf);
}
void PagroBanner::HandleOnAdLoaded_lf() {
    Loaded(AdTier::Lf);
}
void PagroBanner::HandleOnAdFailedToLoad_hf() {
    Failed(AdTier::Hf);
}
void PagroBanner::HandleOnAdFailedToLoad_mf() {
    Failed(AdTier::Mf);
}
void PagroBanner::HandleOnAdFailedToLoad_lf() {
    Failed(AdTier::Lf);
}

void PagroBanner::Request(AdTier tier) {
    AdSession& ads = AdSession::Of(process());
    const std::string& id = tier == AdTier::Hf   ? bannerId_hf
                            : tier == AdTier::Mf ? bannerId_mf
                                                 : bannerId_lf;
    std::string unit = TestAds ? ads.TestUnit(AdKind::Banner) : id;
    AdPosition position = TopBanner ? AdPosition::TopLeft : AdPosition::Bottom;
    // The view held before is replaced, not destroyed.
    BannerView& view = View(tier);
    view = ads.CreateBannerView(unit, AdSize::Banner, position);
    // Events of a view this tier no longer holds are stale and do not reach the chain.
    const AdId current = view.id();
    view.OnAdLoaded(*this, [this, tier, current] {
        if (View(tier).id() == current) {
            Loaded(tier);
        }
    });
    view.OnAdFailedToLoad(*this, [this, tier, current](const AdError&) {
        if (View(tier).id() == current) {
            Failed(tier);
        }
    });
    view.LoadAd(AdRequest{});
}

void PagroBanner::Loaded(AdTier tier) {
    View(tier).Show();
    for (AdTier t : {AdTier::Hf, AdTier::Mf, AdTier::Lf}) {
        Showing(t) = t == tier;
    }
}

void PagroBanner::Failed(AdTier tier) {
    Request(NextTier(tier));
}

void PagroBanner::DestroyBanner() {
    for (AdTier t : {AdTier::Hf, AdTier::Mf, AdTier::Lf}) {
        if (Showing(t)) {
            View(t).Destroy();
            return;
        }
    }
}

}  // namespace fd::game
