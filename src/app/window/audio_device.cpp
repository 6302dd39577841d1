/*
 * Plays the game's voices through an SDL audio device that pulls sound by callback. Calls from the
 * game change the mixer under the device's lock, and the callback mixes from that same state on
 * SDL's audio thread. When opening fails, device_ stays 0 and the calls that change voices,
 * listener or gains return without touching the mixer.
 */
#include "app/window/audio_device.h"

#include <SDL.h>

#include <cstdio>

#include "platform/core/log.h"

namespace fd {

namespace {

// Holds the device's lock for one hand-over to the audio thread; nothing when there is no
// device.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_ != 0) {
            SDL_LockAudioDevice(device_);
        }
    }
    ~DeviceLock() {
        if (device_ != 0) {
            SDL_UnlockAudioDevice(device_);
        }
    }
    // A copy would unlock the device a second time.
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

AudioDevice::AudioDevice(Log* log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem_ = std::string("sound: no audio system (") + SDL_GetError() + "), playing silently";
    } else {
        // Kept apart from device_ because the subsystem can start and the device still fail to
        // open; the destructor must then quit the subsystem alone.
        audioStarted_ = true;
        SDL_AudioSpec want{};
        want.freq = kSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = kChannels;
        want.samples = kBufferFrames;
        want.callback = &AudioDevice::Callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts to what the hardware takes, so the mixer always
        // writes 48 kHz stereo float.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            problem_ =
                std::string("sound: no audio device (") + SDL_GetError() + "), playing silently";
        }
    }
    if (!problem_.empty()) {
        if (log != nullptr) {
            log->Warn(problem_);
        } else {
            std::fprintf(stderr, "%s\n", problem_.c_str());
        }
        return;
    }
    // SDL opens a device paused, so the callback first runs after this call.
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (device_ != 0) {
        // Closing comes first: it ends the callbacks, which use mixer_ and framesMixed_ through
        // the raw pointer to this object.
        SDL_CloseAudioDevice(device_);
    }
    if (audioStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
    // SDL holds the device's lock around this call.
    auto* device = static_cast<AudioDevice*>(self);
    // A frame is one float per channel, 8 bytes in stereo, so a buffer of 4096 bytes holds 512
    // frames.
    const auto frames = static_cast<size_t>(bytes) / (sizeof(float) * kChannels);
    device->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
    // Relaxed order is enough for a plain count: no other data is published through it.
    device->framesMixed_.fetch_add(frames, std::memory_order_relaxed);
}

void AudioDevice::StartVoice(const VoiceStart& voice) {
    // Without a device no callback would ever mix the voice, so it is not handed to the mixer.
    if (device_ == 0) {
        return;
    }
    DeviceLock lock(device_);
    mixer_.Start(voice);
}

void AudioDevice::StopVoice(VoiceId id) {
    if (device_ == 0) {
        return;
    }
    DeviceLock lock(device_);
    mixer_.Stop(id);
}

void AudioDevice::SetListener(float volume, bool paused) {
    if (device_ == 0) {
        return;
    }
    DeviceLock lock(device_);
    mixer_.SetListener(volume, paused);
}

void AudioDevice::SetVoice(VoiceId id, float volume, float pitch) {
    if (device_ == 0) {
        return;
    }
    DeviceLock lock(device_);
    mixer_.SetVoice(id, volume, pitch);
}

void AudioDevice::SetBusGains(const BusGains& gains) {
    if (device_ == 0) {
        return;
    }
    DeviceLock lock(device_);
    mixer_.SetBusGains(gains);
}

size_t AudioDevice::playing() const {
    // The audio thread works on the same mixer, so even this read needs the lock. Without a device
    // the lock does nothing and no voice was ever started.
    DeviceLock lock(device_);
    return mixer_.playing();
}

}  // namespace fd
