#pragma once
// Full-screen interstitials through the three-tier fallback chain. Nothing is requested until
// the first show: a show with no tier loaded only starts loading _hf. A tier that fails hands
// over to the next; a closed interstitial is destroyed and the chain starts again at _hf. A
// tier's loaded flag is cleared only when that tier is requested again.

#include <string>

#include "platform/ads/ad_handles.h"
#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"
#include "services/ad_tier.h"

namespace fd::game {

/// The interstitial's chain of units.
class PagroInterstitial : public Behaviour {
public:
    static constexpr const char* kTypeName = "PagroInterstitial";
    /// Every field below in declaration order, and the entry point, requests and handlers.
    static void Describe(TypeBuilder<PagroInterstitial>& t);

    /// Shows the first loaded tier (_hf, _mf, _lf); with none loaded, requests _hf.
    void ShowInterstitial();
    /// Creates and loads the _hf interstitial (the test unit with TestAds).
    void RequestInterstitial_hf();
    /// Creates and loads the _mf interstitial.
    void RequestInterstitial_mf();
    /// Creates and loads the _lf interstitial.
    void RequestInterstitial_lf();
    /// adisLoaded_hf = true.
    void HandleOnAdLoaded_hf();
    /// adisLoaded_mf = true.
    void HandleOnAdLoaded_mf();
    /// adisLoaded_lf = true.
    void HandleOnAdLoaded_lf();
    /// Requests _mf.
    void HandleOnAdFailedToLoad_hf();
    /// Requests _lf.
    void HandleOnAdFailedToLoad_mf();
    /// Requests _hf again.
    void HandleOnAdFailedToLoad_lf();
    /// Destroys the _hf interstitial and requests _hf.
    void HandleOnAdClosed_hf();
    /// Destroys the _mf interstitial and requests _hf.
    void HandleOnAdClosed_mf();
    /// Destroys the _lf interstitial and requests _hf.
    void HandleOnAdClosed_lf();

    std::string interstitialId_lf;
    std::string interstitialId_mf;
    std::string interstitialId_hf;
    InterstitialAd interstitial_lf;
    InterstitialAd interstitial_mf;
    InterstitialAd interstitial_hf;
    bool adisLoaded_lf = false;
    bool adisLoaded_mf = false;
    bool adisLoaded_hf = false;
    bool TestAds = false;

private:
    void Request(AdTier tier);
    void Loaded(AdTier tier);
    void Failed(AdTier tier);
    void Closed(AdTier tier);
    InterstitialAd& Ad(AdTier tier);
    bool& IsLoaded(AdTier tier);
};

}  // namespace fd::game
