#pragma once
// The global listener: one volume and one pause switch over every sound of the process, and the
// output they feed. Game code mutes with SetVolume(0) and pauses with SetPause(true); sources
// go on counting their sounds' time only while the listener is not paused.
//
// The mix: every sound plays on a bus (sound effects, music, ambience). The player's sound
// level sets the effects and the ambience, the music level the music; while any dialogue is
// shown (Duck) music and ambience dip to kDuckGain, so the words stand out.

#include <memory>
#include <string>

#include "platform/media/audio_sink.h"

namespace fd {

class Process;

/// Volume, pause and output of all sound (a process service).
class AudioListener {
public:
    /// Starts with volume 1, not paused, feeding a HeadlessAudioSink.
    AudioListener();
    /// The listener of a process, created on first use.
    static AudioListener& Of(Process& process);

    /// The volume every sound is heard at, 0..1.
    float volume() const { return volume_; }
    /// Sets the volume, clamped to 0..1 (not a number counts as 0).
    void SetVolume(float volume);
    /// True while every sound is held.
    bool pause() const { return pause_; }
    /// Holds or releases every sound; sounds started while paused wait too.
    void SetPause(bool paused);

    /// What the music and the ambience drop to under dialogue.
    static constexpr float kDuckGain = 0.35f;
    /// The player's level for sound effects and ambience, 0..1.
    float soundVolume() const { return soundVolume_; }
    /// Sets the sound level, clamped to 0..1 (not a number counts as 0).
    void SetSoundVolume(float volume);
    /// The player's level for music, 0..1.
    float musicVolume() const { return musicVolume_; }
    /// Sets the music level, clamped to 0..1 (not a number counts as 0).
    void SetMusicVolume(float volume);
    /// One more dialogue shown (true) or one fewer (false); music and ambience dip while any is.
    void Duck(bool on);
    /// True while music and ambience dip under dialogue.
    bool ducked() const { return duckers_ > 0; }
    /// The buses' gains as the levels and ducking make them.
    BusGains busGains() const;

    /// The output the listener feeds.
    AudioSink& sink() { return *sink_; }
    /// Replaces the output (the window front end plays through the sound device); it is told the
    /// listener's volume and pause at once.
    void SetSink(std::unique_ptr<AudioSink> sink);

    /// Starts a sound on the output and returns its id.
    VoiceId StartVoice(const AudioClip& clip, float volume, bool loop, bool oneShot,
                       std::string source, AudioBus bus = AudioBus::Sound, float pitch = 1);
    /// Stops a sound early.
    void StopVoice(VoiceId id);
    /// Changes a playing sound's volume and pitch.
    void SetVoice(VoiceId id, float volume, float pitch);

private:
    void SendGains();

    float volume_ = 1;
    bool pause_ = false;
    std::unique_ptr<AudioSink> sink_;
    VoiceId nextVoice_ = 1;
    float soundVolume_ = 1;
    float musicVolume_ = 1;
    int duckers_ = 0;
};

}  // namespace fd
