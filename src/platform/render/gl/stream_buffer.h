#pragma once
// A vertex buffer refilled every frame (instances, shadows, UI quads, object ids). Each fill gives
// the buffer new storage (orphaning) at the largest size asked for so far, so GL never waits for
// draws still reading the last data, and nothing is mapped (WebGL 2 cannot map a buffer).

#include <cstddef>
#include <vector>

namespace fd::gl {

class StreamBuffer {
public:
    StreamBuffer() = default;
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;
    ~StreamBuffer();

    /// Binds the buffer as GL_ARRAY_BUFFER and fills it from its start with `bytes` of `data`.
    void Fill(const void* data, size_t bytes);
    template <class T>
    void Fill(const std::vector<T>& items) {
        Fill(items.data(), items.size() * sizeof(T));
    }
    /// Binds the buffer as GL_ARRAY_BUFFER (made on first use).
    void Bind();

private:
    unsigned buffer_ = 0;
    size_t capacity_ = 0;
};

}  // namespace fd::gl
