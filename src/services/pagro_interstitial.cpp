/*
 * Keeps one interstitial per tier and moves between the tiers as load, failure and close events
 * arrive. Request is the hub: it resets the tier's flag, creates the ad, attaches the callbacks
 * and starts the load. The callbacks lead to Loaded, Failed or Closed, and the last two come back
 * to Request. ShowInterstitial looks only at the flags, so it never waits for a load. The suffixed
 * public methods enter the same private steps by name, without the check for stale ads that the
 * callbacks make.
 */
#include "services/pagro_interstitial.h"

#include "platform/ads/ad_session.h"
#include "platform/core/type_builder.h"

namespace fd::game {

void PagroInterstitial::Describe(TypeBuilder<PagroInterstitial>& t) {
    t.Field("interstitialId_lf", &PagroInterstitial::interstitialId_lf)
        .Field("interstitialId_mf", &PagroInterstitial::interstitialId_mf)
        .Field("interstitialId_hf", &PagroInterstitial::interstitialId_hf)
        .Field("interstitial_lf", &PagroInterstitial::interstitial_lf)
        .Field("interstitial_mf", &PagroInterstitial::interstitial_mf)
        .Field("interstitial_hf", &PagroInterstitial::interstitial_hf)
        .Field("adisLoaded_lf", &PagroInterstitial::adisLoaded_lf)
        .Field("adisLoaded_mf", &PagroInterstitial::adisLoaded_mf)
        .Field("adisLoaded_hf", &PagroInterstitial::adisLoaded_hf)
        .Field("TestAds", &PagroInterstitial::TestAds)
        .Method("ShowInterstitial", &PagroInterstitial::ShowInterstitial)
        .Method("RequestInterstitial_hf", &PagroInterstitial::RequestInterstitial_hf)
        .Method("RequestInterstitial_mf", &PagroInterstitial::RequestInterstitial_mf)
        .Method("RequestInterstitial_lf", &PagroInterstitial::RequestInterstitial_lf)
        .Method("HandleOnAdLoaded_hf", &PagroInterstitial::HandleOnAdLoaded_hf)
        .Method("HandleOnAdLoaded_mf", &PagroInterstitial::HandleOnAdLoaded_mf)
        .Method("HandleOnAdLoaded_lf", &PagroInterstitial::HandleOnAdLoaded_lf)
        .Method("HandleOnAdFailedToLoad_hf", &PagroInterstitial::HandleOnAdFailedToLoad_hf)
        .Method("HandleOnAdFailedToLoad_mf", &PagroInterstitial::HandleOnAdFailedToLoad_mf)
        .Method("HandleOnAdFailedToLoad_lf", &PagroInterstitial::HandleOnAdFailedToLoad_lf)
        .Method("HandleOnAdClosed_hf", &PagroInterstitial::HandleOnAdClosed_hf)
        .Method("HandleOnAdClosed_mf", &PagroInterstitial::HandleOnAdClosed_mf)
        .Method("HandleOnAdClosed_lf", &PagroInterstitial::HandleOnAdClosed_lf);
}

// Returns the member itself, so that Request can assign a new ad into it. A tier that is neither
// Hf nor Mf falls through to the _lf slot.
InterstitialAd& PagroInterstitial::Ad(AdTier tier) {
    return tier == AdTier::Hf   ? interstitial_hf
           : tier == AdTier::Mf ? interstitial_mf
                                : interstitial_lf;
}

// Returned by reference because Request and Loaded write the flag through it.
bool& PagroInterstitial::IsLoaded(AdTier tier) {
    return tier == AdTier::Hf ? adisLoaded_hf : tier == AdTier::Mf ? adisLoaded_mf : adisLoaded_lf;
}

// With _hf not loaded but _mf loaded, the loop passes Hf, shows interstitial_mf and returns. With
// none loaded, this call shows nothing: the _hf ad it requests appears only on a later call, after
// its loaded event.
void PagroInterstitial::ShowInterstitial() {
    for (AdTier t : {AdTier::Hf, AdTier::Mf, AdTier::Lf}) {
        if (IsLoaded(t)) {
            Ad(t).Show();
            return;
        }
    }
    RequestInterstitial_hf();
}

void PagroInterstitial::RequestInterstitial_hf() {
    Request(AdTier::Hf);
}
void PagroInterstitial::RequestInterstitial_mf() {
    Request(AdTier::Mf);
}
void PagroInterstitial::RequestInterstitial_lf() {
    Request(AdTier::Lf);
}
void PagroInterstitial::HandleOnAdLoaded_hf() {
    Loaded(AdTier::Hf);
}
void PagroInterstitial::HandleOnAdLoaded_mf() {
    Loaded(AdTier::Mf);
}
void PagroInterstitial::HandleOnAdLoaded_lf() {
    Loaded(AdTier::Lf);
}
void PagroInterstitial::HandleOnAdFailedToLoad_hf() {
    Failed(AdTier::Hf);
}
void PagroInterstitial::HandleOnAdFailedToLoad_mf() {
    Failed(AdTier::Mf);
}
void PagroInterstitial::HandleOnAdFailedToLoad_lf() {
    Failed(AdTier::Lf);
}
void PagroInterstitial::HandleOnAdClosed_hf() {
    Closed(AdTier::Hf);
}
void PagroInterstitial::HandleOnAdClosed_mf() {
    Closed(AdTier::Mf);
}
void PagroInterstitial::HandleOnAdClosed_lf() {
    Closed(AdTier::Lf);
}

void PagroInterstitial::Request(AdTier tier) {
    AdSession& ads = AdSession::Of(process());
    // Cleared before the slot gets its new ad, so that ShowInterstitial passes over the tier until
    // the new ad reports that it has loaded.
    IsLoaded(tier) = false;
    const std::string& id = tier == AdTier::Hf   ? interstitialId_hf
                            : tier == AdTier::Mf ? interstitialId_mf
                                                 : interstitialId_lf;
    // With TestAds on, each tier uses the same test unit and its configured id is ignored.
    std::string unit = TestAds ? ads.TestUnit(AdKind::Interstitial) : id;
    // The interstitial held before is replaced, not destroyed.
    InterstitialAd& ad = Ad(tier);
    ad = ads.CreateInterstitial(unit);
    // Events of an interstitial this tier no longer holds are stale and do not reach the chain.
    const AdId current = ad.id();
    // The new ad's id is captured by value, while the slot is looked up when the event arrives. If
    // ad 7 is replaced by ad 8 in the same tier, a late event of ad 7 compares 8 with 7 and is
    // dropped.
    auto isCurrent = [this, tier, current] { return Ad(tier).id() == current; };
    ad.OnAdLoaded(*this, [this, tier, isCurrent] {
        if (isCurrent()) {
            Loaded(tier);
        }
    });
    ad.OnAdFailedToLoad(*this, [this, tier, isCurrent](const AdError&) {
        if (isCurrent()) {
            Failed(tier);
        }
    });
    ad.OnAdClosed(*this, [this, tier, isCurrent] {
        if (isCurrent()) {
            Closed(tier);
        }
    });
    // Loading starts last, so the three callbacks are in place before the ad can report anything.
    ad.LoadAd(AdRequest{});
}

void PagroInterstitial::Loaded(AdTier tier) {
    IsLoaded(tier) = true;
}

// Each failure starts the next request at once, with no delay or retry limit here. The failed
// tier's flag is already false, because its own Request cleared it.
void PagroInterstitial::Failed(AdTier tier) {
    Request(NextTier(tier));
}

// Destroying comes first: when the closed tier is Hf, the new request overwrites that slot, and
// the closed ad could no longer be reached through it.
void PagroInterstitial::Closed(AdTier tier) {
    Ad(tier).Destroy();
    RequestInterstitial_hf();
}

}  // namespace fd::game
