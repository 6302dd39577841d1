#pragma once
// The browser keeps the data folder in IndexedDB: the page's file system holds it while the game
// runs, and each change of the save store is copied to IndexedDB as soon as the frame that wrote
// it ends (one copy in flight; a change made meanwhile follows it at once).

#include <filesystem>
#include <string>
#include <vector>

namespace fd::app::web {

/// The folder IndexedDB backs.
inline constexpr const char* kDataFolder = "/data";

/// Mounts kDataFolder on IndexedDB and loads it; calls `ready` (a C function exported to the
/// page) once the saved files are there.
void MountSaves(const char* readyFunction);

class SaveSync {
public:
    /// Watches `store` (the SQLite file) and its journals.
    explicit SaveSync(std::filesystem::path store);
    /// After each frame: starts a copy to IndexedDB when the store changed since the last one.
    void AfterFrame();

private:
    std::string Stamp() const;
    std::vector<std::filesystem::path> files_;
    std::string copied_;
};

}  // namespace fd::app::web
