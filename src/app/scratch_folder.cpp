#include "app/scratch_folder.h"

#include <poll.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

namespace fd::app {

namespace {

sigset_t EndingSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

}  // namespace

ScratchFolder::~ScratchFolder() {
    if (watcher_.joinable()) {
        const uint64_t one = 1;
        if (::write(stop_, &one, sizeof one) == sizeof one) {
            watcher_.join();
        } else {
            watcher_.detach();
        }
    }
    if (dir_) {
        std::error_code ignored;
        std::filesystem::remove_all(*dir_, ignored);
    }
    if (signals_ >= 0) {
        ::close(signals_);
        ::close(stop_);
        // A signal that came meanwhile ends the process now, its folder gone.
        pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
    }
}

std::optional<std::filesystem::path> ScratchFolder::Make(const char* prefix) {
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) {
        return std::nullopt;
    }
    std::string pattern = (temp / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return std::nullopt;
    }
    dir_ = pattern;
    WatchSignals();
    return dir_;
}

void ScratchFolder::WatchSignals() {
    const sigset_t ending = EndingSignals();
    if (pthread_sigmask(SIG_BLOCK, &ending, &oldMask_) != 0) {
        return;
    }
    signals_ = ::signalfd(-1, &ending, SFD_CLOEXEC);
    stop_ = ::eventfd(0, EFD_CLOEXEC);
    if (signals_ < 0 || stop_ < 0) {
        // Without the watcher the folder is only removed on a normal end.
        if (signals_ >= 0) {
            ::close(signals_);
        }
        if (stop_ >= 0) {
            ::close(stop_);
        }
        signals_ = stop_ = -1;
        pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
        return;
    }
    watcher_ = std::thread([signals = signals_, stop = stop_, dir = *dir_] {
        pollfd fds[2] = {{signals, POLLIN, 0}, {stop, POLLIN, 0}};
        while (::poll(fds, 2, -1) < 0) {
            if (errno != EINTR) {
                return;
            }
        }
        signalfd_siginfo info{};
        if ((fds[0].revents & POLLIN) == 0 || ::read(signals, &info, sizeof info) != sizeof info) {
            return;  // the command ended first
        }
        // The game goes on writing meanwhile: moved aside first, the folder takes no new files
        // by its name while it is emptied.
        std::filesystem::path doomed = dir;
        doomed += ".ending";
        std::error_code moved;
        std::filesystem::rename(dir, doomed, moved);
        const std::filesystem::path& gone = moved ? dir : doomed;
        for (int attempt = 0; attempt < 3 && std::filesystem::exists(gone); ++attempt) {
            std::error_code ignored;
            std::filesystem::remove_all(gone, ignored);
        }
        // Ends the process by the same signal, as if it had never been caught.
        const int sig = static_cast<int>(info.ssi_signo);
        ::signal(sig, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, sig);
        pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
        ::raise(sig);
        ::_exit(128 + sig);
    });
}

}  // namespace fd::app
