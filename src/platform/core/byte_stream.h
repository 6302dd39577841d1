#pragma once
// Plain values in and out of the build's baked files, in this machine's byte order. The reader
// checks every read against the bytes left, so a damaged file ends the read instead of reaching
// past its end.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace fd {

class ByteWriter {
public:
    explicit ByteWriter(std::string& out) : out_(out) {}
    template <typename T>
    void Put(const T& value) {
        out_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Append(std::string_view bytes) { out_.append(bytes); }

private:
    std::string& out_;
};

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes)
        : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}
    template <typename T>
    [[nodiscard]] bool Get(T& value) {
        if (left() < sizeof value) {
            return false;
        }
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    /// The next `n` bytes, without copying them.
    [[nodiscard]] bool Take(size_t n, std::string_view& bytes) {
        if (left() < n) {
            return false;
        }
        bytes = std::string_view(at_, n);
        at_ += n;
        return true;
    }
    size_t left() const { return static_cast<size_t>(end_ - at_); }
    bool AtEnd() const { return at_ == end_; }

private:
    const char* at_;
    const char* end_;
};

}  // namespace fd
