/*
 * Sums the playing voices into one stereo buffer. Start fills a slot in the fixed table, SetVoice,
 * SetBusGains and SetListener set the targets, and Mix moves the heard values toward them while it
 * reads the clips. Each sample is scaled by its voice and bus, then the sum by the listener's
 * gain, and the result is clamped last. A slot with id 0 is free. Voices point into their clip's
 * samples, so those must outlive the voices playing them.
 */
#include "app/window/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace fd {

namespace {
// A volume change takes this long from silence to full, quick to hear yet without a click.
constexpr double kGainGlideSeconds = 0.005;
// A pitch change glides at this rate (a share of the voice's rate per second).
constexpr double kPitchGlidePerSecond = 8.0;

// A NaN would pass through clamp and spoil the position, so it plays at normal pitch instead. The
// lower bound keeps the pitch above zero, so a voice always moves forward.
double PitchOf(float pitch) {
    return std::isnan(pitch) ? 1.0 : std::clamp(static_cast<double>(pitch), 0.05, 8.0);
}

size_t BusIndex(AudioBus bus) {
    return std::min<size_t>(static_cast<size_t>(bus), 2);
}

}  // namespace

// Steps toward `to` by at most `most` and never past it: from 0.2 to 1 with 0.5 gives 0.7, from
// 0.8 gives 1.
float VoiceMixer::Glide(float from, float to, float most) {
    if (from < to) {
        return std::min(to, from + most);
    }
    return std::max(to, from - most);
}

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
            // The first voice that does not loop is taken as it comes, then one with a lower start
            // number replaces it.
            if (!it->loop && (slot == voices_.end() || it->order < slot->order)) {
                slot = it;
            }
        }
        // Every slot holds a looping voice, so the new sound is dropped.
        if (slot == voices_.end()) {
            return;
        }
    }
    Voice v;
    v.id = start.id;
    v.samples = start.clip->samples.data();
    v.count = start.clip->samples.size();
    // A 22050 Hz clip on a 44100 Hz output advances half a sample a frame.
    v.step = static_cast<double>(start.clip->sampleRate) / outputRate_;
    v.volume = std::isnan(start.volume) ? 0.0f : std::max(0.0f, start.volume);
    v.targetVolume = v.volume;
    v.pitch = PitchOf(start.pitch);
    v.targetPitch = v.pitch;
    v.bus = start.bus;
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

void VoiceMixer::SetVoice(VoiceId id, float volume, float pitch) {
    for (Voice& v : voices_) {
        if (v.id == id && id != 0) {
            v.targetVolume = std::isnan(volume) ? 0.0f : std::max(0.0f, volume);
            v.targetPitch = PitchOf(pitch);
        }
    }
}

void VoiceMixer::SetBusGains(const BusGains& gains) {
    for (AudioBus bus : {AudioBus::Sound, AudioBus::Music, AudioBus::Ambience}) {
        const float g = gains.Of(bus);
        busTarget_[BusIndex(bus)] = std::isnan(g) ? 0.0f : std::clamp(g, 0.0f, 1.0f);
    }
    if (!busesSet_) {
        busGain_ = busTarget_;
        busesSet_ = true;
    }
}

void VoiceMixer::SetListener(float volume, bool paused) {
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

// Needs a position below count, which Mix restores after each step. A position of 2.25 between
// samples 0.4 and 0.8 gives 0.5.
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
    if (paused_) {
        return;
    }
    // The largest gain change per frame: at 48000 Hz, 1/240.
    const auto glide = static_cast<float>(1.0 / (kGainGlideSeconds * outputRate_));
    const double pitchGlide = kPitchGlidePerSecond / outputRate_;
    // Bus gains move once a buffer (about 11 ms), each voice's volume and pitch every frame.
    std::array<float, 3> busFrom = busGain_;
    for (size_t b = 0; b < busGain_.size(); ++b) {
        // Takes the whole buffer's step at once: 120 frames at 48000 Hz allow 0.5. Each voice then
        // spreads the change evenly over its frames through busStep.
        busGain_[b] = Glide(busGain_[b], busTarget_[b], glide * static_cast<float>(frames));
    }
    for (Voice& v : voices_) {
        if (v.id == 0) {
            continue;
        }
        const size_t bus = BusIndex(v.bus);
        const float busStep = (busGain_[bus] - busFrom[bus]) / static_cast<float>(frames);
        float busGain = busFrom[bus];
        for (size_t f = 0; f < frames; ++f) {
            v.volume = Glide(v.volume, v.targetVolume, glide);
            if (v.pitch != v.targetPitch) {
                const double d = v.targetPitch - v.pitch;
                // Relative to the current pitch, so a glide takes about as long from 1 to 2 as
                // from 2 to 4.
                const double most = pitchGlide * v.pitch;
                v.pitch = std::fabs(d) <= most ? v.targetPitch : v.pitch + (d > 0 ? most : -most);
            }
            busGain += busStep;
            const float s = Sample(v) * v.volume * busGain;
            out[2 * f] += s;
            out[2 * f + 1] += s;
            v.position += v.step * v.pitch;
            if (v.position >= static_cast<double>(v.count)) {
                if (!v.loop) {
                    v = Voice{};
                    // The slot was just cleared and its samples pointer is null, so the loop must
                    // not read on.
                    break;
                }
                // Keeps the overshoot so the loop stays in time: 100.5 in a clip of 100 goes to
                // 0.5. fmod also copes with a step longer than the clip.
                v.position = std::fmod(v.position, static_cast<double>(v.count));
            }
        }
    }
    for (size_t f = 0; f < frames; ++f) {
        if (gain_ < targetGain_) {
            gain_ = std::min(targetGain_, gain_ + glide);
        } else if (gain_ > targetGain_) {
            gain_ = std::max(targetGain_, gain_ - glide);
        }
        out[2 * f] = std::clamp(out[2 * f] * gain_, -1.0f, 1.0f);
        out[2 * f + 1] = std::clamp(out[2 * f + 1] * gain_, -1.0f, 1.0f);
    }
}

}  // namespace fd
