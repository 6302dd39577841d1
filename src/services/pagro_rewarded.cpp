/*
 * Keeps one rewarded ad per tier and drives the load, show and reload cycle from the ads' own
 * events. Request clears the tier's flag, fills its slot, attaches four callbacks and starts the
 * load. A load sets the flag that ShowRewardedVideo reads, a failure goes through Failed to the
 * next tier, and a close requests _hf whichever tier was showing. An earned reward ends in Earned,
 * which changes no state of the chain. The public handlers take the same steps when called by
 * name, but act on whatever ad the slot holds at that moment.
 */
#include "services/pagro_rewarded.h"

#include <fmt/format.h>

#include "platform/ads/ad_session.h"
#include "platform/core/process.h"
#include "platform/core/type_builder.h"

namespace fd::game {

void PagroRewarded::Describe(TypeBuilder<PagroRewarded>& t) {
    t.Field("rewardedAd_lf", &PagroRewarded::rewardedAd_lf)
        .Field("rewardedAd_mf", &PagroRewarded::rewardedAd_mf)
        .Field("rewardedAd_hf", &PagroRewarded::rewardedAd_hf)
        .Field("adisLoaded_hf", &PagroRewarded::adisLoaded_hf)
        .Field("adisLoaded_mf", &PagroRewarded::adisLoaded_mf)
        .Field("adisLoaded_lf", &PagroRewarded::adisLoaded_lf)
        .Field("rewardedId_lf", &PagroRewarded::rewardedId_lf)
        .Field("rewardedId_mf", &PagroRewarded::rewardedId_mf)
        .Field("rewardedId_hf", &PagroRewarded::rewardedId_hf)
        .Field("TestAds", &PagroRewarded::TestAds)
        .Method("ShowRewardedVideo", &PagroRewarded::ShowRewardedVideo)
        .Method("RequestRewardedVideoAd_hf", &PagroRewarded::RequestRewardedVideoAd_hf)
        .Method("RequestRewardedVideoAd_mf", &PagroRewarded::RequestRewardedVideoAd_mf)
        .Method("RequestRewardedVideoAd_lf", &PagroRewarded::RequestRewardedVideoAd_lf)
        .Method("HandleRewardedAdLoaded_hf", &PagroRewarded::HandleRewardedAdLoaded_hf)
        .Method("HandleRewardedAdLoaded_mf", &PagroRewarded::HandleRewardedAdLoaded_mf)
        .Method("HandleRewardedAdLoaded_lf", &PagroRewarded::HandleRewardedAdLoaded_lf)
        .Method("HandleRewardedAdFailedToLoad_hf", &PagroRewarded::HandleRewardedAdFailedToLoad_hf)
        .Method("HandleRewardedAdFailedToLoad_mf", &PagroRewarded::HandleRewardedAdFailedToLoad_mf)
        .Method("HandleRewardedAdFailedToLoad_lf", &PagroRewarded::HandleRewardedAdFailedToLoad_lf)
        .Method("HandleUserEarnedReward_hf", &PagroRewarded::HandleUserEarnedReward_hf)
        .Method("HandleUserEarnedReward_mf", &PagroRewarded::HandleUserEarnedReward_mf)
        .Method("HandleUserEarnedReward_lf", &PagroRewarded::HandleUserEarnedReward_lf)
        .Method("HandleRewardedAdClosed_hf", &PagroRewarded::HandleRewardedAdClosed_hf)
        .Method("HandleRewardedAdClosed_mf", &PagroRewarded::HandleRewardedAdClosed_mf)
        .Method("HandleRewardedAdClosed_lf", &PagroRewarded::HandleRewardedAdClosed_lf);
}

// The reference is to the member, so an assignment through it in Request replaces the held ad.
// Values other than Hf and Mf select the _lf slot.
RewardedAd& PagroRewarded::Ad(AdTier tier) {
    return tier == AdTier::Hf ? rewardedAd_hf : tier == AdTier::Mf ? rewardedAd_mf : rewardedAd_lf;
}

// Has to choose the same tier as Ad, since ShowRewardedVideo tests the flag here and then shows
// the ad from there.
bool& PagroRewarded::IsLoaded(AdTier tier) {
    return tier == AdTier::Hf ? adisLoaded_hf : tier == AdTier::Mf ? adisLoaded_mf : adisLoaded_lf;
}

// The order of the list is the order of preference: with both _mf and _lf loaded, _mf is shown and
// _lf stays loaded for another call. When no flag is set, the call only starts a load, and the
// player sees no ad until a later call.
void PagroRewarded::ShowRewardedVideo() {
    for (AdTier t : {AdTier::Hf, AdTier::Mf, AdTier::Lf}) {
        if (IsLoaded(t)) {
            Ad(t).Show();
            return;
        }
    }
    RequestRewardedVideoAd_hf();
}

void PagroRewarded::RequestRewardedVideoAd_hf() {
    Request(AdTier::Hf);
}
void PagroRewarded::RequestRewardedVideoAd_mf() {
    Request(AdTier::Mf);
}
void PagroRewarded::RequestRewardedVideoAd_lf() {
    Request(AdTier::Lf);
}
void PagroRewarded::HandleRewardedAdLoaded_hf() {
    adisLoaded_hf = true;
}
void PagroRewarded::HandleRewardedAdLoaded_mf() {
    adisLoaded_mf = true;
}
void PagroRewarded::HandleRewardedAdLoaded_lf() {
    adisLoaded_lf = true;
}
void PagroRewarded::HandleRewardedAdFailedToLoad_hf() {
    Failed(AdTier::Hf);
}
void PagroRewarded::HandleRewardedAdFailedToLoad_mf() {
    Failed(AdTier::Mf);
}
void PagroRewarded::HandleRewardedAdFailedToLoad_lf() {
    Failed(AdTier::Lf);
}
// This handler takes no argument, so it asks the held ad for its reward. The callback attached in
// Request is given the reward directly.
void PagroRewarded::HandleUserEarnedReward_hf() {
    Earned(rewardedAd_hf.GetReward());
}
void PagroRewarded::HandleUserEarnedReward_mf() {
    Earned(rewardedAd_mf.GetReward());
}
void PagroRewarded::HandleUserEarnedReward_lf() {
    Earned(rewardedAd_lf.GetReward());
}
void PagroRewarded::HandleRewardedAdClosed_hf() {
    RequestRewardedVideoAd_hf();
}
void PagroRewarded::HandleRewardedAdClosed_mf() {
    RequestRewardedVideoAd_hf();
}
void PagroRewarded::HandleRewardedAdClosed_lf() {
    RequestRewardedVideoAd_hf();
}

void PagroRewarded::Request(AdTier tier) {
    AdSession& ads = AdSession::Of(process());
    // The flag describes the ad about to be replaced, so it is dropped first. It turns true again
    // when the new ad's loaded event arrives or a loaded handler is called.
    IsLoaded(tier) = false;
    const std::string& id = tier == AdTier::Hf   ? rewardedId_hf
                            : tier == AdTier::Mf ? rewardedId_mf
                                                 : rewardedId_lf;
    // TestAds overrides the configured id in each of the three tiers with the one test unit for
    // rewarded ads.
    std::string unit = TestAds ? ads.TestUnit(AdKind::Rewarded) : id;
    // The ad held before is replaced, not destroyed.
    RewardedAd& ad = Ad(tier);
    // The reference points at the member, so this changes the tier's slot, and the id read next is
    // that of the new ad.
    ad = ads.CreateRewarded(unit);
    // Events of an ad this tier no longer holds are stale and do not reach the chain.
    const AdId current = ad.id();
    // Compares the id captured now with the id in the slot at the time of the event. After ad 3
    // gives way to ad 4 in a tier, an event from ad 3 finds 4 in the slot and does nothing. Each
    // callback keeps its own copy of this check, as the local is gone when Request returns.
    auto isCurrent = [this, tier, current] { return Ad(tier).id() == current; };
    ad.OnAdLoaded(*this, [this, tier, isCurrent] {
        if (isCurrent()) {
            IsLoaded(tier) = true;
        }
    });
    ad.OnAdFailedToLoad(*this, [this, tier, isCurrent](const AdError&) {
        if (isCurrent()) {
            Failed(tier);
        }
    });
    ad.OnUserEarnedReward(*this, [this, isCurrent](const Reward& reward) {
        if (isCurrent()) {
            Earned(reward);
        }
    });
    // The tier is not captured for the action, because a close restarts at _hf from any tier.
    ad.OnAdClosed(*this, [this, isCurrent] {
        if (isCurrent()) {
            RequestRewardedVideoAd_hf();
        }
    });
    // Has to follow the callbacks, or an early event could arrive with no one listening.
    ad.LoadAd(AdRequest{});
}

void PagroRewarded::Failed(AdTier tier) {
    Request(NextTier(tier));
}

// The line ends with the reward's amount, a space and its type. A reward event does not request a
// new ad; the close event does that.
void PagroRewarded::Earned(const Reward& reward) {
    process().log().Info(fmt::format("HandleRewardedAdRewarded event received for {} {}",
                                     reward.amount, reward.type));
}

}  // namespace fd::game
