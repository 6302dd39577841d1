// The game's sound as a player hears it, through SDL's disk audio driver: the real gameplay
// scene plays into the sound device and what the mixer wrote to the file is checked for level,
// rhythm and pitch. Footsteps sound while the body walks (two a second, each surface its own
// clip) and not while it stands; the engine's note rises with the car's speed; the part of the
// day's music plays in a level and the music level silences it.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/type_registration.h"
#include "app/window/audio_device.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/media/audio_listener.h"
#include "platform/physics/rigidbody.h"
#include "platform/touch/footstep_sounds.h"
#include "platform/touch/walk_controller.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/driving_controls.h"
#include "platform/vehicle/engine_sound.h"
#include "shell/saved_progress.h"
#include "support/game_lookups.h"
#include "support/test_game.h"

namespace fd::test {
namespace {

constexpr double kRate = AudioDevice::kSampleRate;

// A stretch of the recording by frame numbers of the device.
struct Span {
    uint64_t from = 0;
    uint64_t to = 0;
};

float Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) {
        sum += static_cast<double>(v) * v;
    }
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// The strongest frequency between lo and hi Hz, 1 Hz apart (a plain DFT: the spans are short).
double PeakFrequency(const std::vector<float>& s, int lo, int hi) {
    double best = 0;
    int at = lo;
    for (int f = lo; f <= hi; ++f) {
        const double w = 2 * std::numbers::pi * f / kRate;
        double re = 0;
        double im = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            // a Hann window keeps the strong partials from leaking into their neighbours
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) /
                                                     static_cast<double>(s.size()));
            re += hann * s[i] * std::cos(w * static_cast<double>(i));
            im += hann * s[i] * std::sin(w * static_cast<double>(i));
        }
        const double m = re * re + im * im;
        if (m > best) {
            best = m;
            at = f;
        }
    }
    return at;
}

// How many separate bursts of sound: 20 ms windows rising above half the loudest window.
int Bursts(const std::vector<float>& s) {
    const size_t window = static_cast<size_t>(0.02 * kRate);
    std::vector<float> levels;
    for (size_t i = 0; i + window <= s.size(); i += window) {
        levels.push_back(
            Rms({s.begin() + static_cast<long>(i), s.begin() + static_cast<long>(i + window)}));
    }
    float loudest = 0;
    for (float l : levels) {
        loudest = std::max(loudest, l);
    }
    int bursts = 0;
    bool above = false;
    for (float l : levels) {
        if (!above && l > loudest / 2) {
            ++bursts;
            above = true;
        } else if (above && l < loudest / 4) {
            above = false;
        }
    }
    return bursts;
}

class GameSoundTest : public ::testing::Test, public test::GameLookups<GameSoundTest> {
public:
    // The gameplay scene at `level`, its sound going to a disk file.
    void Start(int level) {
        file_ = folder_.path() / "sound.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);  // a buffer a millisecond: faster than real time
        game_ = std::make_unique<TestGame>(FD_SOURCE_ASSETS, app::RegisterAllTypes,
                                           app::InstallPlatform);
        game::SavedProgress(game_->env().prefs()).SetLevels(level);
        auto device = std::make_unique<AudioDevice>();
        ASSERT_TRUE(device->open()) << device->problem();
        device_ = device.get();
        listener().SetSink(std::move(device));
        process().scenes().LoadNow("Gameplay");
        game_->RunFrames(1);
    }
    Process& process() { return game_->process(); }
    void Frames(int n) { game_->RunFrames(n); }
    AudioListener& listener() { return AudioListener::Of(process()); }
    // Frames until `done`, at most `limit`; false on a time-out.
    bool FramesUntil(int limit, const std::function<bool()>& done,
                     const std::function<void()>& each = {}) {
        for (int f = 0; f < limit; ++f) {
            if (each) {
                each();
            }
            game_->RunFrames(1);
            if (done()) {
                return true;
            }
        }
        return false;
    }
    // Lets the sound device mix `seconds` from now while the game stands; the span it mixed,
    // less its first `settle` seconds (glides).
    Span Listen(double seconds, double settle = 0.1) {
        const uint64_t from = device_->framesMixed();
        const auto frames = static_cast<uint64_t>(seconds * kRate);
        for (int i = 0; i < 60'000 && device_->framesMixed() < from + frames; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_GE(device_->framesMixed(), from + frames) << "the audio thread stalled";
        return {from + static_cast<uint64_t>(settle * kRate), from + frames};
    }
    // Closes the device and reads the recording's left channel.
    void Finish() {
        listener().SetSink(nullptr);
        device_ = nullptr;
        std::ifstream in(file_, std::ios::binary);
        float pair[2];
        while (in.read(reinterpret_cast<char*>(pair), sizeof pair)) {
            left_.push_back(pair[0]);
        }
    }
    std::vector<float> Heard(Span s) const {
        const auto to = static_cast<size_t>(std::min<uint64_t>(s.to, left_.size()));
        const auto from = static_cast<size_t>(std::min<uint64_t>(s.from, to));
        return {left_.begin() + static_cast<long>(from), left_.begin() + static_cast<long>(to)};
    }

private:
    TempFolder folder_;
    std::filesystem::path file_;
    std::unique_ptr<TestGame> game_;
    AudioDevice* device_ = nullptr;
    std::vector<float> left_;
};

TEST_F(GameSoundTest, FootstepsSoundWhileTheBodyWalksTwiceASecondOnEachSurface) {
    Start(0);
    listener().SetMusicVolume(0);  // the steps alone
    SceneObject& body = Object("mother");
    body.SetActive(true);
    body.GetComponent<WalkController>()->SetEnabled(false);  // the test walks it
    Rigidbody& rb = *body.GetComponent<Rigidbody>();
    const FootstepSounds& steps = *body.GetComponent<FootstepSounds>();
    const Span standing = Listen(0.8, 0.4);  // once the music has faded out

    struct Case {
        const char* surface;
        Vec3 at;
        const char* clip;
    };
    // In the lounge, on the lawn in front of the house, on the road north of it.
    const Case cases[] = {{"indoor floor", {6, 0.6f, 2.5f}, "footsteps"},
                          {"grass", {-4, 0.05f, 10.5f}, "footsteps_grass"},
                          {"road", {-20, 0.05f, 60}, "footsteps_road"}};
    std::vector<Span> walking;
    for (const Case& c : cases) {
        body.transform().SetPosition(c.at);
        Frames(1);
        ASSERT_TRUE(FramesUntil(
            60, [&] { return steps.playing() == c.clip; },
            [&] {
                rb.SetVelocity({3.5f, rb.velocity().y, 0});
            }))
            << c.surface << ": playing \"" << steps.playing() << "\"";
        // the first 0.4 s left out: a busy machine's audio thread may take that long to switch
        // from the last surface's clip
        walking.push_back(Listen(2.4, 0.4));
    }
    Finish();
    const float quiet = Rms(Heard(standing));
    EXPECT_LT(quiet, 1e-3f) << "standing still is silent";
    for (size_t k = 0; k < walking.size(); ++k) {
        SCOPED_TRACE(cases[k].surface);
        const std::vector<float> heard = Heard(walking[k]);
        EXPECT_GT(Rms(heard), 0.005f);
        // Two seconds of walking at 3.5 m/s is four steps; where the stretch falls in their
        // rhythm depends on the audio thread, so a step cut at its start counts as one more, and
        // the lighter steps may stay under the bar.
        const int bursts = Bursts(heard);
        EXPECT_GE(bursts, 2);
        EXPECT_LE(bursts, 6);
    }
}

TEST_F(GameSoundTest, TheEnginesNoteRisesWithTheCarsSpeed) {
    Start(1);
    listener().SetMusicVolume(0);
    SceneObject& car = Object("PlayerCar");
    auto& controller = *car.GetComponent<CarController>();
    car.GetComponent<Rigidbody>()->SetKinematic(false);
    controller.SetEnabled(true);
    DrivingControls& pedals = *controller.controls().Get();
    pedals.gameObject().SetActive(true);
    ASSERT_TRUE(FramesUntil(10, [&] { return car.GetComponent<EngineSound>()->running(); }));
    const Span idle = Listen(0.6, 0.15);

    // Along the straight road north of the house, to top speed.
    car.transform().SetPosition({-60, 0.05f, 60});
    car.transform().SetEulerAngles({0, 90, 0});
    pedals.SetAutoInput({1, 0, 0});
    ASSERT_TRUE(FramesUntil(
        600, [&] { return controller.forwardSpeed() >= controller.maxSpeed() - 0.01f; }));
    const Span fast = Listen(0.6, 0.15);
    Finish();

    const std::vector<float> low = Heard(idle);
    const std::vector<float> high = Heard(fast);
    const double idleHz = PeakFrequency(low, 20, 300);
    const double fastHz = PeakFrequency(high, 20, 300);
    // From idle (pitch 0.8) to top speed (pitch 2) the hum's note goes up two and a half times.
    EXPECT_NEAR(idleHz, 60 * 0.8, 4);
    EXPECT_NEAR(fastHz / idleHz, 2.0 / 0.8, 0.25) << idleHz << " Hz to " << fastHz << " Hz";
    EXPECT_GT(Rms(high), 1.5f * Rms(low)) << "and louder";
}

TEST_F(GameSoundTest, ThePartOfTheDaysMusicPlaysInALevelAndItsLevelSilencesIt) {
    Start(0);
    const Span playing = Listen(1.5);
    listener().SetMusicVolume(0);
    const Span silenced = Listen(0.5);
    Finish();
    const float music = Rms(Heard(playing));
    EXPECT_GT(music, 0.005f) << "the morning's tune";
    EXPECT_LT(music, 0.1f) << "quietly, under the game's sounds";
    EXPECT_LT(Rms(Heard(silenced)), 1e-3f);
}

}  // namespace
}  // namespace fd::test
