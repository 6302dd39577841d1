// The gym: the way in to the exercise.
// Still stand-ins: each says that its step is to come.
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::ExcersicePointWait() {
    NotBuilt("ExcersicePointWait");
}

}  // namespace fd::game
