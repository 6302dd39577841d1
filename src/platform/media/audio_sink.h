#pragma once
// Where the listener's sound goes. Headless runs count what would have sounded
// (HeadlessAudioSink); the window front end plays the clips' samples through the sound device.

#include <cstdint>
#include <string>

#include "platform/media/audio_clip.h"

namespace fd {

/// Names one playing sound for StopVoice.
using VoiceId = uint64_t;

/// The group a sound is mixed in: each has its own level, set by the player's settings, and
/// music and ambience dip under dialogue.
enum class AudioBus { Sound, Music, Ambience };

/// "sound", "music" or "ambience".
const char* AudioBusName(AudioBus bus);

/// The gain of each bus, as the listener's settings and ducking make it (0..1 each).
struct BusGains {
    float sound = 1;
    float music = 1;
    float ambience = 1;
    /// The gain of `bus`.
    float Of(AudioBus bus) const;
    friend bool operator==(const BusGains&, const BusGains&) = default;
};

/// A sound to start.
struct VoiceStart {
    VoiceId id = 0;
    const AudioClip* clip = nullptr;  // the clip library's, which outlives every process
    float volume =
        1;  // the source's volume times the one-shot scale; the listener's applies on top
    bool loop = false;
    bool oneShot = false;
    std::string source;  // the source's object path, for records and messages
    AudioBus bus = AudioBus::Sound;
    float pitch = 1;  // playback rate: 2 is an octave up and twice as fast
};

/// The output the listener feeds.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    /// Starts a sound; it ends by itself at the end of its clip unless it loops.
    virtual void StartVoice(const VoiceStart& voice) = 0;
    /// Stops a sound early; a sound that has ended already is ignored.
    virtual void StopVoice(VoiceId id) = 0;
    /// The listener's volume (0..1) and pause switch, before the first voice and on each change.
    virtual void SetListener(float volume, bool paused) = 0;
    /// Changes a playing sound's volume and pitch (an engine following its car's speed); a
    /// sound that has ended is ignored.
    virtual void SetVoice(VoiceId id, float volume, float pitch) = 0;
    /// The buses' gains, before the first voice and on each change.
    virtual void SetBusGains(const BusGains& gains) = 0;
};

}  // namespace fd
