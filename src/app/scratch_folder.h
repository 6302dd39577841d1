#pragma once

#include <filesystem>
#include <optional>
#include <thread>

#include <signal.h>

namespace fd::app {

/// A data folder of its own for one command, removed when it ends; used when no --data-dir is
/// given so the command never touches the player's saves. A command ended by SIGTERM, SIGINT or
/// SIGHUP removes it too, then ends by that signal as it would have.
class ScratchFolder {
public:
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();
    /// Makes the folder under the system's temp folder; nullopt when it cannot.
    std::optional<std::filesystem::path> Make(const char* prefix);

private:
    void WatchSignals();

    std::optional<std::filesystem::path> dir_;
    // The ending signals are blocked and read by a thread of their own, which can remove the
    // folder safely (a signal handler could not).
    sigset_t oldMask_{};
    int signals_ = -1;  // signalfd
    int stop_ = -1;     // eventfd that ends the watcher
    std::thread watcher_;
};

}  // namespace fd::app
