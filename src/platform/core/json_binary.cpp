/*
 * Turns parsed JSON into a tagged byte form and back. A header tied to the source text comes
 * first, then the root value, with arrays and objects nested by recursion. Writer and Reader
 * mirror each other: what one puts out, the other must take in with the same order and widths, so
 * a change to one needs the same change to the other and a new version number. A failure at any
 * depth gives nullopt for the whole document, not a partial value.
 */
#include "platform/core/json_binary.h"

#include <cstdint>
#include <cstring>

#include "platform/core/byte_stream.h"
#include "platform/core/content_hash.h"

namespace fd {

namespace {

using Json = nlohmann::json;

constexpr char kMagic[4] = {'F', 'D', 'J', 'B'};
// Bumped whenever the layout below changes: old files then read as stale.
constexpr uint32_t kVersion = 1;
// The root is at depth 0 and each array or object adds 1, so a value at depth 200 passes and one
// at 201 fails. Writer and Reader share the limit: it bounds the recursion, for damaged bytes too,
// and whatever was written is shallow enough to be read.
constexpr int kMaxDepth = 200;

// These numbers are stored in the bytes, so a new tag belongs at the end; one put in between would
// renumber those after it and change the layout.
enum Tag : uint8_t {
    kNull = 0,
    kFalse,
    kTrue,
    kInteger,
    kUnsigned,
    kFloat,
    kString,
    kArray,
    kObject,
};

// Numbers keep their kind (an unsigned 3 stays unsigned), so a value reads back exactly as the
// text parser made it.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    // Writes a tag, then what belongs to it. {"a": true} becomes kObject (8), count 1, key length
    // 1, the letter a, kTrue (2); a key gets no tag, as it can only be text. When this returns
    // false the buffer is left half written and must be dropped.
    bool Value(const Json& j, int depth) {
        if (depth > kMaxDepth) {
            return false;
        }
        switch (j.type()) {
            case Json::value_t::null:
                Byte(kNull);
                return true;
            case Json::value_t::boolean:
                Byte(j.get<bool>() ? kTrue : kFalse);
                return true;
            case Json::value_t::number_integer:
                Byte(kInteger);
                Raw(j.get<int64_t>());
                return true;
            case Json::value_t::number_unsigned:
                Byte(kUnsigned);
                Raw(j.get<uint64_t>());
                return true;
            case Json::value_t::number_float:
                Byte(kFloat);
                Raw(j.get<double>());
                return true;
            case Json::value_t::string:
                Byte(kString);
                return Text(j.get_ref<const std::string&>());
            case Json::value_t::array:
                Byte(kArray);
                if (!Count(j.size())) {
                    return false;
                }
                for (const Json& item : j) {
                    if (!Value(item, depth + 1)) {
                        return false;
                    }
                }
                return true;
            case Json::value_t::object:
                Byte(kObject);
                if (!Count(j.size())) {
                    return false;
                }
                for (const auto& [key, item] : j.get_ref<const Json::object_t&>()) {
                    if (!Text(key) || !Value(item, depth + 1)) {
                        return false;
                    }
                }
                return true;
            case Json::value_t::binary:
            case Json::value_t::discarded:
                return false;
        }
        return false;
    }

    template <typename T>
    void Raw(T value) {
        out_.Put(value);
    }

private:
    void Byte(uint8_t b) { out_.Put(b); }
    bool Count(size_t n) {
        // Counts are stored in 32 bits; without this test the cast would cut a larger one short
        // and the reader would lose its place.
        if (n > UINT32_MAX) {
            return false;
        }
        Raw(static_cast<uint32_t>(n));
        return true;
    }
    bool Text(const std::string& s) {
        if (!Count(s.size())) {
            return false;
        }
        out_.Append(s);
        return true;
    }

    ByteWriter out_;
};

// Every count and length is checked against the bytes left, so a damaged file ends the read
// instead of reaching past its end or reserving gigabytes.
class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}

    bool AtEnd() const { return in_.AtEnd(); }

    template <typename T>
    bool Raw(T& value) {
        return in_.Get(value);
    }

    bool Value(Json& j, int depth) {
        uint8_t tag = 0;
        if (depth > kMaxDepth || !Raw(tag)) {
            return false;
        }
        switch (tag) {
            case kNull:
                j = nullptr;
                return true;
            case kFalse:
            case kTrue:
                j = tag == kTrue;
                return true;
            case kInteger:
                return Number<int64_t>(j);
            case kUnsigned:
                return Number<uint64_t>(j);
            case kFloat:
                return Number<double>(j);
            case kString: {
                std::string_view text;
                if (!Text(text)) {
                    return false;
                }
                // A view does not own its characters, so they are copied into the value, which
                // outlives the input bytes.
                j = std::string(text);
                return true;
            }
            case kArray:
                return Array(j, depth);
            case kObject:
                return Object(j, depth);
            default:
                return false;
        }
    }

private:
    template <typename T>
    bool Number(Json& j) {
        T value{};
        if (!Raw(value)) {
            return false;
        }
        j = value;
        return true;
    }

    // A count of items that each take at least one byte cannot exceed the bytes left.
    bool Count(uint32_t& n) { return Raw(n) && n <= in_.left(); }

    bool Text(std::string_view& text) {
        uint32_t n = 0;
        if (!Count(n)) {
            return false;
        }
        return in_.Take(n, text);
    }

    bool Array(Json& j, int depth) {
        uint32_t n = 0;
        if (!Count(n)) {
            return false;
        }
        j = Json::array();
        auto& items = j.get_ref<Json::array_t&>();
        items.reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
            // The item is filled in place: the recursive call writes only to this new last
            // element, so `items`, which refers to the vector inside `j`, stays valid.
            items.emplace_back();
            if (!Value(items.back(), depth + 1)) {
                return false;
            }
        }
        return true;
    }

    bool Object(Json& j, int depth) {
        uint32_t n = 0;
        if (!Count(n)) {
            return false;
        }
        j = Json::object();
        auto& members = j.get_ref<Json::object_t&>();
        for (uint32_t i = 0; i < n; ++i) {
            std::string_view key;
            if (!Text(key)) {
                return false;
            }
            // Keys were written in the map's order, so each goes in at the end in constant time;
            // a repeated key means the file is damaged.
            auto it = members.emplace_hint(members.end(), std::string(key), nullptr);
            // A repeated key inserts nothing, so the size falls behind: at i = 1 it stays 1 where
            // 2 is wanted. The size is tested before Value runs, or the second item would
            // overwrite the first.
            if (members.size() != i + 1 || !Value(it->second, depth + 1)) {
                return false;
            }
        }
        return true;
    }

    ByteReader in_;
};

// The fields take 4 + 4 + 8 + 8 = 24 bytes with no padding between them, so the struct can be
// written and compared as raw bytes. A new field must keep it free of gaps.
struct Header {
    char magic[4];
    uint32_t version;
    uint64_t textSize;
    uint64_t textHash;
};

Header HeaderFor(std::string_view sourceText) {
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kVersion;
    h.textSize = sourceText.size();
    h.textHash = ContentHash(sourceText);
    return h;
}

}  // namespace

std::optional<std::string> EncodeJsonBinary(const Json& data, std::string_view sourceText) {
    std::string out;
    Writer writer(out);
    // The header goes first, as the decoder judges it before it reads any value.
    writer.Raw(HeaderFor(sourceText));
    if (!writer.Value(data, 0)) {
        return std::nullopt;
    }
    return out;
}

std::optional<Json> DecodeJsonBinary(std::string_view bytes, std::string_view sourceText) {
    Reader reader(bytes);
    Header found{};
    // The header this text would get now. Comparing it whole tests the magic, the version, the
    // text's size and its hash in one step, so an edited text or a new version makes old bytes
    // fail.
    const Header wanted = HeaderFor(sourceText);
    if (!reader.Raw(found) || std::memcmp(&found, &wanted, sizeof found) != 0) {
        return std::nullopt;
    }
    Json data;
    // Bytes left over after the root value mean damage, even when the value itself read well.
    if (!reader.Value(data, 0) || !reader.AtEnd()) {
        return std::nullopt;
    }
    return data;
}

}  // namespace fd
