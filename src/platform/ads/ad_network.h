#pragma once
// The ad network SDK's own state, kept in the environment like a real SDK's (views outlive
// scenes until they are destroyed): whether start-up is made to fail, the published test units,
// the game's configured units, and every ad object with its phase. A new process is a fresh
// application start, so AdSession begins a new session, which forgets the objects of the last.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/ad_format.h"

namespace fd {

class Environment;
struct AdsSettings;

/// Identifies one ad object (a banner view, an interstitial, a rewarded ad); never reused.
using AdId = uint32_t;

/// Where an ad object is in its life.
enum class AdPhase { Created, Loading, Loaded, FailedToLoad, Showing, Closed, Destroyed };

/// "created", "loading", "loaded", "failed-to-load", "showing", "closed" or "destroyed".
std::string_view AdPhaseName(AdPhase phase);

/// One ad object as the SDK keeps it.
struct AdState {
    AdId id = 0;
    AdKind kind = AdKind::Banner;
    std::string unit;
    AdSize size = AdSize::Banner;              // banners only
    AdPosition position = AdPosition::Bottom;  // banners only
    AdPhase phase = AdPhase::Created;
    /// Banners: Show was called (and not Hide since); a view appears once it has loaded too.
    bool showWanted = false;
    /// Banners: on screen now.
    bool visible = false;
    /// Full-screen ads: unscaled process time when shown.
    double shownAt = 0;
};

/// The ad network's state in an environment.
class AdNetwork {
public:
    /// The network of an environment, created from its settings on first use (throws
    /// SceneDataError for a bad "ads" section).
    static AdNetwork& Of(Environment& env);

    /// A network with the test units, units and start-up switch of `settings`.
    explicit AdNetwork(const AdsSettings& settings);

    /// When set, the start-up call raises AdInitializationError.
    void SetInitializeFails(bool fails) { initializeFails_ = fails; }
    /// True when start-up is made to fail.
    bool initializeFails() const { return initializeFails_; }
    /// True once start-up has completed in this session.
    bool initialized() const { return initialized_; }
    /// Notes that start-up completed.
    void MarkInitialized() { initialized_ = true; }

    /// The published test unit of a kind (one for both banner sizes); "" when not configured.
    const std::string& TestUnit(AdKind kind) const;
    /// The game's unit configured under `name` in ads.units, if any.
    std::optional<std::string> ConfiguredUnit(const std::string& name) const;

    /// A new ad object in phase Created.
    AdState& Create(AdKind kind, std::string unit, AdSize size, AdPosition position);
    /// The object `id`, or nullptr when there is none in this session.
    AdState* Find(AdId id);
    const AdState* Find(AdId id) const;
    /// Every object of this session, oldest first.
    const std::map<AdId, AdState>& ads() const { return ads_; }
    /// Starts a fresh application session: forgets every object and the start-up.
    void BeginSession();

private:
    bool initializeFails_ = false;
    bool initialized_ = false;
    std::map<std::string, std::string> testUnits_;
    std::map<std::string, std::string> units_;
    std::map<AdId, AdState> ads_;
    AdId nextId_ = 1;
};

}  // namespace fd
