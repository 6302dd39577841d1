/*
 * Starts the video ad network and reacts to its answer. Start caches the interstitial component
 * and asks the session to initialize with this object as listener; the answer arrives later in a
 * callback on the main thread, which sets canShowOrvoAds and, on success, starts a load.
 */
#include "services/ads_initializer.h"

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/device/application.h"
#include "platform/videoads/video_ad_session.h"
#include "services/orvo_interstitial.h"

namespace fd::game {

void AdsInitializer::Describe(TypeBuilder<AdsInitializer>& t) {
    t.Field("_androidGameId", &AdsInitializer::_androidGameId)
        .Field("_iOSGameId", &AdsInitializer::_iOSGameId)
        .Field("_testMode", &AdsInitializer::_testMode)
        .Field("canShowOrvoAds", &AdsInitializer::canShowOrvoAds)
        .Field("_gameId", &AdsInitializer::_gameId)
        .Field("orvoInterstitial", &AdsInitializer::orvoInterstitial)
        .Method("InitializeAds", &AdsInitializer::InitializeAds)
        .Method("OnInitializationComplete", &AdsInitializer::OnInitializationComplete);
}

void AdsInitializer::Start() {
    // Fetched before InitializeAds because the completion callback uses it.
    orvoInterstitial = gameObject().GetRef<OrvoInterstitial>();
    InitializeAds();
}

void AdsInitializer::InitializeAds() {
    bool iOS = Application::Of(process()).platform() == RuntimePlatform::IPhonePlayer;
    // Every platform other than IPhonePlayer takes the Android id.
    _gameId = iOS ? _iOSGameId : _androidGameId;
    // The session calls a component listener only while it lives, so destroying this one drops the
    // answer.
    VideoAdSession::Of(process()).Initialize(_gameId, _testMode, *this);
}

void AdsInitializer::OnInitializationComplete() {
    process().log().Info("Orvo Ads initialization complete.");
    canShowOrvoAds = true;
    // Loading waits for this callback because the network is up by then.
    orvoInterstitial->LoadAd();
}

void AdsInitializer::OnInitializationFailed(VideoAdsInitializationError error,
                                            const std::string& message) {
    process().log().Info("Orvo Ads Initialization Failed: " + std::string(ErrorName(error)) +
                         " - " + message);
    canShowOrvoAds = false;
}

}  // namespace fd::game
