#pragma once
// The index of the level being played, held once for every behaviour of the level: the first
// one of a scene to ask reads it from the save ("Levels"), the others in that scene get the same
// index, and a new scene reads it again. The index does not change while a level runs ("Next"
// stores the next one and loads the scene anew); a behaviour that must see the save at one
// moment (a press, the menu) reads the save itself.

#include "platform/core/object_ref.h"

namespace fd {
class Behaviour;
}

namespace fd::game {

/// Process-wide: the index and the object of the scene it was read for.
struct RunningLevelStatics {
    /// Empty once that scene is gone, so the next scene reads the save again.
    ObjectRef readFor;
    int index = 0;
};

/// The level index of the scene `asker` runs in.
[[nodiscard]] int RunningLevelIndex(const Behaviour& asker);

}  // namespace fd::game
