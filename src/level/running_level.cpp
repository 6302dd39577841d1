/*
 * Caches the saved level index in process statics, with the first asker's object as lifetime
 * marker: while that object exists, later calls return the held value without reading the save.
 */
#include "level/running_level.h"

#include "platform/core/behaviour.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "shell/saved_progress.h"

namespace fd::game {

int RunningLevelIndex(const Behaviour& asker) {
    Process& process = asker.process();
    RunningLevelStatics& held = process.Statics<RunningLevelStatics>();
    if (held.readFor.Get() == nullptr) {
        held.index = SavedProgress(process.prefs()).Levels();
        held.readFor = asker.gameObject().Self();
    }
    return held.index;
}

}  // namespace fd::game
