#pragma once
// The "ads" section of settings.json, checked once when the ad back end is created:
//
//   "ads": {
//     "policy": "fill",             // fill, fail or fail-first:N (the command line's --ads wins)
//     "eventDelay": 0.5,            // real seconds before a load or start-up answers
//     "fullScreenSeconds": 5,       // a full-screen ad closes by itself after this long
//     "reward": {"amount": 10, "type": "coins"},
//     "failInitialization": false,  // make the network's start-up raise an error
//     "testUnits": {"banner": "...", "interstitial": "...", "rewarded": "..."},
//     "units": {"banner_hf": "...", ...}   // the game's own unit identifiers, by name
//   }
//
// Every key is optional here; the game checks that the units it needs are there.

#include <map>
#include <string>

#include "platform/ads/ad_format.h"
#include "platform/ads/ad_policy.h"

namespace fd {

class Settings;

/// The checked "ads" section.
struct AdsSettings {
    AdPolicy policy = AdPolicy::Fill();
    double eventDelay = 0.5;
    double fullScreenSeconds = 5;
    Reward reward{10, "coins"};
    bool failInitialization = false;
    /// The network's published test units by kind ("banner", "interstitial", "rewarded").
    std::map<std::string, std::string> testUnits;
    /// The game's unit identifiers by name.
    std::map<std::string, std::string> units;
};

/// Reads and checks the "ads" section; throws SceneDataError naming the file and every bad key
/// ("assets/settings.json: ads.eventDelay: expected a number of at least 0, got -1").
AdsSettings ReadAdsSettings(const Settings& settings);

}  // namespace fd
