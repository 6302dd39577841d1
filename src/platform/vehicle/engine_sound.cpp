/*
 * Each frame this asks whether the car has a driver, starts or stops the looped engine source when
 * that answer changes, then sets pitch and volume from speed and plays tyre squeals. running_
 * holds the last answer, so the door and engine actions happen on the frame of a change and not on
 * every frame. Disabling clears it, so a component enabled again with a driver present goes
 * through the start branch afresh. Either source may be missing; its sounds are then skipped.
 */
#include "platform/vehicle/engine_sound.h"

#include <cmath>

#include "platform/core/math.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "platform/media/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/driving_controls.h"

namespace fd {

void EngineSound::Describe(TypeBuilder<EngineSound>& t) {
    t.Field("engine", &EngineSound::engine_)
        .Field("effects", &EngineSound::effects_)
        .Field("idlePitch", &EngineSound::idlePitch_)
        .Field("topPitch", &EngineSound::topPitch_)
        .Field("idleVolume", &EngineSound::idleVolume_)
        .Field("topVolume", &EngineSound::topVolume_);
}

Expected<void> EngineSound::CheckFields() const {
    if (gameObject().GetComponent<CarController>() == nullptr) {
        return Fail("needs a CarController on its object");
    }
    for (float p : {idlePitch_, topPitch_}) {
        // The range test is negated so that a NaN, which fails both comparisons, is rejected too.
        if (!(p >= AudioSource::kMinPitch && p <= AudioSource::kMaxPitch)) {
            return Fail("idlePitch and topPitch must be 0.25 to 4");
        }
    }
    for (float v : {idleVolume_, topVolume_}) {
        if (!(v >= 0 && v <= 1)) {
            return Fail("idleVolume and topVolume must be 0 to 1");
        }
    }
    return Ok();
}

bool EngineSound::Driven(const CarController& car) const {
    // A car left with its controller on but no pedals shown is parked.
    const Rigidbody* rb = gameObject().GetComponent<Rigidbody>();
    const DrivingControls* pedals = car.controls().Get();
    return car.enabled() && rb != nullptr && !rb->isKinematic() && pedals != nullptr &&
           pedals->gameObject().activeInHierarchy();
}

void EngineSound::Effect(const char* clip, float volume) {
    if (AudioSource* s = effects_.Get()) {
        s->PlayOneShot(clip, volume);
    }
}

void EngineSound::OnDisable() {
    if (running_) {
        if (AudioSource* s = engine_.Get()) {
            s->Stop();
        }
        running_ = false;
    }
}

void EngineSound::Update() {
    const CarController* car = gameObject().GetComponent<CarController>();
    if (car == nullptr) {
        return;
    }
    const bool driven = Driven(*car);
    AudioSource* engine = engine_.Get();
    if (driven != running_) {
        Effect("door", 0.8f);
        // Recorded even without an engine source; otherwise the door would sound again on every
        // frame.
        running_ = driven;
        if (engine != nullptr) {
            if (driven) {
                engine->SetLoop(true);
                engine->Play();
            } else {
                engine->Stop();
            }
        }
    }
    if (!driven) {
        return;
    }
    // A top speed of zero or less is replaced by 1 to keep the division defined, and fabs lets
    // reversing raise the sound as well. With the default fields, a speed of 10 out of 20 gives a
    // share of 0.5, so pitch 1.4 and volume 0.35.
    const float top = car->maxSpeed() > 0 ? car->maxSpeed() : 1;
    const float share = Clamp01(std::fabs(car->forwardSpeed()) / top);
    if (engine != nullptr) {
        engine->SetPitch(idlePitch_ + (topPitch_ - idlePitch_) * share);
        engine->SetVolume(idleVolume_ + (topVolume_ - idleVolume_) * share);
    }
    const DrivingControls* pedals = car->controls().Get();
    const bool hardBrake = pedals != nullptr && pedals->Read().brake > 0.5f &&
                           std::fabs(car->forwardSpeed()) > kHardBrakeSpeed;
    const double now = process().time().time();
    // Skids and hard braking share one timer: after a squeal at 10.0 seconds, neither can sound
    // again before 11.5.
    if ((std::fabs(car->sidewaysSpeed()) > kSkidSpeed || hardBrake) &&
        now - lastSqueal_ >= kSquealGap) {
        lastSqueal_ = now;
        Effect("tyres", 0.6f);
    }
}

}  // namespace fd
