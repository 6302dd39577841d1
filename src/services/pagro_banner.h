#pragma once
// The standard banner (320x50) through the three-tier fallback chain: a request loads the tier's
// view, a view that loads is shown (and marked the showing one), a tier that fails hands over to
// the next. At the bottom centre, or the top-left corner with TopBanner. The ads manager hands
// over the identifiers and flags and is the only caller.

#include <string>

#include "platform/ads/ad_handles.h"
#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"
#include "services/ad_tier.h"
#include "services/banner_chain.h"

namespace fd::game {

/// The standard banner's chain of units.
class PagroBanner : public Behaviour {
public:
    static constexpr const char* kTypeName = "PagroBanner";
    /// Every field below in declaration order, and the entry points and handlers.
    static void Describe(TypeBuilder<PagroBanner>& t);

    /// Calls RequestBanner_hf.
    void ShowBanner();
    /// Creates and loads the _hf view (the test unit with TestAds).
    void RequestBanner_hf();
    /// Destroys the view of the first tier marked showing (_hf, _mf, _lf); the marks stay.
    void DestroyBanner();
    /// Creates and loads the _mf view.
    void RequestBanner_mf();
    /// Creates and loads the _lf view.
    void RequestBanner_lf();
    /// Shows the _hf view and marks it the showing one.
    void HandleOnAdLoaded_hf();
    /// Shows the _mf view and marks it the showing one.
    void HandleOnAdLoaded_mf();
    /// Shows the _lf view and marks it the showing one.
    void HandleOnAdLoaded_lf();
    /// Requests _mf.
    void HandleOnAdFailedToLoad_hf();
    /// Requests _lf.
    void HandleOnAdFailedToLoad_mf();
    /// Requests _hf again.
    void HandleOnAdFailedToLoad_lf();

    std::string bannerId_lf;
    std::string bannerId_mf;
    std::string bannerId_hf;
    BannerView bannerView_lf;
    BannerView bannerView_mf;
    BannerView bannerView_hf;
    bool showingBanner_lf = false;
    bool showingBanner_mf = false;
    bool showingBanner_hf = false;
    bool TestAds = false;
    bool TopBanner = false;

private:
    void Request(AdTier tier);

    BannerChain chain_{*this,
                       {&bannerId_hf, &bannerView_hf, &showingBanner_hf},
                       {&bannerId_mf, &bannerView_mf, &showingBanner_mf},
                       {&bannerId_lf, &bannerView_lf, &showingBanner_lf},
                       [this](AdTier tier) { Request(tier); }};
};

}  // namespace fd::game
