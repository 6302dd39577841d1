#include "platform/ads/ads_settings.h"

#include <limits>

#include "platform/ads/settings_reader.h"

namespace fd {

namespace {

constexpr double kMaxAdSeconds = 3600;

}  // namespace

AdsSettings ReadAdsSettings(const Settings& settings) {
    AdsSettings out;
    SettingsReader r(settings, "ads");
    SettingsNode root = r.Root();
    r.OnlyKeys(root, {"policy", "eventDelay", "fullScreenSeconds", "reward", "failInitialization",
                      "testUnits", "units"});
    if (auto text = r.Text(root, "policy")) {
        if (auto policy = AdPolicy::Parse(*text)) {
            out.policy = *policy;
        } else {
            r.Problem(root.path + ".policy", policy.error());
        }
    }
    // Seconds beyond an hour would only wrap the game's frame counts.
    if (auto v = r.Number(root, "eventDelay", 0, kMaxAdSeconds)) {
        out.eventDelay = *v;
    }
    // A full-screen ad that closes at once would never be seen.
    if (auto v = r.Number(root, "fullScreenSeconds", 0.1, kMaxAdSeconds)) {
        out.fullScreenSeconds = *v;
    }
    SettingsNode reward = r.Child(root, "reward");
    r.OnlyKeys(reward, {"amount", "type"});
    // Rewards are credited to whole-number accounts.
    if (auto v = r.Number(reward, "amount", 0, std::numeric_limits<int>::max())) {
        out.reward.amount = *v;
    }
    if (auto t = r.Text(reward, "type")) {
        out.reward.type = *t;
    }
    if (auto f = r.Flag(root, "failInitialization")) {
        out.failInitialization = *f;
    }
    r.OnlyKeys(r.Child(root, "testUnits"), {"banner", "interstitial", "rewarded"});
    out.testUnits = r.Texts(root, "testUnits");
    out.units = r.Texts(root, "units");
    r.Finish();
    return out;
}

}  // namespace fd
