#pragma once
// The finish trigger of a vehicle course: a collider tagged "Player" entering it stops the
// chosen vehicle, plays the finish and, 4 s later, freezes the game on the finish's own panel.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class AudioSource;
}

namespace fd::game {

/// The vehicle course finish.
class Level_CompleteStunt : public Behaviour {
public:
    static constexpr const char* kTypeName = "Level_CompleteStunt";
    /// Fields complete, particals, completesound, Vichale, SlectedCarIndex, a; method start.
    static void Describe(TypeBuilder<Level_CompleteStunt>& t);

    /// Completion panel of the finish.
    ObjectRef complete;
    /// Finish effect.
    ObjectRef particals;
    /// Finish sound.
    Ref<AudioSource> completesound;
    /// The vehicles; each has a rigid body.
    std::vector<ObjectRef> Vichale;
    /// Index into Vichale of the vehicle to stop.
    int SlectedCarIndex = 0;
    /// The level index read at the finish.
    int a = 0;

    /// Bound in scene data (not the start hook): picks the saved car and runs time at scale 1.
    void start();
    /// Every vehicle that is set carries a rigid body.
    Expected<void> CheckFields() const override;
    /// A "Player" collider entering finishes the course.
    void OnTriggerEnter(Collider& other) override;

private:
    Sequence Wait();
};

}  // namespace fd::game
