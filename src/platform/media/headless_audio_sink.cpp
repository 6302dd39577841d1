/*
 * Turns each voice start into counters and a bounded record, using the listener volume and pause
 * state last passed to SetListener.
 */
#include "platform/media/headless_audio_sink.h"

#include "platform/media/audio_listener.h"

namespace fd {

HeadlessAudioSink* HeadlessAudioSink::Of(Process& process) {
    return dynamic_cast<HeadlessAudioSink*>(&AudioListener::Of(process).sink());
}

void HeadlessAudioSink::StartVoice(const VoiceStart& voice) {
    HeardSound s;
    s.clip = voice.clip != nullptr ? voice.clip->name : std::string();
    s.source = voice.source;
    // Fixed at the start: a later listener change does not alter sounds already recorded.
    s.volume = voice.volume * listenerVolume_;
    s.paused = paused_;
    s.oneShot = voice.oneShot;
    s.loop = voice.loop;
    ++counts_[s.clip];
    ++total_;
    sounds_.push_back(std::move(s));
    // The 10,001st sound pushes out the oldest one; the counters are not reduced.
    if (sounds_.size() > kRecordCapacity) {
        sounds_.pop_front();
    }
}

void HeadlessAudioSink::StopVoice(VoiceId) {
    ++stopped_;
}

void HeadlessAudioSink::SetListener(float volume, bool paused) {
    listenerVolume_ = volume;
    paused_ = paused;
}

int HeadlessAudioSink::Count(std::string_view clip) const {
    auto it = counts_.find(clip);
    return it == counts_.end() ? 0 : it->second;
}

// The listener's volume and pause state are kept, so later sounds are still recorded with them.
void HeadlessAudioSink::Clear() {
    counts_.clear();
    total_ = 0;
    stopped_ = 0;
    sounds_.clear();
}

}  // namespace fd
