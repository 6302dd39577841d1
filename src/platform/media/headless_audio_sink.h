#pragma once
// The silent output of headless runs: every sound that starts is counted, per clip and in
// total, with the volume it would have had (the source's volume x the one-shot scale x the
// listener's volume) and whether the listener was paused, so tests can check "the horn sounded".

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>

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
};

}  // namespace fd
