#pragma once
// The opening cut scene of a level: it runs for a fixed 12 s of game time, then hands over to
// play (cut scenes hidden, instruction panel, walking controls and camera of play shown, mission
// text typed).

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd::game {

/// The cut scene's process-wide state.
struct CutSceneStatics {
    /// False while an opening cut scene plays, true once it has handed over to play.
    bool CutSceneActive = false;
};

/// The opening cut scene's timer.
class CutScene : public Behaviour {
public:
    static constexpr const char* kTypeName = "CutScene";
    /// Field CutSceneLevels and the static CutSceneActive.
    static void Describe(TypeBuilder<CutScene>& t);
    /// The process-wide flag the dialogue bar reads.
    static bool& CutSceneActive(Process& process);

    /// The opening cut scenes; all are hidden when the wait ends.
    std::vector<ObjectRef> CutSceneLevels;

    /// Clears CutSceneActive and starts the 12 s wait.
    void Start() override;

private:
    Sequence Wait();
};

}  // namespace fd::game
