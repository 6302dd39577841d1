/*
 * Sets an audio source's volume from the distance between the camera and a box, and ducks the
 * listener while a component is active. Each update works the distance out afresh, so playback
 * follows the camera without enter or exit events.
 */
#include "platform/media/place_ambience.h"

#include <algorithm>
#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "platform/media/audio_listener.h"
#include "platform/media/audio_source.h"

namespace fd {

void PlaceAmbience::Describe(TypeBuilder<PlaceAmbience>& t) {
    t.Field("source", &PlaceAmbience::source_)
        .Field("size", &PlaceAmbience::size_)
        .Field("fade", &PlaceAmbience::fade_)
        .Field("volume", &PlaceAmbience::volume_);
}

bool PlaceAmbience::Ear(Process& process, Vec3& at) {
    const Camera* best = nullptr;
    for (const Camera* c : process.FindObjectsOfType<Camera>()) {
        if (best == nullptr || c->depth > best->depth) {
            best = c;
        }
    }
    if (best == nullptr) {
        return false;
    }
    at = best->gameObject().transform().position();
    return true;
}

void PlaceAmbience::OnDisable() {
    if (AudioSource* s = source_.Get()) {
        s->Stop();
    }
    closeness_ = 0;
}

void PlaceAmbience::Update() {
    AudioSource* source = source_.Get();
    Vec3 ear;
    if (source == nullptr || !Ear(process(), ear)) {
        return;
    }
    const Transform& t = gameObject().transform();
    // Undoing the object's rotation lets the box be measured axis by axis. The object's scale
    // plays no part in it.
    const Vec3 local = t.rotation().Inverse() * (ear - t.position());
    const float dx = std::max(0.0f, std::fabs(local.x) - size_.x / 2);
    const float dy = std::max(0.0f, std::fabs(local.y) - size_.y / 2);
    const float dz = std::max(0.0f, std::fabs(local.z) - size_.z / 2);
    const float outside = std::sqrt(dx * dx + dy * dy + dz * dz);
    // With a fade_ of 8, an ear 2 outside the box gives 1 - 2 / 8 = 0.75, and from 8 on it gives
    // 0. A fade_ of 0 or less switches between 1 and 0 at the faces.
    closeness_ = fade_ > 0 ? std::clamp(1 - outside / fade_, 0.0f, 1.0f) : (outside > 0 ? 0 : 1);
    if (closeness_ <= 0) {
        if (source->isPlaying()) {
            source->Stop();
        }
        return;
    }
    source->SetVolume(volume_ * closeness_);
    // The volume is already set here, so a loop does not start at the level an earlier visit left.
    if (!source->isPlaying()) {
        source->SetLoop(true);
        source->Play();
    }
}

void DuckWhileShown::Describe(TypeBuilder<DuckWhileShown>&) {}

void DuckWhileShown::OnActivated() {
    AudioListener::Of(process()).Duck(true);
}

void DuckWhileShown::OnDeactivated() {
    AudioListener::Of(process()).Duck(false);
}

}  // namespace fd
