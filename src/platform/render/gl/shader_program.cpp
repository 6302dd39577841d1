#include "platform/render/gl/shader_program.h"

#include "platform/render/gl/gl_headers.h"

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
std::string ForApi(std::string_view text, GlApi api) {
    std::string s(text);
    const std::string es = "#version 300 es";
    if (api == GlApi::Gl33Core && s.rfind(es, 0) == 0) {
        s.replace(0, es.size(), "#version 330 core");
    }
    return s;
}

Expected<GLuint> Compile(GLenum kind, std::string_view name, GlApi api) {
    const ShaderSource* source = FindSource(name);
    if (source == nullptr) {
        return Fail("no shader named " + std::string(name));
    }
    const std::string text = ForApi(source->text, api);
    const char* ptr = text.c_str();
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &ptr, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        return Fail(std::string(name) + " does not compile:\n" + log.c_str());
    }
    return shader;
}

}  // namespace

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

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

int ShaderProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) {
        return it->second;
    }
    const int location = glGetUniformLocation(program_, name);
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace fd::gl
