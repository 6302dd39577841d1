#pragma once
// A vertex buffer refilled every frame (instances, shadows, UI quads). Each fill gives the buffer
// new storage (orphaning), so GL never waits for draws still reading the last frame's data.

#include <cstddef>
#include <vector>

namespace fd::gl {

class StreamBuffer {
public:
    StreamBuffer() = default;
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;
    ~StreamBuffer();

    /// Binds the buffer as GL_ARRAY_BUFFER (made on first use) and fills it with `bytes` of
    /// `data`; returns the byte offset at which they start.
    size_t Fill(const void* data, size_t bytes);
    template <class T>
    size_t Fill(const std::vector<T>& items) {
        return Fill(items.data(), items.size() * sizeof(T));
    }
    /// Binds the buffer as GL_ARRAY_BUFFER.
    void Bind();
    unsigned id() const { return buffer_; }

private:
    unsigned buffer_ = 0;
    size_t capacity_ = 0;
    size_t cursor_ = 0;
};

}  // namespace fd::gl
