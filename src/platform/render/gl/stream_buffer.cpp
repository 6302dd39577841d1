#include "platform/render/gl/stream_buffer.h"

#include "platform/render/gl/gl_headers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace fd::gl {

namespace {
int Mode() {
    static const int mode = [] {
        const char* m = std::getenv("FD_STREAM_MODE");
        return m ? std::atoi(m) : 0;
    }();
    return mode;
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
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
}

size_t StreamBuffer::Fill(const void* data, size_t bytes) {
    Bind();
    const int mode = Mode();
    if (mode == 0) {  // grow only, sub data at 0 (old)
        if (bytes > capacity_) {
            capacity_ = std::max(bytes, capacity_ * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr,
                         GL_STREAM_DRAW);
        }
        if (bytes > 0) {
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
        }
        return 0;
    }
    if (mode == 1) {  // orphan with data
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::max<size_t>(bytes, 16)), nullptr,
                     GL_STREAM_DRAW);
        if (bytes > 0) {
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
        }
        return 0;
    }
    if (mode == 2) {  // orphan keep capacity
        capacity_ = std::max(bytes, capacity_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::max<size_t>(capacity_, 16)),
                     nullptr, GL_STREAM_DRAW);
        if (bytes > 0) {
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
        }
        return 0;
    }
    // ring
    const size_t aligned = (bytes + 255) & ~size_t{255};
    if (cursor_ + aligned > capacity_) {
        if (aligned * 3 > capacity_) {
            capacity_ = aligned * 4;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr,
                         GL_STREAM_DRAW);
        }
        cursor_ = 0;
    }
    const size_t at = cursor_;
    if (bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(bytes),
                        data);
    }
    cursor_ += aligned;
    return at;
}

}  // namespace fd::gl
