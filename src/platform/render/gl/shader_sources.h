#pragma once
// The GLSL ES 3.00 sources of shaders/, built into the program (cmake/embed_shaders.cmake).

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/expected.h"

namespace fd::gl {

struct ShaderSource {
    std::string_view name;  // file name, "lit.vert"
    std::string_view text;
};

const std::vector<ShaderSource>& ShaderSources();

/// GLSL has no includes of its own: `source` with each line `#include "name"` replaced by the text
/// of that file of `sources`, so maths several shaders share is written once. Included files
/// include nothing themselves. Fails naming both files when there is no such file.
Expected<std::string> ExpandIncludes(const ShaderSource& source,
                                     const std::vector<ShaderSource>& sources);

}  // namespace fd::gl
