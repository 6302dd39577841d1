#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace fd::app {

/// Gives the window the game's icon (assets/icons/familyday.png, the same picture the desktop
/// shows). A missing or unreadable icon leaves SDL's own and returns the reason, for the log.
[[nodiscard]] std::string SetWindowIcon(SDL_Window* window, const std::filesystem::path& png);

}  // namespace fd::app
