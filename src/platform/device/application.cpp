/*
 * Keeps the game's quit request and opens web addresses for it. OpenURL has CheckUrl judge the
 * address, records the verdict, and passes an accepted address to Launch when the opener is on.
 * Outside a browser build, Launch starts a child process and keeps its pid in openers_;
 * ReapFinished drops ended children from that list without blocking, while WaitForOpeners blocks
 * until the list is used up. The log pointer may be null, so each use of it is guarded.
 */
#include "platform/device/application.h"

#include <cctype>
#include <cerrno>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/core/process.h"

// POSIX has the program declare this itself; Launch passes it on so that the child inherits the
// game's environment.
extern char** environ;

namespace fd {

std::string_view PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
    }
    return "?";
}

Application::Application(Log& log, std::string identifier)
    : log_(&log), identifier_(std::move(identifier)) {}

Application::~Application() {
    ReapFinished();
}

Application& Application::Of(Process& process) {
    // The opener switch is taken from the environment only on creation, so a later SetLaunchOpener
    // survives further calls.
    if (Application* app = process.services().Find<Application>()) {
        return *app;
    }
    Application& app = process.services().Provide(
        std::make_unique<Application>(process.log(), process.env().settings().appIdentifier()));
    app.SetLaunchOpener(process.env().opensAddresses());
    return app;
}

void Application::Quit() {
    if (!quitRequested_ && log_ != nullptr) {
        log_->Info("application: quit requested");
    }
    quitRequested_ = true;
}

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    // Only `text` is lowered, so `prefix` must be given in lower case.
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

Expected<void> Application::CheckUrl(std::string_view url) {
    if (url.empty()) {
        return Fail("the address is empty");
    }
    size_t schemeEnd = 0;
    if (StartsWithNoCase(url, "https://")) {
        schemeEnd = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        schemeEnd = 7;
    } else {
        return Fail("only http:// and https:// addresses are opened");
    }
    for (char ch : url) {
        // Unsigned, so that bytes from 0x80 up do not turn negative and pass for control
        // characters where char is signed.
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) {
            return Fail("the address holds a control character");
        }
        if (c == ' ') {
            return Fail("the address holds a blank");
        }
    }
    std::string_view rest = url.substr(schemeEnd);
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
        return Fail("the address names no host");
    }
    return Ok();
}

bool Application::OpenURL(std::string_view url) {
    std::string text(url);
    Expected<void> accepted = CheckUrl(url);
    requests_.push_back({text, accepted.ok(), accepted.error()});
    if (!accepted) {
        if (log_ != nullptr) {
            // Shown escaped: the address may hold control characters.
            std::string shown;
            for (char ch : text) {
                auto c = static_cast<unsigned char>(ch);
                if (c < 0x20 || c == 0x7f) {
                    static const char* const kHex = "0123456789abcdef";
                    shown += "\\x";
                    // High half, then low half of the byte: a line feed, 0x0a, is shown as \x0a
                    // and cannot break the log line.
                    shown += kHex[c >> 4];
                    shown += kHex[c & 15];
                } else {
                    shown += ch;
                }
            }
            log_->Warn("application: not opening \"" + shown + "\": " + accepted.error());
        }
        return false;
    }
    openedUrls_.push_back(text);
    if (log_ != nullptr) {
        log_->Info("application: open " + text);
    }
    // A failed launch is only logged; the result stays true because it tells about the address,
    // not the browser.
    if (launchOpener_) {
        Launch(text);
    }
    return true;
}

#if defined(__EMSCRIPTEN__)
extern "C" void fd_open_url(const char* url);  // the browser page's: a new tab

void Application::Launch(const std::string& url) {
    fd_open_url(url.c_str());
}
#else
void Application::Launch(const std::string& url) {
    // Collecting here keeps ended children from piling up as zombies over many calls.
    ReapFinished();
    // No shell: the address is one argv entry and cannot turn into a command or an option (it
    // starts with http).
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Looks the program up on PATH and returns the error number itself, so rc and not errno goes
    // to strerror.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        if (log_ != nullptr) {
            log_->Warn("application: cannot start xdg-open for " + url + ": " + std::strerror(rc));
        }
        return;
    }
    openers_.push_back(pid);
}
#endif

int Application::WaitForOpeners() {
    int count = 0;
    for (pid_t pid : openers_) {
        int status = 0;
        // Retried only when a signal interrupts the wait; any other failure ends the loop, and the
        // pid still counts. Openers that ReapFinished has already dropped are not in the count.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        ++count;
    }
    openers_.clear();
    return count;
}

void Application::ReapFinished() {
    // `i` moves on only past a running child: removal puts the last pid into this slot, and that
    // one must be checked too.
    for (size_t i = 0; i < openers_.size();) {
        int status = 0;
        pid_t r = waitpid(openers_[i], &status, WNOHANG);
        if (r == 0) {
            ++i;
            continue;
        }
        // Finished, or not ours to wait for any more.
        openers_[i] = openers_.back();
        openers_.pop_back();
    }
}

}  // namespace fd
