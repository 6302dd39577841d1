// The sound device, heard through SDL's disk audio driver: what the mixer wrote to the file is
// what a speaker would have played. The horn sounds, a paused listener is silent, volumes scale,
// a looping voice keeps going and two voices add; without a device the game plays on silently.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/window/audio_device.h"
#include "app/window/voice_mixer.h"
#include "platform/media/clip_synthesis.h"
#include "support/test_game.h"

namespace fd::test {
namespace {

// What the device wrote, side by side, and how many voices were still playing at the end.
struct Recording {
    std::vector<float> left;
    std::vector<float> right;
    size_t voicesAtEnd = 0;

    float Peak(size_t from = 0, size_t to = SIZE_MAX) const {
        float peak = 0;
        for (size_t i = from; i < std::min(to, left.size()); ++i) {
            peak = std::max(peak, std::fabs(left[i]));
        }
        return peak;
    }
};

class AudioDeviceTest : public ::testing::Test {
public:
    AudioDeviceTest() : horn_(SynthesiseClip("horn")), click_(SynthesiseClip("click")) {}

    // Opens a device writing to a fresh file, lets `start` hand it sounds, mixes `seconds` of
    // output after that and closes the device.
    Recording Record(double seconds, const std::function<void(AudioDevice&)>& start) {
        const std::filesystem::path file =
            folder_.path() / ("out" + std::to_string(++recordings_) + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);  // a buffer a millisecond: faster than real time
        Recording rec;
        {
            AudioDevice device;
            if (!device.open()) {
                ADD_FAILURE() << "the disk audio driver did not open: " << device.problem();
                return rec;
            }
            const uint64_t from = device.framesMixed();
            start(device);
            const auto frames = static_cast<uint64_t>(seconds * AudioDevice::kSampleRate);
            // Waits for the audio thread; a bound keeps a stuck driver from hanging the suite.
            for (int i = 0; i < 60'000 && device.framesMixed() < from + frames; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            EXPECT_GE(device.framesMixed(), from + frames) << "the audio thread stalled";
            rec.voicesAtEnd = device.playing();
        }
        std::ifstream in(file, std::ios::binary);
        float pair[2];
        while (in.read(reinterpret_cast<char*>(pair), sizeof pair)) {
            rec.left.push_back(pair[0]);
            rec.right.push_back(pair[1]);
        }
        return rec;
    }

    VoiceStart Voice(const AudioClip& clip, VoiceId id, float volume = 1, bool loop = false) {
        VoiceStart v;
        v.id = id;
        v.clip = &clip;
        v.volume = volume;
        v.loop = loop;
        v.source = "/Test";
        return v;
    }

    // The loudest sample of the clip itself.
    static float ClipPeak(const AudioClip& clip) {
        float peak = 0;
        for (float s : clip.samples) {
            peak = std::max(peak, std::fabs(s));
        }
        return peak;
    }

protected:
    AudioClip horn_;
    AudioClip click_;

private:
    TempFolder folder_;
    int recordings_ = 0;
};

TEST_F(AudioDeviceTest, TheHornIsHeardOnBothSidesAtItsOwnLevel) {
    Recording rec = Record(horn_.duration() + 0.1, [&](AudioDevice& d) {
        d.SetListener(1, false);
        d.StartVoice(Voice(horn_, 1));
    });
    ASSERT_FALSE(rec.left.empty());
    // Resampled from 44.1 to 48 kHz the peak stays within a few percent of the clip's.
    EXPECT_NEAR(rec.Peak(), ClipPeak(horn_), 0.05f * ClipPeak(horn_));
    EXPECT_EQ(rec.left, rec.right);
    EXPECT_EQ(rec.voicesAtEnd, 0u) << "a one-shot ends by itself";
}

TEST_F(AudioDeviceTest, APausedListenerGivesSilenceAndHoldsTheSound) {
    Recording rec = Record(0.3, [&](AudioDevice& d) {
        d.SetListener(1, true);
        d.StartVoice(Voice(horn_, 1));
    });
    ASSERT_FALSE(rec.left.empty());
    EXPECT_EQ(rec.Peak(), 0.0f);
    EXPECT_EQ(rec.voicesAtEnd, 1u) << "held, not dropped";
}

TEST_F(AudioDeviceTest, HalfTheVolumeHalvesThePeak) {
    struct Case {
        const char* name;
        float listener;
        float voice;
    };
    const Case cases[] = {{"the listener's volume", 0.5f, 1}, {"the voice's volume", 1, 0.5f}};
    const float full = Record(horn_.duration(), [&](AudioDevice& d) {
                           d.SetListener(1, false);
                           d.StartVoice(Voice(horn_, 1));
                       }).Peak();
    ASSERT_GT(full, 0.3f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float half = Record(horn_.duration(), [&](AudioDevice& d) {
                               d.SetListener(c.listener, false);
                               d.StartVoice(Voice(horn_, 1, c.voice));
                           }).Peak();
        EXPECT_NEAR(half, full / 2, 0.01f);
    }
}

TEST_F(AudioDeviceTest, ALoopingVoiceKeepsPlayingAndAOneShotStops) {
    // The click is 45 ms; half a second later a loop still sounds and a one-shot is long gone.
    struct Case {
        bool loop;
        bool heardAtEnd;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.loop ? "looping" : "once");
        Recording rec = Record(0.5, [&](AudioDevice& d) {
            d.SetListener(1, false);
            d.StartVoice(Voice(click_, 1, 1, c.loop));
        });
        ASSERT_GT(rec.left.size(), 4800u);
        const float tail = rec.Peak(rec.left.size() - 4800);  // the last 100 ms
        EXPECT_GT(rec.Peak(), 0.3f);
        if (c.heardAtEnd) {
            EXPECT_GT(tail, 0.3f);
        } else {
            EXPECT_EQ(tail, 0.0f);
        }
        EXPECT_EQ(rec.voicesAtEnd, c.loop ? 1u : 0u);
    }
}

TEST_F(AudioDeviceTest, TwoVoicesAddAndStoppingOneLeavesTheOther) {
    // Started while paused, the voices wait and set off on the same frame.
    auto together = [&](int voices, bool stopOne) {
        return Record(horn_.duration(), [&](AudioDevice& d) {
            d.SetListener(1, true);
            for (int i = 1; i <= voices; ++i) {
                d.StartVoice(Voice(horn_, static_cast<VoiceId>(i), 0.4f));
            }
            if (stopOne) {
                d.StopVoice(1);
            }
            d.SetListener(1, false);
        });
    };
    const float one = together(1, false).Peak();
    ASSERT_GT(one, 0.1f);
    EXPECT_NEAR(together(2, false).Peak(), 2 * one, 0.01f);
    EXPECT_NEAR(together(2, true).Peak(), one, 0.01f);
}

// The mixer on its own, without a device or its thread.
class VoiceMixerTest : public ::testing::Test {
public:
    VoiceMixerTest() : mixer_(AudioDevice::kSampleRate) {
        held_.name = "held";
        held_.sampleRate = AudioDevice::kSampleRate;
        held_.samples.assign(AudioDevice::kSampleRate, 0.5f);  // one second of a steady level
    }
    VoiceStart Voice(VoiceId id, bool loop) {
        VoiceStart v;
        v.id = id;
        v.clip = &held_;
        v.loop = loop;
        return v;
    }
    // Mixes `frames` frames; the left side.
    std::vector<float> Mix(size_t frames) {
        std::vector<float> out(frames * 2, 9.0f);
        mixer_.Mix(out.data(), frames);
        std::vector<float> left;
        for (size_t i = 0; i < frames; ++i) {
            left.push_back(out[2 * i]);
        }
        return left;
    }

protected:
    AudioClip held_;
    VoiceMixer mixer_;
};

TEST_F(VoiceMixerTest, WhenEverySlotIsTakenTheOldestOneShotGivesWayAndLoopsStay) {
    mixer_.SetListener(1, false);
    mixer_.Start(Voice(1, false));
    for (VoiceId id = 2; id <= VoiceMixer::kMaxVoices; ++id) {
        mixer_.Start(Voice(id, true));
    }
    ASSERT_EQ(mixer_.playing(), VoiceMixer::kMaxVoices);
    mixer_.Start(Voice(100, true));  // takes the one-shot's slot
    EXPECT_EQ(mixer_.playing(), VoiceMixer::kMaxVoices);
    mixer_.Stop(1);
    EXPECT_EQ(mixer_.playing(), VoiceMixer::kMaxVoices) << "voice 1 was already gone";
    mixer_.Start(Voice(101, true));  // every slot loops: the new sound is the one left out
    mixer_.Stop(101);
    EXPECT_EQ(mixer_.playing(), VoiceMixer::kMaxVoices);
    mixer_.Stop(100);
    EXPECT_EQ(mixer_.playing(), VoiceMixer::kMaxVoices - 1);
}

TEST_F(VoiceMixerTest, AVolumeChangeGlidesInsteadOfStepping) {
    mixer_.SetListener(1, false);
    mixer_.Start(Voice(1, true));
    EXPECT_FLOAT_EQ(Mix(16).back(), 0.5f);
    mixer_.SetListener(0, false);
    std::vector<float> glide = Mix(AudioDevice::kSampleRate / 100);  // 10 ms
    EXPECT_GT(glide.front(), 0.45f) << "no step down";
    EXPECT_FLOAT_EQ(glide.back(), 0.0f) << "silent within a few milliseconds";
    for (size_t i = 1; i < glide.size(); ++i) {
        ASSERT_LE(glide[i], glide[i - 1]);
    }
}

TEST_F(VoiceMixerTest, PitchPlaysAVoiceFasterAndSetVoiceChangesItWhilePlaying) {
    mixer_.SetListener(1, false);
    VoiceStart fast = Voice(1, false);
    fast.pitch = 2;
    mixer_.Start(fast);
    mixer_.Start(Voice(2, false));
    Mix(AudioDevice::kSampleRate / 2 + 8);
    EXPECT_EQ(mixer_.playing(), 1u) << "the second's clip at pitch 2 is over in half a second";

    // The voice left turns quieter and faster while it plays, gliding there.
    mixer_.SetVoice(2, 0.5f, 4);
    mixer_.SetVoice(99, 0, 1);  // gone: ignored
    std::vector<float> glide = Mix(AudioDevice::kSampleRate / 100);
    EXPECT_GT(glide.front(), 0.45f) << "no step";
    EXPECT_FLOAT_EQ(glide.back(), 0.25f);
    // Half a second of clip left, at up to four times: over within a quarter of a second.
    Mix(AudioDevice::kSampleRate / 4);
    EXPECT_EQ(mixer_.playing(), 0u);
}

TEST_F(VoiceMixerTest, EachBusHasItsOwnGain) {
    mixer_.SetListener(1, false);
    mixer_.SetBusGains({1, 0.5f, 0.2f});
    VoiceStart music = Voice(1, true);
    music.bus = AudioBus::Music;
    mixer_.Start(music);
    EXPECT_FLOAT_EQ(Mix(16).back(), 0.25f) << "the music at half";
    VoiceStart ambience = Voice(2, true);
    ambience.bus = AudioBus::Ambience;
    mixer_.Start(ambience);
    mixer_.Start(Voice(3, true));
    EXPECT_FLOAT_EQ(Mix(16).back(), 0.25f + 0.1f + 0.5f);
    // Ducked under dialogue: the music glides down, the sounds stay.
    mixer_.SetBusGains({1, 0.1f, 0.2f});
    std::vector<float> glide = Mix(AudioDevice::kSampleRate / 50);
    EXPECT_GT(glide.front(), 0.8f);
    EXPECT_FLOAT_EQ(glide.back(), 0.05f + 0.1f + 0.5f);
}

TEST_F(VoiceMixerTest, ClipsWithoutSamplesAndLoudMixesAreSafe) {
    AudioClip empty;
    VoiceStart none;
    none.id = 1;
    mixer_.Start(none);  // no clip
    none.clip = &empty;
    mixer_.Start(none);  // no samples
    EXPECT_EQ(mixer_.playing(), 0u);
    mixer_.SetListener(1, false);
    for (VoiceId id = 1; id <= 4; ++id) {
        mixer_.Start(Voice(id, false));
    }
    EXPECT_FLOAT_EQ(Mix(8).back(), 1.0f) << "four voices of 0.5 are held at full scale";
}

TEST(AudioDeviceMissing, NoAudioDriverMeansSilentPlayNotAnExit) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice device;
    EXPECT_FALSE(device.open());
    EXPECT_NE(device.problem().find("playing silently"), std::string::npos) << device.problem();
    EXPECT_EQ(device.problem().find('\n'), std::string::npos) << "one line";
    AudioClip horn = SynthesiseClip("horn");
    VoiceStart v;
    v.id = 1;
    v.clip = &horn;
    device.SetListener(1, false);
    device.StartVoice(v);
    device.StopVoice(1);
    EXPECT_EQ(device.playing(), 0u);
    EXPECT_EQ(device.framesMixed(), 0u);
}

}  // namespace
}  // namespace fd::test
