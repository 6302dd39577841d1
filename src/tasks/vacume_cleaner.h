#pragma once
// The hand-held vacuum cleaner: its trigger volume swallows the garbage pieces it touches and
// counts them on the player's behaviour; once the count has passed ten the cleaning step ends
// behind the fade.

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd::game {

/// The vacuum cleaner in the player's hand.
class VacumeCleaner : public Behaviour {
public:
    static constexpr const char* kTypeName = "VacumeCleaner";

    /// The fields below and GarbageDone.
    static void Describe(TypeBuilder<VacumeCleaner>& t);

    /// Ends the task once, on the first frame the count before the last piece passes nine.
    void Update() override;
    /// Swallows and counts a piece tagged "Wasteted"; anything else is left alone.
    void OnTriggerEnter(Collider& other) override;

    /// Hands the end of the vacuum task to the player's behaviour.
    void GarbageDone();

    /// The garbage count just before the last piece was counted.
    int ValueCheck = 0;
    /// Carries the audio source played for each piece.
    ObjectRef VacumeCollectSound;

private:
    // The end is scheduled once per scene.
    bool doneScheduled_ = false;
};

}  // namespace fd::game
