/*
 * Looks for the baked folder relative to the running executable, so the working directory plays no
 * part.
 */
#include "app/baked_data.h"

#include <system_error>

namespace fd::app {

std::filesystem::path BakedDataDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the answer is the same as when nothing was baked.
    if (ec || exe.empty()) {
        return {};
    }
    const fs::path bin = exe.parent_path();
    for (const fs::path& dir :
         {bin / "baked", bin.parent_path() / "share" / "familyday" / "baked"}) {
        if (fs::is_directory(dir, ec)) {
            return dir;
        }
    }
    return {};
}

std::filesystem::path BakedFontAtlas() {
    const std::filesystem::path dir = BakedDataDir();
    return dir.empty() ? dir : dir / "font_atlas.bin";
}

}  // namespace fd::app
