/*
 * Builds a linked GL program from two embedded GLSL sources. Build passes each name to Compile,
 * whose text comes from ForApi: the source is found, its includes are expanded and its version
 * line is fitted to the API, all before a shader object exists. Errors return as Expected failures
 * that carry the missing name or the driver's log. The two shader objects are needed only until
 * the link, while the program object belongs to the ShaderProgram and is deleted with it.
 */
#include "platform/render/gl/shader_program.h"

#include "platform/render/gl/gl_headers.h"

#include <algorithm>
#include <string>

#include "platform/render/gl/shader_sources.h"

namespace fd::gl {

namespace {

const ShaderSource* FindSource(std::string_view name) {
    for (const ShaderSource& s : ShaderSources()) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

// The sources are GLSL ES 3.00; desktop GL 3.3 takes them with its own version line (it accepts
// the precision statements).
Expected<std::string> ForApi(std::string_view name, GlApi api) {
    const ShaderSource* source = FindSource(name);
    if (source == nullptr) {
        return Fail("no shader named " + std::string(name));
    }
    Expected<std::string> expanded = ExpandIncludes(*source, ShaderSources());
    if (!expanded) {
        return expanded;
    }
    std::string& s = *expanded;
    const std::string es = "#version 300 es";
    // The match is at position 0 only, so a source must begin with the ES version line to be
    // switched; any other text goes to the driver unchanged.
    if (api == GlApi::Gl33Core && s.rfind(es, 0) == 0) {
        s.replace(0, es.size(), "#version 330 core");
    }
    return expanded;
}

Expected<GLuint> Compile(GLenum kind, std::string_view name, GlApi api) {
    Expected<std::string> source = ForApi(name, api);
    if (!source) {
        return Fail(source.error());
    }
    const std::string& text = *source;
    // The pointer refers into `source`, which lives to the end of the function. GL copies the text
    // in glShaderSource and, given null lengths, reads up to the terminator.
    const char* ptr = text.c_str();
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &ptr, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one byte, so the buffer is valid even when the driver reports no log. The
        // reported length counts the terminator, which c_str() below keeps out of the message.
        std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        return Fail(std::string(name) + " does not compile:\n" + log.c_str());
    }
    return shader;
}

}  // namespace

Expected<std::string> ExpandIncludes(const ShaderSource& source,
                                     const std::vector<ShaderSource>& sources) {
    constexpr std::string_view kInclude = "#include \"";
    const std::string_view text = source.text;
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view line = text.substr(at, end - at);
        at = end;
        // Only a directive in the first column counts; an indented one is copied as ordinary text.
        if (line.rfind(kInclude, 0) != 0) {
            out += line;
            continue;
        }
        const size_t close = line.find('"', kInclude.size());
        const std::string_view name =
            line.substr(kInclude.size(), close == std::string_view::npos ? std::string_view::npos
                                                                         : close - kInclude.size());
        const auto found = std::find_if(sources.begin(), sources.end(),
                                        [&](const ShaderSource& s) { return s.name == name; });
        if (close == std::string_view::npos || found == sources.end()) {
            return Fail(std::string(source.name) + " includes \"" + std::string(name) +
                        "\", which is no shader file");
        }
        // The include's own newline is dropped with it, so the included text must end in one, or
        // the next line joins its last.
        out += found->text;
    }
    return out;
}

ShaderProgram::~ShaderProgram() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

Expected<void> ShaderProgram::Build(GlApi api, std::string_view vertex, std::string_view fragment) {
    Expected<GLuint> vs = Compile(GL_VERTEX_SHADER, vertex, api);
    if (!vs) {
        return Fail(vs.error());
    }
    Expected<GLuint> fs = Compile(GL_FRAGMENT_SHADER, fragment, api);
    if (!fs) {
        glDeleteShader(*vs);
        return Fail(fs.error());
    }
    program_ = glCreateProgram();
    glAttachShader(program_, *vs);
    glAttachShader(program_, *fs);
    glLinkProgram(program_);
    // Attached shaders are only marked here; GL frees them when the program is deleted.
    glDeleteShader(*vs);
    glDeleteShader(*fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        return Fail(std::string(vertex) + " + " + std::string(fragment) + " do not link:\n" + log);
    }
    return Ok();
}

int ShaderProgram::Uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

}  // namespace fd::gl
