/*
 * Runs each ad through its phases and turns the game's calls into events that arrive later. Load
 * and Initialize only put an answer with a due time in the pending queue; Input, once a frame,
 * ends full-screen ads whose time is up and then hands due events to Deliver, which updates the
 * phase and runs the subscribers. The ad states live in the network, while this class keeps the
 * overlays and subscriptions under the same ids. A full-screen ad must reach Loaded before Show
 * accepts it, but a banner remembers the wish to be shown and appears once loaded.
 */
#include "platform/ads/ad_session.h"

#include <fmt/format.h>

#include "platform/ads/ad_back_end.h"
#include "platform/ads/ad_overlay.h"
#include "platform/core/process.h"

namespace fd {

namespace {

std::string_view EventName(AdEvent e) {
    switch (e) {
        case AdEvent::Loaded:
            return "loaded";
        case AdEvent::FailedToLoad:
            return "failed-to-load";
        case AdEvent::Closed:
            return "closed";
        case AdEvent::EarnedReward:
            return "earned-reward";
    }
    return "loaded";
}

// 10 reads "10", 2.5 reads "2.5".
std::string AmountText(double amount) {
    return fmt::format("{}", amount);
}

}  // namespace

AdSession::AdSession(Process& process, AdNetwork& network, AdBackEnd& backEnd)
    : process_(process), network_(network), backEnd_(backEnd) {
    network_.BeginSession();
}

AdSession& AdSession::Of(Process& process) {
    if (auto* s = process.FindSystem<AdSession>()) {
        return *s;
    }
    throw std::logic_error("the ad network is not installed in this process (InstallAds)");
}

// Due times and shownAt are both taken from this clock, so Input can compare them with a single
// reading.
double AdSession::Now() const {
    return process_.time().unscaledTime();
}

std::string AdSession::Name(const AdState& ad) const {
    return std::string(AdKindName(ad.kind)) + " " + ad.unit;
}

void AdSession::Initialize(Component& owner, std::function<void(const AdInitStatus&)> onComplete) {
    // The refusal comes before anything is queued, so a failed start leaves no answer or waiter
    // behind.
    if (network_.initializeFails()) {
        backEnd_.Record("initialize refused");
        throw AdInitializationError("the ad network could not start");
    }
    backEnd_.Record("initialize");
    // Id 0 marks the start-up answer. Deliver tests the id before it looks at the event, so Loaded
    // is only a filler here.
    Queue(0, AdEvent::Loaded, backEnd_.eventDelay());
    // Each call adds one queued answer and one waiter, and each answer takes one waiter from the
    // front. Two calls therefore get two answers, served in call order.
    initWaiters_.emplace_back(owner.SelfRef<Component>(), std::move(onComplete));
}

AdId AdSession::CreateAd(AdKind kind, const std::string& unit, AdSize size, AdPosition position) {
    return network_.Create(kind, unit, size, position).id;
}

BannerView AdSession::CreateBannerView(const std::string& unit, AdSize size, AdPosition position) {
    return BannerView(this, CreateAd(AdKind::Banner, unit, size, position));
}

InterstitialAd AdSession::CreateInterstitial(const std::string& unit) {
    // Size and position are fillers: Show passes neither of them to the full-screen overlay.
    return InterstitialAd(this,
                          CreateAd(AdKind::Interstitial, unit, AdSize::Banner, AdPosition::Bottom));
}

RewardedAd AdSession::CreateRewarded(const std::string& unit) {
    return RewardedAd(this, CreateAd(AdKind::Rewarded, unit, AdSize::Banner, AdPosition::Bottom));
}

void AdSession::Queue(AdId id, AdEvent event, double delay, AdEventArgs args) {
    // The due time is fixed when the event is queued: at 12.0 with a delay of 0.5 it is 12.5, even
    // if the back end's delay changes afterwards.
    pending_.Schedule(Now() + delay, {id, event, std::move(args)});
}

void AdSession::Load(AdId id, const AdRequest&) {
    AdState* ad = network_.Find(id);
    if (ad == nullptr) {
        return;
    }
    bool fullScreen = ad->kind != AdKind::Banner;
    // Refuses a load while one is under way, so an ad has at most one load answer pending. A
    // full-screen ad can't be loaded again once it is loaded, showing or closed, so another
    // showing needs a new object; after a failed load it may try again. A banner may also reload
    // while loaded.
    bool busy = ad->phase == AdPhase::Loading || ad->phase == AdPhase::Showing ||
                ad->phase == AdPhase::Closed || ad->phase == AdPhase::Destroyed ||
                (fullScreen && ad->phase == AdPhase::Loaded);
    if (busy) {
        backEnd_.Record("load " + Name(*ad) + " refused: " + std::string(AdPhaseName(ad->phase)));
        return;
    }
    backEnd_.Record("load " + Name(*ad));
    ad->phase = AdPhase::Loading;
    // A banner being reloaded is no longer Loaded, so this takes its overlay down until the new
    // answer arrives.
    UpdateBanner(*ad);
    // An empty unit fails through an event like other failed loads, but without asking DecideLoad.
    if (ad->unit.empty()) {
        Queue(id, AdEvent::FailedToLoad, backEnd_.eventDelay(),
              {{"invalid-unit", "no ad unit was given"}, {}});
    } else if (backEnd_.DecideLoad(ad->unit)) {
        Queue(id, AdEvent::Loaded, backEnd_.eventDelay());
    } else {
        Queue(id, AdEvent::FailedToLoad, backEnd_.eventDelay(),
              {{"no-fill", "no ad to show for " + ad->unit}, {}});
    }
}

// Brings a banner's overlay into line with its state: on screen exactly when it is loaded and
// wanted. It acts only when that differs from visible, so repeated calls neither stack overlays
// nor record twice. Call it after each change to a banner's phase or showWanted; Destroy does its
// own clean-up instead.
void AdSession::UpdateBanner(AdState& ad) {
    if (ad.kind != AdKind::Banner) {
        return;
    }
    bool want = ad.phase == AdPhase::Loaded && ad.showWanted;
    if (want && !ad.visible) {
        ad.visible = true;
        bool test = ad.unit == network_.TestUnit(AdKind::Banner);
        std::string label =
            std::string(test ? "Test ad " : "Ad ") + AdSizeText(ad.size) + "\n" + ad.unit;
        overlays_[ad.id] =
            ShowBannerOverlay(process_, ad.size == AdSize::Banner ? "Banner" : "MediumRectangle",
                              ad.size, ad.position, label);
        backEnd_.Record("show " + Name(ad) + " " + std::string(AdPositionName(ad.position)) + " " +
                        AdSizeText(ad.size));
    } else if (!want && ad.visible) {
        ad.visible = false;
        if (auto it = overlays_.find(ad.id); it != overlays_.end()) {
            RemoveOverlay(process_, it->second);
            overlays_.erase(it);
        }
    }
}

void AdSession::Show(AdId id) {
    AdState* ad = network_.Find(id);
    if (ad == nullptr) {
        return;
    }
    if (ad->kind == AdKind::Banner) {
        if (ad->phase == AdPhase::Destroyed) {
            backEnd_.Record("show " + Name(*ad) + " refused: destroyed");
            return;
        }
        // The wish is stored whatever the phase, so Show before or during a load isn't lost:
        // Deliver calls UpdateBanner when the ad loads, and the banner appears then.
        ad->showWanted = true;
        UpdateBanner(*ad);
        return;
    }
    // Stays empty while nothing stands in the way; a Loaded ad is the one case that leaves the
    // switch without a reason.
    std::string refused;
    switch (ad->phase) {
        case AdPhase::Created:
        case AdPhase::Loading:
            refused = "not loaded";
            break;
        case AdPhase::FailedToLoad:
            refused = "failed to load";
            break;
        case AdPhase::Showing:
        case AdPhase::Closed:
            refused = "already shown";
            break;
        case AdPhase::Destroyed:
            refused = "destroyed";
            break;
        case AdPhase::Loaded:
            break;
    }
    if (refused.empty()) {
        // At most one full-screen ad may show at a time. Banners don't count and may stay up
        // beneath it.
        for (const auto& [otherId, other] : network_.ads()) {
            if (other.kind != AdKind::Banner && other.phase == AdPhase::Showing) {
                refused = "another full-screen ad is showing";
            }
        }
    }
    if (!refused.empty()) {
        backEnd_.Record("show " + Name(*ad) + " refused: " + refused);
        return;
    }
    ad->phase = AdPhase::Showing;
    // Input measures the showing time from here.
    ad->shownAt = Now();
    bool test = ad->unit == network_.TestUnit(ad->kind);
    const char* name = ad->kind == AdKind::Interstitial ? "Interstitial" : "Rewarded";
    std::string label = std::string(test ? "Test " : "") +
                        (ad->kind == AdKind::Interstitial ? "Interstitial ad\n" : "Rewarded ad\n") +
                        ad->unit;
    // The click handler gets its own copy of the name and the close handler only the id, so
    // neither holds a pointer to the ad's state. Close looks the ad up again and checks its phase.
    std::string what = Name(*ad);
    overlays_[id] = ShowFullScreenOverlay(
        process_, name, label, [this, id] { Close(id); },
        [this, what] { backEnd_.Record("click " + what); });
    backEnd_.Record("show " + what);
}

void AdSession::Hide(AdId id) {
    AdState* ad = network_.Find(id);
    if (ad == nullptr || ad->kind != AdKind::Banner || ad->phase == AdPhase::Destroyed) {
        return;
    }
    // Tested before UpdateBanner clears visible. Hiding a banner that isn't on screen records
    // nothing but still cancels an earlier Show, so a load that finishes later won't bring it up.
    if (ad->visible) {
        backEnd_.Record("hide " + Name(*ad));
    }
    ad->showWanted = false;
    UpdateBanner(*ad);
}

void AdSession::Destroy(AdId id) {
    AdState* ad = network_.Find(id);
    if (ad == nullptr || ad->phase == AdPhase::Destroyed) {
        return;
    }
    backEnd_.Record("destroy " + Name(*ad));
    // The state stays findable with this phase, which is what makes later calls refuse or return
    // and makes Deliver drop events still in the queue.
    ad->phase = AdPhase::Destroyed;
    ad->visible = false;
    if (auto it = overlays_.find(id); it != overlays_.end()) {
        RemoveOverlay(process_, it->second);
        overlays_.erase(it);
    }
    subscriptions_.erase(id);
}

void AdSession::Close(AdId id) {
    AdState* ad = network_.Find(id);
    // The phase test makes a second close harmless: once Finish has run, the ad is Closed and no
    // further events are queued.
    if (ad != nullptr && ad->kind != AdKind::Banner && ad->phase == AdPhase::Showing) {
        Finish(*ad, /*watched=*/false);
    }
}

// The common end of a full-screen ad, reached from Close or when its time runs out in Input. The
// caller must have checked that the ad is Showing, since nothing is tested here.
void AdSession::Finish(AdState& ad, bool watched) {
    ad.phase = AdPhase::Closed;
    if (auto it = overlays_.find(ad.id); it != overlays_.end()) {
        RemoveOverlay(process_, it->second);
        overlays_.erase(it);
    }
    backEnd_.Record("close " + Name(ad) + (watched ? " (watched to the end)" : " (closed)"));
    // Watching a rewarded ad to its end earns the reward; closing it early does not.
    if (ad.kind == AdKind::Rewarded && watched) {
        // Queued ahead of Closed with the same zero delay; swapping the two calls could tell the
        // game of the closing before the reward.
        Queue(ad.id, AdEvent::EarnedReward, 0, {{}, backEnd_.reward()});
    }
    Queue(ad.id, AdEvent::Closed, 0);
}

void AdSession::Subscribe(AdId id, AdEvent event, Component& owner,
                          std::function<void(const AdEventArgs&)> fn) {
    if (network_.Find(id) == nullptr) {
        return;
    }
    // Nothing is merged: the same function subscribed twice runs twice for each event.
    subscriptions_[id].push_back({event, owner.SelfRef<Component>(), std::move(fn)});
}

const Reward& AdSession::RewardOf(AdId id) const {
    // Static, so the returned reference stays valid after the call. A rewarded ad reports the back
    // end's reward whether or not it has been earned.
    static const Reward none;
    const AdState* ad = network_.Find(id);
    return ad != nullptr && ad->kind == AdKind::Rewarded ? backEnd_.reward() : none;
}

ObjectRef AdSession::OverlayOf(AdId id) const {
    auto it = overlays_.find(id);
    return it == overlays_.end() ? ObjectRef{} : it->second;
}

void AdSession::Input(Process&) {
    const double now = Now();
    // Ids are gathered first so that Finish, which removes overlays and queues events, runs
    // outside the walk over the network's ads. With 5 seconds of showing, an ad shown at 20.0 ends
    // at the first input from 25.0 on, less the small tolerance for rounding.
    std::vector<AdId> ended;
    for (const auto& [id, ad] : network_.ads()) {
        if (ad.kind != AdKind::Banner && ad.phase == AdPhase::Showing &&
            now - ad.shownAt >= backEnd_.fullScreenSeconds() - kTimeEpsilon) {
            ended.push_back(id);
        }
    }
    // Ending ads comes before FireDue, so the zero-delay events that Finish queues can go out in
    // this same input phase.
    for (AdId id : ended) {
        Finish(*network_.Find(id), /*watched=*/true);
    }
    // Events queued while delivering wait for the next frame, so a network that fails at once
    // cannot keep one frame busy for ever.
    pending_.FireDue(now, [this](const Pending& p) { Deliver(p); });
}

void AdSession::Deliver(const Pending& p) {
    if (p.id == 0) {
        network_.MarkInitialized();
        backEnd_.Record("event initialize complete");
        if (initWaiters_.empty()) {
            return;
        }
        // Moved out and erased before it runs, because the callback may call Initialize again and
        // so change the list.
        auto waiter = std::move(initWaiters_.front());
        initWaiters_.erase(initWaiters_.begin());
        // A waiter whose owner is gone is still used up, which keeps waiters and answers matched
        // in number.
        if (waiter.first.Get() != nullptr && waiter.second) {
            process_.Guard("ad network start-up", [&] { waiter.second({true, "ready"}); });
        }
        return;
    }
    AdState* ad = network_.Find(p.id);
    if (ad == nullptr || ad->phase == AdPhase::Destroyed) {
        return;
    }
    std::string line = "event " + std::string(AdKindName(ad->kind)) + " " +
                       std::string(EventName(p.event)) + " " + ad->unit;
    // The phase changes before the subscribers run, so a handler for Loaded can call Show straight
    // away. Closed and EarnedReward change nothing here because Finish has already set the phase.
    switch (p.event) {
        case AdEvent::Loaded:
            ad->phase = AdPhase::Loaded;
            UpdateBanner(*ad);
            break;
        case AdEvent::FailedToLoad:
            ad->phase = AdPhase::FailedToLoad;
            UpdateBanner(*ad);
            line += ": " + p.args.error.code;
            break;
        case AdEvent::EarnedReward:
            line += ": " + AmountText(p.args.reward.amount) + " " + p.args.reward.type;
            break;
        case AdEvent::Closed:
            break;
    }
    backEnd_.Record(line);
    auto it = subscriptions_.find(p.id);
    if (it == subscriptions_.end()) {
        return;
    }
    // A copy: handlers subscribe and destroy while they run.
    std::vector<Subscription> subs = it->second;
    // Built before the handlers run; from here on the loop uses only the copied subscriptions, the
    // event and this text, not the ad's state.
    const std::string site =
        "ad event " + std::string(AdKindName(ad->kind)) + " " + std::string(EventName(p.event));
    for (const Subscription& s : subs) {
        // The owner is checked right before its own call, since an earlier handler in this loop
        // may have destroyed it.
        if (s.event == p.event && s.owner.Get() != nullptr) {
            process_.Guard(site, [&] { s.fn(p.args); });
        }
    }
}

}  // namespace fd
