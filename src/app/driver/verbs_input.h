#pragma once
// Verbs that act as the player or game code would: buttons, triggers, bodies, touches, keys,
// method calls and field writes. Parse is in input_parse.cpp, Run in input_run.cpp.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver/line_parser.h"
#include "app/driver/scenario_target.h"

namespace fd::driver {

class VerbRun;

/// The most arguments a `call` line gives (the toast's ShowMessage takes three).
inline constexpr size_t kMaxCallArguments = 3;

/// Press and release a button in the next frame's input phase.
struct Click {
    static constexpr std::string_view kName = "click";
    Target target;
    static Click Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Click&) const = default;
};

struct Down {
    static constexpr std::string_view kName = "down";
    Target target;
    static Down Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Down&) const = default;
};

struct Up {
    static constexpr std::string_view kName = "up";
    Target target;
    static Up Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Up&) const = default;
};

/// `enter TRIGGER by BODY`: reported in the next frame's physics phase.
struct Enter {
    static constexpr std::string_view kName = "enter";
    Target trigger;
    Target body;
    static Enter Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Enter&) const = default;
};

struct Exit {
    static constexpr std::string_view kName = "exit";
    Target trigger;
    Target body;
    static Exit Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Exit&) const = default;
};

/// `place BODY at X Y Z` or `place BODY at TARGET`.
struct Place {
    static constexpr std::string_view kName = "place";
    Target body;
    /// The object whose position the body takes; the point is used without it.
    std::optional<Target> at;
    std::array<double, 3> point{};
    static Place Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Place&) const = default;
};

struct Activate {
    static constexpr std::string_view kName = "activate";
    Target target;
    bool active = false;
    static Activate Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Activate&) const = default;
};

/// A registered method of the one live behaviour of a type, at once, between frames.
struct Call {
    static constexpr std::string_view kName = "call";
    MemberRef method;
    /// As many as the method takes (up to kMaxCallArguments).
    std::vector<Value> arguments;
    static Call Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Call&) const = default;
};

/// A field (or list entry) set to a value, to a reference, or (neither given) to null.
struct Set {
    static constexpr std::string_view kName = "set";
    MemberRef field;
    std::optional<Target> reference;
    std::optional<Value> value;
    static Set Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Set&) const = default;
};

/// A raw touch in screen layout units (1280x720).
struct Touch {
    int finger = 0;
    double x = 0;
    double y = 0;
    bool operator==(const Touch&) const = default;
};

struct TouchDown : Touch {
    static constexpr std::string_view kName = "touch down";
    static TouchDown Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const TouchDown&) const = default;
};

struct TouchMove : Touch {
    static constexpr std::string_view kName = "touch move";
    static TouchMove Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const TouchMove&) const = default;
};

struct TouchUp : Touch {
    static constexpr std::string_view kName = "touch up";
    static TouchUp Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const TouchUp&) const = default;
};

/// One finger from the target's centre by DX DY layout units over SECONDS.
struct Drag {
    static constexpr std::string_view kName = "drag";
    Target target;
    double dx = 0;
    double dy = 0;
    std::optional<double> seconds;
    static Drag Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Drag&) const = default;
};

/// Two fingers about the target's centre, their span scaled by `factor`.
struct Pinch {
    static constexpr std::string_view kName = "pinch";
    Target target;
    double factor = 1;
    static Pinch Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const Pinch&) const = default;
};

/// The key as KeyName gives it ("W", "UpArrow").
struct KeyDown {
    static constexpr std::string_view kName = "key down";
    std::string key;
    static KeyDown Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const KeyDown&) const = default;
};

struct KeyUp {
    static constexpr std::string_view kName = "key up";
    std::string key;
    static KeyUp Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const KeyUp&) const = default;
};

/// `key press NAME`: down and up in the next frame, a tap of the key.
struct KeyPress {
    static constexpr std::string_view kName = "key press";
    std::string key;
    static KeyPress Parse(LineParser& p);
    void Run(VerbRun& run) const;
    bool operator==(const KeyPress&) const = default;
};

}  // namespace fd::driver
