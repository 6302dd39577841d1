/*
 * Picks the assets folder: the option first, then a non-empty FD_ASSETS, then the FD_SOURCE_ASSETS
 * path fixed at build time.
 */
#include "app/options.h"

#include <cstdlib>

namespace fd::app {

std::filesystem::path ResolveAssetsDir(const CommonOptions& options) {
    if (options.assetsDir) {
        return *options.assetsDir;
    }
    if (const char* env = std::getenv("FD_ASSETS"); env != nullptr && *env != '\0') {
        return env;
    }
    return FD_SOURCE_ASSETS;
}

}  // namespace fd::app
