#pragma once
// The GLSL ES 3.00 sources of shaders/, built into the program (cmake/embed_shaders.cmake).

#include <string_view>
#include <vector>

namespace fd::gl {

struct ShaderSource {
    std::string_view name;  // file name, "lit.vert"
    std::string_view text;
};

const std::vector<ShaderSource>& ShaderSources();

}  // namespace fd::gl
