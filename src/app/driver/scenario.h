#pragma once
// Scenario files for the game driver: one command per line, parsed up front into plain values so
// a malformed file stops before the game runs a single frame.
//
// The language is the table of verbs below: each verb is a struct (verbs_*.h) holding its
// name as written, its arguments, how they are read (Parse) and what it does (Run). A new verb
// is one struct and one entry here; the parser finds it by name, the runner by type.

#include <filesystem>
#include <string_view>
#include <variant>
#include <vector>

#include "app/driver/line_parser.h"
#include "app/driver/verbs_expect.h"
#include "app/driver/verbs_input.h"
#include "app/driver/verbs_setup.h"

namespace fd::driver {

/// Every verb with its arguments. The order is how `prefs`, `expect` and the other two-word
/// groups list their choices in messages.
using Verb =
    std::variant<PrefsSet, PrefsSetString, PrefsClear, ClockSet, ClockAdvance, AdsPolicy, AdsUnit,
                 Start, Load, Frames, Wait, Click, Down, Up, Enter, Exit, Place, Activate, Call,
                 Set, ExpectActive, ExpectVisible, ExpectOnscreen, ExpectOffscreen, ExpectText,
                 ExpectKinematic, ExpectPosition, ExpectRotation, ExpectAnimBool, ExpectAnimState,
                 ExpectSlider, ExpectFill, ExpectInteractable, ExpectFocus, ExpectField, ExpectPref,
                 ExpectPrefString, ExpectScene, ExpectTimescale, ExpectLog, ExpectAds,
                 ExpectAnalytics, Dump, ExpectNo, ExpectCount, Mark, ExpectEnabled, ExpectColor,
                 ExpectSound, Fps, SafeArea, TouchDown, TouchMove, TouchUp, Drag, Pinch, KeyDown,
                 KeyUp, KeyPress>;

/// One parsed scenario line.
struct Command {
    /// Physical line in the file (1-based; comments and blank lines counted).
    int line = 0;
    Verb verb;

    bool operator==(const Command&) const = default;
};

/// Parses a whole scenario; throws ScenarioError naming the first bad line.
std::vector<Command> ParseScenario(std::string_view source, std::string_view fileName);

/// Reads and parses a scenario file; an unreadable file throws "file:0: cannot read ...".
std::vector<Command> LoadScenarioFile(const std::filesystem::path& file);

/// The command as written in scenario files, for messages: "click", "expect position".
[[nodiscard]] std::string_view CommandName(const Command& command);

}  // namespace fd::driver
