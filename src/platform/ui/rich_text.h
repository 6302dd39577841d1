#pragma once
// The `<size=N>...</size>` mark-up of UI texts. Tags nest; a tag that does not parse, a closing
// tag with nothing open and an opening tag that is never closed are kept as literal text, so any
// text at all gives runs and never an error.

#include <string>
#include <string_view>
#include <vector>

namespace fd {

/// A stretch of text drawn at one font size.
struct TextRun {
    std::string text;
    int size = 0;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// Splits `text` into runs; text outside any tag has `baseSize`. Neighbouring runs of the same
/// size are joined and empty runs dropped.
std::vector<TextRun> ParseRichText(std::string_view text, int baseSize);

/// The text without its mark-up (literal tags stay).
std::string StripRichText(std::string_view text);

}  // namespace fd
