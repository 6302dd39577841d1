#pragma once
// The medium-rectangle banner (300x250, top-right corner) of the loading overlay, through the
// same three-tier chain as the standard banner.

#include <string>

#include "platform/ads/ad_handles.h"
#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"
#include "services/ad_tier.h"
#include "services/banner_chain.h"

namespace fd::game {

/// The medium rectangle's chain of units.
class PagroBannerCustom : public Behaviour {
public:
    static constexpr const char* kTypeName = "PagroBannerCustom";
    /// Every field below in declaration order, and the entry points and handlers.
    static void Describe(TypeBuilder<PagroBannerCustom>& t);

    /// Calls RequestBanner_hf.
    void ShowCustomBanner();
    /// Creates and loads the _hf view (the test unit with TestAds).
    void RequestBanner_hf();
    /// Destroys the view of the first tier marked showing (_hf, _mf, _lf); the marks stay.
    void DestroyCustomBanner();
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

    std::string customBannerId_lf;
    std::string customBannerId_mf;
    std::string customBannerId_hf;
    BannerView customBannerView_lf;
    BannerView customBannerView_mf;
    BannerView customBannerView_hf;
    bool showingBanner_lf = false;
    bool showingBanner_mf = false;
    bool showingBanner_hf = false;
    bool TestAds = false;

private:
    void Request(AdTier tier);

    BannerChain chain_{*this,
                       {&customBannerId_hf, &customBannerView_hf, &showingBanner_hf},
                       {&customBannerId_mf, &customBannerView_mf, &showingBanner_mf},
                       {&customBannerId_lf, &customBannerView_lf, &showingBanner_lf},
                       [this](AdTier tier) { Request(tier); }};
};

}  // namespace fd::game
