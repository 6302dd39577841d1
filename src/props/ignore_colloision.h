#pragma once
// A solid prop that the player's bodies (layer 8) bump once and then pass through: the first
// contact with a layer-8 collider switches collisions between the two colliders off for good.

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

namespace fd::game {

/// Stops colliding with a layer-8 object after the first touch.
class IgnoreColloision : public Behaviour {
public:
    static constexpr const char* kTypeName = "IgnoreColloision";
    /// The layer whose colliders it lets through after their first touch.
    static constexpr int kIgnoredLayer = 8;

    /// Ignores further collisions with the other collider when it is on layer 8.
    void OnCollisionEnter(Collision& collision) override;
};

}  // namespace fd::game
