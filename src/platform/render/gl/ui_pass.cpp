#include "platform/render/gl/ui_pass.h"

#include "platform/render/gl/gl_headers.h"
#include "platform/render/ui_cover.h"

#include <cstring>
#include <vector>

namespace fd::gl {

namespace {

// What the vertex shader reads per quad: six vec4s.
struct GpuQuad {
    float centerHalf[4];
    float shape[4];
    float extra[4];
    float color[4];
    float uv[4];
    float outlineColor[4];
};

constexpr int kAttributes = 6;

GpuQuad Pack(const UiQuad& q) {
    return {{q.center.x, q.center.y, q.halfSize.x, q.halfSize.y},
            {q.rotation, static_cast<float>(q.shape), q.radius, static_cast<float>(q.fill)},
            {q.fillAmount, q.pixelsPerTexel, q.outline, 0},
            {q.color.r, q.color.g, q.color.b, q.color.a},
            {q.u0, q.v0, q.u1, q.v1},
            {q.outlineColor.r, q.outlineColor.g, q.outlineColor.b, q.outlineColor.a}};
}

}  // namespace

UiPass::~UiPass() {
    glDeleteBuffers(1, &corners_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &atlas_);
}

Expected<void> UiPass::Build(Program& program, const char* fragment) {
    if (Expected<void> built = program.shader.Build(api_, "ui.vert", fragment); !built) {
        return built;
    }
    // What stays the same for every frame is set once.
    state_.UseProgram(program.shader.id());
    program.screen = program.shader.Uniform("uScreen");
    glUniform1f(program.shader.Uniform("uAtlasPadding"), static_cast<float>(FontAtlas::kPadding));
    glUniform1i(program.shader.Uniform("uAtlas"), 0);
    return Ok();
}

Expected<void> UiPass::Init(const FontAtlas& atlas) {
    Expected<void> built = Build(program_, "ui.frag");
    if (built) {
        built = Build(plain_, "ui_plain.frag");
    }
    if (!built) {
        return built;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &corners_);
    glBindVertexArray(vao_);
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    for (int a = 0; a < kAttributes; ++a) {
        const auto location = static_cast<GLuint>(a + 1);
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    PointInstances(0);
    glBindVertexArray(0);

    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, atlas.texels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return Ok();
}

bool UiPass::IsPlain(const UiQuad& q) {
    return (q.shape == UiShape::Rect || q.shape == UiShape::RoundedRect ||
            q.shape == UiShape::Ellipse) &&
           q.fill != UiFill::Radial && q.outline <= 0;
}

void UiPass::PointInstances(size_t first) {
    instances_.Bind();
    for (int a = 0; a < kAttributes; ++a) {
        glVertexAttribPointer(static_cast<GLuint>(a + 1), 4, GL_FLOAT, GL_FALSE, sizeof(GpuQuad),
                              reinterpret_cast<void*>(first * sizeof(GpuQuad) +
                                                      static_cast<size_t>(a) * 4 * sizeof(float)));
    }
}

void UiPass::Use(Program& program, const UiFrame& frame) {
    state_.UseProgram(program.shader.id());
    const auto width = static_cast<float>(frame.width);
    const auto height = static_cast<float>(frame.height);
    if (width != program.width || height != program.height) {
        glUniform2f(program.screen, width, height);
        program.width = width;
        program.height = height;
    }
}

bool UiPass::Upload(const UiFrame& frame) {
    if (frame.quads.empty() || frame.width <= 0 || frame.height <= 0) {
        return false;
    }
    constexpr size_t kFloats = sizeof(GpuQuad) / sizeof(float);
    packed_.resize(frame.quads.size() * kFloats);
    for (size_t i = 0; i < frame.quads.size(); ++i) {
        const GpuQuad quad = Pack(frame.quads[i]);
        std::memcpy(packed_.data() + i * kFloats, &quad, sizeof quad);
    }
    instances_.Fill(packed_);
    return true;
}

Expected<void> UiPass::DrawIds(const UiFrame& frame, uint32_t id) {
    if (ids_.shader.id() == 0) {
        if (Expected<void> built = Build(ids_, "ui_id.frag"); !built) {
            return built;
        }
        uiId_ = ids_.shader.Uniform("uUiId");
    }
    if (!Upload(frame)) {
        return Ok();
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    state_.Viewport(frame.width, frame.height);
    state_.Apply(kUiIdPass);
    Use(ids_, frame);
    glUniform4f(uiId_, static_cast<float>(id & 255u) / 255.0f,
                static_cast<float>((id >> 8) & 255u) / 255.0f,
                static_cast<float>((id >> 16) & 255u) / 255.0f, 1.0f);
    glBindVertexArray(vao_);
    PointInstances(0);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(frame.quads.size()));
    glBindVertexArray(0);
    return Ok();
}

int UiPass::Draw(const UiFrame& frame) {
    if (!Upload(frame)) {
        return 0;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    state_.Viewport(frame.width, frame.height);
    state_.Apply(kUiPass);
    glBindVertexArray(vao_);
    int draws = 0;
    // Under an opaque full-screen panel nothing shows: the panel is a clear, the rest is drawn.
    size_t start = 0;
    if (const std::optional<size_t> cover = OpaqueCover(frame)) {
        const Color& c = frame.quads[*cover].color;
        state_.ClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        start = *cover + 1;
    }
    // Runs of one shader; a plain shape of no opacity (a press catcher) leaves every pixel as it
    // was, so it costs no fill at all.
    enum class Kind { Shaded, Plain, Invisible };
    auto kindOf = [](const UiQuad& q) {
        return !IsPlain(q) ? Kind::Shaded : q.color.a <= 0 ? Kind::Invisible : Kind::Plain;
    };
    for (size_t first = start; first < frame.quads.size();) {
        const Kind kind = kindOf(frame.quads[first]);
        size_t end = first + 1;
        while (end < frame.quads.size() && kindOf(frame.quads[end]) == kind) {
            ++end;
        }
        if (kind != Kind::Invisible) {
            Use(kind == Kind::Plain ? plain_ : program_, frame);
            PointInstances(first);
            glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(end - first));
            ++draws;
        }
        first = end;
    }
    glBindVertexArray(0);
    return draws;
}

}  // namespace fd::gl
