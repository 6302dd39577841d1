#pragma once
// The economy tests' game: every real type over tests/fixtures/economy (or another assets
// folder), the wall clock stopped at a known morning, frames of 1/60 s.

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/type_registration.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/device/wall_clock.h"
#include "platform/media/headless_audio_sink.h"
#include "shell/saved_progress.h"
#include "support/game_lookups.h"
#include "support/test_game.h"

namespace fd::economytest {

/// 2026-03-01 08:00:00, a Sunday morning.
inline constexpr CivilTime kMorning{2026, 3, 1, 8, 0, 0};

class EconomyGame : public test::GameLookups<EconomyGame> {
public:
    explicit EconomyGame(const std::filesystem::path& assets = test::FixtureAssets("economy"))
        : game_(assets, app::RegisterAllTypes, app::InstallPlatform) {
        WallClock::Of(game_.env()).Set(kMorning);
    }

    Process& process() { return game_.process(); }
    Environment& env() { return game_.env(); }
    Prefs& prefs() { return game_.env().prefs(); }
    game::SavedProgress saves() { return game::SavedProgress(prefs()); }
    WallClock& clock() { return WallClock::Of(game_.env()); }

    /// Loads `scene` (nothing runs until the next frame).
    void Load(std::string_view scene) { process().scenes().LoadNow(scene); }
    /// A fresh process over the same saves and clock, at `scene`.
    void RestartAt(std::string_view scene) {
        game_.Restart();
        Load(scene);
    }
    void Frames(int n) { game_.RunFrames(n); }
    /// The frames of `s` game seconds.
    void Seconds(double s) { game_.RunFrames(static_cast<int>(s * 60 + 0.5)); }

    /// Click sounds started so far.
    int Clicks() { return HeadlessAudioSink::Of(process())->Count("click"); }

private:
    test::TestGame game_;
};

}  // namespace fd::economytest
