/*
 * Parses the words by which a scenario names scene objects and behaviour members, without looking
 * at any scene. ParseTarget and ParseMemberRef each put a Reader over the word and move its single
 * position from left to right; the Reader's methods each consume one piece and leave the position
 * just after it. Failures travel back as plain reasons, and the two public functions put the
 * offending word in front. Callers step over '@', '.' and '#' themselves, while ListIndex and
 * Steps expect to stand on their '[' or '/'.
 */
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
// Wider than an identifier, so "menu.item-2" is a single id. '/' stays out because it starts the
// steps.
bool IsIdChar(char c) {
    return IsIdentChar(c) || c == '.' || c == '-';
}

// Empty text is not a number, so callers need not test for it before converting.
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
    // from_chars reports overflow instead of wrapping: with a 32-bit int, 2147483647 passes and
    // 2147483648 fails. Leading zeros are accepted, so "007" gives 7.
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

    // Index of the next unread character. It is public because ReadTarget and ParseMemberRef skip
    // the marker characters themselves.
    size_t pos = 0;

    bool AtEnd() const { return pos >= word_.size(); }
    // Yields '\0' at the end, so callers can compare with '[' or '.' without asking AtEnd first.
    char Peek() const { return AtEnd() ? '\0' : word_[pos]; }

    // Splits the word at pos: for "@Door.open!x" stopped at 10, it reports "!x" after
    // "@Door.open".
    std::string Unexpected() const {
        return "unexpected " + QuoteText(word_.substr(pos)) + " after " +
               QuoteText(word_.substr(0, pos));
    }

    // `Type` right after '@'.
    Expected<void> Type(std::string& type) {
        std::string_view name = ScanIdent(word_, pos);
        if (name.empty()) {
            // ScanIdent did not move, so this is the character that stopped it. The end or a
            // separator means the name was left out, as in "@.open"; anything else means a bad
            // first character, as in "@9x".
            char c = Peek();
            if (AtEnd() || c == '.' || c == '/' || c == '[') {
                return Fail("missing type name");
            }
            return Fail("a type name starts with a letter or '_'");
        }
        type = std::string(name);
        return Ok();
    }

    // `name` right after '.'.
    Expected<void> Member(std::string& member, std::string_view what) {
        // Same split between missing and malformed as in Type; the text in what only fills the
        // message.
        std::string_view name = ScanIdent(word_, pos);
        if (name.empty()) {
            char c = Peek();
            if (AtEnd() || c == '.' || c == '/' || c == '[') {
                return Fail("missing " + std::string(what) + " name");
            }
            return Fail("a " + std::string(what) + " name starts with a letter or '_'");
        }
        member = std::string(name);
        return Ok();
    }

    // `[i]` starting at '['.
    Expected<void> ListIndex(std::optional<int>& index) {
        // In "@Door[12].x" pos is 5 and close is 8, so the digits are the two characters from 6,
        // and pos ends at 9, on the '.'.
        size_t close = word_.find(']', pos);
        if (close == std::string_view::npos) {
            return Fail("missing \"]\" after the list index");
        }
        std::string_view digits = word_.substr(pos + 1, close - pos - 1);
        if (digits.empty()) {
            return Fail("missing list index in \"[]\"");
        }
        int value = 0;
        // Checked before converting, so that a failure of ToIndex can only mean overflow. "-1" is
        // refused here because of its sign.
        if (!IsAllDigits(digits)) {
            return Fail("bad list index " + QuoteText(digits) + ": it must be a whole number >= 0");
        }
        if (!ToIndex(digits, value)) {
            return Fail("list index " + QuoteText(digits) + " is too large");
        }
        index = value;
        pos = close + 1;
        return Ok();
    }

    // `/N` and `/Name` steps up to the end of the word. For a path the first step is the root
    // object's name, which is never read as a child number.
    Expected<void> Steps(std::vector<TargetStep>& steps, bool rootFirst) {
        // On each turn pos is at the '/' of the next step, or the word is at fault.
        while (!AtEnd()) {
            if (Peek() != '/') {
                return Fail(Unexpected());
            }
            ++pos;
            size_t end = word_.find('/', pos);
            if (end == std::string_view::npos) {
                end = word_.size();
            }
            std::string_view step = word_.substr(pos, end - pos);
            // True only for the first step of a path. "/2/3" therefore means the root object named
            // "2" and its child number 3, whereas in "@Door/2" the 2 is a child number.
            bool root = rootFirst && steps.empty();
            // Catches "//" as well as a trailing slash: in "/Root/" the last '/' is skipped and
            // nothing is left to read.
            if (step.empty()) {
                if (root) {
                    return Fail("missing root object name after \"/\"");
                }
                return Fail("empty step after " + QuoteText(word_.substr(0, pos)));
            }
            if (step.find('"') != std::string_view::npos) {
                return Fail("object name " + QuoteText(step) + " cannot contain a quote");
            }
            TargetStep parsed;
            if (!root && IsAllDigits(step)) {
                parsed.isIndex = true;
                if (!ToIndex(step, parsed.index)) {
                    return Fail("child number " + QuoteText(step) + " is too large");
                }
            } else {
                parsed.name = std::string(step);
            }
            steps.push_back(std::move(parsed));
            pos = end;
        }
        return Ok();
    }

private:
    std::string_view word_;
};

// Fills target piece by piece and may leave it half filled on failure; ParseTarget then drops it.
// The word must not be empty, as word[0] picks the form.
Expected<void> ReadTarget(std::string_view word, Target& target) {
    Reader reader(word);
    switch (word[0]) {
        case '@': {
            reader.pos = 1;
            if (auto checked = reader.Type(target.type); !checked) {
                return checked;
            }
            target.kind = Target::Kind::BehaviourObject;
            // A bracket here picks the behaviour, one after the field picks the list entry.
            // "@Door[1].parts[2]/0" gives instance 1, field "parts", listIndex 2 and one step,
            // child number 0.
            if (reader.Peek() == '[') {
                if (auto checked = reader.ListIndex(target.instance); !checked) {
                    return checked;
                }
            }
            if (reader.Peek() == '.') {
                ++reader.pos;
                // Replaces the kind set above: with a field, the base is the object the field
                // refers to, not the one the behaviour sits on.
                target.kind = Target::Kind::FieldRef;
                if (auto checked = reader.Member(target.field, "field"); !checked) {
                    return checked;
                }
                if (reader.Peek() == '[') {
                    if (auto checked = reader.ListIndex(target.listIndex); !checked) {
                        return checked;
                    }
                }
            } else if (reader.Peek() == '[') {
                // Reached only by a second bracket, as in "@Door[1][2]", since the first was
                // consumed above. Without this branch Steps would give a vaguer message.
                return Fail("one behaviour index only: @Type[k] or @Type[k].field[i]");
            }
            return reader.Steps(target.steps, false);
        }
        case '/':
            target.kind = Target::Kind::Path;
            // The position stays at 0 because the leading '/' is also the separator Steps expects
            // before the root name.
            return reader.Steps(target.steps, true);
        case '#': {
            target.kind = Target::Kind::Id;
            reader.pos = 1;
            while (!reader.AtEnd() && IsIdChar(reader.Peek())) {
                ++reader.pos;
            }
            target.id = std::string(word.substr(1, reader.pos - 1));
            if (target.id.empty()) {
                // Tells an id left out, as in "#" or "#/Pause", from one that begins with a
                // character ids do not allow.
                if (reader.AtEnd() || reader.Peek() == '/') {
                    return Fail("missing scene id after \"#\"");
                }
                return Fail("a scene id is made of letters, digits, '_', '.' and '-'");
            }
            return reader.Steps(target.steps, false);
        }
        default:
            return Fail(
                "a target starts with @ (behaviour), / (path from the root) or # (scene id)");
    }
}

}  // namespace

Expected<Target> ParseTarget(std::string_view word) {
    // Must come before ReadTarget, which reads word[0].
    if (word.empty()) {
        return Fail("bad target \"\": empty target");
    }
    Target target;
    target.text = std::string(word);
    if (auto checked = ReadTarget(word, target); !checked) {
        return Fail("bad target " + QuoteText(word) + ": " + checked.error());
    }
    return target;
}

// Takes the same opening as a behaviour target, but the member is required and no steps may
// follow. "@Door[1].parts[2]" gives instance 1, member "parts" and index 2.
Expected<MemberRef> ParseMemberRef(std::string_view word) {
    auto bad = [word](const std::string& reason) {
        return Fail("bad member " + QuoteText(word) + ": " + reason);
    };
    if (word.empty() || word[0] != '@') {
        return bad("it must look like @Type.name");
    }
    MemberRef ref;
    ref.text = std::string(word);
    Reader reader(word);
    reader.pos = 1;
    if (auto checked = reader.Type(ref.type); !checked) {
        return bad(checked.error());
    }
    if (reader.Peek() == '[') {
        if (auto checked = reader.ListIndex(ref.instance); !checked) {
            return bad(checked.error());
        }
    }
    if (reader.Peek() != '.') {
        // Separates a word that just stops, such as "@Door", from one that goes on with something
        // else, such as "@Door/0".
        if (reader.AtEnd()) {
            return bad("missing \".name\" after the type");
        }
        return bad(reader.Unexpected());
    }
    ++reader.pos;
    if (auto checked = reader.Member(ref.member, "field or method"); !checked) {
        return bad(checked.error());
    }
    if (reader.Peek() == '[') {
        if (auto checked = reader.ListIndex(ref.index); !checked) {
            return bad(checked.error());
        }
    }
    // Whatever is left, such as the "/0" in "@Door.parts/0", makes the reference invalid rather
    // than being dropped.
    if (!reader.AtEnd()) {
        return bad(reader.Unexpected());
    }
    return ref;
}

}  // namespace fd::driver
