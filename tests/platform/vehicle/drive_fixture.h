#pragma once
// The base of the walking, driving and bot tests: a game over tests/fixtures/vehicle with the
// core, UI, device, physics, touch and vehicle pieces, one frame at 1/60 s.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/math.h"
#include "platform/core/process.h"
#include "platform/device/input.h"
#include "support/game_lookups.h"
#include "support/test_game.h"

namespace fd::test {

/// Test base: load a fixture scene (or build inline data), feed input, run frames.
class DriveTest : public ::testing::Test, public test::GameLookups<DriveTest> {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    DriveTest();
    ~DriveTest() override;

    Process& process() { return game_->process(); }
    Input& input() { return Input::Of(process()); }
    /// Runs `n` frames of 1/60 s.
    void Frames(int n);
    /// Loads a scene of the fixture ("Walk", "Roads").
    void Load(const std::string& scene);
    /// Builds scene data into the active scene and makes it live.
    void Build(const std::string& json);
    /// The loader's messages for scene data; none when it built.
    std::vector<std::string> BuildErrors(const std::string& json);

    /// World position of the object with scene id `id`.
    Vec3 PositionOf(const std::string& id) { return Object(id).transform().position(); }

private:
    std::unique_ptr<TestGame> game_;
};

/// Distance on the ground plane.
float FlatDistance(Vec3 a, Vec3 b);
/// Heading on the ground plane in degrees, 0 along +Z, 90 along +X.
float HeadingOf(Vec3 forward);

}  // namespace fd::test
