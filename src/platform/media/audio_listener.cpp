/*
 * Holds the volume, pause and mix levels of a process and pushes them to the current sink whenever
 * they are set. Setters store the value first and send it second, so a sink plugged in later can
 * be brought up to date from the stored state alone. Voices pass straight through: an id is handed
 * out here, but no list of voices is kept.
 */
#include "platform/media/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "platform/core/process.h"
#include "platform/media/headless_audio_sink.h"

namespace fd {

namespace {

float Level(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

AudioListener::AudioListener() : sink_(std::make_unique<HeadlessAudioSink>()) {
    sink_->SetListener(volume_, pause_);
    SendGains();
}

void AudioListener::SetSoundVolume(float volume) {
    soundVolume_ = Level(volume);
    SendGains();
}

void AudioListener::SetMusicVolume(float volume) {
    musicVolume_ = Level(volume);
    SendGains();
}

// Counts open dialogues, so with two shown the dip lasts until the second closes. Stopping at 0
// keeps a surplus Duck(false) from cancelling the next Duck(true).
void AudioListener::Duck(bool on) {
    const bool was = ducked();
    duckers_ = std::max(0, duckers_ + (on ? 1 : -1));
    if (ducked() != was) {
        SendGains();
    }
}

// With sound 0.8 and music 0.5 while ducked, this gives sound 0.8, music 0.175 and ambience 0.28.
BusGains AudioListener::busGains() const {
    const float duck = ducked() ? kDuckGain : 1.0f;
    return {soundVolume_, musicVolume_ * duck, soundVolume_ * duck};
}

void AudioListener::SendGains() {
    sink_->SetBusGains(busGains());
}

AudioListener& AudioListener::Of(Process& process) {
    return process.services().GetOrCreate<AudioListener>();
}

void AudioListener::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    sink_->SetListener(volume_, pause_);
}

void AudioListener::SetPause(bool paused) {
    pause_ = paused;
    sink_->SetListener(volume_, pause_);
}

void AudioListener::SetSink(std::unique_ptr<AudioSink> sink) {
    // Null falls back to the headless sink, because the other methods dereference sink_ unchecked.
    sink_ = sink != nullptr ? std::move(sink) : std::make_unique<HeadlessAudioSink>();
    sink_->SetListener(volume_, pause_);
    SendGains();
}

VoiceId AudioListener::StartVoice(const AudioClip& clip, float volume, bool loop, bool oneShot,
                                  std::string source, AudioBus bus, float pitch) {
    VoiceStart v;
    v.id = nextVoice_++;
    v.clip = &clip;
    v.volume = volume;
    v.loop = loop;
    v.oneShot = oneShot;
    v.source = std::move(source);
    v.bus = bus;
    v.pitch = pitch;
    sink_->StartVoice(v);
    return v.id;
}

void AudioListener::StopVoice(VoiceId id) {
    sink_->StopVoice(id);
}

void AudioListener::SetVoice(VoiceId id, float volume, float pitch) {
    sink_->SetVoice(id, volume, pitch);
}

}  // namespace fd
