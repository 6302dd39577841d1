#pragma once
// The "waiting for the ad" overlay the main menu and the HUD put up before an ad: shown for 2 s,
// then the ad is requested and the overlay goes 0.1 s after the request. The owner keeps the
// steps as its own registered methods (LoadingPagroads, AdsShow, LoadingOrvo, OrvoAdsShow,
// LoadingOff), because the waits are delayed calls by name and scene data binds them; each of
// those calls one step here.

#include "platform/core/object_ref.h"

namespace fd {
class Behaviour;
}

namespace fd::game {

/// The overlay steps; `overlay` is the owner's ad wait overlay object.
namespace AdWaitOverlay {
/// Overlay up, then the owner's "AdsShow" 2 s later.
void BeforeInterstitial(Behaviour& owner, const ObjectRef& overlay);
/// The owner's "LoadingOff" 0.1 s later, and the interstitial requested.
void ShowInterstitial(Behaviour& owner);
/// Overlay up, then the owner's "OrvoAdsShow" 2 s later.
void BeforeVideo(Behaviour& owner, const ObjectRef& overlay);
/// The owner's "LoadingOff" 0.1 s later, and the video ad requested.
void ShowVideo(Behaviour& owner);
/// Overlay down.
void Hide(const ObjectRef& overlay);
}  // namespace AdWaitOverlay

}  // namespace fd::game
