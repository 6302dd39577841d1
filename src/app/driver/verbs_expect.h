#pragma once
// Expectations: each checks the state as it stands between frames, counts a pass or prints a
// failure with its line, and never stops the run. Parse is in expect_parse.cpp, Run in
// expect_run.cpp and expect_records_run.cpp.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver/line_parser.h"
#include "app/driver/scenario_target.h"

namespace fd::driver {

class VerbRun;

/// Which record `expect no` and `expect count` search.
enum class RecordKind { Log, Ads, Analytics };

/// A target and the true|false it should show.
struct TargetFlag {
    Target target;
    bool expected = false;
    bool operator==(const TargetFlag&) const = default;
};

struct ExpectActive : TargetFlag {
    static constexpr std::string_view kName = "expect active";
    static ExpectActive Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectActive&) const = default;
};

/// Active in the hierarchy, and its widget or renderer enabled.
struct ExpectVisible : TargetFlag {
    static constexpr std::string_view kName = "expect visible";
    static ExpectVisible Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectVisible&) const = default;
};

/// The share of the frame where the target or one of its children is the front-most thing drawn
/// (the UI over it counts as UI) is at least `percent`, and never nothing.
struct ExpectOnscreen {
    static constexpr std::string_view kName = "expect onscreen";
    static constexpr double kDefaultPercent = 0.5;
    Target target;
    double percent = kDefaultPercent;
    static ExpectOnscreen Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectOnscreen&) const = default;
};

/// No pixel of the frame shows the target or one of its children in front.
struct ExpectOffscreen {
    static constexpr std::string_view kName = "expect offscreen";
    Target target;
    static ExpectOffscreen Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectOffscreen&) const = default;
};

struct ExpectText {
    static constexpr std::string_view kName = "expect text";
    Target target;
    std::string text;
    static ExpectText Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectText&) const = default;
};

struct ExpectKinematic : TargetFlag {
    static constexpr std::string_view kName = "expect kinematic";
    static ExpectKinematic Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectKinematic&) const = default;
};

/// `expect position TARGET X Y Z [TOL]` or `expect position TARGET at OTHER [TOL]`.
struct ExpectPosition {
    static constexpr std::string_view kName = "expect position";
    Target target;
    /// The object whose world position the target should share; the point is used without it.
    std::optional<Target> at;
    std::array<double, 3> point{};
    std::optional<double> tolerance;
    static ExpectPosition Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectPosition&) const = default;
};

struct ExpectRotation {
    static constexpr std::string_view kName = "expect rotation";
    Target target;
    std::array<double, 3> euler{};
    std::optional<double> tolerance;
    static ExpectRotation Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectRotation&) const = default;
};

struct ExpectAnimBool {
    static constexpr std::string_view kName = "expect anim-bool";
    Target target;
    std::string parameter;
    bool expected = false;
    static ExpectAnimBool Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectAnimBool&) const = default;
};

struct ExpectAnimState {
    static constexpr std::string_view kName = "expect anim-state";
    Target target;
    std::string state;
    static ExpectAnimState Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectAnimState&) const = default;
};

/// A target and the number it should show.
struct TargetNumber {
    Target target;
    double expected = 0;
    std::optional<double> tolerance;
    bool operator==(const TargetNumber&) const = default;
};

struct ExpectSlider : TargetNumber {
    static constexpr std::string_view kName = "expect slider";
    static ExpectSlider Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectSlider&) const = default;
};

struct ExpectFill : TargetNumber {
    static constexpr std::string_view kName = "expect fill";
    static ExpectFill Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectFill&) const = default;
};

struct ExpectInteractable : TargetFlag {
    static constexpr std::string_view kName = "expect interactable";
    static ExpectInteractable Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectInteractable&) const = default;
};

/// The control with keyboard or controller focus, its ring shown; `none`: no ring shows.
struct ExpectFocus {
    static constexpr std::string_view kName = "expect focus";
    std::optional<Target> target;  // nullopt for none
    static ExpectFocus Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectFocus&) const = default;
};

struct ExpectField {
    static constexpr std::string_view kName = "expect field";
    MemberRef field;
    Value expected;
    static ExpectField Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectField&) const = default;
};

struct ExpectPref {
    static constexpr std::string_view kName = "expect pref";
    std::string key;
    int expected = 0;
    static ExpectPref Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectPref&) const = default;
};

struct ExpectPrefString {
    static constexpr std::string_view kName = "expect pref-string";
    std::string key;
    std::string expected;
    static ExpectPrefString Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectPrefString&) const = default;
};

struct ExpectScene {
    static constexpr std::string_view kName = "expect scene";
    std::string scene;
    static ExpectScene Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectScene&) const = default;
};

struct ExpectTimescale {
    static constexpr std::string_view kName = "expect timescale";
    double expected = 1;
    static ExpectTimescale Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectTimescale&) const = default;
};

struct ExpectLog {
    static constexpr std::string_view kName = "expect log";
    std::string text;
    static ExpectLog Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectLog&) const = default;
};

struct ExpectAds {
    static constexpr std::string_view kName = "expect ads";
    std::string text;
    static ExpectAds Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectAds&) const = default;
};

struct ExpectAnalytics {
    static constexpr std::string_view kName = "expect analytics";
    std::string event;
    static ExpectAnalytics Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectAnalytics&) const = default;
};

/// Nothing matching since the run began (or since the last `mark`).
struct ExpectNo {
    static constexpr std::string_view kName = "expect no";
    RecordKind record = RecordKind::Log;
    std::string text;
    static ExpectNo Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectNo&) const = default;
};

struct ExpectCount {
    static constexpr std::string_view kName = "expect count";
    RecordKind record = RecordKind::Log;
    std::string text;
    int count = 0;
    static ExpectCount Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectCount&) const = default;
};

/// The enabled flag of the object's first component of that type.
struct ExpectEnabled {
    static constexpr std::string_view kName = "expect enabled";
    Target target;
    std::string component;
    bool expected = false;
    static ExpectEnabled Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectEnabled&) const = default;
};

/// An image's or text's colour, 0..1: R G B, and A when given.
struct ExpectColor {
    static constexpr std::string_view kName = "expect color";
    Target target;
    std::vector<double> channels;
    std::optional<double> tolerance;
    static ExpectColor Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectColor&) const = default;
};

/// The clip was started (that many times) since the last mark.
struct ExpectSound {
    static constexpr std::string_view kName = "expect sound";
    std::string clip;
    std::optional<int> times;
    static ExpectSound Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const ExpectSound&) const = default;
};

}  // namespace fd::driver
