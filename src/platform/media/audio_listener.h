#pragma once
// The global listener: one volume and one pause switch over every sound of the process, and the
// output they feed. Game code mutes with SetVolume(0) and pauses with SetPause(true); sources
// go on counting their sounds' time only while the listener is not paused.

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

    /// The output the listener feeds.
    AudioSink& sink() { return *sink_; }
    /// Replaces the output (the window front end plays through the sound device); it is told the
    /// listener's volume and pause at once.
    void SetSink(std::unique_ptr<AudioSink> sink);

    /// Starts a sound on the output and returns its id.
    VoiceId StartVoice(const AudioClip& clip, float volume, bool loop, bool oneShot,
                       std::string source);
    /// Stops a sound early.
    void StopVoice(VoiceId id);

private:
    float volume_ = 1;
    bool pause_ = false;
    std::unique_ptr<AudioSink> sink_;
    VoiceId nextVoice_ = 1;
};

}  // namespace fd
