/*
 * Parses size tags in three steps: Tokenize cuts the text into plain stretches and tags,
 * ParseRichText pairs opening with closing tags, and a last pass emits runs while keeping a stack
 * of sizes. Tags left without a partner go out as ordinary text.
 */
#include "platform/ui/rich_text.h"

#include <cctype>

namespace fd {

namespace {

// The raw view points into the parsed text, so tokens must not outlive it.
struct Token {
    enum class Kind { Text, Open, Close } kind;
    std::string_view raw;
    int size = 0;
    bool matched = false;  // tags only: part of a well-formed pair
};

// Only the text is lowered, so word must be given in lower case; pos must not exceed the text's
// size, or the subtraction wraps round.
bool MatchNoCase(std::string_view text, size_t pos, std::string_view word) {
    if (text.size() - pos < word.size()) {
        return false;
    }
    for (size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[pos + i])) != word[i]) {
            return false;
        }
    }
    return true;
}

// An opening tag `<size=N>` at `pos` (N: 1 to 4 digits); its length, or 0.
size_t OpenTagAt(std::string_view text, size_t pos, int& size) {
    if (!MatchNoCase(text, pos, "<size=")) {
        return 0;
    }
    size_t i = pos + 6;
    int value = 0;
    int digits = 0;
    // Reads up to five digits so that a fifth is seen and refused below; the cap also keeps value
    // from overflowing.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 5) {
        value = value * 10 + (text[i] - '0');
        ++i;
        ++digits;
    }
    if (digits == 0 || digits > 4 || i >= text.size() || text[i] != '>') {
        return 0;
    }
    size = value;
    return i + 1 - pos;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t textStart = 0;
    auto flushText = [&](size_t end) {
        if (end > textStart) {
            tokens.push_back({Token::Kind::Text, text.substr(textStart, end - textStart)});
        }
    };
    size_t pos = 0;
    while (pos < text.size()) {
        size_t lt = text.find('<', pos);
        if (lt == std::string_view::npos) {
            break;
        }
        int size = 0;
        if (size_t n = OpenTagAt(text, lt, size); n > 0) {
            flushText(lt);
            tokens.push_back({Token::Kind::Open, text.substr(lt, n), size});
            pos = textStart = lt + n;
        } else if (MatchNoCase(text, lt, "</size>")) {
            flushText(lt);
            tokens.push_back({Token::Kind::Close, text.substr(lt, 7)});
            pos = textStart = lt + 7;
        } else {
            // textStart stays put, so this character remains part of the current stretch.
            pos = lt + 1;  // a '<' of the text itself
        }
    }
    flushText(text.size());
    return tokens;
}

void Append(std::vector<TextRun>& runs, std::string_view text, int size) {
    if (text.empty()) {
        return;
    }
    // Joins literal tags and the text around them into one run when the size is the same.
    if (!runs.empty() && runs.back().size == size) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), size});
    }
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, int baseSize) {
    std::vector<Token> tokens = Tokenize(text);
    // Pair tags first, so an opening tag that is never closed can stay literal.
    std::vector<size_t> open;
    // A closing tag pairs with the latest open one. In "<size=10>a<size=20>b</size>" the second
    // tag is matched and the first stays literal, giving "<size=10>a" at the base size and "b" at
    // 20.
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Kind::Close && !open.empty()) {
            tokens[i].matched = true;
            tokens[open.back()].matched = true;
            open.pop_back();
        }
    }
    std::vector<TextRun> runs;
    // The base size stays at the bottom: each matched closing tag pops what its own opening tag
    // pushed, so back() always has an element.
    std::vector<int> sizes{baseSize};
    for (const Token& t : tokens) {
        if (t.kind != Token::Kind::Text && t.matched) {
            if (t.kind == Token::Kind::Open) {
                sizes.push_back(t.size);
            } else {
                sizes.pop_back();
            }
            continue;
        }
        Append(runs, t.raw, sizes.back());
    }
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // The base size of 0 does not matter, as only the text of the runs is used.
    for (const TextRun& run : ParseRichText(text, 0)) {
        out += run.text;
    }
    return out;
}

}  // namespace fd
