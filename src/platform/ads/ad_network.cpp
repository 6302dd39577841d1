/*
 * Keeps the ad objects of an environment in a map by id, next to the units taken from its
 * settings. Create adds an object in its initial state, Find gives access to it for later changes,
 * and BeginSession empties the map while the settings stay. Phases are stored here but not
 * advanced by this class.
 */
#include "platform/ads/ad_network.h"

#include <memory>

#include "platform/ads/ads_settings.h"
#include "platform/core/environment.h"

namespace fd {

std::string_view AdPhaseName(AdPhase phase) {
    switch (phase) {
        case AdPhase::Created:
            return "created";
        case AdPhase::Loading:
            return "loading";
        case AdPhase::Loaded:
            return "loaded";
        case AdPhase::FailedToLoad:
            return "failed-to-load";
        case AdPhase::Showing:
            return "showing";
        case AdPhase::Closed:
            return "closed";
        case AdPhase::Destroyed:
            return "destroyed";
    }
    return "created";
}

AdNetwork& AdNetwork::Of(Environment& env) {
    if (AdNetwork* n = env.services().Find<AdNetwork>()) {
        return *n;
    }
    return env.services().Provide(std::make_unique<AdNetwork>(ReadAdsSettings(env.settings())));
}

AdNetwork::AdNetwork(const AdsSettings& settings)
    : initializeFails_(settings.failInitialization),
      testUnits_(settings.testUnits),
      units_(settings.units) {}

const std::string& AdNetwork::TestUnit(AdKind kind) const {
    static const std::string none;
    // Test units are keyed by kind name, so "banner" serves both banner sizes.
    auto it = testUnits_.find(std::string(AdKindName(kind)));
    return it == testUnits_.end() ? none : it->second;
}

std::optional<std::string> AdNetwork::ConfiguredUnit(const std::string& name) const {
    auto it = units_.find(name);
    if (it == units_.end()) {
        return std::nullopt;
    }
    return it->second;
}

AdState& AdNetwork::Create(AdKind kind, std::string unit, AdSize size, AdPosition position) {
    AdState s;
    // Ids start at 1, which leaves 0 for empty handles.
    s.id = nextId_++;
    s.kind = kind;
    s.unit = std::move(unit);
    s.size = size;
    s.position = position;
    // Map elements do not move, so this reference stays valid while more ads are added, until
    // BeginSession clears them.
    return ads_.emplace(s.id, std::move(s)).first->second;
}

AdState* AdNetwork::Find(AdId id) {
    auto it = ads_.find(id);
    return it == ads_.end() ? nullptr : &it->second;
}

const AdState* AdNetwork::Find(AdId id) const {
    auto it = ads_.find(id);
    return it == ads_.end() ? nullptr : &it->second;
}

void AdNetwork::BeginSession() {
    // nextId_ is deliberately not reset: if the last id was 7, the next session starts at 8, and a
    // stale 7 finds nothing instead of a new ad.
    ads_.clear();
    initialized_ = false;
}

}  // namespace fd
