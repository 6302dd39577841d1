/*
 * Finds the assets folder by trying sources in a fixed order, the first match winning. A folder
 * named by the user is returned unchecked; folders derived from the program's place count only if
 * they hold settings.json.
 */
#include "app/cli/options.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/scene_data_error.h"

namespace fd::app {

namespace {

namespace fs = std::filesystem;

bool HoldsAssets(const fs::path& dir) {
    // With an error code, a missing or unreadable folder gives false instead of an exception, so
    // the search goes on.
    std::error_code ec;
    return fs::is_regular_file(dir / "settings.json", ec);
}

}  // namespace

std::filesystem::path ResolveAssetsDir(const CommonOptions& options) {
    if (options.assetsDir) {
        return *options.assetsDir;
    }
    // An empty FD_ASSETS counts as unset.
    if (const char* env = std::getenv("FD_ASSETS"); env != nullptr && *env != '\0') {
        return env;
    }
    std::error_code ec;
    // Linux links this to the running program, so the result does not depend on the current folder
    // or PATH.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        throw SceneDataError({"cannot tell where the familyday program is (" + ec.message() +
                              "); give the assets folder with --assets DIR"});
    }
    const fs::path bin = exe.parent_path();
    // Installed: PREFIX/bin/familyday beside PREFIX/share/familyday/assets.
    const fs::path installed = bin.parent_path() / "share" / "familyday" / "assets";
    if (HoldsAssets(installed)) {
        return installed;
    }
    // The build tree: the clone's assets folder, some levels up from the program.
    for (fs::path dir = bin; !dir.empty(); dir = dir.parent_path()) {
        // For a program in /work/build/app this tries /work/build/app/assets, /work/build/assets,
        // /work/assets and /assets.
        if (HoldsAssets(dir / "assets")) {
            return dir / "assets";
        }
        // The root is its own parent, so without this the loop would never end.
        if (dir == dir.parent_path()) {
            break;
        }
    }
    throw SceneDataError({"no assets folder found: neither " + installed.string() +
                          " nor an assets folder beside " + bin.string() +
                          " or above it holds settings.json; give one with --assets DIR"});
}

}  // namespace fd::app
