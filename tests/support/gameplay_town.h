#pragma once
// The real game's gameplay scene at a stored level index, one frame run: what the town's prop,
// solid and sound tests play in.

#include <string>

#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "support/test_game.h"

namespace fd::test {

class GameplayTown {
public:
    explicit GameplayTown(int level);

    Process& process() { return game_.process(); }
    void Frames(int n) { game_.RunFrames(n); }
    /// The object of scene id `id`; a test failure and an exception when there is none.
    SceneObject& Object(const std::string& id);

private:
    TestGame game_;
};

}  // namespace fd::test
