#pragma once
// The base of the ad, video and analytics tests: a catalog with the UI, device, ad and service
// types and two listener probes; an environment over tests/fixtures/ads (or another fixture
// folder) with a scratch data folder; and a process in it with the ad, video and analytics
// stand-ins installed. Frames are 1/60 s.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_back_end.h"
#include "platform/ads/ad_network.h"
#include "platform/ads/ad_session.h"
#include "platform/core/behaviour.h"
#include "platform/core/environment.h"
#include "platform/core/process.h"
#include "platform/core/reflection.h"
#include "platform/videoads/video_ad_listeners.h"
#include "platform/videoads/video_ad_network.h"
#include "platform/videoads/video_ad_session.h"
#include "services/ads_manager.h"
#include "support/game_lookups.h"

namespace fd::adtest {

/// A fixture folder under tests/fixtures.
std::filesystem::path FixtureDir(const std::string& name);

/// A behaviour that notes what reaches it, for subscriptions owned by a component.
class AdProbe : public Behaviour {
public:
    static constexpr const char* kTypeName = "AdProbe";
    /// Lines noted so far.
    std::vector<std::string> notes;
};

/// A video listener that notes each callback as a line ("show complete U Completed").
class VideoProbe : public Behaviour,
                   public VideoAdsInitializationListener,
                   public VideoAdsLoadListener,
                   public VideoAdsShowListener {
public:
    static constexpr const char* kTypeName = "VideoProbe";
    void OnInitializationComplete() override;
    void OnInitializationFailed(VideoAdsInitializationError error,
                                const std::string& message) override;
    void OnOrvoAdsAdLoaded(const std::string& unit) override;
    void OnOrvoAdsFailedToLoad(const std::string& unit, VideoAdsLoadError error,
                               const std::string& message) override;
    void OnOrvoAdsShowFailure(const std::string& unit, VideoAdsShowError error,
                              const std::string& message) override;
    void OnOrvoAdsShowStart(const std::string& unit) override;
    void OnOrvoAdsShowClick(const std::string& unit) override;
    void OnOrvoAdsShowComplete(const std::string& unit, VideoAdsShowCompletionState state) override;
    /// Lines noted so far.
    std::vector<std::string> notes;
};

/// Catalog, environment and process with the ad stand-ins; see the file comment.
class AdsTestGame : public test::GameLookups<AdsTestGame> {
public:
    /// Over tests/fixtures/`fixture`; `beforeProcess` runs on the environment before the first
    /// process starts (to add installers or change the back end). Loads `firstScene` if given.
    explicit AdsTestGame(const std::string& fixture = "ads",
                         const std::string& firstScene = "Empty",
                         const std::function<void(Environment&)>& beforeProcess = {});
    ~AdsTestGame();
    AdsTestGame(const AdsTestGame&) = delete;
    AdsTestGame& operator=(const AdsTestGame&) = delete;

    Process& process() { return *process_; }
    Environment& env() { return *env_; }
    Log& log() { return env_->log(); }
    AdBackEnd& backEnd() { return AdBackEnd::Of(*env_); }
    AdNetwork& network() { return AdNetwork::Of(*env_); }
    AdSession& ads() { return AdSession::Of(*process_); }
    VideoAdSession& video() { return VideoAdSession::Of(*process_); }
    const std::filesystem::path& dataDir() const { return data_; }

    /// Drops the process (no hooks) and starts a fresh one at `scene`.
    void Restart(const std::string& scene = "Empty");
    /// Runs `n` frames.
    void Frames(int n);
    /// Runs the frames of `seconds` (rounded up).
    void Seconds(double seconds);

    /// A probe on a new object of the active scene.
    AdProbe& Probe(const std::string& name = "Probe");
    /// A video probe on a new object of the active scene.
    VideoProbe& Video(const std::string& name = "VideoProbe");

    /// The services object as the prefab has it (AdsManager and its six components), built in
    /// the active scene with the given mode and banner position; creation (Awake) has run, start
    /// runs with the next frame.
    SceneObject& BuildServices(game::AdsManager::AdsType type,
                               game::AdsManager::BannerPosition position,
                               const std::string& name = "Services");

    /// Record lines containing `part`, oldest first.
    std::vector<std::string> Record(std::string_view part) const;
    /// How many record lines contain `part`.
    int CountRecord(std::string_view part) const;
    /// Every record line, for failure messages.
    std::string RecordText() const;

private:
    TypeCatalog catalog_;
    std::filesystem::path data_;
    std::unique_ptr<Environment> env_;
    std::unique_ptr<Process> process_;
};

}  // namespace fd::adtest
