#pragma once
// The video network's one interstitial unit: loaded once the network is ready, shown on request
// from the ads manager, and loaded again only after a load or a show failure (a load failure
// retries at once, without limit).

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"
#include "platform/videoads/video_ad_listeners.h"

namespace fd::game {

/// The video interstitial.
class OrvoInterstitial : public Behaviour,
                         public VideoAdsLoadListener,
                         public VideoAdsShowListener {
public:
    static constexpr const char* kTypeName = "OrvoInterstitial";
    /// Every field below in declaration order; methods LoadAd, ShowAd and the one-argument
    /// listener callbacks (OnOrvoAdsAdLoaded, OnOrvoAdsShowStart, OnOrvoAdsShowClick).
    static void Describe(TypeBuilder<OrvoInterstitial>& t);

    /// On creation: picks the unit of the running platform.
    void Awake() override;
    /// Logs and asks the network to load the unit.
    void LoadAd();
    /// Logs and asks the network to show the unit (whether it has loaded or not).
    void ShowAd();

    /// Nothing.
    void OnOrvoAdsAdLoaded(const std::string& unit) override;
    /// Logs the failure and loads again at once.
    void OnOrvoAdsFailedToLoad(const std::string& unit, VideoAdsLoadError error,
                               const std::string& message) override;
    /// Logs the failure and loads again.
    void OnOrvoAdsShowFailure(const std::string& unit, VideoAdsShowError error,
                              const std::string& message) override;
    /// Nothing.
    void OnOrvoAdsShowStart(const std::string& unit) override;
    /// Nothing.
    void OnOrvoAdsShowClick(const std::string& unit) override;
    /// Nothing: a finished show asks for no new ad.
    void OnOrvoAdsShowComplete(const std::string& unit, VideoAdsShowCompletionState state) override;

    std::string _androidAdUnitId = "Interstitial_Android";
    std::string _iOsAdUnitId = "Interstitial_iOS";
    std::string _adUnitId;
};

}  // namespace fd::game
