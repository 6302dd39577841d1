/*
 * Splits an ad wait into steps chained by delayed calls to the owner's methods by name, so the
 * owner must register those names. A Before step raises the overlay and schedules the matching
 * Show step, which schedules the hide and requests the ad.
 */
#include "services/ad_wait_overlay.h"

#include "platform/core/behaviour.h"
#include "platform/core/scene_object.h"
#include "services/ads_manager.h"

namespace fd::game::AdWaitOverlay {

namespace {
constexpr double kWaitBeforeAd = 2;
constexpr double kOverlayAfterRequest = 0.1;
}  // namespace

void BeforeInterstitial(Behaviour& owner, const ObjectRef& overlay) {
    overlay->SetActive(true);
    owner.Invoke("AdsShow", kWaitBeforeAd);
}

void ShowInterstitial(Behaviour& owner) {
    // Queued ahead of the request, so the hide is already pending when the request runs.
    owner.Invoke("LoadingOff", kOverlayAfterRequest);
    AdsManager::instance(owner.process())->ShowInterstitialAd();
}

void BeforeVideo(Behaviour& owner, const ObjectRef& overlay) {
    overlay->SetActive(true);
    owner.Invoke("OrvoAdsShow", kWaitBeforeAd);
}

void ShowVideo(Behaviour& owner) {
    owner.Invoke("LoadingOff", kOverlayAfterRequest);
    AdsManager::instance(owner.process())->ShowOrvoAd();
}

void Hide(const ObjectRef& overlay) {
    overlay->SetActive(false);
}

}  // namespace fd::game::AdWaitOverlay
