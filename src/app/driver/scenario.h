#pragma once
// Scenario files for the game driver: one command per line, parsed up front into plain values so
// a malformed file stops before the game runs a single frame.
//
// Lexing: words are split by blanks (spaces, tabs); "text" is one word, with \" and \\ escapes.
// `#` starts a comment at the start of a line or when it is not followed by an id character;
// `#id` after the command word is a scene-id target, so a trailing comment needs `# ` form.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/driver/scenario_target.h"
#include "platform/device/wall_clock.h"

namespace fd::driver {

/// What a scenario line does.
enum class Verb {
    PrefsSet,
    PrefsSetString,
    PrefsClear,
    ClockSet,
    ClockAdvance,
    AdsPolicy,
    AdsUnit,
    Start,
    Load,
    Frames,
    Wait,
    Click,
    Down,
    Up,
    Enter,
    Exit,
    Place,
    Activate,
    Call,
    Set,
    Expect,
    Dump,
    Mark,
    Fps,
    TouchDown,
    TouchMove,
    TouchUp,
    Drag,
    Pinch,
    KeyDown,
    KeyUp,
};

/// What an `expect` line checks.
enum class ExpectKind {
    Active,
    Visible,
    Text,
    Kinematic,
    Position,
    PositionAt,
    Rotation,
    AnimBool,
    AnimState,
    Slider,
    Fill,
    Interactable,
    Field,
    Pref,
    PrefString,
    Scene,
    Timescale,
    Log,
    Ads,
    Analytics,
    Absent,  ///< `expect no log|ads|analytics "s"`
    Count,   ///< `expect count log|ads|analytics "s" N`
    Enabled,
    Color,
    Sound,
};

/// Which record `expect no` and `expect count` search.
enum class RecordKind { Log, Ads, Analytics };

/// The most arguments a `call` line gives (the toast's ShowMessage takes three).
inline constexpr size_t kMaxCallArguments = 3;

/// How the simulated ad back end answers (`ads policy`, `ads unit`).
enum class AdsMode { Fill, Fail, FailFirst };

/// A literal as written: an integer stays an integer, a decimal is a double.
using Value = std::variant<bool, long long, double, std::string>;

/// One parsed scenario line. Fields a command does not use keep their defaults.
struct Command {
    /// Physical line in the file (1-based; comments and blank lines counted).
    int line = 0;
    /// What the line does.
    Verb verb = Verb::Dump;
    /// What is checked (Verb::Expect only).
    ExpectKind expect{};
    /// In line order: the one target; enter/exit: trigger, body; place at TARGET: body, place;
    /// expect position at: object, other object. Empty for `dump` without a target.
    std::vector<Target> targets;
    /// call, set, expect field.
    std::optional<MemberRef> member;
    /// KEY (prefs, expect pref), SCENE, UNIT, PARAM, NAME, Component (expect enabled), the key of
    /// `key down|up` (as KeyName gives it: "W", "UpArrow"), or the ads policy word as written.
    std::string word;
    /// Quoted text argument; for `clock set` the date and time as written.
    std::string text;
    /// set / expect field VALUE, prefs set / expect pref INT (as long long).
    std::optional<Value> value;
    /// call ARG1 ARG2 ...: as many as the method takes (up to kMaxCallArguments).
    std::vector<Value> arguments;
    /// `set @Type.field null`: clear a reference field (targets stay empty).
    bool nullReference = false;
    /// expect no, expect count.
    RecordKind record = RecordKind::Log;
    /// X Y Z; V; frames N; wait SECONDS; fail-first N; clock advance as seconds; fps N;
    /// expect count N; expect sound [N]; expect color R G B [A]; touch ID X Y; drag DX DY
    /// [SECONDS]; pinch FACTOR.
    std::vector<double> numbers;
    /// The optional [TOL] of expect position, rotation, slider, fill and color.
    std::optional<double> tolerance;
    /// true|false arguments.
    bool flag = false;
    /// `ads policy` and `ads unit`.
    AdsMode adsMode = AdsMode::Fill;
    /// `clock set`.
    CivilTime time;

    bool operator==(const Command&) const = default;
};

/// A malformed scenario line or an unreadable file; what() is "file:line: message".
struct ScenarioError : std::runtime_error {
    /// Builds "file:line: message".
    ScenarioError(std::string file, int line, std::string message);

    /// The file name as given to the parser.
    std::string file;
    /// The physical line, 0 when the file could not be read.
    int line = 0;
    /// The message without the "file:line: " prefix.
    std::string message;
};

/// Parses a whole scenario; throws ScenarioError naming the first bad line.
std::vector<Command> ParseScenario(std::string_view source, std::string_view fileName);

/// Reads and parses a scenario file; an unreadable file throws "file:0: cannot read ...".
std::vector<Command> LoadScenarioFile(const std::filesystem::path& file);

/// The command as written in scenario files, for messages: "click", "expect position".
std::string_view CommandName(const Command& command);

}  // namespace fd::driver
