/*
 * Picks the folder for the player's files, proves that it can be written, and holds it for one
 * process. The three steps are separate calls: ResolveDataFolder only computes a path,
 * EnsureWritableDataFolder creates and probes it, and DataFolderLock needs it to exist, since
 * opening the lock file creates no folders. Failures end in a DataFolderError, which Fail builds
 * with the folder's name and the system's reason.
 */
#include "platform/core/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fd {

namespace {

constexpr const char* kAppFolder = "familyday";

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

[[noreturn]] void Fail(const std::filesystem::path& folder, const std::string& why) {
    throw DataFolderError("cannot use data folder \"" + folder.string() + "\": " + why);
}

// The XDG rules say an unset, empty or relative value is to be ignored.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::filesystem::path path(value);
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    return path;
}

std::optional<std::filesystem::path> HomeFromPasswd() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system states no limit, and the buffer is then 16384 bytes. The
    // entry's strings live in this buffer, so the path is copied out before it goes.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr || *found->pw_dir == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(found->pw_dir);
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override) {
    // An empty override counts as none. With XDG_DATA_HOME=/data the result is /data/familyday;
    // with only HOME=/home/ann it is /home/ann/.local/share/familyday.
    if (override && !override->empty()) {
        return *override;
    }
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
        return *xdg / kAppFolder;
    }
    auto home = AbsoluteFromEnvironment("HOME");
    if (!home) {
        home = HomeFromPasswd();
    }
    if (!home) {
        throw DataFolderError(
            "cannot find a data folder: neither XDG_DATA_HOME nor HOME is set; "
            "choose one with --data-dir");
    }
    return *home / ".local" / "share" / kAppFolder;
}

void EnsureWritableDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // An error here is not reported yet: a missing folder is normal, and create_directories below
    // sets `ec` afresh and reports what really blocks it.
    const auto status = std::filesystem::status(folder, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        Fail(folder, "it is a file, not a folder");
    }
    const bool created = std::filesystem::create_directories(folder, ec);
    if (ec) {
        Fail(folder, ec.message());
    }
    if (created) {
        // Saves and the log are the player's own; a folder the player made keeps its mode.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
    }
    // Permissions, read-only mounts and full quotas only show when something is written.
    const std::filesystem::path probe =
        folder / (".familyday-write-probe-" + std::to_string(getpid()));
    // The process id keeps the probes of two processes starting together apart, and O_NOFOLLOW
    // refuses a symbolic link in the probe's place.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        Fail(folder, ErrnoText(errno));
    }
    static constexpr char kProbe[] = "probe\n";
    ssize_t written = ::write(fd, kProbe, sizeof kProbe - 1);
    // Saved at once, because close may overwrite errno. It means something only when `written` is
    // negative; a short write sets no error.
    int writeError = errno;
    ::close(fd);
    if (written != static_cast<ssize_t>(sizeof kProbe - 1)) {
        ::unlink(probe.c_str());
        Fail(folder, written < 0 ? ErrnoText(writeError) : "short write");
    }
    if (::unlink(probe.c_str()) != 0) {
        Fail(folder, ErrnoText(errno));
    }
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "familyday.lock";
    // Opened without O_TRUNC: the file may belong to a running game, whose process id must survive
    // for the message below.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        Fail(folder, "cannot open its lock file: " + ErrnoText(errno));
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
    // game to end.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        // The holder's process id, for the message the next game shows.
        const std::string pid = std::to_string(getpid()) + "\n";
        if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, pid.data(), pid.size(), 0) < 0) {
            // Only the message needs it; the lock holds without.
        }
        return;
    }
    // Kept before pread and close can change errno, since it decides between "in use" and a real
    // locking failure.
    const int error = errno;
    char holder[32] = {};
    const ssize_t got = ::pread(fd_, holder, sizeof holder - 1, 0);
    ::close(fd_);
    // The descriptor is closed by hand because the destructor does not run for an object whose
    // constructor throws.
    fd_ = -1;
    if (error != EWOULDBLOCK) {
        Fail(folder, "cannot lock it: " + ErrnoText(error));
    }
    std::string who = "another familyday";
    if (got > 0) {
        std::string text(holder, static_cast<size_t>(got));
        // "4312\n" becomes "4312" and the message names process 4312. Text of newlines alone gives
        // npos + 1, which is 0, so all of it is erased. Empty or non-digit text leaves the plain
        // wording.
        text.erase(text.find_last_not_of("\n") + 1);
        if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
            who += " (process " + text + ")";
        }
    }
    Fail(folder, "it is in use by " + who + "; one game at a time plays on one data folder");
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor releases the lock. The file itself stays, so later games lock the
    // same one.
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace fd
