/*
 * Picks the assets folder by trying one source after another and returning at the first that fits.
 * A folder given by option or environment is returned without looking inside, while the places
 * searched must hold settings.json. The search starts from the program's own location, so the
 * current directory plays no part in it.
 */
#include "app/common/options.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/scene_data_error.h"

namespace fd::app {

namespace {

namespace fs = std::filesystem;

bool HoldsAssets(const fs::path& dir) {
    // With an error code, a missing or unreadable folder gives false instead of an exception, and
    // the search goes on.
    std::error_code ec;
    return fs::is_regular_file(dir / "settings.json", ec);
}

// A build tree made anywhere (cmake -S clone -B elsewhere) names its source folder in the
// CMakeCache.txt at its top.
std::optional<fs::path> SourceFolderOfBuildTree(const fs::path& bin) {
    constexpr std::string_view kKey = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    for (fs::path dir = bin; !dir.empty(); dir = dir.parent_path()) {
        std::ifstream cache(dir / "CMakeCache.txt");
        // A folder without the cache file leaves the stream failed, so the loop is skipped and the
        // walk moves up.
        for (std::string line; cache && std::getline(cache, line);) {
            if (line.starts_with(kKey)) {
                return fs::path(line.substr(kKey.size()));
            }
        }
        // The parent of "/" is "/" itself, so an absolute path never becomes empty and the walk
        // would not end without this stop.
        if (dir == dir.parent_path()) {
            break;
        }
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path ResolveAssetsDir(const CommonOptions& options) {
    if (options.assetsDir) {
        return *options.assetsDir;
    }
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("FD_ASSETS"); env != nullptr && *env != '\0') {
        return env;
    }
    std::error_code ec;
    // On Linux this link points to the running program's file, however it was started.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        throw SceneDataError({"cannot tell where the familyday program is (" + ec.message() +
                              "); give the assets folder with --assets DIR"});
    }
    const fs::path bin = exe.parent_path();
    // Installed: PREFIX/bin/familyday beside PREFIX/share/familyday/assets.
    const fs::path installed = bin.parent_path() / "share" / "familyday" / "assets";
    // For /opt/bin/familyday this tests /opt/share/familyday/assets.
    if (HoldsAssets(installed)) {
        return installed;
    }
    // The build tree: the clone's assets folder, some levels up from the program.
    for (fs::path dir = bin; !dir.empty(); dir = dir.parent_path()) {
        if (HoldsAssets(dir / "assets")) {
            return dir / "assets";
        }
        if (dir == dir.parent_path()) {
            break;
        }
    }
    // Tried last, and tested too, because the cache may name a source folder that has since moved.
    if (const auto source = SourceFolderOfBuildTree(bin);
        source && HoldsAssets(*source / "assets")) {
        return *source / "assets";
    }
    throw SceneDataError({"no assets folder found: neither " + installed.string() +
                          " nor an assets folder beside " + bin.string() +
                          " or above it holds settings.json; give one with --assets DIR"});
}

}  // namespace fd::app
