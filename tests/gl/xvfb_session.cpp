/*
 * Runs programs in the background and turns what they print into state a test can wait on. Spawned
 * starts a child with its output sent to files and reaps it once. StateWatch reads such a file as
 * it grows and folds each finished line into the current scene, the reachable paths and the result
 * flags. XSession uses Spawned to run an X server, learns its display from the server's output
 * file, and sends xdotool input there. Every wait polls at the same short interval up to a limit.
 */
#include "xvfb_session.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace fd::test {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait looks again; the waits themselves end on a state, not on time.
constexpr auto kPollEvery = std::chrono::milliseconds(20);

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

}  // namespace

Spawned::Spawned(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                 const std::filesystem::path& out, const std::filesystem::path& err) {
    // Caller entries go in first so they override inherited ones. The list must be complete before
    // pointers into its strings are taken below, as growing it could move them.
    std::vector<std::string> environment = env;
    for (char** e = environ; *e != nullptr; ++e) {
        environment.emplace_back(*e);  // the first of a name wins
    }
    std::vector<char*> args, envp;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    for (const std::string& e : environment) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A failed spawn leaves pid_ at -1, which makes Running() false and Stop() return nullopt.
    if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
}

Spawned::~Spawned() {
    if (Running()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool Spawned::Running() {
    // Once waitpid has reaped the child its pid may be reused, so a stored status ends all further
    // waiting and signalling.
    if (pid_ <= 0 || status_) {
        return false;
    }
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        return false;
    }
    return true;
}

std::optional<int> Spawned::Stop(std::chrono::seconds limit) {
    if (Running()) {
        kill(pid_, SIGTERM);
    }
    const auto until = Clock::now() + limit;
    while (Running() && Clock::now() < until) {
        std::this_thread::sleep_for(kPollEvery);
    }
    // Still running or never started. A child that outlives the limit is left for the destructor
    // to kill.
    if (!status_) {
        return std::nullopt;
    }
    // Death by signal is reported the way shells do: SIGTERM (15) gives 143.
    return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : 128 + WTERMSIG(*status_);
}

bool StateWatch::Poll() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        return false;
    }
    in.seekg(static_cast<std::streamoff>(offset_));
    std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    offset_ += chunk.size();
    // A read can end in the middle of a line, so the tail waits here: "scene Me" and then "nu\n"
    // is taken once, as "scene Menu".
    partial_ += chunk;
    bool any = false;
    for (std::size_t end; (end = partial_.find('\n')) != std::string::npos;) {
        Take(partial_.substr(0, end));
        partial_.erase(0, end + 1);
        any = true;
    }
    return any;
}

void StateWatch::Take(const std::string& line) {
    ++lines_;
    text_ += line + "\n";
    std::vector<std::string> words = Words(line);
    if (words.empty()) {
        return;
    }
    const std::string& kind = words[0];
    // A new scene drops the walk numbers but keeps the reachable paths, which leave only through
    // "unreachable" lines.
    if (kind == "scene" && words.size() == 2) {
        scene_ = words[1];
        walk_.clear();
    } else if (kind == "reachable" && words.size() == 2) {
        reachable_.insert(words[1]);
    } else if (kind == "unreachable" && words.size() == 2) {
        reachable_.erase(words[1]);
    } else if (kind == "complete") {
        complete_ = true;
    } else if (kind == "failed") {
        failed_ = true;
    } else if (kind == "triggers") {
        triggers_.assign(words.begin() + 1, words.end());
    } else if (kind == "walk" && words.size() == 8) {
        walk_.clear();
        for (std::size_t i = 1; i < words.size(); ++i) {
            walk_.push_back(std::strtof(words[i].c_str(), nullptr));
        }
    }
}

bool StateWatch::WaitFor(const std::function<bool()>& done, std::chrono::seconds limit,
                         const std::function<void()>& meanwhile) {
    const auto until = Clock::now() + limit;
    for (;;) {
        // Polling comes before the time check, so even a zero limit gets one look at fresh lines.
        Poll();
        if (done()) {
            return true;
        }
        if (Clock::now() >= until) {
            return false;
        }
        if (meanwhile) {
            meanwhile();
        }
        std::this_thread::sleep_for(kPollEvery);
    }
}

bool StateWatch::WaitForLine(std::chrono::seconds limit) {
    // Counted before the first poll, so a line already in the file but not yet read ends the wait
    // at once.
    const std::size_t seen = lines_;
    return WaitFor([&] { return lines_ != seen; }, limit);
}

XSession::XSession(const std::filesystem::path& folder, int width, int height) {
    // The server writes the display it took to a file once it is ready for clients.
    const std::filesystem::path ready = folder / "xvfb-display";
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The display number goes to stdout (-displayfd 1), which is the file.
    server_ =
        std::make_unique<Spawned>(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen",
                                                           "0", screen, "-nolisten", "tcp"},
                                  std::vector<std::string>{}, ready, folder / "xvfb-errors.txt");
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < until && server_->Running()) {
        std::ifstream in(ready);
        std::string number;
        // good() is false when getline stopped at the end of the file instead of a newline, so a
        // half-written number is not taken for the display.
        if (std::getline(in, number) && !number.empty() && in.good()) {
            display_ = ":" + number;
            return;
        }
        std::this_thread::sleep_for(kPollEvery);
    }
    std::ifstream errors(folder / "xvfb-errors.txt");
    std::stringstream text;
    text << errors.rdbuf();
    error_ = "Xvfb did not start: " + text.str();
}

XSession::~XSession() {
    if (server_) {
        // A server still alive after this is killed when server_ is destroyed.
        server_->Stop(std::chrono::seconds(10));
    }
}

int XSession::Xdotool(const std::string& args) const {
    // The shell parses args, so callers quote names with spaces themselves.
    const std::string command = "DISPLAY=" + display_ + " xdotool " + args + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace fd::test
