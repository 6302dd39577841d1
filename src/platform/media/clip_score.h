#pragma once
// The instruments the built-in clips are written with: a Score that sums notes (sines with
// overtones), noise bursts and sweeps into samples and scales the result to a chosen peak.
// Internal to the clip synthesis files.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/audio_clip.h"
#include "platform/media/clip_synthesis.h"

namespace fd::clips {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

inline size_t SampleAt(double seconds) {
    return static_cast<size_t>(std::lround(std::max(0.0, seconds) * kClipSampleRate));
}

// One overtone of a voice: its frequency as a multiple of the note's, and its level.
struct Partial {
    double ratio;
    double level;
};

// How a note swells and dies: it rises over `attack`, falls away with time constant `decay`
// (0 holds it) and fades to silence over its last `release` seconds, so it never ends on a step.
struct Envelope {
    double attack;
    double decay;
    double release;

    double At(double t, double length) const {
        double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        double fall = decay > 0 ? std::exp(-t / decay) : 1.0;
        double end = release > 0 ? std::min(1.0, (length - t) / release) : 1.0;
        return std::max(0.0, rise * fall * std::min(1.0, end));
    }
};

// A clip being built: samples summed in double, shaped and scaled at the end.
class Score {
public:
    explicit Score(double seconds) : samples_(SampleAt(seconds), 0.0) {}

    // Adds a note of `freq` Hz from `start` for `length` seconds. Each partial turns a phasor
    // by a fixed angle a sample instead of calling sin: the menu tune is half a million samples
    // of a dozen voices.
    void Note(double start, double length, double freq, double level,
              std::initializer_list<Partial> partials, Envelope env) {
        const size_t first = SampleAt(start);
        const size_t last = std::min(samples_.size(), SampleAt(start + length));
        constexpr size_t kMaxPartials = 8;
        double re[kMaxPartials];
        double im[kMaxPartials];
        double turnRe[kMaxPartials];
        double turnIm[kMaxPartials];
        double levels[kMaxPartials];
        size_t n = 0;
        for (const Partial& p : partials) {
            if (n == kMaxPartials) {
                break;
            }
            const double w = kTwoPi * freq * p.ratio / kClipSampleRate;
            re[n] = 1;
            im[n] = 0;
            turnRe[n] = std::cos(w);
            turnIm[n] = std::sin(w);
            levels[n] = p.level;
            ++n;
        }
        for (size_t i = first; i < last; ++i) {
            double t = static_cast<double>(i - first) / kClipSampleRate;
            double e = env.At(t, length);
            double v = 0;
            for (size_t k = 0; k < n; ++k) {
                v += levels[k] * im[k];
                const double r = re[k] * turnRe[k] - im[k] * turnIm[k];
                im[k] = re[k] * turnIm[k] + im[k] * turnRe[k];
                re[k] = r;
            }
            samples_[i] += level * e * v;
        }
    }

    // Adds a burst of noise through a two-pole low-pass (`smoothing` 0..1: lower is duller),
    // for steps and taps. The noise is seeded, so every run hears the same burst.
    void Noise(double start, double length, double level, double smoothing, Envelope env,
               unsigned seed) {
        std::minstd_rand noise(seed);
        std::uniform_real_distribution<double> white(-1.0, 1.0);
        const size_t first = SampleAt(start);
        const size_t last = std::min(samples_.size(), SampleAt(start + length));
        double low = 0;
        double lower = 0;
        for (size_t i = first; i < last; ++i) {
            double t = static_cast<double>(i - first) / kClipSampleRate;
            low += smoothing * (white(noise) - low);
            lower += smoothing * (low - lower);
            samples_[i] += level * env.At(t, length) * lower;
        }
    }

    // A pitch sweeping linearly from `from` to `to` Hz.
    void Sweep(double start, double length, double from, double to, double level,
               std::initializer_list<Partial> partials, Envelope env) {
        const size_t first = SampleAt(start);
        const size_t last = std::min(samples_.size(), SampleAt(start + length));
        double phase = 0;
        for (size_t i = first; i < last; ++i) {
            double t = static_cast<double>(i - first) / kClipSampleRate;
            double v = 0;
            for (const Partial& p : partials) {
                v += p.level * std::sin(phase * p.ratio);
            }
            samples_[i] += level * env.At(t, length) * v;
            phase += kTwoPi * (from + (to - from) * t / length) / kClipSampleRate;
        }
    }

    // Multiplies the samples from `start` for `length` seconds by gain(t), t from `start`:
    // tremolo, an engine's firing pulse.
    template <class Gain>
    void Shape(double start, double length, Gain gain) {
        const size_t first = SampleAt(start);
        const size_t last = std::min(samples_.size(), SampleAt(start + length));
        for (size_t i = first; i < last; ++i) {
            samples_[i] *= gain(static_cast<double>(i - first) / kClipSampleRate);
        }
    }

    // Makes a loop of the first `length` seconds: the `overlap` seconds written past the end
    // fade into the start, so a noise bed goes on across the seam instead of jumping. Notes
    // belong between `overlap` and `length`.
    void FoldLoop(double length, double overlap) {
        const size_t n = std::min(SampleAt(length), samples_.size());
        const size_t fold = std::min(SampleAt(overlap), samples_.size() - n);
        for (size_t i = 0; i < fold; ++i) {
            const double w = static_cast<double>(i) / static_cast<double>(fold);
            samples_[i] = samples_[i] * w + samples_[n + i] * (1 - w);
        }
        samples_.resize(n);
    }

    // The clip, scaled so its loudest sample is `peak`: every clip sits at a level chosen for
    // it, never clips, and the voices above can be written in relative levels.
    AudioClip Finish(std::string_view name, double peak) const {
        double loudest = 0;
        for (double s : samples_) {
            loudest = std::max(loudest, std::fabs(s));
        }
        const double scale = loudest > 0 ? peak / loudest : 0.0;
        AudioClip clip;
        clip.name = std::string(name);
        clip.sampleRate = kClipSampleRate;
        clip.samples.reserve(samples_.size());
        for (double s : samples_) {
            clip.samples.push_back(static_cast<float>(std::clamp(s * scale, -1.0, 1.0)));
        }
        return clip;
    }

private:
    std::vector<double> samples_;
};

inline double Midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// The clip makers of each file, for SynthesiseClip's table.
AudioClip FootstepsGrass();
AudioClip FootstepsRoad();
AudioClip Engine();
AudioClip Tyres();
AudioClip Door();
AudioClip MallMurmur();
AudioClip ParkBirds();
AudioClip GymAmbience();
AudioClip MorningMusic();
AudioClip AfternoonMusic();
AudioClip EveningMusic();

}  // namespace fd::clips
