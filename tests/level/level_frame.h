#pragma once
// The level frame tests' game: every real type and platform piece over this folder's assets
// (the services autoload, the "Menu" and "Gameplay" scenes), started at a stored level index.
// Frames are 1/60 s.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/type_registration.h"
#include "platform/ads/ad_back_end.h"
#include "platform/core/process.h"
#include "platform/media/headless_audio_sink.h"
#include "shell/saved_progress.h"
#include "support/game_lookups.h"
#include "support/test_game.h"

namespace fd::leveltest {

/// Seconds per test frame.
inline constexpr double kFrame = 1.0 / 60.0;

/// The gameplay fixture at a stored level index (none stored when negative), one frame run.
class LevelFrame : public test::GameLookups<LevelFrame> {
public:
    explicit LevelFrame(int levels = -1, std::string_view scene = "Gameplay")
        : game_(test::FixtureAssets("level_frame"), app::RegisterAllTypes, app::InstallPlatform) {
        if (levels >= 0) {
            saves().SetLevels(levels);
        }
        process().scenes().LoadNow(scene);
        game_.RunFrames(1);
    }

    Process& process() { return game_.process(); }
    Environment& env() { return game_.env(); }
    game::SavedProgress saves() { return game::SavedProgress(game_.env().prefs()); }
    /// Runs `n` frames.
    void Frames(int n) { game_.RunFrames(n); }
    /// Runs the frames of `s` seconds at time scale 1.
    void Seconds(double s) { game_.RunFrames(static_cast<int>(std::ceil(s / kFrame - 1e-6))); }

    std::string SceneName() { return process().scenes().activeScene().name(); }
    float TimeScale() { return process().time().timeScale(); }

    /// Ad record lines containing `part`.
    int CountAds(std::string_view part) {
        return test::CountLines(AdBackEnd::Of(env()).record(), part);
    }
    /// Click sounds started so far.
    int Clicks() { return HeadlessAudioSink::Of(process())->Count("click"); }
    /// Every ad record line, for failure messages.
    std::string AdsText() { return test::JoinLines(AdBackEnd::Of(env()).record()); }

private:
    test::TestGame game_;
};

}  // namespace fd::leveltest
