#pragma once
// The words of a scenario line and the reader of a command's arguments. Every failure throws
// ScenarioError naming the command and what it needs.
//
// Lexing: words are split by blanks (spaces, tabs); "text" is one word, with \" and \\ escapes.
// `#` starts a comment at the start of a line or when it is not followed by an id character;
// `#id` after the command word is a scene-id target, so a trailing comment needs `# ` form.

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/common/bad_input_error.h"
#include "app/driver/scenario_target.h"

namespace fd::driver {

/// A literal as written: an integer stays an integer, a decimal is a double.
using Value = std::variant<bool, long long, double, std::string>;

/// A malformed scenario line or an unreadable file; what() is "file:line: message".
struct ScenarioError : app::BadInputError {
    ScenarioError(std::string file, int line, std::string message);

    /// The file name as given to the parser.
    std::string file;
    /// The physical line, 0 when the file could not be read.
    int line = 0;
    /// The message without the "file:line: " prefix.
    std::string message;
};

/// One word of a line: a bare word, or the contents of a quoted text.
struct Word {
    std::string text;
    bool quoted = false;
};

/// Splits a physical line into words; throws on bad quoting. Stops at a comment.
[[nodiscard]] std::vector<Word> SplitWords(std::string_view line, const std::string& file,
                                           int lineNumber);

enum class NumberStatus { Ok, Invalid, OutOfRange };

/// Decimals like -1.5, 2, .5, 1e-3; nan, inf and hex are not numbers here.
[[nodiscard]] NumberStatus ParseDecimal(std::string_view text, double& out);

/// Numbers and targets never start alike: a target begins with @, / or #, or is quoted.
[[nodiscard]] bool LooksLikeTarget(const Word& word);

/// Reads the arguments of one command.
class LineParser {
public:
    LineParser(const std::vector<Word>& words, size_t first, std::string name,
               const std::string& file, int line)
        : words_(words), pos_(first), name_(std::move(name)), file_(file), line_(line) {}

    [[noreturn]] void Fail(std::string message) const;
    [[noreturn]] void Missing(std::string_view what) const;
    [[noreturn]] void Wrong(std::string_view what, const Word& word) const;

    const Word* Peek() const { return pos_ < words_.size() ? &words_[pos_] : nullptr; }
    const Word& Take(std::string_view what);

    /// A bare word or quoted text that is not empty: keys, scene names, units, parameters.
    std::string TakeName(std::string_view what);
    /// Quoted text only, so a missing quote is caught instead of taking one word of it.
    std::string TakeText(std::string_view what);
    void TakeKeyword(std::string_view keyword, std::string_view what);
    bool TakeBool(std::string_view what = "true or false");
    long long TakeInteger(std::string_view what);
    /// A whole number an int holds: saved integers. Beyond it is an error, never a wrapped value.
    int TakeInt(std::string_view what);
    /// A whole number >= 0 an int holds: frame counts, failure counts.
    int TakeCount(std::string_view what);
    double TakeDecimal(std::string_view what);
    double TakeNonNegative(std::string_view what);
    /// A position or distance on the screen, in layout units: within kMaxCoordinate either side.
    double TakeCoordinate(std::string_view what);
    /// Far past any screen, and well inside what the game's floats and whole numbers hold.
    static constexpr double kMaxCoordinate = 1e6;
    std::array<double, 3> TakeXyz(std::string_view what = "X Y Z");
    /// The optional [TOL] that ends a comparison.
    std::optional<double> TakeTolerance();
    Target TakeTarget(std::string_view what = "a target");
    MemberRef TakeMember(std::string_view what, bool allowIndex);
    /// true/false (when allowed), an integer, a decimal or quoted text, kept as written.
    Value TakeValue(std::string_view what, bool allowBool);

    /// The word just taken, as messages show it.
    std::string ShowLast() const { return Show(words_[pos_ - 1]); }
    /// The command as written ("touch down").
    const std::string& name() const { return name_; }

    /// Everything after the arguments is a mistake (a comment was already cut off).
    void End() const;

private:
    static std::string Show(const Word& word);
    void CheckNumber(NumberStatus status, std::string_view what, const Word& word) const;

    const std::vector<Word>& words_;
    size_t pos_;
    std::string name_;
    const std::string& file_;
    int line_;
};

}  // namespace fd::driver
