/*
 * Turns an object's frame-to-frame ground movement into a looping clip on an audio source. Update
 * works out a speed from the last position, silences the source outside the walking range, and
 * otherwise picks a clip and a pitch.
 */
#include "platform/touch/footstep_sounds.h"

#include <algorithm>
#include <cmath>

#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "platform/media/audio_source.h"
#include "platform/touch/footstep_surface.h"

namespace fd {

void FootstepSounds::Describe(TypeBuilder<FootstepSounds>& t) {
    t.Field("source", &FootstepSounds::source_)
        .Field("footsteps", &FootstepSounds::footsteps_)
        .Field("pace", &FootstepSounds::pace_);
}

void FootstepSounds::OnEnable() {
    // With no last position the first frame measures speed 0, so a move made while disabled does
    // not count as walking.
    last_.reset();
}

void FootstepSounds::OnDisable() {
    Silence();
}

void FootstepSounds::Silence() {
    if (!playing_.empty()) {
        if (AudioSource* s = source_.Get()) {
            s->Stop();
        }
        playing_.clear();
    }
}

void FootstepSounds::Update() {
    const Vec3 at = gameObject().transform().position();
    const float dt = process().time().deltaTime();
    float speed = 0;
    if (last_ && dt > 0) {
        speed = Vec3{at.x - last_->x, 0, at.z - last_->z}.Length() / dt;
    }
    // Stored before the pause check, so movement during a pause does not show up as speed
    // afterwards.
    last_ = at;
    if (dt <= 0) {
        return;  // paused: the source is held with the listener
    }
    AudioSource* source = source_.Get();
    if (source == nullptr || speed < kMinSpeed || speed > kMaxSpeed) {
        Silence();
        return;
    }
    const AudioClipRef* surface = FootstepSurface::At(process(), at);
    const AudioClipRef& clip = surface != nullptr ? *surface : footsteps_;
    // At a pace of 4, a speed of 6 gives 1.5, cut to 1.25.
    source->SetPitch(std::clamp(pace_ > 0 ? speed / pace_ : 1.0f, 0.8f, 1.25f));
    if (clip.name != playing_ || !source->isPlaying()) {
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
        playing_ = clip.name;
    }
}

}  // namespace fd
