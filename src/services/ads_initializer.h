#pragma once
// Starts the video ad network with the game id of the running platform and reports when it is
// ready; then has the video interstitial load its unit. The ads manager fills in the game ids and
// the test flag when it is created, before this behaviour starts.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"
#include "platform/videoads/video_ad_listeners.h"

namespace fd::game {

class OrvoInterstitial;

/// The video network's start-up.
class AdsInitializer : public Behaviour, public VideoAdsInitializationListener {
public:
    static constexpr const char* kTypeName = "AdsInitializer";
    /// Every field below in declaration order; methods InitializeAds, OnInitializationComplete.
    static void Describe(TypeBuilder<AdsInitializer>& t);

    /// Fetches orvoInterstitial from this object, then InitializeAds.
    void Start() override;
    /// Picks the game id of the running platform and starts the video network.
    void InitializeAds();
    /// Logs, marks the network ready and loads the video interstitial.
    void OnInitializationComplete() override;
    /// Logs the failure; video ads stay off for the run.
    void OnInitializationFailed(VideoAdsInitializationError error,
                                const std::string& message) override;

    std::string _androidGameId;
    std::string _iOSGameId;
    bool _testMode = false;
    bool canShowOrvoAds = false;
    std::string _gameId;
    Ref<OrvoInterstitial> orvoInterstitial;
};

}  // namespace fd::game
