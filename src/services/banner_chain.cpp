/*
 * Runs the load, show and fall-back cycle for three banner tiers, working through pointers into
 * the owner's fields. A failure goes back through the owner's requester, which supplies size and
 * position for the next Request.
 */
#include "services/banner_chain.h"

namespace fd::game {

// The order hf, mf, lf must match the integer values of AdTier, because At uses them as indexes.
BannerChain::BannerChain(Behaviour& owner, Tier hf, Tier mf, Tier lf, Requester request)
    : owner_(owner), tiers_{hf, mf, lf}, request_(std::move(request)) {}

BannerChain::Tier& BannerChain::At(AdTier tier) {
    return tiers_[static_cast<int>(tier)];
}

void BannerChain::Request(AdTier tier, bool testAds, AdSize size, AdPosition position) {
    AdSession& ads = AdSession::Of(owner_.process());
    std::string unit = testAds ? ads.TestUnit(AdKind::Banner) : *At(tier).unitId;
    BannerView& view = *At(tier).view;
    // Stored before its id is read below, so the callbacks compare against the new view.
    view = ads.CreateBannerView(unit, size, position);
    // Events of a view this tier no longer holds are stale and do not reach the chain.
    const AdId current = view.id();
    view.OnAdLoaded(owner_, [this, tier, current] {
        if (At(tier).view->id() == current) {
            Loaded(tier);
        }
    });
    view.OnAdFailedToLoad(owner_, [this, tier, current](const AdError&) {
        if (At(tier).view->id() == current) {
            Failed(tier);
        }
    });
    view.LoadAd(AdRequest{});
}

void BannerChain::Loaded(AdTier tier) {
    At(tier).view->Show();
    for (Tier& t : tiers_) {
        *t.showing = &t == &At(tier);
    }
}

void BannerChain::DestroyShowing() {
    for (Tier& t : tiers_) {
        if (*t.showing) {
            t.view->Destroy();
            return;
        }
    }
}

}  // namespace fd::game
