#pragma once
// The real window under an X server of its own (Xvfb), driven with real X input (xdotool) as a
// player would. Every wait is for a state the game prints in its test mode (FD_STATE_LINES, see
// app/window/state_lines.h), with a generous time-out, so a loaded machine only makes it slower.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fd::test {

/// A program started in the background, stdout and stderr to files; ended on destruction.
class Spawned {
public:
    Spawned(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::filesystem::path& out, const std::filesystem::path& err);
    ~Spawned();
    Spawned(const Spawned&) = delete;
    Spawned& operator=(const Spawned&) = delete;

    bool started() const { return pid_ > 0; }
    /// Still running.
    bool Running();
    /// SIGTERM, then its exit status (waits up to `limit`); nullopt when it did not end.
    std::optional<int> Stop(std::chrono::seconds limit);

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

/// The game's state lines as they come, and what they add up to.
class StateWatch {
public:
    explicit StateWatch(std::filesystem::path file) : file_(std::move(file)) {}

    /// Reads what was printed since the last call; true when something was.
    bool Poll();
    /// Polls until `done` holds (checked after each poll) or `limit` passes; `meanwhile` runs
    /// between polls (closing ads that come in the way, say).
    bool WaitFor(const std::function<bool()>& done, std::chrono::seconds limit,
                 const std::function<void()>& meanwhile = {});

    /// Polls until a new line comes or `limit` passes.
    bool WaitForLine(std::chrono::seconds limit);

    bool Reachable(const std::string& path) const { return reachable_.contains(path); }
    const std::set<std::string>& reachable() const { return reachable_; }
    const std::string& scene() const { return scene_; }
    bool complete() const { return complete_; }
    bool failed() const { return failed_; }
    /// The last "triggers" line's words after the first.
    const std::vector<std::string>& triggers() const { return triggers_; }
    /// The last "walk" line's numbers, empty while not walking.
    const std::vector<float>& walk() const { return walk_; }
    /// Every line so far (for failure reports).
    const std::string& text() const { return text_; }

private:
    void Take(const std::string& line);

    std::filesystem::path file_;
    std::size_t offset_ = 0, lines_ = 0;
    std::string partial_, text_, scene_;
    std::set<std::string> reachable_;
    std::vector<std::string> triggers_;
    std::vector<float> walk_;
    bool complete_ = false, failed_ = false;
};

/// An X server of our own on a free display, and xdotool on it.
class XSession {
public:
    XSession(const std::filesystem::path& folder, int width, int height);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    /// Empty when the server could not start (the reason is in error()).
    const std::string& display() const { return display_; }
    const std::string& error() const { return error_; }
    /// Runs xdotool with `args` on this display; its exit code.
    int Xdotool(const std::string& args) const;

private:
    std::unique_ptr<Spawned> server_;
    std::string display_, error_;
};

}  // namespace fd::test
