/*
 * Turns the words of each input command into a verb value that a later Run carries out. Each Parse
 * pulls words from the LineParser from left to right, so the order of its Take calls is the
 * command's syntax, and Peek chooses between forms or finds an optional tail. Bad input throws
 * through the parser, so a verb that is returned has passed its checks. Targets are only recorded
 * here, not looked up in the scene.
 */
#include <array>
#include <string>
#include <utility>

#include "app/driver/line_parser.h"
#include "app/driver/verbs_input.h"

namespace fd::driver {
namespace {

constexpr std::string_view kSetValue = "true, false, a number or \"text\"";
constexpr std::string_view kSetReferenceOrValue =
    "true, false, a number, \"text\", a reference target (#id, /Path, @Type.field) or null";
// Drag and pinch press with fingers 1001 and 1002, so this cap keeps touch lines from colliding
// with them.
constexpr long long kMaxFingerId = 1000;

template <class Trigger>
Trigger ParseTriggerBody(LineParser& p) {
    Trigger v;
    v.trigger = p.TakeTarget("a trigger target");
    p.TakeKeyword("by", "\"by BODY\"");
    v.body = p.TakeTarget("a body target after \"by\"");
    return v;
}

// A pinch starts 100 units either side of its centre, so a factor of 10000 moves each finger
// 1000000 units from it, the coordinate limit.
constexpr double kMaxPinchFactor = 1e4;

template <class T>
T ParseTouch(LineParser& p) {
    T v;
    const int id = p.TakeCount("a finger ID >= 0");
    // TakeCount has already refused negative numbers, so only the upper end is left to test.
    if (id > kMaxFingerId) {
        p.Fail(p.name() + ": finger ID " + std::to_string(id) + " is out of range 0-" +
               std::to_string(kMaxFingerId));
    }
    v.finger = id;
    v.x = p.TakeCoordinate("X Y in layout units");
    v.y = p.TakeCoordinate("X Y in layout units");
    return v;
}

// Scenario key names: lower case, as a tester says them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kKeyNames{{
    {"w", "W"},
    {"a", "A"},
    {"s", "S"},
    {"d", "D"},
    {"q", "Q"},
    {"e", "E"},
    {"r", "R"},
    {"f", "F"},
    {"p", "P"},
    {"space", "Space"},
    {"escape", "Escape"},
    {"return", "Return"},
    {"tab", "Tab"},
    {"backspace", "Backspace"},
    {"shift", "LeftShift"},
    {"up", "UpArrow"},
    {"down", "DownArrow"},
    {"left", "LeftArrow"},
    {"right", "RightArrow"},
    {"left-shoulder", "LeftShoulder"},
    {"right-shoulder", "RightShoulder"},
}};

std::string ParseKey(LineParser& p) {
    constexpr std::string_view kKeyName =
        "a key name (w, a, s, d, q, e, r, f, p, space, escape, return, tab, backspace, shift, up, "
        "down, left, right, left-shoulder, right-shoulder)";
    const Word& word = p.Take(kKeyName);
    for (const auto& [written, name] : kKeyNames) {
        // Only bare words match: a quoted "w" is text and is refused.
        if (!word.quoted && word.text == written) {
            return std::string(name);
        }
    }
    p.Wrong(kKeyName, word);
}

}  // namespace

Click Click::Parse(LineParser& p) {
    return {p.TakeTarget()};
}

Down Down::Parse(LineParser& p) {
    return {p.TakeTarget()};
}

Up Up::Parse(LineParser& p) {
    return {p.TakeTarget()};
}

Enter Enter::Parse(LineParser& p) {
    return ParseTriggerBody<Enter>(p);
}

Exit Exit::Parse(LineParser& p) {
    return ParseTriggerBody<Exit>(p);
}

Place Place::Parse(LineParser& p) {
    Place v;
    v.body = p.TakeTarget("a body target");
    constexpr std::string_view kWhere = "\"at X Y Z\" or \"at TARGET\"";
    p.TakeKeyword("at", kWhere);
    constexpr std::string_view kAfterAt = "X Y Z or a target after \"at\"";
    const Word* next = p.Peek();
    // Checked here so that a line ending after "at" is told about both forms, and so that the word
    // can be dereferenced below.
    if (next == nullptr) {
        p.Missing(kAfterAt);
    }
    if (LooksLikeTarget(*next)) {
        v.at = p.TakeTarget();
        return v;
    }
    double ignored = 0;
    // Parsed only to choose the message. "abc" is refused here with both forms named, while an
    // out-of-range number such as 1e999 goes on to TakeXyz, which reports the range.
    if (ParseDecimal(next->text, ignored) == NumberStatus::Invalid) {
        p.Wrong(kAfterAt, *next);
    }
    v.point = p.TakeXyz();
    return v;
}

Activate Activate::Parse(LineParser& p) {
    Activate v;
    v.target = p.TakeTarget();
    v.active = p.TakeBool();
    return v;
}

Call Call::Parse(LineParser& p) {
    Call v;
    v.method = p.TakeMember("@Type.Method", false);
    // Stops at the limit and leaves further words unread in the parser. Arguments are numbers or
    // text; a bare true is refused.
    while (p.Peek() != nullptr && v.arguments.size() < kMaxCallArguments) {
        v.arguments.push_back(p.TakeValue("a number or \"text\"", false));
    }
    return v;
}

// A reference (#id, a path, @Type.field, or null) or a plain value.
Set Set::Parse(LineParser& p) {
    Set v;
    v.field = p.TakeMember("@Type.field", true);
    const Word* next = p.Peek();
    // A bare null leaves both the reference and the value unset. The quoted "null" is ordinary
    // text and falls through to TakeValue.
    if (next != nullptr && !next->quoted && next->text == "null") {
        p.Take(kSetValue);
        return v;
    }
    // The quote test matters because LooksLikeTarget accepts every quoted word. Without it, text
    // such as "hi" would be parsed as a target instead of a value.
    if (next != nullptr && !next->quoted && LooksLikeTarget(*next)) {
        v.reference = p.TakeTarget("a reference target");
        return v;
    }
    v.value = p.TakeValue(kSetReferenceOrValue, true);
    return v;
}

TouchDown TouchDown::Parse(LineParser& p) {
    return ParseTouch<TouchDown>(p);
}

TouchMove TouchMove::Parse(LineParser& p) {
    return ParseTouch<TouchMove>(p);
}

TouchUp TouchUp::Parse(LineParser& p) {
    return ParseTouch<TouchUp>(p);
}

Drag Drag::Parse(LineParser& p) {
    Drag v;
    v.target = p.TakeTarget();
    v.dx = p.TakeCoordinate("DX DY in layout units");
    v.dy = p.TakeCoordinate("DX DY in layout units");
    // Left unset when the line ends here, and Run then uses the default gesture time.
    if (p.Peek() != nullptr) {
        v.seconds = p.TakeNonNegative("a number of seconds");
    }
    return v;
}

Pinch Pinch::Parse(LineParser& p) {
    Pinch v;
    v.target = p.TakeTarget();
    v.factor = p.TakeDecimal("a factor > 0");
    // Zero would bring both fingers together at the centre, and a negative factor would make them
    // cross.
    if (!(v.factor > 0)) {
        p.Fail("pinch needs a factor > 0, got " + p.ShowLast());
    }
    // The fingers stay within the coordinates a touch may have.
    if (v.factor > kMaxPinchFactor) {
        p.Fail("pinch needs a factor of at most 10000, got " + p.ShowLast());
    }
    return v;
}

KeyDown KeyDown::Parse(LineParser& p) {
    return {ParseKey(p)};
}

KeyUp KeyUp::Parse(LineParser& p) {
    return {ParseKey(p)};
}

KeyPress KeyPress::Parse(LineParser& p) {
    return {ParseKey(p)};
}

}  // namespace fd::driver
