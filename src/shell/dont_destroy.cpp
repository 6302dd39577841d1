/*
 * Asks the scene manager, at start, to keep this component's object.
 */
#include "shell/dont_destroy.h"

#include "platform/core/process.h"

namespace fd::game {

void DontDestroy::Start() {
    process().scenes().DontDestroyOnLoad(gameObject());
}

}  // namespace fd::game
