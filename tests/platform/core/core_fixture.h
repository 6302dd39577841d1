#pragma once
// The base of the core tests: a type catalog with the test doubles, an Environment over a fresh
// temporary data folder and the fixture assets of tests/fixtures/core, and a Process in it (with
// the Keeper autoload already awake, no scene loaded yet).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/environment.h"
#include "platform/core/process.h"
#include "platform/core/reflection.h"
#include "probe_behaviours.h"
#include "support/test_game.h"

namespace fd::test {

/// tests/fixtures/core: settings.json, scenes/ and prefabs/ of the core tests.
std::filesystem::path CoreAssetsDir();
/// The file name messages use for a fixture scene.
std::string FixtureSceneFile(std::string_view scene);
/// The file name messages use for a fixture prefab.
std::string FixturePrefabFile(std::string_view prefab);

/// Test base: catalog, environment, process, frames of 1/60 s and the probes' journal.
class CoreTest : public ::testing::Test {
public:
    /// One headless frame.
    static constexpr double kFrameTime = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;

    Process& process() { return game_->process(); }
    Environment& env() { return game_->env(); }
    Log& log() { return game_->env().log(); }
    const TypeCatalog& catalog() const { return game_->types(); }
    ProbeStatics& statics() { return game_->process().Statics<ProbeStatics>(); }

    /// Runs `n` frames of 1/60 s.
    void RunFrames(int n);
    /// Drops the process without hooks and starts a fresh one in the same environment.
    void RestartProcess();
    /// Loads a fixture scene between frames (what the game driver's `start` does).
    void Load(std::string_view scene);

    /// An object of the active scene (or the persistent one) by "/Root/Child" path; fails the
    /// test (by throwing) when there is none.
    SceneObject& Object(std::string_view path);
    /// The Probe on the object at `path`.
    Probe& ProbeAt(std::string_view path);

    /// Every journal line, oldest first.
    std::vector<std::string> Journal() const;
    /// The lines journalled in frame `frame` (0 is before the first frame).
    std::vector<std::string> JournalOfFrame(int64_t frame) const;
    /// The lines containing `part`.
    std::vector<std::string> JournalWith(std::string_view part) const;
    /// How many lines read exactly `line`.
    int CountJournal(std::string_view line) const;
    /// The frame `line` was first journalled in, or -1.
    int64_t FrameOf(std::string_view line) const;
    void ClearJournal();

    /// Runs `fn` each time the line `key` ("A.Update", "B.Ping") is journalled by a Probe.
    void On(std::string key, std::function<void(Probe&)> fn);
    /// Runs `fn` the first time only.
    void Once(std::string key, std::function<void(Probe&)> fn);

    /// How many log lines contain `part`.
    int CountLog(std::string_view part) const;
    /// Every log line, for failure messages.
    std::string LogText() const;

private:
    std::unique_ptr<TestGame> game_;
};

}  // namespace fd::test
