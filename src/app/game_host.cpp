/*
 * Builds the environment once, then runs one game process at a time over it, so saves and settings
 * outlive a restart. The constructor resolves folders, log level and ad policy; Start replaces the
 * process, and RunFrames steps it by the fixed frame time. Screen size and insets are kept in the
 * host and applied to each new process. MustStop is polled between frames to learn whether play
 * can go on.
 */
#include "app/game_host.h"

#include <iostream>
#include <stdexcept>

#include "app/baked_data.h"
#include "app/type_registration.h"
#include "platform/ads/ad_back_end.h"
#include "platform/core/data_folder.h"
#include "platform/device/screen.h"

namespace fd::app {

GameHost::GameHost(const CommonOptions& options, bool logToConsole)
    : frameTime_(1.0 / options.fps), safeArea_(options.safeArea) {
    RegisterAllTypes(catalog_);
    EnvironmentOptions envOptions;
    envOptions.assetsDir = ResolveAssetsDir(options);
    envOptions.dataDir = ResolveDataFolder(options.dataDir);
    envOptions.bakedDir = BakedDataDir();
    // An unparsable level falls back to Info instead of failing.
    envOptions.logLevel = Log::ParseLevel(options.logLevel).value_or(LogLevel::Info);
    envOptions.logToConsole = logToConsole;
    env_ = std::make_unique<Environment>(catalog_, std::move(envOptions));
    InstallPlatform(*env_);
    if (const auto& notice = env_->LogFileNotice()) {
        std::cerr << "familyday: " << *notice << "\n";
    }
    if (const auto& notice = env_->prefs().RecoveryNotice()) {
        std::cerr << "familyday: " << *notice << "\n";
    }
    // The command line's policy wins over the one of settings.json.
    if (!options.adsPolicy.empty()) {
        auto policy = AdPolicy::Parse(options.adsPolicy);
        if (!policy) {
            throw std::invalid_argument("--ads: " + policy.error());
        }
        AdBackEnd::Of(*env_).SetPolicy(*policy);
    }
}

GameHost::~GameHost() {
    // The process was built on the environment, so it goes first.
    process_.reset();
}

Process& GameHost::process() {
    if (!process_) {
        throw std::logic_error("no process has been started");
    }
    return *process_;
}

void GameHost::Start(const std::string& scene) {
    // The old process is gone before the new one is constructed; two never share the environment.
    process_.reset();
    process_ = std::make_unique<Process>(*env_);
    // Before the scene loads, so objects that wake there already find the right size and insets.
    ApplyScreen();
    process_->scenes().LoadNow(scene);
}

void GameHost::SetScreenSize(int width, int height) {
    screenSize_ = {width, height};
    ApplyScreen();
}

void GameHost::SetSafeArea(const SafeInsets& insets) {
    safeArea_ = insets;
    ApplyScreen();
}

void GameHost::ApplyScreen() {
    // Before the first Start the values are only stored; Start applies them.
    if (!process_) {
        return;
    }
    Screen& screen = Screen::Of(*process_);
    if (screenSize_) {
        screen.SetSize(screenSize_->first, screenSize_->second);
    }
    screen.SetSafeArea(safeArea_);
}

void GameHost::RunFrames(int count) {
    // Throws without a process, even for a count of 0.
    Process& p = process();
    for (int i = 0; i < count; ++i) {
        p.RunFrame(frameTime_);
    }
}

std::optional<GameStop> GameHost::MustStop() {
    // Tested first, so a failed save write decides the exit code when a scene load failed as well.
    if (const auto& failure = env_->prefs().WriteFailure()) {
        return GameStop{kExitNoDataDir, {"familyday: " + *failure}};
    }
    if (process_ && !process_->scenes().loadFailure().empty()) {
        return GameStop{kExitBadInput, process_->scenes().loadFailure()};
    }
    return std::nullopt;
}

}  // namespace fd::app
