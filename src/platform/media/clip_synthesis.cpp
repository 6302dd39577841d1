#include "platform/media/clip_synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace fd {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A clip of `seconds` whose sample at time t is fn(t).
template <class F>
AudioClip Make(std::string_view name, double seconds, F&& fn) {
    AudioClip clip;
    clip.name = std::string(name);
    clip.sampleRate = kClipSampleRate;
    const auto count = static_cast<size_t>(std::lround(seconds * kClipSampleRate));
    clip.samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kClipSampleRate;
        clip.samples[i] = static_cast<float>(std::clamp(fn(t), -1.0, 1.0));
    }
    return clip;
}

// Fades in over `in` seconds and out over the last `out` seconds, so clips start and end on
// silence instead of a pop.
double Fade(double t, double length, double in, double out) {
    double a = in > 0 ? std::min(1.0, t / in) : 1.0;
    double b = out > 0 ? std::min(1.0, (length - t) / out) : 1.0;
    return std::max(0.0, std::min(a, b));
}

// A button tap: a short high ping over a burst of noise.
AudioClip Click() {
    std::minstd_rand noise(7);
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    return Make("click", 0.03, [&](double t) {
        double ping = std::sin(kTwoPi * 1800.0 * t) * std::exp(-t / 0.004);
        double burst = white(noise) * std::exp(-t / 0.0015);
        return 0.8 * (0.7 * ping + 0.3 * burst) * Fade(t, 0.03, 0.0005, 0.002);
    });
}

// A car horn: two reedy tones a third apart, held.
AudioClip Horn() {
    constexpr double kLength = 0.7;
    return Make("horn", kLength, [](double t) {
        double v = 0;
        for (double f : {370.0, 466.0}) {
            // Odd harmonics give the square-ish reed of a horn.
            for (int h = 1; h <= 9; h += 2) {
                v += std::sin(kTwoPi * f * h * t) / h;
            }
        }
        return 0.35 * v * Fade(t, kLength, 0.02, 0.08);
    });
}

// A task trigger: a rising chirp.
AudioClip Trigger() {
    constexpr double kLength = 0.25;
    double phase = 0;
    double last = 0;
    return Make("trigger", kLength, [&](double t) {
        double f = 520.0 + (1040.0 - 520.0) * (t / kLength);
        phase += kTwoPi * f * (t - last);
        last = t;
        return 0.6 * std::sin(phase) * std::sin(std::numbers::pi * t / kLength);
    });
}

// A pick-up: two bright notes, the second higher.
AudioClip Collect() {
    constexpr double kLength = 0.35;
    constexpr double kSecond = 0.1;
    return Make("collect", kLength, [](double t) {
        double f = t < kSecond ? 1318.5 : 1975.5;
        double since = t < kSecond ? t : t - kSecond;
        return 0.5 * std::sin(kTwoPi * f * t) * std::exp(-since / 0.08) *
               Fade(t, kLength, 0.002, 0.02);
    });
}

}  // namespace

bool IsBuiltInClip(std::string_view name) {
    return std::find(kBuiltInClips.begin(), kBuiltInClips.end(), name) != kBuiltInClips.end();
}

std::string BuiltInClipList() {
    std::string out;
    for (std::string_view n : kBuiltInClips) {
        out += (out.empty() ? "" : ", ") + std::string(n);
    }
    return out;
}

AudioClip SynthesiseClip(std::string_view name) {
    if (name == "click") {
        return Click();
    }
    if (name == "horn") {
        return Horn();
    }
    if (name == "trigger") {
        return Trigger();
    }
    if (name == "collect") {
        return Collect();
    }
    AudioClip none;
    none.name = std::string(name);
    none.sampleRate = kClipSampleRate;
    return none;
}

}  // namespace fd
