#pragma once

#include <filesystem>
#include <optional>

namespace fd::app {

/// A data folder of its own for one command, removed when it ends; used when no --data-dir is
/// given so the command never touches the player's saves.
class ScratchFolder {
public:
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();
    /// Makes the folder under the system's temp folder; nullopt when it cannot.
    std::optional<std::filesystem::path> Make(const char* prefix);

private:
    std::optional<std::filesystem::path> dir_;
};

}  // namespace fd::app
