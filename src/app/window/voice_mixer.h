#pragma once
// Mixes the playing voices into stereo float frames for the sound device: each voice's clip is
// read in place (the clip library's samples are shared, never copied), resampled to the
// output's rate times its pitch, scaled by its volume, its bus's gain and the listener's, and
// dropped when it ends unless it loops. Volume, pitch and bus gains glide to new values over a
// few milliseconds (an engine follows its car without zipper noise; music ducks without a
// click). Everything lives in a fixed table, so mixing never allocates: the audio thread calls
// Mix and must not wait on the heap.
//
// Not thread-safe by itself: the device runs every call under its own lock.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/media/audio_sink.h"

namespace fd {

/// The voices playing on one output.
class VoiceMixer {
public:
    /// At most this many sounds play at once; a new one replaces the oldest that does not loop.
    static constexpr size_t kMaxVoices = 32;

    /// Mixes for an output of `outputRate` frames a second.
    explicit VoiceMixer(int outputRate);

    /// Starts a voice; one without a clip or samples is ignored.
    void Start(const VoiceStart& voice);
    /// Stops a voice; one that has ended is ignored.
    void Stop(VoiceId id);
    /// The listener's volume (0..1) and pause: paused gives silence and holds every voice where
    /// it is. Volume changes glide over a few milliseconds so they do not click.
    void SetListener(float volume, bool paused);
    /// Changes a playing voice's volume and pitch (gliding); one that has ended is ignored.
    void SetVoice(VoiceId id, float volume, float pitch);
    /// The buses' gains (gliding).
    void SetBusGains(const BusGains& gains);
    /// Writes `frames` interleaved stereo frames (left, right) into `out`, replacing what was
    /// there, clamped to -1..1.
    void Mix(float* out, size_t frames);
    /// How many voices are playing (or held by a pause).
    size_t playing() const;

private:
    struct Voice {
        VoiceId id = 0;  // 0: a free slot
        const float* samples = nullptr;
        size_t count = 0;
        double position = 0;  // in the clip's samples
        double step = 1;      // clip samples per output frame at pitch 1
        float volume = 1;     // as heard now, gliding toward targetVolume
        float targetVolume = 1;
        double pitch = 1;  // as heard now, gliding toward targetPitch
        double targetPitch = 1;
        AudioBus bus = AudioBus::Sound;
        bool loop = false;
        uint64_t order = 0;  // when it started, for replacing the oldest
    };
    float Sample(const Voice& v) const;
    static float Glide(float from, float to, float most);

    int outputRate_;
    std::array<Voice, kMaxVoices> voices_{};
    uint64_t started_ = 0;
    std::array<float, 3> busGain_{1, 1, 1};  // by AudioBus, as heard now
    std::array<float, 3> busTarget_{1, 1, 1};
    float gain_ = 1;  // the listener's volume as heard now, gliding toward targetGain_
    float targetGain_ = 1;
    bool paused_ = false;
    bool listenerSet_ = false;
    bool busesSet_ = false;  // the first listener state applies at once, without a glide
};

}  // namespace fd
