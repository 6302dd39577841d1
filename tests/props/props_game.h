#pragma once
// The props tests' game: every real type and platform piece over tests/fixtures/props, started
// at one of its scenes. Frames are 1/60 s.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/type_registration.h"
#include "platform/core/process.h"
#include "support/game_lookups.h"
#include "support/test_game.h"

namespace fd::propstest {

/// Seconds per test frame.
inline constexpr double kFrame = 1.0 / 60.0;

/// The props fixture at `scene`, its objects awake, no frame run yet.
class PropsGame : public test::GameLookups<PropsGame> {
public:
    explicit PropsGame(std::string_view scene)
        : game_(test::FixtureAssets("props"), app::RegisterAllTypes, app::InstallPlatform) {
        process().scenes().LoadNow(scene);
    }

    Process& process() { return game_.process(); }
    Environment& env() { return game_.env(); }
    /// Runs `n` frames.
    void Frames(int n) { game_.RunFrames(n); }

private:
    test::TestGame game_;
};

}  // namespace fd::propstest
