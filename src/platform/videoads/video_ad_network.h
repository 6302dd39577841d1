#pragma once
// The video ad network SDK's state, kept in the environment like the ad network's: the game ids
// from settings, whether start-up is made to fail, and, for the current application session,
// the game id and test flag it started with and each named unit's phase.
//
//   "videoAds": {
//     "gameId": "...",                                  // the game's live id
//     "testGameIds": {"android": "...", "ios": "..."},  // the ids used in test mode
//     "failInitialization": false                       // make start-up fail
//   }

#include <map>
#include <string>
#include <string_view>

namespace fd {

class Environment;
class Settings;

/// Where a named unit is.
enum class VideoUnitPhase { NotLoaded, Loading, Loaded, Showing };

/// "not-loaded", "loading", "loaded" or "showing".
std::string_view VideoUnitPhaseName(VideoUnitPhase phase);

/// The checked "videoAds" section.
struct VideoAdsSettings {
    std::string gameId;
    std::string testGameIdAndroid;
    std::string testGameIdIos;
    bool failInitialization = false;
};

/// Reads and checks the "videoAds" section; throws SceneDataError naming the file and the key.
VideoAdsSettings ReadVideoAdsSettings(const Settings& settings);

/// The video network's state in an environment.
class VideoAdNetwork {
public:
    /// The network of an environment, created from its settings on first use.
    static VideoAdNetwork& Of(Environment& env);

    /// A network configured by `settings`.
    explicit VideoAdNetwork(VideoAdsSettings settings);

    /// The configured live game id ("" when not set).
    const std::string& configuredGameId() const { return settings_.gameId; }
    /// The configured test game id for Android and every platform but iOS ("" when not set).
    const std::string& testGameIdAndroid() const { return settings_.testGameIdAndroid; }
    /// The configured test game id for iOS ("" when not set).
    const std::string& testGameIdIos() const { return settings_.testGameIdIos; }

    /// When set, start-up answers with a failure.
    void SetInitializeFails(bool fails) { settings_.failInitialization = fails; }
    /// True when start-up is made to fail.
    bool initializeFails() const { return settings_.failInitialization; }

    /// True once start-up has completed in this session.
    bool initialized() const { return initialized_; }
    /// The game id start-up completed with.
    const std::string& gameId() const { return gameId_; }
    /// The test flag start-up completed with.
    bool testMode() const { return testMode_; }
    /// Notes a completed start-up.
    void MarkInitialized(std::string gameId, bool testMode);

    /// A unit's phase (NotLoaded for a unit never loaded).
    VideoUnitPhase PhaseOf(const std::string& unit) const;
    /// Sets a unit's phase.
    void SetPhase(const std::string& unit, VideoUnitPhase phase) { units_[unit] = phase; }
    /// True while some unit is showing.
    bool AnyShowing() const;
    /// Starts a fresh application session: not started, nothing loaded.
    void BeginSession();

private:
    VideoAdsSettings settings_;
    bool initialized_ = false;
    std::string gameId_;
    bool testMode_ = false;
    std::map<std::string, VideoUnitPhase> units_;
};

}  // namespace fd
