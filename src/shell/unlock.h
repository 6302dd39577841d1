#pragma once
// The level selection's unlock: makes the play buttons of the levels reached so far playable.
// "UnlockStatus" keeps the highest "Unlock" ever seen, so replaying an early level locks nothing.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd::game {

/// The level buttons' unlock.
class unlock : public Behaviour {
public:
    static constexpr const char* kTypeName = "unlock";
    /// Field Locks.
    static void Describe(TypeBuilder<unlock>& t);

    /// The levels' play buttons, in level-index order.
    std::vector<ObjectRef> Locks;

    /// Raises "UnlockStatus" to "Unlock" and enables the buttons up to it.
    void Start() override;
};

}  // namespace fd::game
