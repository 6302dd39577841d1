#pragma once
// The application as the game sees it: quitting, opening web addresses (store page, privacy
// policy), its identifier and the platform it runs on.

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "platform/core/expected.h"

namespace fd {

class Log;
class Process;

/// Where the game runs; headless and desktop runs are LinuxPlayer.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

/// The name of a platform ("LinuxPlayer", ...).
std::string_view PlatformName(RuntimePlatform platform);

/// One OpenURL call as it was asked and decided.
struct UrlRequest {
    std::string url;
    bool accepted = false;
    std::string reason;  // why it was rejected; "" when accepted
};

/// Application-level requests of the game (a process service).
class Application {
public:
    /// An application that logs nowhere and has no identifier (tests).
    Application() = default;
    /// An application that logs rejected addresses to `log`.
    Application(Log& log, std::string identifier);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Collects openers that have finished; never waits for one.
    ~Application();

    /// The application of a process, created on first use with the process's log, the
    /// settings' appIdentifier and the opener on when the environment opens addresses.
    static Application& Of(Process& process);

    /// Asks the front end to end the game after this frame.
    void Quit();
    /// True once Quit was called.
    bool quitRequested() const { return quitRequested_; }

    /// Opens a web address in the desktop's browser. Only http:// and https:// addresses without
    /// blanks or control characters are accepted; others are logged with the reason and not
    /// opened. Every call is recorded. True when the address was accepted.
    bool OpenURL(std::string_view url);
    /// Whether OpenURL accepts `url`, and why not.
    [[nodiscard]] static Expected<void> CheckUrl(std::string_view url);
    /// Accepted addresses, in order.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    /// Every OpenURL call, accepted or not, in order.
    const std::vector<UrlRequest>& requests() const { return requests_; }
    /// With the opener on, accepted addresses start `xdg-open URL` (on in the window; off by
    /// default and in tests).
    void SetLaunchOpener(bool on) { launchOpener_ = on; }
    /// True when accepted addresses start the desktop's opener.
    bool launchOpener() const { return launchOpener_; }
    /// Waits until every opener started so far has ended; how many there were (tests).
    int WaitForOpeners();

    /// The application identifier from settings.json ("" when not set).
    const std::string& identifier() const { return identifier_; }
    RuntimePlatform platform() const { return platform_; }
    /// Pretends another platform (tests of platform-dependent game code).
    void SetPlatform(RuntimePlatform platform) { platform_ = platform; }

private:
    void Launch(const std::string& url);
    void ReapFinished();

    Log* log_ = nullptr;
    std::string identifier_;
    RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
    bool quitRequested_ = false;
    bool launchOpener_ = false;
    std::vector<std::string> openedUrls_;
    std::vector<UrlRequest> requests_;
    std::vector<pid_t> openers_;  // started and not yet collected
};

}  // namespace fd
