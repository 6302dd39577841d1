/*
 * Keeps a fixed table of voices and sums them into stereo frames. Start fills a slot and Stop
 * clears one; Mix reads each live voice through Sample, moves it on, frees it at its end, and then
 * applies the gliding listener gain to the sum.
 */
#include "app/window/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace fd {

namespace {
// A volume change takes this long from silence to full, quick to hear yet without a click.
constexpr double kGainGlideSeconds = 0.005;
}  // namespace

// Kept at 1 or more because Start and Mix both divide by it.
VoiceMixer::VoiceMixer(int outputRate) : outputRate_(std::max(1, outputRate)) {}

void VoiceMixer::Start(const VoiceStart& start) {
    if (start.clip == nullptr || start.clip->samples.empty() || start.clip->sampleRate <= 0) {
        return;
    }
    auto slot =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id == 0; });
    if (slot == voices_.end()) {
        // Full: the oldest sound that ends by itself gives way; looping ones are kept.
        for (auto it = voices_.begin(); it != voices_.end(); ++it) {
            // While slot is still end() there is no candidate, so the first voice that does not
            // loop is taken and older ones then replace it.
            if (!it->loop && (slot == voices_.end() || it->order < slot->order)) {
                slot = it;
            }
        }
        if (slot == voices_.end()) {
            return;
        }
    }
    Voice v;
    v.id = start.id;
    // A bare pointer into the clip: its samples must stay alive and in place while the voice
    // plays.
    v.samples = start.clip->samples.data();
    v.count = start.clip->samples.size();
    // A 22050 Hz clip on a 44100 Hz output steps by 0.5, so each sample spans two frames.
    v.step = static_cast<double>(start.clip->sampleRate) / outputRate_;
    v.volume = std::isnan(start.volume) ? 0.0f : std::max(0.0f, start.volume);
    v.loop = start.loop;
    v.order = ++started_;
    *slot = v;
}

void VoiceMixer::Stop(VoiceId id) {
    for (Voice& v : voices_) {
        if (v.id == id && id != 0) {
            v = Voice{};
        }
    }
}

void VoiceMixer::SetListener(float volume, bool paused) {
    // std::clamp would let NaN through, so it is tested first.
    targetGain_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (!listenerSet_) {
        gain_ = targetGain_;
        listenerSet_ = true;
    }
    if (paused && !paused_) {
        gain_ = 0;  // coming back from a pause fades in rather than pops
    }
    paused_ = paused;
}

size_t VoiceMixer::playing() const {
    return static_cast<size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != 0; }));
}

// Needs position below count, which Mix maintains. At position 2.25 the result lies a quarter of
// the way from sample 2 to sample 3.
float VoiceMixer::Sample(const Voice& v) const {
    // Linear interpolation between neighbours; a looping voice's last sample leads into its
    // first, one that ends into silence.
    const auto index = static_cast<size_t>(v.position);
    const auto frac = static_cast<float>(v.position - static_cast<double>(index));
    const float a = v.samples[index];
    float b = 0;
    if (index + 1 < v.count) {
        b = v.samples[index + 1];
    } else if (v.loop) {
        b = v.samples[0];
    }
    return a + (b - a) * frac;
}

void VoiceMixer::Mix(float* out, size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    // Returns before any position or gain moves, which is how a pause holds the voices.
    if (paused_) {
        return;
    }
    for (Voice& v : voices_) {
        if (v.id == 0) {
            continue;
        }
        for (size_t f = 0; f < frames; ++f) {
            const float s = Sample(v) * v.volume;
            out[2 * f] += s;
            out[2 * f + 1] += s;
            v.position += v.step;
            if (v.position >= static_cast<double>(v.count)) {
                if (!v.loop) {
                    v = Voice{};
                    break;
                }
                // A step can be longer than the clip: with 3 samples and a step of 4, position 2
                // goes to 6, and subtracting the length once would still leave it out of range.
                v.position = std::fmod(v.position, static_cast<double>(v.count));
            }
        }
    }
    // At 48000 Hz the glide is 240 frames long, so the gain moves 1/240 a frame.
    const auto glide = static_cast<float>(1.0 / (kGainGlideSeconds * outputRate_));
    for (size_t f = 0; f < frames; ++f) {
        if (gain_ < targetGain_) {
            gain_ = std::min(targetGain_, gain_ + glide);
        } else if (gain_ > targetGain_) {
            gain_ = std::max(targetGain_, gain_ - glide);
        }
        // Clamped after the gain, so a sum of 1.6 at half volume comes out as 0.8, unclipped.
        out[2 * f] = std::clamp(out[2 * f] * gain_, -1.0f, 1.0f);
        out[2 * f + 1] = std::clamp(out[2 * f + 1] * gain_, -1.0f, 1.0f);
    }
}

}  // namespace fd
