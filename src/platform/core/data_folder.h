#pragma once
// Where the game keeps its saves, its log and its analytics, and the check that it can write
// there before anything else tries to.

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace fd {

/// Thrown when the data folder cannot be found, created or written; what() is a complete
/// message for the player.
struct DataFolderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The folder for saves, the log and analytics: the override when given, else
/// $XDG_DATA_HOME/familyday, else $HOME/.local/share/familyday.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override);

/// Creates the folder if needed (0700: the player's private data) and proves it writable
/// (writes and removes a probe file).
void EnsureWritableDataFolder(const std::filesystem::path& folder);

/// Holds a data folder for one game at a time: two games on one store would each credit coins
/// over the other's. An flock on "familyday.lock" in the folder, which the system drops when the
/// process ends however it ends.
class DataFolderLock {
public:
    /// Takes the folder; throws DataFolderError when another game holds it or the lock file
    /// cannot be opened.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace fd
