#pragma once
// A linked GLSL program from two embedded sources. Its users look their uniforms up once, after
// Build, and keep the locations.

#include <string_view>

#include "platform/core/expected.h"
#include "platform/render/gl/gl_context.h"

namespace fd::gl {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    /// Compiles and links `vertex` and `fragment` (embedded file names) for `api`; the failure
    /// carries the compiler's log.
    [[nodiscard]] Expected<void> Build(GlApi api, std::string_view vertex,
                                       std::string_view fragment);
    /// A GL query: ask once after Build. -1 when the program has no such uniform (the driver may
    /// drop unused ones).
    int Uniform(const char* name) const;
    unsigned id() const { return program_; }

private:
    unsigned program_ = 0;
};

}  // namespace fd::gl
