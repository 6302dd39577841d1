#pragma once
// Ends the office level when its closing cut scene ends; the clip's end event calls Complete.

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

namespace fd::game {

/// The office level's closing cut scene hook.
class CutSceneOffice : public Behaviour {
public:
    static constexpr const char* kTypeName = "CutSceneOffice";
    /// Method Complete.
    static void Describe(TypeBuilder<CutSceneOffice>& t);

    /// Completes the level through the level manager.
    void Complete();
};

}  // namespace fd::game
