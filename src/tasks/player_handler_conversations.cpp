// The three conversations, a line per press of the talk button.
// Still stand-ins: each says that its step is to come.
#include "tasks/player_handler.h"

namespace fd::game {

void PlayerHandler::DiscussWithManager() {
    NotBuilt("DiscussWithManager");
}

void PlayerHandler::DiscussWithPetShoper() {
    NotBuilt("DiscussWithPetShoper");
}

void PlayerHandler::DiscussWithDoctor() {
    NotBuilt("DiscussWithDoctor");
}

}  // namespace fd::game
