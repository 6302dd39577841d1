#pragma once
// A wheel that turns about its own x axis by a fixed angle every frame (not scaled by frame
// time, so it spins on while the game is paused).

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

namespace fd::game {

/// Turns 5 degrees a frame about its own x axis.
class tyrerotate : public Behaviour {
public:
    static constexpr const char* kTypeName = "tyrerotate";
    /// Degrees per frame.
    static constexpr float kDegreesPerFrame = 5;

    /// Turns the wheel.
    void Update() override;
};

}  // namespace fd::game
