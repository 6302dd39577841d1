#pragma once
// What the standard banner and the medium rectangle share: each tier's view is created and
// loaded on request, a view that loads is shown and marked the showing one, a tier that fails
// hands over to the next, and destroying takes down the first view marked showing. The two
// components keep their fields under their own names; the chain works on those fields.

#include <functional>
#include <string>

#include "platform/ads/ad_handles.h"
#include "platform/ads/ad_session.h"
#include "platform/core/behaviour.h"
#include "services/ad_tier.h"

namespace fd::game {

class BannerChain {
public:
    /// One tier's fields in the owning component.
    struct Tier {
        std::string* unitId;
        BannerView* view;
        bool* showing;
    };
    /// How the owner asks for a tier again (it knows its test flag, size and position).
    using Requester = std::function<void(AdTier)>;

    BannerChain(Behaviour& owner, Tier hf, Tier mf, Tier lf, Requester request);

    /// Replaces the tier's view (the one held before is not destroyed) and loads it.
    void Request(AdTier tier, bool testAds, AdSize size, AdPosition position);
    /// Shows the tier's view and marks it the only showing one.
    void Loaded(AdTier tier);
    /// Requests the next tier.
    void Failed(AdTier tier) { request_(NextTier(tier)); }
    /// Destroys the view of the first tier marked showing (_hf, _mf, _lf); the marks stay.
    void DestroyShowing();

private:
    Tier& At(AdTier tier);

    Behaviour& owner_;
    Tier tiers_[3];
    Requester request_;
};

}  // namespace fd::game
