#include "platform/render/gl/stream_buffer.h"

#include "platform/render/gl/gl_headers.h"

#include <algorithm>

namespace fd::gl {

namespace {

// GL takes no empty buffer store everywhere: an empty frame keeps a few bytes.
constexpr size_t kLeastBytes = 64;

GLenum TargetOf(StreamTarget target) {
    return target == StreamTarget::Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
}

}  // namespace

StreamBuffer::~StreamBuffer() {
    if (buffer_ != 0) {
        glDeleteBuffers(1, &buffer_);
    }
}

void StreamBuffer::Bind() {
    if (buffer_ == 0) {
        glGenBuffers(1, &buffer_);
    }
    glBindBuffer(TargetOf(target_), buffer_);
}

void StreamBuffer::Fill(const void* data, size_t bytes) {
    Bind();
    // One size for every frame, so the driver can hand back storage it already has.
    capacity_ = std::max({capacity_, bytes, kLeastBytes});
    glBufferData(TargetOf(target_), static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) {
        glBufferSubData(TargetOf(target_), 0, static_cast<GLsizeiptr>(bytes), data);
    }
}

}  // namespace fd::gl
