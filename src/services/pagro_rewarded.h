#pragma once
// Rewarded videos through the three-tier fallback chain, as the interstitial's, except that a
// closed rewarded ad is not destroyed (the chain only starts again at _hf), and the reward is
// only logged: rewarded ads grant nothing in the game.

#include <string>

#include "platform/ads/ad_handles.h"
#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"
#include "services/ad_tier.h"

namespace fd::game {

/// The rewarded ad's chain of units.
class PagroRewarded : public Behaviour {
public:
    static constexpr const char* kTypeName = "PagroRewarded";
    /// Every field below in declaration order, and the entry point, requests and handlers.
    static void Describe(TypeBuilder<PagroRewarded>& t);

    /// Shows the first loaded tier (_hf, _mf, _lf); with none loaded, requests _hf.
    void ShowRewardedVideo();
    /// Creates and loads the _hf rewarded ad (the test unit with TestAds).
    void RequestRewardedVideoAd_hf();
    /// Creates and loads the _mf rewarded ad.
    void RequestRewardedVideoAd_mf();
    /// Creates and loads the _lf rewarded ad.
    void RequestRewardedVideoAd_lf();
    /// adisLoaded_hf = true.
    void HandleRewardedAdLoaded_hf();
    /// adisLoaded_mf = true.
    void HandleRewardedAdLoaded_mf();
    /// adisLoaded_lf = true.
    void HandleRewardedAdLoaded_lf();
    /// Requests _mf.
    void HandleRewardedAdFailedToLoad_hf();
    /// Requests _lf.
    void HandleRewardedAdFailedToLoad_mf();
    /// Requests _hf again.
    void HandleRewardedAdFailedToLoad_lf();
    /// Logs the reward of the _hf ad.
    void HandleUserEarnedReward_hf();
    /// Logs the reward of the _mf ad.
    void HandleUserEarnedReward_mf();
    /// Logs the reward of the _lf ad.
    void HandleUserEarnedReward_lf();
    /// Requests _hf.
    void HandleRewardedAdClosed_hf();
    /// Requests _hf.
    void HandleRewardedAdClosed_mf();
    /// Requests _hf.
    void HandleRewardedAdClosed_lf();

    RewardedAd rewardedAd_lf;
    RewardedAd rewardedAd_mf;
    RewardedAd rewardedAd_hf;
    bool adisLoaded_hf = false;
    bool adisLoaded_mf = false;
    bool adisLoaded_lf = false;
    std::string rewardedId_lf;
    std::string rewardedId_mf;
    std::string rewardedId_hf;
    bool TestAds = false;

private:
    void Request(AdTier tier);
    void Failed(AdTier tier);
    void Earned(const Reward& reward);
    RewardedAd& Ad(AdTier tier);
    bool& IsLoaded(AdTier tier);
};

}  // namespace fd::game
