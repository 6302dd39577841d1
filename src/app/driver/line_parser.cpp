/*
 * Splits a scenario line into words and hands them out, one typed Take at a time, to the verbs'
 * Parse functions. SplitWords strips comments and resolves quotes, and keeps a quoted flag so that
 * text isn't mistaken for a number or keyword. LineParser then moves a single position forward
 * through those words, and End rejects what is left over. Failures are thrown as a ScenarioError
 * that carries the file and line.
 */
#include "app/driver/line_parser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

namespace fd::driver {
namespace {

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

// Borrows QuoteText's escaping for a single character, then drops the surrounding quotes.
std::string ShowChar(char c) {
    std::string quoted = QuoteText(std::string_view(&c, 1));
    return quoted.substr(1, quoted.size() - 2);
}

[[noreturn]] void Throw(const std::string& file, int line, std::string message) {
    throw ScenarioError(file, line, std::move(message));
}

// Integers with an optional sign; no blanks, no trailing junk.
NumberStatus ParseInteger(std::string_view text, long long& out) {
    std::string_view digits = text;
    // from_chars takes '-' but not '+'.
    if (!digits.empty() && digits[0] == '+') {
        digits.remove_prefix(1);
        // A digit must follow the plus; otherwise "+-5" would be read as -5.
        if (digits.empty() || !IsDigit(digits[0])) {
            return NumberStatus::Invalid;
        }
    }
    // Index where the digits must begin: 1 for "-5", 0 for "5". A lone "-" has nothing at index 1
    // and is invalid.
    size_t firstDigit = !digits.empty() && digits[0] == '-' ? 1 : 0;
    if (digits.size() <= firstDigit || !IsDigit(digits[firstDigit])) {
        return NumberStatus::Invalid;
    }
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    // Tested before the range, so a huge number with trailing junk is invalid, not out of range.
    // "1.5" also ends up here, since reading stops at the point, and TakeValue then tries it as a
    // decimal.
    if (end != digits.data() + digits.size()) {
        return NumberStatus::Invalid;
    }
    if (ec == std::errc::result_out_of_range) {
        return NumberStatus::OutOfRange;
    }
    return ec == std::errc() ? NumberStatus::Ok : NumberStatus::Invalid;
}

}  // namespace

// The base is initialised first, so it reads the file and message before the moves below empty
// them.
ScenarioError::ScenarioError(std::string file, int line, std::string message)
    : app::BadInputError(file + ":" + std::to_string(line) + ": " + message),
      file(std::move(file)),
      line(line),
      message(std::move(message)) {}

// Writes to `out` only on Ok. The sign is taken off by hand because from_chars doesn't accept a
// plus.
NumberStatus ParseDecimal(std::string_view text, double& out) {
    std::string_view body = text;
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    // Keeps out "inf" and "nan", which from_chars would accept, and a second sign as in "+-1". A
    // form such as ".5" is allowed.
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

// Returns no words for a line that is blank or only a comment. The lambda throws, so nothing after
// a call to it runs.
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
            // A later '#' also starts a comment unless an id character follows it: "click #7 #
            // note" gives the two words click and #7. A '#' inside a bare word, as in a#b, doesn't
            // get here and stays part of the word.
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
                // The escaped character is consumed here, so \" doesn't reach the closing test
                // above and the text goes on.
                if (c == '\\' && i < line.size()) {
                    char escaped = line[i++];
                    if (escaped != '"' && escaped != '\\') {
                        fail("bad escape \\" + ShowChar(escaped) +
                             " in text (only \\\" and \\\\ are allowed)");
                    }
                    c = escaped;
                } else if (c == '\\') {
                    // A backslash at the very end has nothing to escape. `closed` is still false,
                    // so this is reported as unterminated text.
                    break;
                }
                word.text += c;
            }
            if (!closed) {
                fail("unterminated text");
            }
            // Refuses "a"b instead of silently splitting it into two words.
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

// Every quoted word counts, even an empty one, so a caller that also accepts text must test
// `quoted` itself, as Set::Parse does.
bool LooksLikeTarget(const Word& word) {
    return word.quoted || (!word.text.empty() &&
                           (word.text[0] == '@' || word.text[0] == '/' || word.text[0] == '#'));
}

void LineParser::Fail(std::string message) const {
    Throw(file_, line_, std::move(message));
}

void LineParser::Missing(std::string_view what) const {
    Fail(name_ + " needs " + std::string(what));
}

void LineParser::Wrong(std::string_view what, const Word& word) const {
    Fail(name_ + " needs " + std::string(what) + ", got " + Show(word));
}

// Moves past the word it returns, so words_[pos_ - 1] is the word just taken; the range checks
// below rely on this for their messages. The reference points into words_ and isn't a copy.
const Word& LineParser::Take(std::string_view what) {
    if (pos_ >= words_.size()) {
        Missing(what);
    }
    return words_[pos_++];
}

std::string LineParser::TakeName(std::string_view what) {
    const Word& word = Take(what);
    // Quoted and bare names are both fine, but "" isn't a name.
    if (word.text.empty()) {
        Wrong(what, word);
    }
    return word.text;
}

std::string LineParser::TakeText(std::string_view what) {
    const Word& word = Take(what);
    if (!word.quoted) {
        Wrong(what, word);
    }
    return word.text;
}

void LineParser::TakeKeyword(std::string_view keyword, std::string_view what) {
    const Word& word = Take(what);
    if (word.quoted || word.text != keyword) {
        Wrong(what, word);
    }
}

bool LineParser::TakeBool(std::string_view what) {
    const Word& word = Take(what);
    if (!word.quoted && word.text == "true") {
        return true;
    }
    if (!word.quoted && word.text == "false") {
        return false;
    }
    Wrong(what, word);
}

long long LineParser::TakeInteger(std::string_view what) {
    const Word& word = Take(what);
    long long value = 0;
    // A quoted "5" is text and is refused as a number.
    NumberStatus status = word.quoted ? NumberStatus::Invalid : ParseInteger(word.text, value);
    CheckNumber(status, what, word);
    return value;
}

int LineParser::TakeInt(std::string_view what) {
    const long long value = TakeInteger(what);
    // Catches whole numbers that fit a long long but not an int, such as 3000000000. Larger ones
    // have already failed in TakeInteger.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        Fail(name_ + ": number " + QuoteText(words_[pos_ - 1].text) +
             " is out of range (a whole number from " +
             std::to_string(std::numeric_limits<int>::min()) + " to " +
             std::to_string(std::numeric_limits<int>::max()) + ")");
    }
    return static_cast<int>(value);
}

int LineParser::TakeCount(std::string_view what) {
    const int value = TakeInt(what);
    if (value < 0) {
        Fail(name_ + " needs " + std::string(what) + " >= 0, got " + Show(words_[pos_ - 1]));
    }
    return value;
}

double LineParser::TakeDecimal(std::string_view what) {
    const Word& word = Take(what);
    double value = 0;
    NumberStatus status = word.quoted ? NumberStatus::Invalid : ParseDecimal(word.text, value);
    CheckNumber(status, what, word);
    return value;
}

double LineParser::TakeCoordinate(std::string_view what) {
    const double value = TakeDecimal(what);
    // The limit itself is allowed.
    if (!(std::fabs(value) <= kMaxCoordinate)) {
        Fail(name_ + ": " + Show(words_[pos_ - 1]) + " is out of range (" + std::string(what) +
             " from -1000000 to 1000000)");
    }
    return value;
}

double LineParser::TakeNonNegative(std::string_view what) {
    const double value = TakeDecimal(what);
    if (value < 0) {
        Fail(name_ + " needs " + std::string(what) + " >= 0, got " + Show(words_[pos_ - 1]));
    }
    return value;
}

std::array<double, 3> LineParser::TakeXyz(std::string_view what) {
    std::array<double, 3> xyz{};
    // Each number is asked for with the same description, so a line that stops after Y is told the
    // whole form.
    for (double& v : xyz) {
        v = TakeDecimal(what);
    }
    return xyz;
}

std::optional<double> LineParser::TakeTolerance() {
    if (Peek() == nullptr) {
        // No value means that the verb picks its own default: 0.01 for a position, 0.5 for a
        // rotation.
        return std::nullopt;
    }
    return TakeNonNegative("a tolerance");
}

Target LineParser::TakeTarget(std::string_view what) {
    const Word& word = Take(what);
    auto parsed = ParseTarget(word.text);
    if (!parsed) {
        // The target parser's own message is used as it is, without the command's name in front.
        Fail(parsed.error());
    }
    return std::move(*parsed);
}

MemberRef LineParser::TakeMember(std::string_view what, bool allowIndex) {
    const Word& word = Take(what);
    // Tested before parsing so that a word of the wrong kind gets a message naming the command and
    // what it needs.
    if (word.text.empty() || word.text[0] != '@') {
        Wrong(what, word);
    }
    auto parsed = ParseMemberRef(word.text);
    if (!parsed) {
        Fail(parsed.error());
    }
    MemberRef member = std::move(*parsed);
    // An index is valid syntax for a member, so it has to be refused here for uses that can't take
    // one, such as the method of a call.
    if (!allowIndex && member.index) {
        Fail(name_ + " needs " + std::string(what) + " without a list index, got " + Show(word));
    }
    return member;
}

// Tries the kinds in a fixed order: text, bool, whole number, decimal. So 5 stays a long long,
// which expectations can compare exactly, while 5.0 becomes a double.
Value LineParser::TakeValue(std::string_view what, bool allowBool) {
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
    // A whole number that is too large fails at once. Falling through to the decimal parse would
    // accept 9223372036854775808 as a rounded double.
    if (status == NumberStatus::OutOfRange) {
        CheckNumber(status, what, word);
    }
    double decimal = 0;
    // Both "1.5" and "abc" get this far as invalid integers; this parse accepts the first and
    // refuses the second.
    CheckNumber(ParseDecimal(word.text, decimal), what, word);
    return decimal;
}

void LineParser::End() const {
    // Without this, surplus words, such as arguments beyond a call's limit, would be ignored
    // silently.
    if (const Word* word = Peek()) {
        Fail("unexpected " + Show(*word) + " after the command");
    }
}

std::string LineParser::Show(const Word& word) {
    // The "text" prefix explains why a quoted "5" was refused where a bare 5 would have been
    // accepted.
    return word.quoted ? "text " + QuoteText(word.text) : QuoteText(word.text);
}

// Returns only on Ok, so callers can use the parsed value straight after it. Out-of-range numbers
// get their own message because their form was right.
void LineParser::CheckNumber(NumberStatus status, std::string_view what, const Word& word) const {
    if (status == NumberStatus::OutOfRange) {
        Fail(name_ + ": number " + QuoteText(word.text) + " is out of range");
    }
    if (status != NumberStatus::Ok) {
        Wrong(what, word);
    }
}

}  // namespace fd::driver
