#include "services/pagro_banner_custom.h"

#include "platform/ads/ad_session.h"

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

BannerView& PagroBannerCustom::View(AdTier tier) {
    return tier == AdTier::Hf   ? customBannerView_hf
           : tier == AdTier::Mf ? customBannerView_mf
                                : customBannerView_lf;
}

bool& PagroBannerCustom::Showing(AdTier tier) {
    return tier == AdTier::Hf   ? showingBanner_hf
           : tier == AdTier::Mf ? showingBanner_mf
                                : showingBanner_lf;
}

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
void PagroBannerCustom::HandleOnAdLoaded_hf() {
    Loaded(AdTier::Hf);
}
void PagroBannerCustom::HandleOnAdLoaded_mf() {
    Loaded(AdTier::Mf);
}
void PagroBannerCustom::HandleOnAdLoaded_lf() {
    Loaded(AdTier::Lf);
}
void PagroBannerCustom::HandleOnAdFailedToLoad_hf() {
    Failed(AdTier::Hf);
}
void PagroBannerCustom::HandleOnAdFailedToLoad_mf() {
    Failed(AdTier::Mf);
}
void PagroBannerCustom::HandleOnAdFailedToLoad_lf() {
    Failed(AdTier::Lf);
}

void PagroBannerCustom::Request(AdTier tier) {
    AdSession& ads = AdSession::Of(process());
    const std::string& id = tier == AdTier::Hf   ? customBannerId_hf
                            : tier == AdTier::Mf ? customBannerId_mf
                                                 : customBannerId_lf;
    std::string unit = TestAds ? ads.TestUnit(AdKind::Banner) : id;
    // The view held before is replaced, not destroyed.
    BannerView& view = View(tier);
    view = ads.CreateBannerView(unit, AdSize::MediumRectangle, AdPosition::TopRight);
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

void PagroBannerCustom::Loaded(AdTier tier) {
    View(tier).Show();
    for (AdTier t : {AdTier::Hf, AdTier::Mf, AdTier::Lf}) {
        Showing(t) = t == tier;
    }
}

void PagroBannerCustom::Failed(AdTier tier) {
    Request(NextTier(tier));
}

void PagroBannerCustom::DestroyCustomBanner() {
    for (AdTier t : {AdTier::Hf, AdTier::Mf, AdTier::Lf}) {
        if (Showing(t)) {
            View(t).Destroy();
            return;
        }
    }
}

}  // namespace fd::game
