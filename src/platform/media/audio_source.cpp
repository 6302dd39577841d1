/*
 * Starts clips as voices on the process's listener and keeps a matching countdown for each, since
 * the sink never reports back when a sound ends. Play and PlayOneShot both go through Start, which
 * looks up the clip and records the voice; Advance runs the countdowns and drops finished voices,
 * and isPlaying only asks whether any are left. Activation registers the source for those updates,
 * and deactivation stops its voices and removes it again.
 */
#include "platform/media/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/core/binding.h"
#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/media/audio_clip_library.h"
#include "platform/media/audio_listener.h"
#include "platform/media/media_log.h"
#include "platform/media/media_registry.h"

namespace fd {

namespace {
// Sound time is summed over many frames; this absorbs its rounding.
constexpr double kSoundEpsilon = 1e-6;

float ClampUnit(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip_)
        .Field("volume", &AudioSource::volume_)
        .Field("loop", &AudioSource::loop_)
        .Field("playOnAwake", &AudioSource::playOnAwake_)
        .Field("bus", &AudioSource::bus_)
        .Field("pitch", &AudioSource::pitch_)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

std::string AudioSource::Where() const {
    return "AudioSource " + ObjectPath(gameObject());
}

void AudioSource::SetVolume(float volume) {
    const float v = ClampUnit(volume);
    if (v != volume_) {
        volume_ = v;
        UpdateOwnVoice();
    }
}

void AudioSource::SetPitch(float pitch) {
    // Not a number falls back to normal pitch, not to 0. The lower bound stays above zero because
    // Advance multiplies by the pitch: at 0 a sound would never run out.
    const float p = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
    if (p != pitch_) {
        pitch_ = p;
        UpdateOwnVoice();
    }
}

// Leaves one-shots at the volume and pitch they started with. The voice's own pitch changes along
// with the sink's, so the countdown in Advance keeps pace with what is heard.
void AudioSource::UpdateOwnVoice() {
    for (Voice& v : voices_) {
        if (!v.oneShot) {
            v.pitch = pitch_;
            AudioListener::Of(process()).SetVoice(v.id, volume_, pitch_);
        }
    }
}

// Each check returns before a voice is started or recorded, so a refused call adds nothing to
// voices_. The call argument only names the caller in the log text.
void AudioSource::Start(const std::string& clip, float volume, bool loop, bool oneShot,
                        const char* call) {
    if (!active_) {
        LogMediaProblemOnce(
            process(), Where() + ": " + call + " while the object is inactive (nothing played)");
        return;
    }
    if (clip.empty()) {
        LogMediaProblemOnce(process(), Where() + ": " + call + " with no clip (nothing played)");
        return;
    }
    const AudioClip* data = AudioClipLibrary::Of(process().env()).Find(clip);
    if (data == nullptr) {
        LogMediaProblemOnce(process(),
                            Where() + ": " + call + ": no clip \"" + clip + "\" (nothing played)");
        return;
    }
    AudioListener& listener = AudioListener::Of(process());
    Voice v;
    v.id =
        listener.StartVoice(*data, volume, loop, oneShot, ObjectPath(gameObject()), bus_, pitch_);
    // Counted in clip seconds at pitch 1; Advance applies the pitch.
    v.remaining = data->duration();
    v.loop = loop;
    v.oneShot = oneShot;
    v.pitch = pitch_;
    voices_.push_back(v);
}

void AudioSource::Play() {
    // Play restarts the source's own sound; one-shots are left to finish.
    auto own =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.oneShot; });
    // The old voice goes before Start checks the clip, so playing a missing or unknown clip still
    // ends the previous sound. One search is enough, as this keeps at most one voice that is not a
    // one-shot.
    if (own != voices_.end() && active_) {
        AudioListener::Of(process()).StopVoice(own->id);
        voices_.erase(own);
    }
    Start(clip_.name, volume_, loop_, false, "Play()");
}

void AudioSource::Stop() {
    if (voices_.empty()) {
        return;
    }
    AudioListener& listener = AudioListener::Of(process());
    for (const Voice& v : voices_) {
        listener.StopVoice(v.id);
    }
    voices_.clear();
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    // Negative scales become 0, but there is no upper limit: volume 0.5 with scale 3 starts the
    // voice at 1.5.
    float scale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    Start(clip.name, volume_ * scale, false, true, "PlayOneShot()");
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    PlayOneShot(AudioClipRef(clip), volumeScale);
}

void AudioSource::Advance(double seconds) {
    if (seconds <= 0) {
        return;
    }
    // A sound's own time runs at its pitch (one-shots keep the pitch they started with).
    for (Voice& v : voices_) {
        // A 3 s clip played for 1 s at pitch 1 has 2 left; raised to pitch 2, it ends after 1 s
        // more. Looping voices skip this and stay until stopped.
        if (!v.loop) {
            v.remaining -= seconds * v.pitch;
        }
    }
    // No StopVoice is needed here, because the sink ends a voice that does not loop by itself.
    voices_.erase(
        std::remove_if(voices_.begin(), voices_.end(),
                       [](const Voice& v) { return !v.loop && v.remaining <= kSoundEpsilon; }),
        voices_.end());
}

void AudioSource::OnActivated() {
    // Must come before Play, since Start refuses while active_ is false.
    active_ = true;
    MediaRegistry::Add(MediaRegistry::Of(process()).audioSources, SelfRef<AudioSource>());
    if (playOnAwake_ && clip_.IsSet()) {
        Play();
    }
}

void AudioSource::OnDeactivated() {
    Stop();
    active_ = false;
    MediaRegistry::Remove(MediaRegistry::Of(process()).audioSources, SelfRef<AudioSource>());
}

Expected<void> AudioSource::CheckFields() const {
    // Written as a negated range so that not a number, which fails every comparison, is rejected
    // too.
    if (!(volume_ >= 0 && volume_ <= 1)) {
        return Fail("volume must be 0 to 1, got " + nlohmann::json(volume_).dump());
    }
    if (!(pitch_ >= kMinPitch && pitch_ <= kMaxPitch)) {
        return Fail("pitch must be 0.25 to 4, got " + nlohmann::json(pitch_).dump());
    }
    return Ok();
}

}  // namespace fd
