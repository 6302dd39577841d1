/*
 * Builds the world a test runs in: a scratch folder, a filled type catalog, an environment over
 * both and a process in that environment. Teardown runs the other way, and a restart replaces only
 * the process, so stored data carries over.
 */
#include "support/test_game.h"

#include <stdlib.h>

#include <stdexcept>

namespace fd::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fd-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path FixtureAssets(const std::string& name) {
    return std::filesystem::path(FD_TEST_FIXTURES) / name;
}

TestGame::TestGame(const std::filesystem::path& assets,
                   const std::function<void(TypeCatalog&)>& types,
                   const std::function<void(Environment&)>& install) {
    types(types_);
    EnvironmentOptions options;
    options.assetsDir = assets;
    options.dataDir = data_.path();
    options.logToConsole = false;
    options.logToFile = false;
    env_ = std::make_unique<Environment>(types_, std::move(options));
    if (install) {
        install(*env_);
    }
    process_ = std::make_unique<Process>(*env_);
}

TestGame::~TestGame() {
    process_.reset();
    env_.reset();
}

void TestGame::Restart() {
    // The old process goes first, so two never share the environment.
    process_.reset();
    process_ = std::make_unique<Process>(*env_);
}

void TestGame::RunFrames(int n, double frameTime) {
    for (int i = 0; i < n; ++i) {
        process_->RunFrame(frameTime);
    }
}

}  // namespace fd::test
