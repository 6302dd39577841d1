/*
 * Passes sounds to the current sink and keeps the volume and pause that apply to all of them. Each
 * change, and each new sink, is followed by SetListener, so a sink knows both values before its
 * first voice.
 */
#include "platform/media/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "platform/core/process.h"
#include "platform/media/headless_audio_sink.h"

namespace fd {

AudioListener::AudioListener() : sink_(std::make_unique<HeadlessAudioSink>()) {
    sink_->SetListener(volume_, pause_);
}

AudioListener& AudioListener::Of(Process& process) {
    return process.services().GetOrCreate<AudioListener>();
}

void AudioListener::SetVolume(float volume) {
    // NaN is tested first because it fails both comparisons in clamp and would come out unchanged.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    sink_->SetListener(volume_, pause_);
}

void AudioListener::SetPause(bool paused) {
    pause_ = paused;
    sink_->SetListener(volume_, pause_);
}

void AudioListener::SetSink(std::unique_ptr<AudioSink> sink) {
    sink_ = sink != nullptr ? std::move(sink) : std::make_unique<HeadlessAudioSink>();
    sink_->SetListener(volume_, pause_);
}

VoiceId AudioListener::StartVoice(const AudioClip& clip, float volume, bool loop, bool oneShot,
                                  std::string source) {
    VoiceStart v;
    // Counts up from 1 and carries on across sink changes, so ids are not reused and 0 is not
    // handed out.
    v.id = nextVoice_++;
    v.clip = &clip;
    v.volume = volume;
    v.loop = loop;
    v.oneShot = oneShot;
    v.source = std::move(source);
    sink_->StartVoice(v);
    return v.id;
}

void AudioListener::StopVoice(VoiceId id) {
    sink_->StopVoice(id);
}

}  // namespace fd
