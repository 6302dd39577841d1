#include "app/driver/scenario.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>
#include <utility>

namespace fd::driver {
namespace {

/// One word of a line: a bare word, or the contents of a quoted text.
struct Word {
    std::string text;
    bool quoted = false;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsIdChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || c == '_' || c == '.' ||
           c == '-';
}

std::string ShowChar(char c) {
    std::string quoted = QuoteText(std::string_view(&c, 1));
    return quoted.substr(1, quoted.size() - 2);
}

enum class NumberStatus { Ok, Invalid, OutOfRange };

[[noreturn]] void Throw(const std::string& file, int line, std::string message) {
    throw ScenarioError(file, line, std::move(message));
}

// Integers with an optional sign; no blanks, no trailing junk.
NumberStatus ParseInteger(std::string_view text, long long& out) {
    std::string_view digits = text;
    // from_chars takes '-' but not '+'.
    if (!digits.empty() && digits[0] == '+') {
        digits.remove_prefix(1);
        if (digits.empty() || !IsDigit(digits[0])) {
            return NumberStatus::Invalid;
        }
    }
    size_t firstDigit = !digits.empty() && digits[0] == '-' ? 1 : 0;
    if (digits.size() <= firstDigit || !IsDigit(digits[firstDigit])) {
        return NumberStatus::Invalid;
    }
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    if (end != digits.data() + digits.size()) {
        return NumberStatus::Invalid;
    }
    if (ec == std::errc::result_out_of_range) {
        return NumberStatus::OutOfRange;
    }
    return ec == std::errc() ? NumberStatus::Ok : NumberStatus::Invalid;
}

// Decimals like -1.5, 2, .5, 1e-3; nan, inf and hex are not numbers here.
NumberStatus ParseDecimal(std::string_view text, double& out) {
    std::string_view body = text;
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (body.empty() || !(IsDigit(body[0]) || body[0] == '.')) {
        return NumberStatus::Invalid;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (end != body.data() + body.size()) {
        return NumberStatus::Invalid;
    }
    if (ec == std::errc::result_out_of_range) {
        return NumberStatus::OutOfRange;
    }
    if (ec != std::errc() || !std::isfinite(value)) {
        return NumberStatus::Invalid;
    }
    out = negative ? -value : value;
    return NumberStatus::Ok;
}

// 23h, 90m, 30s, 1h30m, 1.5h: units in the order h, m, s, each at most once, numbers >= 0.
std::optional<double> ParseDuration(std::string_view text) {
    static constexpr std::array<std::pair<char, double>, 3> kUnits{
        {{'h', 3600.0}, {'m', 60.0}, {'s', 1.0}}};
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
        if (number.empty() || pos == text.size()) {
            return std::nullopt;
        }
        size_t unit = nextUnit;
        while (unit < kUnits.size() && kUnits[unit].first != text[pos]) {
            ++unit;
        }
        double amount = 0;
        if (unit == kUnits.size() || ParseDecimal(number, amount) != NumberStatus::Ok) {
            return std::nullopt;
        }
        seconds += amount * kUnits[unit].second;
        nextUnit = unit + 1;
        ++pos;
    }
    if (!std::isfinite(seconds)) {
        return std::nullopt;
    }
    return seconds;
}

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The parser builds on its own, without the wall clock's code (see fuzz/).
int DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

// The wall clock's own reader says less about what is wrong; a scenario names the field.
Expected<CivilTime> ParseCivilTime(std::string_view text) {
    static constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
    bool shaped = text.size() == kShape.size();
    for (size_t i = 0; shaped && i < text.size(); ++i) {
        shaped = kShape[i] == 'd' ? IsDigit(text[i]) : text[i] == kShape[i];
    }
    if (!shaped) {
        return Fail("clock set needs a date and time like 2026-03-01T08:00:00, got " +
                    QuoteText(text));
    }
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
    if (time.year < 1) {
        return bad("year", time.year, "1-9999");
    }
    if (time.month < 1 || time.month > 12) {
        return bad("month", time.month, "1-12");
    }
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

/// Splits a physical line into words; throws on bad quoting. Stops at a comment.
std::vector<Word> SplitWords(std::string_view line, const std::string& file, int lineNumber) {
    auto fail = [&](std::string message) { Throw(file, lineNumber, std::move(message)); };
    std::vector<Word> words;
    size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        if (i == line.size()) {
            break;
        }
        // A command never starts with a target, so a leading '#' is always a comment.
        if (line[i] == '#' && (words.empty() || i + 1 == line.size() || !IsIdChar(line[i + 1]))) {
            break;
        }
        Word word;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size()) {
                    char escaped = line[i++];
                    if (escaped != '"' && escaped != '\\') {
                        fail("bad escape \\" + ShowChar(escaped) +
                             " in text (only \\\" and \\\\ are allowed)");
                    }
                    c = escaped;
                } else if (c == '\\') {
                    break;
                }
                word.text += c;
            }
            if (!closed) {
                fail("unterminated text");
            }
            if (i < line.size() && !IsBlank(line[i])) {
                fail("missing blank after text " + QuoteText(word.text));
            }
        } else {
            size_t start = i;
            while (i < line.size() && !IsBlank(line[i])) {
                ++i;
            }
            word.text = std::string(line.substr(start, i - start));
            if (word.text.find('"') != std::string::npos) {
                fail("unexpected quote inside word " + QuoteText(word.text));
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

/// Reads the arguments of one command; every failure names the command and what it needs.
class LineParser {
public:
    LineParser(const std::vector<Word>& words, size_t first, std::string name,
               const std::string& file, int line)
        : words_(words), pos_(first), name_(std::move(name)), file_(file), line_(line) {}

    [[noreturn]] void Fail(std::string message) const { Throw(file_, line_, std::move(message)); }

    [[noreturn]] void Missing(std::string_view what) const {
        Fail(name_ + " needs " + std::string(what));
    }

    [[noreturn]] void Wrong(std::string_view what, const Word& word) const {
        Fail(name_ + " needs " + std::string(what) + ", got " + Show(word));
    }

    const Word* Peek() const { return pos_ < words_.size() ? &words_[pos_] : nullptr; }

    const Word& Take(std::string_view what) {
        if (pos_ >= words_.size()) {
            Missing(what);
        }
        return words_[pos_++];
    }

    /// A bare word or quoted text that is not empty: keys, scene names, units, parameters.
    std::string TakeName(std::string_view what) {
        const Word& word = Take(what);
        if (word.text.empty()) {
            Wrong(what, word);
        }
        return word.text;
    }

    /// Quoted text only, so a missing quote is caught instead of taking one word of it.
    std::string TakeText(std::string_view what) {
        const Word& word = Take(what);
        if (!word.quoted) {
            Wrong(what, word);
        }
        return word.text;
    }

    void TakeKeyword(std::string_view keyword, std::string_view what) {
        const Word& word = Take(what);
        if (word.quoted || word.text != keyword) {
            Wrong(what, word);
        }
    }

    bool TakeBool(std::string_view what = "true or false") {
        const Word& word = Take(what);
        if (!word.quoted && word.text == "true") {
            return true;
        }
        if (!word.quoted && word.text == "false") {
            return false;
        }
        Wrong(what, word);
    }

    long long TakeInteger(std::string_view what) {
        const Word& word = Take(what);
        long long value = 0;
        NumberStatus status = word.quoted ? NumberStatus::Invalid : ParseInteger(word.text, value);
        CheckNumber(status, what, word);
        return value;
    }

    /// A whole number an int holds: saved integers. Beyond it is an error, never a wrapped value.
    int TakeInt(std::string_view what) {
        const long long value = TakeInteger(what);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            Fail(name_ + ": number " + QuoteText(words_[pos_ - 1].text) +
                 " is out of range (a whole number from " +
                 std::to_string(std::numeric_limits<int>::min()) + " to " +
                 std::to_string(std::numeric_limits<int>::max()) + ")");
        }
        return static_cast<int>(value);
    }

    /// A whole number >= 0 an int holds: frame counts, failure counts.
    long long TakeCount(std::string_view what) {
        long long value = TakeInt(what);
        if (value < 0) {
            Fail(name_ + " needs " + std::string(what) + " >= 0, got " + Show(words_[pos_ - 1]));
        }
        return value;
    }

    double TakeDecimal(std::string_view what) {
        const Word& word = Take(what);
        double value = 0;
        NumberStatus status = word.quoted ? NumberStatus::Invalid : ParseDecimal(word.text, value);
        CheckNumber(status, what, word);
        return value;
    }

    double TakeNonNegative(std::string_view what) {
        double value = TakeDecimal(what);
        if (value < 0) {
            Fail(name_ + " needs " + std::string(what) + " >= 0, got " + Show(words_[pos_ - 1]));
        }
        return value;
    }

    /// X Y Z into the command's numbers.
    void TakeXyz(Command& command, std::string_view what = "X Y Z") {
        for (int i = 0; i < 3; ++i) {
            command.numbers.push_back(TakeDecimal(what));
        }
    }

    /// The optional [TOL] that ends a comparison.
    void TakeTolerance(Command& command) {
        if (Peek() != nullptr) {
            command.tolerance = TakeNonNegative("a tolerance");
        }
    }

    Target TakeTarget(std::string_view what = "a target") {
        const Word& word = Take(what);
        auto parsed = ParseTarget(word.text);
        if (!parsed) {
            Fail(parsed.error());
        }
        return std::move(*parsed);
    }

    MemberRef TakeMember(std::string_view what, bool allowIndex) {
        const Word& word = Take(what);
        if (word.text.empty() || word.text[0] != '@') {
            Wrong(what, word);
        }
        auto parsed = ParseMemberRef(word.text);
        if (!parsed) {
            Fail(parsed.error());
        }
        MemberRef member = std::move(*parsed);
        if (!allowIndex && member.index) {
            Fail(name_ + " needs " + std::string(what) + " without a list index, got " +
                 Show(word));
        }
        return member;
    }

    /// true/false (when allowed), an integer, a decimal or quoted text, kept as written.
    Value TakeValue(std::string_view what, bool allowBool) {
        const Word& word = Take(what);
        if (word.quoted) {
            return word.text;
        }
        if (allowBool && (word.text == "true" || word.text == "false")) {
            return word.text == "true";
        }
        long long integer = 0;
        NumberStatus status = ParseInteger(word.text, integer);
        if (status == NumberStatus::Ok) {
            return integer;
        }
        if (status == NumberStatus::OutOfRange) {
            CheckNumber(status, what, word);
        }
        double decimal = 0;
        CheckNumber(ParseDecimal(word.text, decimal), what, word);
        return decimal;
    }

    /// The word just taken, as messages show it.
    std::string ShowLast() const { return Show(words_[pos_ - 1]); }
    /// The command as written ("touch down").
    const std::string& name() const { return name_; }

    /// Everything after the arguments is a mistake (a comment was already cut off).
    void End() const {
        if (const Word* word = Peek()) {
            Fail("unexpected " + Show(*word) + " after the command");
        }
    }

private:
    static std::string Show(const Word& word) {
        return word.quoted ? "text " + QuoteText(word.text) : QuoteText(word.text);
    }

    void CheckNumber(NumberStatus status, std::string_view what, const Word& word) const {
        if (status == NumberStatus::OutOfRange) {
            Fail(name_ + ": number " + QuoteText(word.text) + " is out of range");
        }
        if (status != NumberStatus::Ok) {
            Wrong(what, word);
        }
    }

    const std::vector<Word>& words_;
    size_t pos_;
    std::string name_;
    const std::string& file_;
    int line_;
};

using ArgumentParser = void (*)(LineParser&, Command&);

/// One entry of the command table; `name` is how the command is written.
struct CommandEntry {
    std::string_view name;
    Verb verb;
    ExpectKind expect;
    ArgumentParser parse;
};

constexpr std::string_view kKey = "a key";
constexpr std::string_view kWholeNumber = "a whole number";
constexpr std::string_view kSetValue = "true, false, a number or \"text\"";
constexpr std::string_view kSetReferenceOrValue =
    "true, false, a number, \"text\", a reference target (#id, /Path, @Type.field) or null";
constexpr double kMinFps = 1;
constexpr double kMaxFps = 1000;
constexpr long long kMaxFingerId = 1000;

void ParseTargetBool(LineParser& p, Command& c) {
    c.targets.push_back(p.TakeTarget());
    c.flag = p.TakeBool();
}

void ParseTargetOnly(LineParser& p, Command& c) {
    c.targets.push_back(p.TakeTarget());
}

void ParseTriggerBody(LineParser& p, Command& c) {
    c.targets.push_back(p.TakeTarget("a trigger target"));
    p.TakeKeyword("by", "\"by BODY\"");
    c.targets.push_back(p.TakeTarget("a body target after \"by\""));
}

void ParseTargetNumber(LineParser& p, Command& c) {
    c.targets.push_back(p.TakeTarget());
    c.numbers.push_back(p.TakeDecimal("a value"));
    p.TakeTolerance(c);
}

void ParseQuoted(LineParser& p, Command& c) {
    c.text = p.TakeText("\"text\"");
}

void ParseName(LineParser& p, Command& c) {
    c.word = p.TakeName("a scene name");
}

// Numbers and targets never start alike: a target begins with @, / or #, or is quoted.
bool LooksLikeTarget(const Word& word) {
    return word.quoted || (!word.text.empty() &&
                           (word.text[0] == '@' || word.text[0] == '/' || word.text[0] == '#'));
}

void ParsePlace(LineParser& p, Command& c) {
    c.targets.push_back(p.TakeTarget("a body target"));
    constexpr std::string_view kWhere = "\"at X Y Z\" or \"at TARGET\"";
    p.TakeKeyword("at", kWhere);
    constexpr std::string_view kAfterAt = "X Y Z or a target after \"at\"";
    const Word* next = p.Peek();
    if (next == nullptr) {
        p.Missing(kAfterAt);
    }
    if (LooksLikeTarget(*next)) {
        c.targets.push_back(p.TakeTarget());
        return;
    }
    double ignored = 0;
    if (ParseDecimal(next->text, ignored) == NumberStatus::Invalid) {
        p.Wrong(kAfterAt, *next);
    }
    p.TakeXyz(c);
}

void ParseExpectPosition(LineParser& p, Command& c) {
    c.targets.push_back(p.TakeTarget());
    constexpr std::string_view kWhere = "X Y Z or \"at TARGET\"";
    const Word* next = p.Peek();
    if (next == nullptr) {
        p.Missing(kWhere);
    }
    if (!next->quoted && next->text == "at") {
        p.Take(kWhere);
        c.expect = ExpectKind::PositionAt;
        c.targets.push_back(p.TakeTarget("a target after \"at\""));
    } else {
        double ignored = 0;
        if (next->quoted || ParseDecimal(next->text, ignored) == NumberStatus::Invalid) {
            p.Wrong(kWhere, *next);
        }
        p.TakeXyz(c);
    }
    p.TakeTolerance(c);
}

void ParseAdsPolicy(LineParser& p, Command& c) {
    constexpr std::string_view kPolicy = "fill, fail or fail-first N";
    const Word& word = p.Take(kPolicy);
    c.word = word.text;
    if (!word.quoted && word.text == "fill") {
        c.adsMode = AdsMode::Fill;
    } else if (!word.quoted && word.text == "fail") {
        c.adsMode = AdsMode::Fail;
    } else if (!word.quoted && word.text == "fail-first") {
        c.adsMode = AdsMode::FailFirst;
        c.numbers.push_back(static_cast<double>(p.TakeCount("a number of failures")));
    } else {
        p.Wrong(kPolicy, word);
    }
}

void ParseAdsUnit(LineParser& p, Command& c) {
    c.word = p.TakeName("an ad unit");
    const Word& word = p.Take("fill or fail");
    if (!word.quoted && word.text == "fill") {
        c.adsMode = AdsMode::Fill;
    } else if (!word.quoted && word.text == "fail") {
        c.adsMode = AdsMode::Fail;
    } else {
        p.Wrong("fill or fail", word);
    }
}

void ParseClockSet(LineParser& p, Command& c) {
    const Word& word = p.Take("a date and time like 2026-03-01T08:00:00");
    auto time = ParseCivilTime(word.text);
    if (!time) {
        p.Fail(time.error());
    }
    c.time = *time;
    c.text = word.text;
}

void ParseClockAdvance(LineParser& p, Command& c) {
    constexpr std::string_view kDuration = "a duration like 23h, 90m, 30s or 1h30m";
    const Word& word = p.Take(kDuration);
    std::optional<double> seconds;
    if (!word.quoted) {
        // A leading '-' turns the clock back (the player set the device's date back).
        bool back = word.text.starts_with('-');
        seconds = ParseDuration(std::string_view(word.text).substr(back ? 1 : 0));
        if (seconds && back) {
            *seconds = -*seconds;
        }
    }
    if (!seconds) {
        p.Wrong(kDuration, word);
    }
    c.numbers.push_back(*seconds);
}

// The record words of `expect no` and `expect count`.
void TakeRecord(LineParser& p, Command& c) {
    constexpr std::string_view kRecord = "log, ads or analytics";
    const Word& word = p.Take(kRecord);
    if (!word.quoted && word.text == "log") {
        c.record = RecordKind::Log;
    } else if (!word.quoted && word.text == "ads") {
        c.record = RecordKind::Ads;
    } else if (!word.quoted && word.text == "analytics") {
        c.record = RecordKind::Analytics;
    } else {
        p.Wrong(kRecord, word);
    }
    c.text = p.TakeText("\"text\"");
}

// A reference (#id, a path, @Type.field, or null) or a plain value.
void ParseSet(LineParser& p, Command& c) {
    c.member = p.TakeMember("@Type.field", true);
    const Word* next = p.Peek();
    if (next != nullptr && !next->quoted && next->text == "null") {
        p.Take(kSetValue);
        c.nullReference = true;
        return;
    }
    if (next != nullptr && !next->quoted && LooksLikeTarget(*next)) {
        c.targets.push_back(p.TakeTarget("a reference target"));
        return;
    }
    c.value = p.TakeValue(kSetReferenceOrValue, true);
}

void ParseCall(LineParser& p, Command& c) {
    c.member = p.TakeMember("@Type.Method", false);
    while (p.Peek() != nullptr && c.arguments.size() < kMaxCallArguments) {
        c.arguments.push_back(p.TakeValue("a number or \"text\"", false));
    }
}

// Colour channels and alpha are 0..1, as scene data writes them.
void ParseExpectColor(LineParser& p, Command& c) {
    c.targets.push_back(p.TakeTarget());
    constexpr std::array<std::string_view, 4> kChannels{"R", "G", "B", "A"};
    for (size_t i = 0; i < kChannels.size(); ++i) {
        if (i == 3 && p.Peek() == nullptr) {
            break;
        }
        double v = p.TakeDecimal(std::string(kChannels[i]) + " between 0 and 1");
        if (v < 0 || v > 1) {
            p.Fail("expect color needs " + std::string(kChannels[i]) + " between 0 and 1, got " +
                   p.ShowLast());
        }
        c.numbers.push_back(v);
    }
    p.TakeTolerance(c);
}

void ParseExpectSound(LineParser& p, Command& c) {
    c.text = p.TakeText("a \"clip\" name");
    if (p.Peek() != nullptr) {
        c.numbers.push_back(static_cast<double>(p.TakeCount("a number of times")));
    }
}

void ParseFps(LineParser& p, Command& c) {
    double fps = p.TakeDecimal("a frame rate");
    if (fps < kMinFps || fps > kMaxFps) {
        p.Fail("fps needs a frame rate from 1 to 1000, got " + p.ShowLast());
    }
    c.numbers.push_back(fps);
}

void ParseTouch(LineParser& p, Command& c) {
    long long id = p.TakeCount("a finger ID >= 0");
    if (id > kMaxFingerId) {
        p.Fail(p.name() + ": finger ID " + std::to_string(id) + " is out of range 0-" +
               std::to_string(kMaxFingerId));
    }
    c.numbers.push_back(static_cast<double>(id));
    c.numbers.push_back(p.TakeDecimal("X Y in layout units"));
    c.numbers.push_back(p.TakeDecimal("X Y in layout units"));
}

void ParseDrag(LineParser& p, Command& c) {
    c.targets.push_back(p.TakeTarget());
    c.numbers.push_back(p.TakeDecimal("DX DY in layout units"));
    c.numbers.push_back(p.TakeDecimal("DX DY in layout units"));
    if (p.Peek() != nullptr) {
        c.numbers.push_back(p.TakeNonNegative("a number of seconds"));
    }
}

void ParsePinch(LineParser& p, Command& c) {
    c.targets.push_back(p.TakeTarget());
    double factor = p.TakeDecimal("a factor > 0");
    if (!(factor > 0)) {
        p.Fail("pinch needs a factor > 0, got " + p.ShowLast());
    }
    c.numbers.push_back(factor);
}

// Scenario key names: lower case, as a tester says them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kKeyNames{{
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
}};

void ParseKey(LineParser& p, Command& c) {
    constexpr std::string_view kKeyName =
        "a key name (w, a, s, d, q, e, r, f, p, space, escape, return, tab, backspace, shift, up, "
        "down, left, right)";
    const Word& word = p.Take(kKeyName);
    for (const auto& [written, name] : kKeyNames) {
        if (!word.quoted && word.text == written) {
            c.word = std::string(name);
            return;
        }
    }
    p.Wrong(kKeyName, word);
}

constexpr std::array kCommands{
    CommandEntry{"prefs set",
                 Verb::PrefsSet,
                 {},
                 [](LineParser& p, Command& c) {
                     c.word = p.TakeName(kKey);
                     c.value = static_cast<long long>(p.TakeInt(kWholeNumber));
                 }},
    CommandEntry{"prefs set-string",
                 Verb::PrefsSetString,
                 {},
                 [](LineParser& p, Command& c) {
                     c.word = p.TakeName(kKey);
                     ParseQuoted(p, c);
                 }},
    CommandEntry{"prefs clear", Verb::PrefsClear, {}, [](LineParser&, Command&) {}},
    CommandEntry{"clock set", Verb::ClockSet, {}, ParseClockSet},
    CommandEntry{"clock advance", Verb::ClockAdvance, {}, ParseClockAdvance},
    CommandEntry{"ads policy", Verb::AdsPolicy, {}, ParseAdsPolicy},
    CommandEntry{"ads unit", Verb::AdsUnit, {}, ParseAdsUnit},
    CommandEntry{"start", Verb::Start, {}, ParseName},
    CommandEntry{"load", Verb::Load, {}, ParseName},
    CommandEntry{"frames",
                 Verb::Frames,
                 {},
                 [](LineParser& p, Command& c) {
                     c.numbers.push_back(static_cast<double>(p.TakeCount(kWholeNumber)));
                 }},
    CommandEntry{"wait",
                 Verb::Wait,
                 {},
                 [](LineParser& p, Command& c) {
                     c.numbers.push_back(p.TakeNonNegative("a number of seconds"));
                 }},
    CommandEntry{"click", Verb::Click, {}, ParseTargetOnly},
    CommandEntry{"down", Verb::Down, {}, ParseTargetOnly},
    CommandEntry{"up", Verb::Up, {}, ParseTargetOnly},
    CommandEntry{"enter", Verb::Enter, {}, ParseTriggerBody},
    CommandEntry{"exit", Verb::Exit, {}, ParseTriggerBody},
    CommandEntry{"place", Verb::Place, {}, ParsePlace},
    CommandEntry{"activate", Verb::Activate, {}, ParseTargetBool},
    CommandEntry{"call", Verb::Call, {}, ParseCall},
    CommandEntry{"set", Verb::Set, {}, ParseSet},
    CommandEntry{"expect active", Verb::Expect, ExpectKind::Active, ParseTargetBool},
    CommandEntry{"expect visible", Verb::Expect, ExpectKind::Visible, ParseTargetBool},
    CommandEntry{"expect text", Verb::Expect, ExpectKind::Text,
                 [](LineParser& p, Command& c) {
                     c.targets.push_back(p.TakeTarget());
                     ParseQuoted(p, c);
                 }},
    CommandEntry{"expect kinematic", Verb::Expect, ExpectKind::Kinematic, ParseTargetBool},
    CommandEntry{"expect position", Verb::Expect, ExpectKind::Position, ParseExpectPosition},
    CommandEntry{"expect rotation", Verb::Expect, ExpectKind::Rotation,
                 [](LineParser& p, Command& c) {
                     c.targets.push_back(p.TakeTarget());
                     p.TakeXyz(c);
                     p.TakeTolerance(c);
                 }},
    CommandEntry{"expect anim-bool", Verb::Expect, ExpectKind::AnimBool,
                 [](LineParser& p, Command& c) {
                     c.targets.push_back(p.TakeTarget());
                     c.word = p.TakeName("an animator parameter");
                     c.flag = p.TakeBool();
                 }},
    CommandEntry{"expect anim-state", Verb::Expect, ExpectKind::AnimState,
                 [](LineParser& p, Command& c) {
                     c.targets.push_back(p.TakeTarget());
                     c.text = p.TakeText("a \"State\" name");
                 }},
    CommandEntry{"expect slider", Verb::Expect, ExpectKind::Slider, ParseTargetNumber},
    CommandEntry{"expect fill", Verb::Expect, ExpectKind::Fill, ParseTargetNumber},
    CommandEntry{"expect interactable", Verb::Expect, ExpectKind::Interactable, ParseTargetBool},
    CommandEntry{"expect field", Verb::Expect, ExpectKind::Field,
                 [](LineParser& p, Command& c) {
                     c.member = p.TakeMember("@Type.field", true);
                     c.value = p.TakeValue(kSetValue, true);
                 }},
    CommandEntry{"expect pref", Verb::Expect, ExpectKind::Pref,
                 [](LineParser& p, Command& c) {
                     c.word = p.TakeName(kKey);
                     c.value = static_cast<long long>(p.TakeInt(kWholeNumber));
                 }},
    CommandEntry{"expect pref-string", Verb::Expect, ExpectKind::PrefString,
                 [](LineParser& p, Command& c) {
                     c.word = p.TakeName(kKey);
                     ParseQuoted(p, c);
                 }},
    CommandEntry{"expect scene", Verb::Expect, ExpectKind::Scene, ParseName},
    CommandEntry{
        "expect timescale", Verb::Expect, ExpectKind::Timescale,
        [](LineParser& p, Command& c) { c.numbers.push_back(p.TakeDecimal("a time scale")); }},
    CommandEntry{"expect log", Verb::Expect, ExpectKind::Log, ParseQuoted},
    CommandEntry{"expect ads", Verb::Expect, ExpectKind::Ads, ParseQuoted},
    CommandEntry{"expect analytics", Verb::Expect, ExpectKind::Analytics, ParseQuoted},
    CommandEntry{"dump",
                 Verb::Dump,
                 {},
                 [](LineParser& p, Command& c) {
                     if (p.Peek() != nullptr) {
                         c.targets.push_back(p.TakeTarget());
                     }
                 }},
    CommandEntry{"expect no", Verb::Expect, ExpectKind::Absent, TakeRecord},
    CommandEntry{"expect count", Verb::Expect, ExpectKind::Count,
                 [](LineParser& p, Command& c) {
                     TakeRecord(p, c);
                     c.numbers.push_back(static_cast<double>(p.TakeCount("a number of times")));
                 }},
    CommandEntry{"mark", Verb::Mark, {}, [](LineParser&, Command&) {}},
    CommandEntry{"expect enabled", Verb::Expect, ExpectKind::Enabled,
                 [](LineParser& p, Command& c) {
                     c.targets.push_back(p.TakeTarget());
                     c.word = p.TakeName("a component type");
                     c.flag = p.TakeBool();
                 }},
    CommandEntry{"expect color", Verb::Expect, ExpectKind::Color, ParseExpectColor},
    CommandEntry{"expect sound", Verb::Expect, ExpectKind::Sound, ParseExpectSound},
    CommandEntry{"fps", Verb::Fps, {}, ParseFps},
    CommandEntry{"touch down", Verb::TouchDown, {}, ParseTouch},
    CommandEntry{"touch move", Verb::TouchMove, {}, ParseTouch},
    CommandEntry{"touch up", Verb::TouchUp, {}, ParseTouch},
    CommandEntry{"drag", Verb::Drag, {}, ParseDrag},
    CommandEntry{"pinch", Verb::Pinch, {}, ParsePinch},
    CommandEntry{"key down", Verb::KeyDown, {}, ParseKey},
    CommandEntry{"key up", Verb::KeyUp, {}, ParseKey},
};

// The first word of two-word commands ("prefs set", "expect log").
bool IsGroup(std::string_view word) {
    for (const CommandEntry& entry : kCommands) {
        size_t blank = entry.name.find(' ');
        if (blank != std::string_view::npos && entry.name.substr(0, blank) == word) {
            return true;
        }
    }
    return false;
}

// "set, set-string or clear" for the group's second words.
std::string GroupChoices(std::string_view group) {
    std::vector<std::string_view> choices;
    for (const CommandEntry& entry : kCommands) {
        if (entry.name.size() > group.size() && entry.name.starts_with(group) &&
            entry.name[group.size()] == ' ') {
            choices.push_back(entry.name.substr(group.size() + 1));
        }
    }
    std::string out;
    for (size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) {
            out += i + 1 == choices.size() ? " or " : ", ";
        }
        out += choices[i];
    }
    return out;
}

Command ParseLine(const std::vector<Word>& words, const std::string& file, int line) {
    const Word& first = words[0];
    auto fail = [&](std::string message) { Throw(file, line, std::move(message)); };
    if (first.quoted) {
        fail("a line starts with a command, got text " + QuoteText(first.text));
    }
    std::string name = first.text;
    size_t argumentStart = 1;
    if (IsGroup(first.text)) {
        if (words.size() < 2 || words[1].quoted) {
            fail(first.text + " needs one of " + GroupChoices(first.text));
        }
        name += " " + words[1].text;
        argumentStart = 2;
    }
    for (const CommandEntry& entry : kCommands) {
        if (entry.name == name) {
            Command command;
            command.line = line;
            command.verb = entry.verb;
            command.expect = entry.expect;
            LineParser parser(words, argumentStart, name, file, line);
            entry.parse(parser, command);
            parser.End();
            return command;
        }
    }
    if (argumentStart == 2) {
        fail("unknown command " + QuoteText(name) + "; " + first.text + " takes " +
             GroupChoices(first.text));
    }
    Throw(file, line, "unknown command " + QuoteText(name));
}

}  // namespace

ScenarioError::ScenarioError(std::string file, int line, std::string message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
      file(std::move(file)),
      line(line),
      message(std::move(message)) {}

std::vector<Command> ParseScenario(std::string_view source, std::string_view fileName) {
    const std::string file(fileName);
    // Editors on some systems put a byte-order mark at the start of a UTF-8 file.
    if (source.starts_with("\xEF\xBB\xBF")) {
        source.remove_prefix(3);
    }
    std::vector<Command> commands;
    int lineNumber = 0;
    size_t start = 0;
    while (start < source.size()) {
        size_t end = source.find('\n', start);
        if (end == std::string_view::npos) {
            end = source.size();
        }
        std::string_view line = source.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        std::vector<Word> words = SplitWords(line, file, lineNumber);
        if (!words.empty()) {
            commands.push_back(ParseLine(words, file, lineNumber));
        }
    }
    return commands;
}

std::vector<Command> LoadScenarioFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        throw ScenarioError(name, 0, "cannot read scenario file: it is a directory");
    }
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        int error = errno;
        throw ScenarioError(
            name, 0,
            "cannot read scenario file: " +
                (error != 0 ? std::generic_category().message(error) : std::string("open failed")));
    }
    std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw ScenarioError(name, 0, "cannot read scenario file: read failed");
    }
    return ParseScenario(source, name);
}

std::string_view CommandName(const Command& command) {
    ExpectKind expect =
        command.expect == ExpectKind::PositionAt ? ExpectKind::Position : command.expect;
    for (const CommandEntry& entry : kCommands) {
        if (entry.verb == command.verb && (entry.verb != Verb::Expect || entry.expect == expect)) {
            return entry.name;
        }
    }
    return "?";
}

}  // namespace fd::driver
