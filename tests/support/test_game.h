#pragma once
// What most tests need: a scratch data folder, a type catalog, an environment over fixture assets
// and a process in it.

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/core/environment.h"
#include "platform/core/process.h"
#include "platform/core/reflection.h"

namespace fd::test {

/// A fresh folder under the system's temporary directory, removed with its contents.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// The fixture assets folder `name` under tests/fixtures.
std::filesystem::path FixtureAssets(const std::string& name);

/// A catalog, an environment over `assets` with a scratch data folder, and a process. The log
/// stays off the console and out of files.
class TestGame {
public:
    TestGame(const std::filesystem::path& assets, const std::function<void(TypeCatalog&)>& types,
             const std::function<void(Environment&)>& install = {});
    ~TestGame();
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    Process& process() { return *process_; }
    Environment& env() { return *env_; }
    const TypeCatalog& types() const { return types_; }
    /// Drops the process without hooks and starts a fresh one in the same environment.
    void Restart();
    /// Runs `n` frames of `frameTime` seconds.
    void RunFrames(int n, double frameTime = 1.0 / 60.0);

private:
    TypeCatalog types_;
    TempFolder data_;
    std::unique_ptr<Environment> env_;
    std::unique_ptr<Process> process_;
};

}  // namespace fd::test
