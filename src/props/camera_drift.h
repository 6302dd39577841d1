#pragma once
// A slow sway of the menu's camera round a point of the backdrop: it swings a few degrees either
// way and back, so the street behind the menu lives without ever showing its unbuilt back.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd::game {

class CameraDrift : public Behaviour {
public:
    static constexpr const char* kTypeName = "CameraDrift";
    /// Fields pivot, swayDegrees, periodSeconds.
    static void Describe(TypeBuilder<CameraDrift>& t);

    /// Takes the camera's place and aim as the middle of the swing.
    void Start() override;
    /// Swings on real time, so a paused game still drifts.
    void Update() override;

    /// The point swung round.
    ObjectRef pivot;
    /// How far either way.
    float swayDegrees = 6;
    /// One whole swing there and back.
    float periodSeconds = 40;

private:
    Vec3 offset_;
    Quat aim_;
    double started_ = 0;
};

}  // namespace fd::game
