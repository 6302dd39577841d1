/*
 * Draws a UiFrame by streaming four corners per quad and then a list of indices that picks which
 * quads appear and in what order. Init has to succeed first: it links the two colour programs and
 * makes the vertex array and the atlas texture. Draw splits the frame into runs of one shader,
 * while DrawIds paints all the quads in one flat colour with a third program. Both upload through
 * the same buffers and set viewport, blending and program through the shared GlState.
 */
#include "platform/render/gl/ui_pass.h"

#include "platform/render/gl/gl_headers.h"
#include "platform/render/ui_cover.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace fd::gl {

namespace {

// The four-float attributes after `corner`, from centerHalf to outlineColor, at locations 1 to 6.
constexpr int kAttributes = 6;
constexpr float kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
constexpr size_t kCornersPerQuad = 4;
// Below this many pixels a plain shape is not worth a draw call of its own.
constexpr float kSmallPlainArea = 128 * 128;

// The value order must match the fields of Corner, because PointAttributes finds them by offset.
// The four corners of a quad differ only in the first pair; enums travel as floats.
UiPass::Corner Pack(const UiQuad& q, int corner) {
    return {{kCorners[corner][0], kCorners[corner][1]},
            {q.center.x, q.center.y, q.halfSize.x, q.halfSize.y},
            {q.rotation, static_cast<float>(q.shape), q.radius, static_cast<float>(q.fill)},
            {q.fillAmount, q.pixelsPerTexel, q.outline, 0},
            {q.color.r, q.color.g, q.color.b, q.color.a},
            {q.u0, q.v0, q.u1, q.v1},
            {q.outlineColor.r, q.outlineColor.g, q.outlineColor.b, q.outlineColor.a}};
}

}  // namespace

// GL ignores the name 0, so nothing needs checking when Init stopped early.
UiPass::~UiPass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &atlas_);
}

Expected<void> UiPass::Build(Program& program, const char* fragment) {
    if (Expected<void> built = program.shader.Build(api_, "ui.vert", fragment); !built) {
        return built;
    }
    // What stays the same for every frame is set once.
    state_.UseProgram(program.shader.id());
    // glUniform calls act on the program in use, so UseProgram has to come before them.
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
    glBindVertexArray(vao_);
    // The vertex array records the index buffer bound while it is current, so this must follow
    // glBindVertexArray.
    quadIndices_.Bind();
    PointAttributes();
    glBindVertexArray(0);

    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // Texels are one byte each and rows are packed. With GL's default alignment of 4, a row of 510
    // texels would be read as 512 bytes and the image would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, atlas.texels().data());
    // There are no mipmaps, and GL's default minifying filter would need them for the texture to
    // be complete.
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

void UiPass::PointAttributes() {
    // glVertexAttribPointer captures the buffer bound at that moment. Later fills keep the same
    // buffer name, so the layout is set just once.
    quads_.Bind();
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
    // For a = 2 the location is 3 and the offset 8 + 2 * 16 = 40 bytes, which is `extra`.
    for (int a = 0; a < kAttributes; ++a) {
        const auto location = static_cast<GLuint>(a + 1);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Corner),
                              reinterpret_cast<void*>(offsetof(Corner, centerHalf) +
                                                      static_cast<size_t>(a) * 4 * sizeof(float)));
    }
}

void UiPass::Use(Program& program, const UiFrame& frame) {
    state_.UseProgram(program.shader.id());
    const auto width = static_cast<float>(frame.width);
    const auto height = static_cast<float>(frame.height);
    // Uniform values stay with their program, so each one remembers its own size. The remembered
    // size starts at 0 and Upload turns such frames away, so the first use sets the uniform.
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
    corners_.clear();
    corners_.reserve(frame.quads.size() * kCornersPerQuad);
    // Hidden quads are uploaded too, so that quad q has its corners at 4 * q, as AddQuad assumes.
    for (const UiQuad& q : frame.quads) {
        for (int corner = 0; corner < 4; ++corner) {
            corners_.push_back(Pack(q, corner));
        }
    }
    quads_.Fill(corners_);
    return true;
}

void UiPass::AddQuad(size_t quad) {
    const auto base = static_cast<GLuint>(quad * kCornersPerQuad);
    // Two triangles share the diagonal from corner 0 to 2: quad 3 gives 12, 13, 14 and 12, 14, 15.
    for (GLuint i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        indices_.push_back(base + i);
    }
}

// With an index buffer bound, GL takes the pointer as a byte offset: first = 6 becomes 24.
void UiPass::DrawIndices(size_t first, size_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(GLuint)));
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
    // The low byte goes to red: id 0x010203 gives 3, 2 and 1 over 255. Bits above the 24th are
    // lost.
    glUniform4f(uiId_, static_cast<float>(id & 255u) / 255.0f,
                static_cast<float>((id >> 8) & 255u) / 255.0f,
                static_cast<float>((id >> 16) & 255u) / 255.0f, 1.0f);
    glBindVertexArray(vao_);
    indices_.clear();
    for (size_t q = 0; q < frame.quads.size(); ++q) {
        AddQuad(q);
    }
    quadIndices_.Fill(indices_);
    DrawIndices(0, indices_.size());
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
        // If the panel is the last quad, no run follows and Draw returns 0, although the clear was
        // made.
        const Color& c = frame.quads[*cover].color;
        state_.ClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        start = *cover + 1;
    }
    // Runs of one shader, drawn in order. A plain shape of no opacity (a press catcher) leaves
    // every pixel as it was, so it is left out. A small plain shape is drawn by the full shader
    // with its neighbours: a draw call costs a software rasteriser more than its few pixels do.
    enum class Kind { Shaded, Plain, Invisible };
    auto kindOf = [](const UiQuad& q) {
        if (!IsPlain(q)) {
            return Kind::Shaded;
        }
        if (q.color.a <= 0) {
            return Kind::Invisible;
        }
        // Half sizes grow by one on each side: 62 by 62 gives 4 * 63 * 63 = 15876, still small,
        // while 63 by 63 gives exactly 16384 and counts as large.
        const float area = 4 * (q.halfSize.x + 1) * (q.halfSize.y + 1);
        return area < kSmallPlainArea ? Kind::Shaded : Kind::Plain;
    };
    indices_.clear();
    struct Run {
        Kind kind;
        size_t first;
    };
    std::vector<Run> runs;
    for (size_t q = start; q < frame.quads.size(); ++q) {
        const Kind kind = kindOf(frame.quads[q]);
        if (kind == Kind::Invisible) {
            // Skipped before the run check, so an invisible quad does not split the run around it.
            continue;
        }
        if (runs.empty() || runs.back().kind != kind) {
            runs.push_back({kind, indices_.size()});
        }
        AddQuad(q);
    }
    quadIndices_.Fill(indices_);
    for (size_t r = 0; r < runs.size(); ++r) {
        // A run ends where the next begins: starts 0, 12 and 18 with 24 indices give counts 12, 6
        // and 6.
        const size_t end = r + 1 < runs.size() ? runs[r + 1].first : indices_.size();
        Use(runs[r].kind == Kind::Plain ? plain_ : program_, frame);
        DrawIndices(runs[r].first, end - runs[r].first);
        ++draws;
    }
    glBindVertexArray(0);
    return draws;
}

}  // namespace fd::gl
