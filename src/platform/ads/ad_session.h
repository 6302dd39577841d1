#pragma once
// The ad network SDK as one application run (one Process) sees it: the calls the game makes and
// the events it subscribes to. A frame system: at the input phase of each frame, after UI input,
// it closes full-screen ads that have run their time and delivers the events that are due, on
// the main thread, in the order they fell due. Nothing is ever called back from inside a call.
//
//   AdSession& ads = AdSession::Of(process());
//   interstitial_ = ads.CreateInterstitial(unit);
//   interstitial_.OnAdLoaded(*this, [this] { loaded_ = true; });
//   interstitial_.LoadAd(AdRequest{});
//   ...
//   interstitial_.Show();
//
// Every subscription names the component it belongs to; an event for a component that has been
// destroyed is dropped, so callbacks may capture `this`. Delays count unscaled time: the SDK
// goes on while the game is paused.

#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ads/ad_format.h"
#include "platform/ads/ad_handles.h"
#include "platform/ads/ad_network.h"
#include "platform/core/frame_system.h"
#include "platform/core/object_ref.h"
#include "platform/core/timed_queue.h"

namespace fd {

class AdBackEnd;
class Component;
class Process;

/// Raised by Initialize when the network cannot start (the back end is set to fail start-up).
struct AdInitializationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What start-up reports to its completion callback.
struct AdInitStatus {
    bool ready = true;
    std::string description;
};

enum class AdEvent { Loaded, FailedToLoad, Closed, EarnedReward };

struct AdEventArgs {
    AdError error;  // FailedToLoad
    Reward reward;  // EarnedReward
};

/// The per-process ad network SDK.
class AdSession : public FrameSystem {
public:
    /// A session of `network` and `backEnd` in `process`; begins a fresh network session.
    AdSession(Process& process, AdNetwork& network, AdBackEnd& backEnd);

    /// The session of a process; throws std::logic_error when the ads are not installed.
    static AdSession& Of(Process& process);

    /// Starts the network. Throws AdInitializationError when the network cannot start;
    /// otherwise `onComplete` runs (for a live `owner`) once start-up has completed.
    void Initialize(Component& owner, std::function<void(const AdInitStatus&)> onComplete);
    /// The network's published test unit of a kind; "" when settings give none.
    const std::string& TestUnit(AdKind kind) const { return network_.TestUnit(kind); }

    /// A new banner view for `unit` (not loaded, not shown).
    BannerView CreateBannerView(const std::string& unit, AdSize size, AdPosition position);
    /// A new interstitial for `unit` (not loaded).
    InterstitialAd CreateInterstitial(const std::string& unit);
    /// A new rewarded ad for `unit` (not loaded).
    RewardedAd CreateRewarded(const std::string& unit);

    // What the handles call ---------------------------------------------------------------

    /// Asks the back end for an ad; the answer is an event eventDelay seconds later.
    void Load(AdId id, const AdRequest& request);
    /// Banners: shows the view (once it has loaded). Full-screen: shows a loaded ad.
    void Show(AdId id);
    /// Banners: takes the view off the screen until shown again.
    void Hide(AdId id);
    /// Removes the object from the screen and the network; it raises no more events.
    void Destroy(AdId id);
    /// Closes a full-screen ad that is showing, as its close control does (no reward).
    void Close(AdId id);
    /// Runs `fn` for `owner` (while it lives) each time the object raises `event`.
    void Subscribe(AdId id, AdEvent event, Component& owner,
                   std::function<void(const AdEventArgs&)> fn);
    /// The object `id` of this session, or nullptr.
    const AdState* State(AdId id) const { return network_.Find(id); }
    const Reward& RewardOf(AdId id) const;
    /// The overlay object of a shown ad (empty when it is not on screen).
    ObjectRef OverlayOf(AdId id) const;

    AdNetwork& network() { return network_; }
    AdBackEnd& backEnd() { return backEnd_; }

    /// Closes full-screen ads that have run their time, then delivers due events.
    void Input(Process& process) override;

private:
    struct Subscription {
        AdEvent event;
        Ref<Component> owner;
        std::function<void(const AdEventArgs&)> fn;
    };
    struct Pending {
        AdId id;  // 0: the start-up answer (event unused)
        AdEvent event;
        AdEventArgs args;
    };

    AdId CreateAd(AdKind kind, const std::string& unit, AdSize size, AdPosition position);
    void Queue(AdId id, AdEvent event, double delay, AdEventArgs args = {});
    void Deliver(const Pending& p);
    void Finish(AdState& ad, bool watched);
    void UpdateBanner(AdState& ad);
    // "interstitial UNIT", as the record names an ad.
    std::string Name(const AdState& ad) const;
    double Now() const;

    Process& process_;
    AdNetwork& network_;
    AdBackEnd& backEnd_;
    TimedQueue<Pending> pending_;
    std::unordered_map<AdId, std::vector<Subscription>> subscriptions_;
    std::vector<std::pair<Ref<Component>, std::function<void(const AdInitStatus&)>>> initWaiters_;
    std::unordered_map<AdId, ObjectRef> overlays_;
};

}  // namespace fd
