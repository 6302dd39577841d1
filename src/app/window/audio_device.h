#pragma once
// The window front end's sound output: the default SDL audio device at 48 kHz stereo float
// with 512-frame buffers (about 11 ms, well under the 50 ms at which sound lags the picture).
// The game thread hands starts, stops and the listener's state over under the device's lock,
// held only for a table update; SDL's audio thread mixes under the same lock without
// allocating. Without a sound device the game plays on silently, saying why once.
//
// Headless runs never build this: they keep the counting HeadlessAudioSink.

#include <atomic>
#include <cstdint>
#include <string>

#include "app/window/voice_mixer.h"
#include "platform/media/audio_sink.h"

namespace fd {

class Log;

/// An AudioSink playing through the sound device.
class AudioDevice : public AudioSink {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    static constexpr int kBufferFrames = 512;

    /// Opens the default device. When there is none (no audio subsystem or no device), one line
    /// saying so goes to `log` (or stderr without one) and every call after is silent.
    explicit AudioDevice(Log* log = nullptr);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// True when sound reaches a device.
    bool open() const { return device_ != 0; }
    /// Why there is no sound ("" when open).
    const std::string& problem() const { return problem_; }

    void StartVoice(const VoiceStart& voice) override;
    void StopVoice(VoiceId id) override;
    void SetListener(float volume, bool paused) override;
    void SetVoice(VoiceId id, float volume, float pitch) override;
    void SetBusGains(const BusGains& gains) override;

    /// How many voices are playing (or held by a pause).
    size_t playing() const;
    /// How many frames the device has mixed since it opened.
    uint64_t framesMixed() const { return framesMixed_.load(std::memory_order_relaxed); }

private:
    static void Callback(void* self, uint8_t* stream, int bytes);

    uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 when there is no device
    bool audioStarted_ = false;
    std::string problem_;
    VoiceMixer mixer_{kSampleRate};
    std::atomic<uint64_t> framesMixed_{0};
};

}  // namespace fd
