/*
 * Makes a uniquely named temporary folder and deletes it with its contents on destruction. dir_ is
 * set only once the folder exists, so a failed Make leaves nothing to remove.
 */
#include "app/scratch_folder.h"

#include <cstdlib>
#include <string>

namespace fd::app {

ScratchFolder::~ScratchFolder() {
    if (dir_) {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(*dir_, ignored);
    }
}

std::optional<std::filesystem::path> ScratchFolder::Make(const char* prefix) {
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) {
        return std::nullopt;
    }
    std::string pattern = (temp / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp writes the chosen name over the X's, so pattern then holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        return std::nullopt;
    }
    dir_ = pattern;
    return dir_;
}

}  // namespace fd::app
