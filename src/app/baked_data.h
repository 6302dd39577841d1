#pragma once

#include <filesystem>

namespace fd::app {

/// Where the build put what it bakes for the program: baked/ beside it in the build tree, or
/// share/familyday/baked of an installed game. Empty when there is none (the game then reads
/// the scene text and builds the font atlas itself, as fast forms are only ever a shortcut).
std::filesystem::path BakedDataDir();

/// The baked font atlas in BakedDataDir(), or an empty path.
std::filesystem::path BakedFontAtlas();

}  // namespace fd::app
