/*
 * Runs a game process with the ad, device, UI and analytics pieces over a fixture folder, and lets
 * tests step it and read what the ad back end recorded. Types are registered first, then the
 * environment is built on a fresh temporary data folder, and the process comes last because it
 * works on that environment. A restart replaces only the process, so the environment and data
 * folder carry over. Probe components turn ad callbacks into text notes, while the record queries
 * search the back end's log through the environment.
 */
#include "ads_test_game.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/ads/ads_types.h"
#include "platform/analytics/analytics_types.h"
#include "platform/core/platform_types.h"
#include "platform/core/type_builder.h"
#include "platform/device/device_types.h"
#include "platform/ui/ui_types.h"
#include "platform/videoads/video_ads_types.h"
#include "services/ads_initializer.h"
#include "services/orvo_interstitial.h"
#include "services/pagro_banner.h"
#include "services/pagro_banner_custom.h"
#include "services/pagro_interstitial.h"
#include "services/pagro_rewarded.h"
#include "services/service_types.h"
#include "shell/dont_destroy.h"

namespace fd::adtest {

// The root is a macro fixed at build time. An absolute name would replace it, as path joining
// does, so pass a relative one.
std::filesystem::path FixtureDir(const std::string& name) {
    return std::filesystem::path(FD_TEST_FIXTURES) / name;
}

// Each callback appends one note, so the list keeps arrival order and a test can check order and
// content together.
void VideoProbe::OnInitializationComplete() {
    notes.push_back("init complete");
}
void VideoProbe::OnInitializationFailed(VideoAdsInitializationError error,
                                        const std::string& message) {
    notes.push_back("init failed " + std::string(ErrorName(error)) + ": " + message);
}
void VideoProbe::OnOrvoAdsAdLoaded(const std::string& unit) {
    notes.push_back("loaded " + unit);
}
void VideoProbe::OnOrvoAdsFailedToLoad(const std::string& unit, VideoAdsLoadError error,
                                       const std::string& message) {
    notes.push_back("load failed " + unit + " " + std::string(ErrorName(error)) + ": " + message);
}
void VideoProbe::OnOrvoAdsShowFailure(const std::string& unit, VideoAdsShowError error,
                                      const std::string& message) {
    notes.push_back("show failure " + unit + " " + std::string(ErrorName(error)) + ": " + message);
}
void VideoProbe::OnOrvoAdsShowStart(const std::string& unit) {
    notes.push_back("show start " + unit);
}
void VideoProbe::OnOrvoAdsShowClick(const std::string& unit) {
    notes.push_back("show click " + unit);
}
// The completion state is part of the note, so a test can tell how the show ended, not just that
// it did.
void VideoProbe::OnOrvoAdsShowComplete(const std::string& unit, VideoAdsShowCompletionState state) {
    notes.push_back("show complete " + unit + " " + std::string(CompletionName(state)));
}

AdsTestGame::AdsTestGame(const std::string& fixture, const std::string& firstScene,
                         const std::function<void(Environment&)>& beforeProcess) {
    RegisterCoreTypes(catalog_);
    RegisterUiTypes(catalog_);
    RegisterDeviceTypes(catalog_);
    RegisterAdsTypes(catalog_);
    game::RegisterServiceTypes(catalog_);
    catalog_.Register<game::DontDestroy>();
    catalog_.Register<AdProbe>();
    catalog_.Register<VideoProbe>();
    std::string pattern = (std::filesystem::temp_directory_path() / "fd-ads-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the buffer must be writable and afterwards holds the
    // real path. Each instance thus gets its own data folder.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    }
    data_ = pattern;
    EnvironmentOptions options;
    options.assetsDir = FixtureDir(fixture);
    options.dataDir = data_;
    options.logToConsole = false;
    options.logToFile = false;
    env_ = std::make_unique<Environment>(catalog_, std::move(options));
    InstallDevice(*env_);
    InstallUi(*env_);
    InstallAds(*env_);
    InstallVideoAds(*env_);
    InstallAnalytics(*env_);
    // The last chance to change the environment before a process exists on it. The check matters
    // because calling an empty std::function throws.
    if (beforeProcess) {
        beforeProcess(*env_);
    }
    process_ = std::make_unique<Process>(*env_);
    // An empty name loads no scene here, leaving the test to build its own objects.
    if (!firstScene.empty()) {
        process_->scenes().LoadNow(firstScene);
    }
}

AdsTestGame::~AdsTestGame() {
    // The process goes before the environment it refers to, and the folder last. The error_code
    // overload keeps a failed removal from throwing out of the destructor.
    process_.reset();
    env_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
}

void AdsTestGame::Restart(const std::string& scene) {
    // Reset first so the old process is gone before the new one is built; a plain assignment would
    // have both alive on one environment for a moment. References taken from the old process must
    // not be used afterwards, and the beforeProcess hook isn't run again.
    process_.reset();
    process_ = std::make_unique<Process>(*env_);
    process_->scenes().LoadNow(scene);
}

void AdsTestGame::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        process_->RunFrame(1.0 / 60.0);
    }
}

void AdsTestGame::Seconds(double seconds) {
    // Rounds up to whole frames: 0.5 s gives 30, and 0.51 s gives 30.6 and so 31. The small
    // subtraction stops a product a hair above a whole number from costing an extra frame.
    Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-9)));
}

AdProbe& AdsTestGame::Probe(const std::string& name) {
    return process_->AddComponent<AdProbe>(process_->CreateObject(name));
}

VideoProbe& AdsTestGame::Video(const std::string& name) {
    return process_->AddComponent<VideoProbe>(process_->CreateObject(name));
}

SceneObject& AdsTestGame::BuildServices(game::AdsManager::AdsType type,
                                        game::AdsManager::BannerPosition position,
                                        const std::string& name) {
    SceneObject& o = process_->CreateObject(name);
    // Built inactive, so creation runs once every component is there, as for scene data.
    o.SetActive(false);
    auto& manager = process_->AddComponent<game::AdsManager>(o);
    // Set before the object is activated below, so creation sees the chosen values and not the
    // defaults.
    manager.adsType = type;
    manager.bannerPosition = position;
    process_->AddComponent<game::PagroInterstitial>(o);
    process_->AddComponent<game::PagroBanner>(o);
    process_->AddComponent<game::PagroBannerCustom>(o);
    process_->AddComponent<game::PagroRewarded>(o);
    process_->AddComponent<game::AdsInitializer>(o);
    process_->AddComponent<game::OrvoInterstitial>(o);
    o.SetActive(true);
    return o;
}

// Returns copies of the matching lines in recorded order. The match is a case-sensitive substring,
// and an empty part matches every line.
std::vector<std::string> AdsTestGame::Record(std::string_view part) const {
    std::vector<std::string> out;
    for (const auto& line : AdBackEnd::Of(*env_).record()) {
        if (line.find(part) != std::string::npos) {
            out.push_back(line);
        }
    }
    return out;
}

// Counts lines, not occurrences: a line containing the part twice counts once.
int AdsTestGame::CountRecord(std::string_view part) const {
    return static_cast<int>(Record(part).size());
}

std::string AdsTestGame::RecordText() const {
    std::string out;
    for (const auto& l : AdBackEnd::Of(*env_).record()) {
        out += l + "\n";
    }
    return out;
}

}  // namespace fd::adtest
