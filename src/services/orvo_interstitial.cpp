/*
 * Loads and shows a single video interstitial, passing itself to the session as listener for both
 * operations. Awake must choose the unit first, since LoadAd and ShowAd both use it. Failures lead
 * back to LoadAd, while success and completion leave things as they are.
 */
#include "services/orvo_interstitial.h"

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/device/application.h"
#include "platform/videoads/video_ad_session.h"

namespace fd::game {

void OrvoInterstitial::Describe(TypeBuilder<OrvoInterstitial>& t) {
    t.Field("_androidAdUnitId", &OrvoInterstitial::_androidAdUnitId)
        .Field("_iOsAdUnitId", &OrvoInterstitial::_iOsAdUnitId)
        .Field("_adUnitId", &OrvoInterstitial::_adUnitId)
        .Method("LoadAd", &OrvoInterstitial::LoadAd)
        .Method("ShowAd", &OrvoInterstitial::ShowAd)
        .Method("OnOrvoAdsAdLoaded", &OrvoInterstitial::OnOrvoAdsAdLoaded)
        .Method("OnOrvoAdsShowStart", &OrvoInterstitial::OnOrvoAdsShowStart)
        .Method("OnOrvoAdsShowClick", &OrvoInterstitial::OnOrvoAdsShowClick);
}

void OrvoInterstitial::Awake() {
    // Only IPhonePlayer selects the iOS unit; every other platform, an editor or desktop run
    // included, gets the Android one.
    bool iOS = Application::Of(process()).platform() == RuntimePlatform::IPhonePlayer;
    _adUnitId = iOS ? _iOsAdUnitId : _androidAdUnitId;
}

void OrvoInterstitial::LoadAd() {
    process().log().Info("Loading Ad: " + _adUnitId);
    VideoAdSession::Of(process()).Load(_adUnitId, *this);
}

// Does not check for a loaded ad first; a show that fails is reported to OnOrvoAdsShowFailure,
// which starts a new load.
void OrvoInterstitial::ShowAd() {
    process().log().Info("Showing Ad: " + _adUnitId);
    VideoAdSession::Of(process()).Show(_adUnitId, *this);
}

void OrvoInterstitial::OnOrvoAdsAdLoaded(const std::string&) {}

void OrvoInterstitial::OnOrvoAdsFailedToLoad(const std::string& unit, VideoAdsLoadError error,
                                             const std::string& message) {
    process().log().Info("Error loading Ad Unit: " + unit + " - " + std::string(ErrorName(error)) +
                         " - " + message);
    LoadAd();
}

// Only loads again and does not repeat the show, so the player sees an ad only at a later ShowAd.
void OrvoInterstitial::OnOrvoAdsShowFailure(const std::string& unit, VideoAdsShowError error,
                                            const std::string& message) {
    process().log().Info("Error showing Ad Unit " + unit + ": " + std::string(ErrorName(error)) +
                         " - " + message);
    LoadAd();
}

void OrvoInterstitial::OnOrvoAdsShowStart(const std::string&) {}

void OrvoInterstitial::OnOrvoAdsShowClick(const std::string&) {}

void OrvoInterstitial::OnOrvoAdsShowComplete(const std::string&, VideoAdsShowCompletionState) {}

}  // namespace fd::game
