#pragma once
// Messages for the player on the page itself (a browser has no message box the game may use).

#include <string>

namespace fd::app::web {

/// Shows `text` over the game: a fatal one stays; another goes at the next touch or click.
void ShowNotice(const std::string& text, bool fatal);

}  // namespace fd::app::web
