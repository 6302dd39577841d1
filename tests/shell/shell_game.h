#pragma once
// The shell tests' game: every real type and platform piece over tests/fixtures/shell (the
// services autoload; bare splash, loading, menu and lock scenes). Frames are 1/60 s.

#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/type_registration.h"
#include "platform/core/process.h"
#include "shell/saved_progress.h"
#include "support/game_lookups.h"
#include "support/test_game.h"

namespace fd::shelltest {

/// The shell fixture; nothing loaded until Load.
class ShellGame : public test::GameLookups<ShellGame> {
public:
    ShellGame()
        : game_(test::FixtureAssets("shell"), app::RegisterAllTypes, app::InstallPlatform) {}

    Process& process() { return game_.process(); }
    game::SavedProgress saves() { return game::SavedProgress(game_.env().prefs()); }
    /// Loads `scene` at once; its objects wake, nothing else runs.
    void Load(std::string_view scene) { process().scenes().LoadNow(scene); }
    void Frames(int n) { game_.RunFrames(n); }
    std::string SceneName() { return process().scenes().activeScene().name(); }

private:
    test::TestGame game_;
};

}  // namespace fd::shelltest
