#pragma once
// A sound emitter on an object: its own clip played with Play (restarting it), and any number
// of one-shots overlapping it. Sounds run in unscaled time (a paused game still clicks) and
// wait while the listener is paused. Deactivating the object stops its sounds; with
// playOnAwake it starts its clip each time it becomes active.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/reflection.h"
#include "platform/media/audio_clip.h"
#include "platform/media/audio_sink.h"

namespace fd {

template <>
struct EnumNames<AudioBus> {
    static constexpr std::pair<AudioBus, const char*> values[] = {
        {AudioBus::Sound, "sound"}, {AudioBus::Music, "music"}, {AudioBus::Ambience, "ambience"}};
};

/// Plays clips into the process's AudioListener.
class AudioSource : public Component {
public:
    static constexpr const char* kTypeName = "AudioSource";
    /// Fields: clip, volume, loop, playOnAwake, bus, pitch. Methods: Play, Stop.
    static void Describe(TypeBuilder<AudioSource>& t);

    /// Plays `clip` from its start, replacing what Play started before (one-shots go on).
    /// Without a clip, or while inactive, it is logged once and nothing plays.
    void Play();
    /// Stops every sound of this source.
    void Stop();
    /// Plays `clip` once at volume x `volumeScale`, overlapping whatever plays. An unknown clip,
    /// or an inactive source, is logged once and nothing plays.
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);
    /// PlayOneShot by clip name.
    void PlayOneShot(const std::string& clip, float volumeScale = 1.0f);
    /// True while any sound of this source plays (or waits on a paused listener).
    bool isPlaying() const { return !voices_.empty(); }

    /// The clip Play plays.
    const AudioClipRef& clip() const { return clip_; }
    /// Sets the clip for the next Play.
    void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }
    /// The source's volume, 0..1.
    float volume() const { return volume_; }
    /// Sets the volume, clamped to 0..1: at once for the sound Play started, and for sounds
    /// started from now on.
    void SetVolume(float volume);
    /// Playback rate: 2 an octave up and twice as fast, 0.5 an octave down.
    float pitch() const { return pitch_; }
    /// Sets the pitch, clamped to kMinPitch..kMaxPitch, at once for the sound Play started.
    void SetPitch(float pitch);
    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4;
    /// The bus the source's sounds are mixed in.
    AudioBus bus() const { return bus_; }
    /// Sets the bus for sounds started from now on.
    void SetBus(AudioBus bus) { bus_ = bus; }
    /// Whether Play loops its clip until Stop.
    bool loop() const { return loop_; }
    /// Sets whether the next Play loops.
    void SetLoop(bool on) { loop_ = on; }
    /// Whether becoming active plays the clip.
    bool playOnAwake() const { return playOnAwake_; }
    /// Sets whether becoming active plays the clip.
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    /// Moves this source's sounds on by `seconds` of unscaled time and drops those that ended.
    /// The media system calls it once a frame while the listener is not paused.
    void Advance(double seconds);

    /// A volume outside 0..1, a pitch outside kMinPitch..kMaxPitch.
    Expected<void> CheckFields() const override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Voice {
        VoiceId id = 0;
        double remaining = 0;  // seconds left; ignored when looping
        bool loop = false;
        bool oneShot = false;
        float pitch = 1;
    };
    void Start(const std::string& clip, float volume, bool loop, bool oneShot, const char* call);
    void UpdateOwnVoice();
    std::string Where() const;

    AudioClipRef clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = false;
    AudioBus bus_ = AudioBus::Sound;
    float pitch_ = 1;

    bool active_ = false;
    std::vector<Voice> voices_;
};

}  // namespace fd
