#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/device/screen.h"

namespace fd::app {

/// Options every command shares.
struct CommonOptions {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    double fps = 60;
    std::string adsPolicy;  // empty: as settings.json says
    std::string logLevel = "info";
    /// A simulated notch or rounded corners: pixels kept back at each edge of the screen.
    SafeInsets safeArea;
};

/// Exit codes of the command line.
enum ExitCode : int {
    kExitOk = 0,
    kExitFailed = 1,      // expectations failed, a level did not complete
    kExitBadInput = 2,    // bad scene data, scenario, settings or command line
    kExitNoDataDir = 3,   // the data folder cannot be used
    kExitNoGraphics = 3,  // no display or GL context (screenshot, window)
};

/// The assets folder: --assets, else $FD_ASSETS, else found from the program's own place: the
/// installed PREFIX/share/familyday/assets beside PREFIX/bin, or the nearest assets folder in the
/// program's folder or above it (the build tree in the clone), else the assets of the source
/// folder a build tree's CMakeCache.txt names (a build tree outside the clone). Throws
/// SceneDataError when none holds settings.json.
std::filesystem::path ResolveAssetsDir(const CommonOptions& options);

}  // namespace fd::app
