#pragma once
// The sound of a car: while its CarController has a driver (enabled, body not kinematic, its
// driving controls shown) the `engine` source loops its clip, its pitch and volume rising from idle
// to top with the car's speed over its top speed; the `effects` source shuts the door ("door") as a
// driver gets in and out, and squeals the tyres ("tyres") when the car skids sideways faster than
// kSkidSpeed or brakes hard from above kHardBrakeSpeed, at most once per kSquealGap seconds.

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {

class AudioSource;
class CarController;

/// Engine, door and tyre sounds from its object's CarController.
class EngineSound : public Behaviour {
public:
    static constexpr const char* kTypeName = "EngineSound";
    /// Fields: engine, effects, idlePitch, topPitch, idleVolume, topVolume.
    static void Describe(TypeBuilder<EngineSound>& t);

    static constexpr float kSkidSpeed = 3;
    static constexpr float kHardBrakeSpeed = 7;
    static constexpr double kSquealGap = 1.5;

    void OnDisable() override;
    /// Follows the car's driver and speed.
    void Update() override;

    /// True while the engine runs.
    bool running() const { return running_; }

    /// Needs a CarController on its object; pitches and volumes in the sources' ranges.
    Expected<void> CheckFields() const override;

private:
    bool Driven(const CarController& car) const;
    void Effect(const char* clip, float volume);

    Ref<AudioSource> engine_;
    Ref<AudioSource> effects_;
    float idlePitch_ = 0.8f;
    float topPitch_ = 2.0f;
    float idleVolume_ = 0.2f;
    float topVolume_ = 0.5f;

    bool running_ = false;
    double lastSqueal_ = -1e9;
};

}  // namespace fd
