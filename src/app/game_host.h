#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/options.h"
#include "platform/core/environment.h"
#include "platform/core/process.h"
#include "platform/core/reflection.h"

namespace fd::app {

/// Why a running game cannot go on, and the exit code it ends with.
struct GameStop {
    int exitCode = kExitOk;
    std::vector<std::string> messages;  // one line each, printed as they are
};

/// One game as the front ends run it: the type catalog, the environment (settings, saves, log)
/// and the current process. Starting again makes a fresh process over the same saves.
class GameHost {
public:
    /// Throws SceneDataError for bad settings and DataFolderError for an unusable data folder;
    /// options.adsPolicy (checked by the command line) sets the ad back end's policy, and one that
    /// does not parse throws std::invalid_argument. A save set aside as unreadable is announced
    /// on stderr, whichever command runs.
    GameHost(const CommonOptions& options, bool logToConsole);
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;
    ~GameHost();

    Environment& env() { return *env_; }
    const TypeCatalog& types() const { return catalog_; }
    bool hasProcess() const { return process_ != nullptr; }
    /// The running process; throws std::logic_error before the first Start.
    Process& process();
    /// Ends the current process (no hooks run) and starts a fresh one at `scene`: autoloads and
    /// the scene's objects wake; no frame runs. Throws SceneDataError for bad scene data.
    void Start(const std::string& scene);
    /// Runs `count` headless frames of the fixed frame time.
    void RunFrames(int count);
    double frameTime() const { return frameTime_; }
    /// Frames of game time from here on; fps > 0.
    void SetFps(double fps) { frameTime_ = 1.0 / fps; }
    /// The screen every process from here on (and the running one) draws on: its size in pixels
    /// and the insets of its safe area. Without a size the screen keeps its own.
    void SetScreenSize(int width, int height);
    void SetSafeArea(const SafeInsets& insets);
    /// Set once the game must stop: a save could no longer be written (exit 3), or a scene
    /// failed to load during play (exit 2). Checked by the front ends after each frame.
    std::optional<GameStop> MustStop();

private:
    TypeCatalog catalog_;
    std::unique_ptr<Environment> env_;
    std::unique_ptr<Process> process_;
    double frameTime_;
    std::optional<std::pair<int, int>> screenSize_;
    SafeInsets safeArea_;

    void ApplyScreen();
};

}  // namespace fd::app
