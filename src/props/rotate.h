#pragma once
// An object that circles a point: on start it takes its target's position once and faces it,
// then orbits it about the world up axis at 70 x speedMod degrees per second of game time.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd::game {

/// Orbits the start position of `target`.
class Rotate : public Behaviour {
public:
    static constexpr const char* kTypeName = "Rotate";
    /// Degrees per second at speedMod 1.
    static constexpr float kDegreesPerSecond = 70;

    /// Fields: target, speedMod, point.
    static void Describe(TypeBuilder<Rotate>& t);

    /// Takes the orbit's centre and faces it.
    void Start() override;
    /// Orbits the centre.
    void Update() override;

    /// What to orbit; only its position at start counts.
    ObjectRef target;
    /// Scales the orbit's speed.
    float speedMod = 0.9f;
    /// The orbit's centre, taken on start.
    Vec3 point;
};

}  // namespace fd::game
