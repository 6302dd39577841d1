/*
 * Each voice start becomes a tally, an entry in a capped history and, for a loop, a live entry
 * that later calls find by voice id. The listener's state is copied into the history at the start,
 * so later changes leave past entries alone.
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
    // A voice at 0.5 under a listener at 0.5 is recorded as 0.25; its entry in loops_ keeps 0.5.
    s.volume = voice.volume * listenerVolume_;
    s.paused = paused_;
    s.oneShot = voice.oneShot;
    s.loop = voice.loop;
    s.bus = voice.bus;
    s.pitch = voice.pitch;
    if (voice.loop) {
        loops_.push_back({voice.id, s.clip, s.source, voice.bus, voice.volume, voice.pitch});
    }
    // Has to precede the move below, which leaves s.clip unspecified.
    ++counts_[s.clip];
    ++total_;
    sounds_.push_back(std::move(s));
    if (sounds_.size() > kRecordCapacity) {
        sounds_.pop_front();
    }
}

void HeadlessAudioSink::StopVoice(VoiceId id) {
    // Counted even when the id matches no loop.
    ++stopped_;
    std::erase_if(loops_, [id](const PlayingSound& p) { return p.id == id; });
}

void HeadlessAudioSink::SetVoice(VoiceId id, float volume, float pitch) {
    for (PlayingSound& p : loops_) {
        if (p.id == id) {
            p.volume = volume;
            p.pitch = pitch;
        }
    }
}

void HeadlessAudioSink::SetBusGains(const BusGains& gains) {
    gains_ = gains;
}

// Starts append, so the search runs from the back; the pointer holds only until a loop starts or
// stops.
const PlayingSound* HeadlessAudioSink::Looping(std::string_view clip) const {
    for (auto it = loops_.rbegin(); it != loops_.rend(); ++it) {
        if (it->clip == clip) {
            return &*it;
        }
    }
    return nullptr;
}

void HeadlessAudioSink::SetListener(float volume, bool paused) {
    listenerVolume_ = volume;
    paused_ = paused;
}

int HeadlessAudioSink::Count(std::string_view clip) const {
    auto it = counts_.find(clip);
    return it == counts_.end() ? 0 : it->second;
}

// Loops, gains and listener state stay, so Looping still finds sounds started earlier.
void HeadlessAudioSink::Clear() {
    counts_.clear();
    total_ = 0;
    stopped_ = 0;
    sounds_.clear();
}

}  // namespace fd
