#pragma once
// The silent output of headless runs: every sound that starts is counted, per clip and in
// total, with the volume it would have had (the source's volume x the one-shot scale x the
// listener's volume) and whether the listener was paused, so tests can check "the horn sounded".

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/audio_sink.h"

namespace fd {

class Process;

/// One sound that started.
struct HeardSound {
    std::string clip;
    std::string source;   // the source's object path
    float volume = 1;     // what it would have sounded at
    bool paused = false;  // the listener was paused: it would have waited silently
    bool oneShot = false;
    bool loop = false;
    AudioBus bus = AudioBus::Sound;
    float pitch = 1;  // as started
};

/// A sound still playing (a loop, or one that has not been stopped), as it stands now.
struct PlayingSound {
    VoiceId id = 0;
    std::string clip;
    std::string source;
    AudioBus bus = AudioBus::Sound;
    float volume = 1;  // the source's, without the listener's
    float pitch = 1;
};

/// Counts sounds instead of playing them.
class HeadlessAudioSink : public AudioSink {
public:
    /// The record keeps the newest sounds only, so long runs stay bounded; counts stay exact.
    static constexpr size_t kRecordCapacity = 10'000;

    /// The process's sink when it is a headless one, else nullptr.
    static HeadlessAudioSink* Of(Process& process);

    /// Counts and records the sound.
    void StartVoice(const VoiceStart& voice) override;
    /// Counts the early stop.
    void StopVoice(VoiceId id) override;
    /// Keeps the listener's state for the sounds that follow.
    void SetListener(float volume, bool paused) override;
    /// Keeps the looping sound's new volume and pitch.
    void SetVoice(VoiceId id, float volume, float pitch) override;
    /// Keeps the buses' gains.
    void SetBusGains(const BusGains& gains) override;
    /// The buses' gains as last set.
    const BusGains& busGains() const { return gains_; }
    /// The looping sounds playing now, oldest first (sounds that end by themselves are not
    /// followed: headless runs do not keep sound time).
    const std::vector<PlayingSound>& loops() const { return loops_; }
    /// The newest looping sound of `clip` playing now, or nullptr.
    const PlayingSound* Looping(std::string_view clip) const;

    /// How many sounds of `clip` started.
    int Count(std::string_view clip) const;
    /// How many sounds of each clip started, by clip name.
    const std::map<std::string, int, std::less<>>& counts() const { return counts_; }
    /// How many sounds started in all.
    int Total() const { return total_; }
    /// How many sounds were stopped early.
    int Stopped() const { return stopped_; }
    /// The sounds that started, oldest first (the newest kRecordCapacity).
    const std::deque<HeardSound>& sounds() const { return sounds_; }
    /// The newest sound, or nullptr when none has started.
    const HeardSound* Last() const { return sounds_.empty() ? nullptr : &sounds_.back(); }
    /// Forgets every count and record.
    void Clear();

private:
    float listenerVolume_ = 1;
    bool paused_ = false;
    std::map<std::string, int, std::less<>> counts_;
    int total_ = 0;
    int stopped_ = 0;
    std::deque<HeardSound> sounds_;
    std::vector<PlayingSound> loops_;
    BusGains gains_;
};

}  // namespace fd
