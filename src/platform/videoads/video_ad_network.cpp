/*
 * Reads the video ad settings and keeps them beside the state of the current session. The settings
 * last as long as the network object, while the start-up result and the unit phases are wiped by
 * BeginSession. The class only stores phases; which change is allowed is decided by its callers.
 */
#include "platform/videoads/video_ad_network.h"

#include <algorithm>
#include <memory>

#include "platform/ads/settings_reader.h"
#include "platform/core/environment.h"

namespace fd {

std::string_view VideoUnitPhaseName(VideoUnitPhase phase) {
    switch (phase) {
        case VideoUnitPhase::NotLoaded:
            return "not-loaded";
        case VideoUnitPhase::Loading:
            return "loading";
        case VideoUnitPhase::Loaded:
            return "loaded";
        case VideoUnitPhase::Showing:
            return "showing";
    }
    return "not-loaded";
}

VideoAdsSettings ReadVideoAdsSettings(const Settings& settings) {
    VideoAdsSettings out;
    SettingsReader r(settings, "videoAds");
    SettingsNode root = r.Root();
    r.OnlyKeys(root, {"gameId", "testGameIds", "failInitialization"});
    // A text that is not given ends up as "", and a missing flag as false.
    out.gameId = r.Text(root, "gameId").value_or("");
    SettingsNode test = r.Child(root, "testGameIds");
    r.OnlyKeys(test, {"android", "ios"});
    out.testGameIdAndroid = r.Text(test, "android").value_or("");
    out.testGameIdIos = r.Text(test, "ios").value_or("");
    out.failInitialization = r.Flag(root, "failInitialization").value_or(false);
    r.Finish();
    return out;
}

// Settings are read only when the service is first created; later calls return the same object
// with whatever state it has gathered.
VideoAdNetwork& VideoAdNetwork::Of(Environment& env) {
    if (auto* n = env.services().Find<VideoAdNetwork>()) {
        return *n;
    }
    return env.services().Provide(
        std::make_unique<VideoAdNetwork>(ReadVideoAdsSettings(env.settings())));
}

VideoAdNetwork::VideoAdNetwork(VideoAdsSettings settings) : settings_(std::move(settings)) {}

void VideoAdNetwork::MarkInitialized(std::string gameId, bool testMode) {
    initialized_ = true;
    gameId_ = std::move(gameId);
    testMode_ = testMode;
}

VideoUnitPhase VideoAdNetwork::PhaseOf(const std::string& unit) const {
    // Looks up with find, as operator[] would add an entry for a unit that was merely asked about.
    auto it = units_.find(unit);
    return it == units_.end() ? VideoUnitPhase::NotLoaded : it->second;
}

bool VideoAdNetwork::AnyShowing() const {
    return std::any_of(units_.begin(), units_.end(),
                       [](const auto& u) { return u.second == VideoUnitPhase::Showing; });
}

// Leaves settings_ alone, so the game ids and a failure set through SetInitializeFails carry over
// into the new session.
void VideoAdNetwork::BeginSession() {
    initialized_ = false;
    gameId_.clear();
    testMode_ = false;
    units_.clear();
}

}  // namespace fd
