#pragma once
// The base of the media tests: core and media types and a recording probe, an environment over
// tests/fixtures/media and a scratch data folder, and one process with media installed.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/environment.h"
#include "platform/core/process.h"
#include "platform/core/reflection.h"
#include "platform/media/headless_audio_sink.h"
#include "support/game_lookups.h"
#include "support/test_game.h"

namespace fd::test {

/// What probes were called with, and in which frame; process-wide so probes share it.
struct MediaRecord {
    std::vector<std::string> calls;
    std::vector<int64_t> frames;
};

/// A behaviour whose methods record their calls, and which can play an animator state from its
/// Update.
class MediaProbe : public Behaviour {
public:
    static constexpr const char* kTypeName = "MediaProbe";
    static void Describe(TypeBuilder<MediaProbe>& t);

    void Update() override;
    /// Records `what` with the frame it came in.
    void Record(const std::string& what);
    /// Records "Ping".
    void Ping() { Record("Ping"); }
    /// Deactivates `hide` and records "Hide".
    void Hide();

    ObjectRef animator;        // the object whose Animator Update plays `playInUpdate`
    std::string playInUpdate;  // played once, then cleared
    ObjectRef hide;            // what Hide deactivates
};

/// Test base for the media pieces.
class MediaTest : public ::testing::Test, public test::GameLookups<MediaTest> {
public:
    /// One headless frame.
    static constexpr double kFrameTime = 1.0 / 60.0;

    MediaTest();
    ~MediaTest() override;

    Process& process() { return game_->process(); }
    Environment& env() { return game_->env(); }

    /// Runs `n` frames of 1/60 s.
    void Frames(int n);
    /// Builds scene data into the active scene and makes it live, as a scene load would.
    void Build(const std::string& json);
    /// Builds scene data into a scratch scene; the loader's messages, none when it built.
    std::vector<std::string> BuildErrors(const std::string& json);
    /// Loads a scene of tests/fixtures/media.
    void Load(const std::string& scene);

    /// The probes' calls, oldest first.
    const std::vector<std::string>& Calls() {
        return game_->process().Statics<MediaRecord>().calls;
    }
    /// The frames the probes' calls came in.
    const std::vector<int64_t>& CallFrames() {
        return game_->process().Statics<MediaRecord>().frames;
    }
    /// The process's headless sound output.
    HeadlessAudioSink& Sink();

private:
    std::unique_ptr<test::TestGame> game_;
};

}  // namespace fd::test
