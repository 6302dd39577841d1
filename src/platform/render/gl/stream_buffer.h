#pragma once
// A vertex or index buffer refilled every frame (instances, shadows, UI quads and their indices,
// object ids). Each fill gives
// the buffer new storage (orphaning) at the largest size asked for so far, so GL never waits for
// draws still reading the last data, and nothing is mapped (WebGL 2 cannot map a buffer).

#include <cstddef>
#include <vector>

namespace fd::gl {

/// What a stream feeds: vertex attributes, or the indices of the bound vertex array (which keeps
/// the index buffer it was bound with).
enum class StreamTarget { Vertices, Indices };

class StreamBuffer {
public:
    explicit StreamBuffer(StreamTarget target = StreamTarget::Vertices) : target_(target) {}
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;
    ~StreamBuffer();

    /// Binds the buffer to its target and fills it from its start with `bytes` of `data`.
    void Fill(const void* data, size_t bytes);
    template <class T>
    void Fill(const std::vector<T>& items) {
        Fill(items.data(), items.size() * sizeof(T));
    }
    /// Binds the buffer to its target (made on first use).
    void Bind();

private:
    StreamTarget target_;
    unsigned buffer_ = 0;
    size_t capacity_ = 0;
};

}  // namespace fd::gl
