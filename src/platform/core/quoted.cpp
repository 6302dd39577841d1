/*
 * Wraps text in double quotes for messages, either verbatim or with quotes, backslashes and
 * control bytes escaped one byte at a time.
 */
#include "platform/core/quoted.h"

namespace fd {

std::string Quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

std::string QuoteText(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        // char may be signed; without the cast a byte of 0x80 or more would be negative and be
        // taken for a control byte.
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            // Two hex digits, high half first: a tab, 0x09, becomes \x09.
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

}  // namespace fd
