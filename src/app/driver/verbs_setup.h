#pragma once
// Verbs that set the stage between frames: saves, the wall clock, the ad back end, scenes, game
// time, the windows of the record checks, the state dump. Each verb is its arguments, how they
// are read (Parse, setup_parse.cpp) and what the verb does (Run, setup_run.cpp).

#include <optional>
#include <string>
#include <string_view>

#include "app/driver/scenario_target.h"
#include "platform/device/wall_clock.h"

namespace fd::driver {

class LineParser;
class VerbRun;

struct PrefsSet {
    static constexpr std::string_view kName = "prefs set";
    std::string key;
    int value = 0;
    static PrefsSet Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const PrefsSet&) const = default;
};

struct PrefsSetString {
    static constexpr std::string_view kName = "prefs set-string";
    std::string key;
    std::string text;
    static PrefsSetString Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const PrefsSetString&) const = default;
};

struct PrefsClear {
    static constexpr std::string_view kName = "prefs clear";
    static PrefsClear Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const PrefsClear&) const = default;
};

struct ClockSet {
    static constexpr std::string_view kName = "clock set";
    CivilTime time;
    static ClockSet Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ClockSet&) const = default;
};

struct ClockAdvance {
    static constexpr std::string_view kName = "clock advance";
    /// Negative turns the clock back.
    double seconds = 0;
    static ClockAdvance Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ClockAdvance&) const = default;
};

/// How the simulated ad back end answers (`ads policy`, `ads unit`).
enum class AdsMode { Fill, Fail, FailFirst };

struct AdsPolicy {
    static constexpr std::string_view kName = "ads policy";
    AdsMode mode = AdsMode::Fill;
    /// fail-first N.
    int failures = 0;
    static AdsPolicy Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const AdsPolicy&) const = default;
};

struct AdsUnit {
    static constexpr std::string_view kName = "ads unit";
    std::string unit;
    /// Fill or Fail.
    AdsMode mode = AdsMode::Fill;
    static AdsUnit Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const AdsUnit&) const = default;
};

/// A fresh process (new process state, same saves) at `scene`: its objects wake, nothing else
/// runs before the next frame.
struct Start {
    static constexpr std::string_view kName = "start";
    std::string scene;
    static Start Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Start&) const = default;
};

/// A scene change in the running process, as the game's own synchronous one.
struct Load {
    static constexpr std::string_view kName = "load";
    std::string scene;
    static Load Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Load&) const = default;
};

struct Frames {
    static constexpr std::string_view kName = "frames";
    int count = 0;
    static Frames Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Frames&) const = default;
};

/// Frames until that much unscaled time has passed: ceil(seconds / frame time).
struct Wait {
    static constexpr std::string_view kName = "wait";
    double seconds = 0;
    static Wait Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Wait&) const = default;
};

/// The frame rate of game time from here on.
struct Fps {
    static constexpr std::string_view kName = "fps";
    double fps = 60;
    static Fps Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Fps&) const = default;
};

/// The insets of the phone's safe area in pixels (a simulated notch), for this process and every
/// one started after.
struct SafeArea {
    static constexpr std::string_view kName = "safe-area";
    int left = 0, top = 0, right = 0, bottom = 0;
    static SafeArea Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const SafeArea&) const = default;
};

/// Starts a new window for `expect no`, `expect count` and `expect sound`.
struct Mark {
    static constexpr std::string_view kName = "mark";
    static Mark Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Mark&) const = default;
};

/// The state as JSON: the whole process, or one object.
struct Dump {
    static constexpr std::string_view kName = "dump";
    std::optional<Target> target;
    static Dump Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Dump&) const = default;
};

}  // namespace fd::driver
