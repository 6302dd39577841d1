#include "app/driver/scenario_target.h"

#include <charconv>
#include <system_error>

namespace fd::driver {
namespace {

// ASCII only on purpose: the locale must not change what a scenario means.
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsIdentStart(char c) {
    return IsLetter(c) || c == '_';
}
bool IsIdentChar(char c) {
    return IsIdentStart(c) || IsDigit(c);
}
bool IsIdChar(char c) {
    return IsIdentChar(c) || c == '.' || c == '-';
}

bool IsAllDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

// Digits only (no sign); false when the number does not fit an int.
bool ToIndex(std::string_view digits, int& out) {
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return ec == std::errc() && end == digits.data() + digits.size();
}

// Reads [A-Za-z_][A-Za-z0-9_]* at pos; returns an empty view (pos unchanged) if none starts there.
std::string_view ScanIdent(std::string_view word, size_t& pos) {
    size_t start = pos;
    if (pos < word.size() && IsIdentStart(word[pos])) {
        ++pos;
        while (pos < word.size() && IsIdentChar(word[pos])) {
            ++pos;
        }
    }
    return word.substr(start, pos - start);
}

// Parses the pieces shared by targets and member references; every failure is a reason that the
// caller wraps with the word it came from.
class Reader {
public:
    explicit Reader(std::string_view word) : word_(word) {}

    size_t pos = 0;

    bool AtEnd() const { return pos >= word_.size(); }
    char Peek() const { return AtEnd() ? '\0' : word_[pos]; }

    std::string Unexpected() const {
        return "unexpected " + QuoteText(word_.substr(pos)) + " after " +
               QuoteText(word_.substr(0, pos));
    }

    // `Type` right after '@'.
    std::optional<std::string> Type(std::string& type) {
        std::string_view name = ScanIdent(word_, pos);
        if (name.empty()) {
            char c = Peek();
            if (AtEnd() || c == '.' || c == '/' || c == '[') {
                return "missing type name";
            }
            return "a type name starts with a letter or '_'";
        }
        type = std::string(name);
        return std::nullopt;
    }

    // `name` right after '.'.
    std::optional<std::string> Member(std::string& member, std::string_view what) {
        std::string_view name = ScanIdent(word_, pos);
        if (name.empty()) {
            char c = Peek();
            if (AtEnd() || c == '.' || c == '/' || c == '[') {
                return "missing " + std::string(what) + " name";
            }
            return "a " + std::string(what) + " name starts with a letter or '_'";
        }
        member = std::string(name);
        return std::nullopt;
    }

    // `[i]` starting at '['.
    std::optional<std::string> ListIndex(std::optional<int>& index) {
        size_t close = word_.find(']', pos);
        if (close == std::string_view::npos) {
            return "missing \"]\" after the list index";
        }
        std::string_view digits = word_.substr(pos + 1, close - pos - 1);
        if (digits.empty()) {
            return "missing list index in \"[]\"";
        }
        int value = 0;
        if (!IsAllDigits(digits)) {
            return "bad list index " + QuoteText(digits) + ": it must be a whole number >= 0";
        }
        if (!ToIndex(digits, value)) {
            return "list index " + QuoteText(digits) + " is too large";
        }
        index = value;
        pos = close + 1;
        return std::nullopt;
    }

    // `/N` and `/Name` steps up to the end of the word. For a path the first step is the root
    // object's name, which is never read as a child number.
    std::optional<std::string> Steps(std::vector<TargetStep>& steps, bool rootFirst) {
        while (!AtEnd()) {
            if (Peek() != '/') {
                return Unexpected();
            }
            ++pos;
            size_t end = word_.find('/', pos);
            if (end == std::string_view::npos) {
                end = word_.size();
            }
            std::string_view step = word_.substr(pos, end - pos);
            bool root = rootFirst && steps.empty();
            if (step.empty()) {
                if (root) {
                    return "missing root object name after \"/\"";
                }
                return "empty step after " + QuoteText(word_.substr(0, pos));
            }
            if (step.find('"') != std::string_view::npos) {
                return "object name " + QuoteText(step) + " cannot contain a quote";
            }
            TargetStep parsed;
            if (!root && IsAllDigits(step)) {
                parsed.isIndex = true;
                if (!ToIndex(step, parsed.index)) {
                    return "child number " + QuoteText(step) + " is too large";
                }
            } else {
                parsed.name = std::string(step);
            }
            steps.push_back(std::move(parsed));
            pos = end;
        }
        return std::nullopt;
    }

private:
    std::string_view word_;
};

std::optional<std::string> ReadTarget(std::string_view word, Target& target) {
    Reader reader(word);
    switch (word[0]) {
        case '@': {
            reader.pos = 1;
            if (auto error = reader.Type(target.type)) {
                return error;
            }
            target.kind = Target::Kind::BehaviourObject;
            if (reader.Peek() == '[') {
                if (auto error = reader.ListIndex(target.instance)) {
                    return error;
                }
            }
            if (reader.Peek() == '.') {
                ++reader.pos;
                target.kind = Target::Kind::FieldRef;
                if (auto error = reader.Member(target.field, "field")) {
                    return error;
                }
                if (reader.Peek() == '[') {
                    if (auto error = reader.ListIndex(target.listIndex)) {
                        return error;
                    }
                }
            } else if (reader.Peek() == '[') {
                return "one behaviour index only: @Type[k] or @Type[k].field[i]";
            }
            return reader.Steps(target.steps, false);
        }
        case '/':
            target.kind = Target::Kind::Path;
            return reader.Steps(target.steps, true);
        case '#': {
            target.kind = Target::Kind::Id;
            reader.pos = 1;
            while (!reader.AtEnd() && IsIdChar(reader.Peek())) {
                ++reader.pos;
            }
            target.id = std::string(word.substr(1, reader.pos - 1));
            if (target.id.empty()) {
                if (reader.AtEnd() || reader.Peek() == '/') {
                    return "missing scene id after \"#\"";
                }
                return "a scene id is made of letters, digits, '_', '.' and '-'";
            }
            return reader.Steps(target.steps, false);
        }
        default:
            return "a target starts with @ (behaviour), / (path from the root) or # (scene id)";
    }
}

}  // namespace

std::variant<Target, std::string> ParseTarget(std::string_view word) {
    if (word.empty()) {
        return std::string("bad target \"\": empty target");
    }
    Target target;
    target.text = std::string(word);
    if (auto error = ReadTarget(word, target)) {
        return "bad target " + QuoteText(word) + ": " + *error;
    }
    return target;
}

std::variant<MemberRef, std::string> ParseMemberRef(std::string_view word) {
    auto bad = [word](const std::string& reason) {
        return "bad member " + QuoteText(word) + ": " + reason;
    };
    if (word.empty() || word[0] != '@') {
        return bad("it must look like @Type.name");
    }
    MemberRef ref;
    ref.text = std::string(word);
    Reader reader(word);
    reader.pos = 1;
    if (auto error = reader.Type(ref.type)) {
        return bad(*error);
    }
    if (reader.Peek() == '[') {
        if (auto error = reader.ListIndex(ref.instance)) {
            return bad(*error);
        }
    }
    if (reader.Peek() != '.') {
        if (reader.AtEnd()) {
            return bad("missing \".name\" after the type");
        }
        return bad(reader.Unexpected());
    }
    ++reader.pos;
    if (auto error = reader.Member(ref.member, "field or method")) {
        return bad(*error);
    }
    if (reader.Peek() == '[') {
        if (auto error = reader.ListIndex(ref.index)) {
            return bad(*error);
        }
    }
    if (!reader.AtEnd()) {
        return bad(reader.Unexpected());
    }
    return ref;
}

std::string QuoteText(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace fd::driver
