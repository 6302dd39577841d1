/*
 * Reads the arguments of the setup commands into plain verb values before anything runs. Each
 * Parse takes words from the LineParser in the order they are written, so the order of the Take
 * calls is the syntax of the command. The local readers for durations and dates throw nothing
 * themselves: they return an empty result or an error, and the calling Parse turns it into a
 * ScenarioError through Wrong or Fail, neither of which returns.
 */
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "app/driver/line_parser.h"
#include "app/driver/verbs_setup.h"

namespace fd::driver {
namespace {

constexpr std::string_view kKey = "a key";
constexpr std::string_view kWholeNumber = "a whole number";
constexpr std::string_view kSceneName = "a scene name";
constexpr double kMinFps = 1;
constexpr double kMaxFps = 1000;

// ASCII only: std::isdigit follows the C locale and is undefined for negative char values.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// 23h, 90m, 30s, 1h30m, 1.5h: units in the order h, m, s, each at most once, numbers >= 0.
std::optional<double> ParseDuration(std::string_view text) {
    // The order of the entries is the order in which units must be written; the number is the
    // seconds in one unit.
    static constexpr std::array<std::pair<char, double>, 3> kUnits{
        {{'h', 3600.0}, {'m', 60.0}, {'s', 1.0}}};
    // Index of the first unit still allowed. "1h30m" gives 3600 + 30 * 60 = 5400, while "30m1h"
    // fails: after m the search begins at s and never finds h.
    size_t nextUnit = 0;
    double seconds = 0;
    size_t pos = 0;
    if (text.empty()) {
        return std::nullopt;
    }
    while (pos < text.size()) {
        size_t start = pos;
        while (pos < text.size() && (IsDigit(text[pos]) || text[pos] == '.')) {
            ++pos;
        }
        std::string_view number = text.substr(start, pos - start);
        // Refuses a unit without a number ("h") and a number without a unit ("90"). A sign is no
        // digit, so it ends here too.
        if (number.empty() || pos == text.size()) {
            return std::nullopt;
        }
        size_t unit = nextUnit;
        while (unit < kUnits.size() && kUnits[unit].first != text[pos]) {
            ++unit;
        }
        double amount = 0;
        // The scan takes any run of digits and dots, so ParseDecimal decides whether it is a
        // number. The unit is tested first, which keeps the index below within the table.
        if (unit == kUnits.size() || ParseDecimal(number, amount) != NumberStatus::Ok) {
            return std::nullopt;
        }
        seconds += amount * kUnits[unit].second;
        nextUnit = unit + 1;
        ++pos;
    }
    // Finite amounts can still overflow to infinity when multiplied by 3600 or added up.
    if (!std::isfinite(seconds)) {
        return std::nullopt;
    }
    return seconds;
}

// By the Gregorian rule 2000 and 2024 are leap years, 1900 is not.
bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The parser builds on its own, without the wall clock's code (see fuzz/).
int DaysInMonth(int year, int month) {
    // The month indexes the table, so the caller must have checked that it is 1 to 12.
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

// The wall clock's own reader says less about what is wrong; a scenario names the field.
Expected<CivilTime> ParseCivilTime(std::string_view text) {
    // A 'd' stands for one digit and other characters for themselves. The length must match
    // exactly, so a trailing zone letter or a fraction of a second is refused.
    static constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
    bool shaped = text.size() == kShape.size();
    for (size_t i = 0; shaped && i < text.size(); ++i) {
        shaped = kShape[i] == 'd' ? IsDigit(text[i]) : text[i] == kShape[i];
    }
    if (!shaped) {
        return Fail("clock set needs a date and time like 2026-03-01T08:00:00, got " +
                    QuoteText(text));
    }
    // The result of from_chars needs no check: the shape test has proved that these are digits,
    // and four of them fit an int.
    auto field = [text](size_t at, size_t length) {
        int value = 0;
        std::from_chars(text.data() + at, text.data() + at + length, value);
        return value;
    };
    const CivilTime time{field(0, 4),  field(5, 2),  field(8, 2),
                         field(11, 2), field(14, 2), field(17, 2)};
    auto bad = [text](std::string_view what, int value, std::string_view range) {
        return Fail("clock set: " + std::string(what) + " " + std::to_string(value) +
                    " is out of range " + std::string(range) + " in " + QuoteText(text));
    };
    // Four digits cannot go below 0 or above 9999, which leaves only year 0 to refuse.
    if (time.year < 1) {
        return bad("year", time.year, "1-9999");
    }
    if (time.month < 1 || time.month > 12) {
        return bad("month", time.month, "1-12");
    }
    // Must follow the month check. For 2026-02-29 this is 28 and the day is refused; for
    // 2024-02-29 it is 29 and the day passes.
    int days = DaysInMonth(time.year, time.month);
    if (time.day < 1 || time.day > days) {
        return bad("day", time.day, "1-" + std::to_string(days));
    }
    if (time.hour > 23) {
        return bad("hour", time.hour, "0-23");
    }
    if (time.minute > 59) {
        return bad("minute", time.minute, "0-59");
    }
    if (time.second > 59) {
        return bad("second", time.second, "0-59");
    }
    return time;
}

}  // namespace

PrefsSet PrefsSet::Parse(LineParser& p) {
    PrefsSet v;
    v.key = p.TakeName(kKey);
    v.value = p.TakeInt(kWholeNumber);
    return v;
}

PrefsSetString PrefsSetString::Parse(LineParser& p) {
    PrefsSetString v;
    v.key = p.TakeName(kKey);
    v.text = p.TakeText("\"text\"");
    return v;
}

PrefsClear PrefsClear::Parse(LineParser&) {
    return {};
}

ClockSet ClockSet::Parse(LineParser& p) {
    const Word& word = p.Take("a date and time like 2026-03-01T08:00:00");
    auto time = ParseCivilTime(word.text);
    if (!time) {
        // Does not return, so the value read below is present.
        p.Fail(time.error());
    }
    return {*time};
}

ClockAdvance ClockAdvance::Parse(LineParser& p) {
    constexpr std::string_view kDuration = "a duration like 23h, 90m, 30s or 1h30m";
    const Word& word = p.Take(kDuration);
    std::optional<double> seconds;
    // A quoted word leaves seconds empty and so gets the same message as a malformed duration.
    if (!word.quoted) {
        // A leading '-' turns the clock back (the player set the device's date back).
        bool back = word.text.starts_with('-');
        // ParseDuration knows no sign, so it is cut off first and then applied to the whole sum:
        // "-1h30m" becomes -5400. A lone "-" leaves an empty text, which is refused.
        seconds = ParseDuration(std::string_view(word.text).substr(back ? 1 : 0));
        if (seconds && back) {
            *seconds = -*seconds;
        }
    }
    if (!seconds) {
        p.Wrong(kDuration, word);
    }
    return {*seconds};
}

AdsPolicy AdsPolicy::Parse(LineParser& p) {
    constexpr std::string_view kPolicy = "fill, fail or fail-first N";
    const Word& word = p.Take(kPolicy);
    AdsPolicy v;
    if (!word.quoted && word.text == "fill") {
        v.mode = AdsMode::Fill;
    } else if (!word.quoted && word.text == "fail") {
        v.mode = AdsMode::Fail;
    } else if (!word.quoted && word.text == "fail-first") {
        v.mode = AdsMode::FailFirst;
        // The count is read for this mode alone; after fill or fail a number is not part of the
        // command.
        v.failures = p.TakeCount("a number of failures");
    } else {
        p.Wrong(kPolicy, word);
    }
    return v;
}

AdsUnit AdsUnit::Parse(LineParser& p) {
    AdsUnit v;
    v.unit = p.TakeName("an ad unit");
    const Word& word = p.Take("fill or fail");
    if (!word.quoted && word.text == "fill") {
        v.mode = AdsMode::Fill;
    } else if (!word.quoted && word.text == "fail") {
        v.mode = AdsMode::Fail;
    } else {
        p.Wrong("fill or fail", word);
    }
    return v;
}

Start Start::Parse(LineParser& p) {
    return {p.TakeName(kSceneName)};
}

Load Load::Parse(LineParser& p) {
    return {p.TakeName(kSceneName)};
}

Frames Frames::Parse(LineParser& p) {
    return {p.TakeCount(kWholeNumber)};
}

Wait Wait::Parse(LineParser& p) {
    return {p.TakeNonNegative("a number of seconds")};
}

Fps Fps::Parse(LineParser& p) {
    const double fps = p.TakeDecimal("a frame rate");
    if (fps < kMinFps || fps > kMaxFps) {
        // The limits are spelled out in this text, so it has to change together with kMinFps and
        // kMaxFps. Both ends are allowed.
        p.Fail("fps needs a frame rate from 1 to 1000, got " + p.ShowLast());
    }
    return {fps};
}

SafeArea SafeArea::Parse(LineParser& p) {
    constexpr int kMaxInset = 10000;
    SafeArea area;
    // Reads the sides in their written order and checks each before taking the next, because
    // ShowLast shows only the word just taken. TakeCount already refuses negative numbers.
    for (int* side : {&area.left, &area.top, &area.right, &area.bottom}) {
        *side = p.TakeCount("LEFT TOP RIGHT BOTTOM insets in pixels");
        if (*side > kMaxInset) {
            p.Fail("safe-area insets are 0 to 10000 pixels, got " + p.ShowLast());
        }
    }
    return area;
}

Mark Mark::Parse(LineParser&) {
    return {};
}

Dump Dump::Parse(LineParser& p) {
    Dump v;
    // No further word means a dump of the whole process, so the target stays empty.
    if (p.Peek() != nullptr) {
        v.target = p.TakeTarget();
    }
    return v;
}

}  // namespace fd::driver
