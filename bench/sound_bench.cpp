// What the game's sound costs: making each built-in clip (once per run, on first use) and
// mixing one device buffer (512 frames, about 11 ms of sound) of a busy moment: the music, an
// ambience loop, the engine gliding in pitch, footsteps and a few effects on top.

#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/window/audio_device.h"
#include "app/window/voice_mixer.h"
#include "platform/media/clip_synthesis.h"

namespace {

void BM_SynthesiseClip(benchmark::State& state) {
    const std::string_view name = fd::kBuiltInClips[static_cast<size_t>(state.range(0))];
    state.SetLabel(std::string(name));
    for (auto _ : state) {
        fd::AudioClip clip = fd::SynthesiseClip(name);
        benchmark::DoNotOptimize(clip.samples.data());
    }
}
BENCHMARK(BM_SynthesiseClip)
    ->DenseRange(0, static_cast<int>(fd::kBuiltInClips.size()) - 1)
    ->Unit(benchmark::kMillisecond);

void BM_MixABusyBuffer(benchmark::State& state) {
    const char* names[] = {"music_afternoon", "mall_murmur", "engine", "footsteps_road", "horn",
                           "tyres",           "door",        "click"};
    std::vector<fd::AudioClip> clips;
    for (const char* n : names) {
        clips.push_back(fd::SynthesiseClip(n));
    }
    fd::VoiceMixer mixer(fd::AudioDevice::kSampleRate);
    mixer.SetListener(1, false);
    mixer.SetBusGains({1, 0.35f, 0.35f});
    fd::VoiceId id = 0;
    auto start = [&](size_t k, bool loop, fd::AudioBus bus) {
        fd::VoiceStart v;
        v.id = ++id;
        v.clip = &clips[k];
        v.loop = loop;
        v.bus = bus;
        mixer.Start(v);
    };
    start(0, true, fd::AudioBus::Music);
    start(1, true, fd::AudioBus::Ambience);
    start(2, true, fd::AudioBus::Sound);
    start(3, true, fd::AudioBus::Sound);
    std::vector<float> out(static_cast<size_t>(fd::AudioDevice::kBufferFrames) * 2);
    float pitch = 0.8f;
    for (auto _ : state) {
        if (mixer.playing() < 8) {
            for (size_t k = 4; k < clips.size(); ++k) {
                start(k, false, fd::AudioBus::Sound);
            }
        }
        pitch = pitch > 2 ? 0.8f : pitch + 0.01f;
        mixer.SetVoice(3, 0.5f, pitch);
        mixer.Mix(out.data(), fd::AudioDevice::kBufferFrames);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixABusyBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace
