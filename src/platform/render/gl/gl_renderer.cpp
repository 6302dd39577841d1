/*
 * Turns a RenderFrame into GL draws, in colour or as object ids. Init has to succeed first; Render
 * and RenderIds then upload the meshes if the library's count differs from ranges_, stream the
 * frame's instances once and walk its batches. A batch names a mesh, which ranges_ turns into a
 * slice of the shared index buffer, and a run of instances, which PointInstances turns into
 * attribute offsets. Pass state, programs and viewport go through the shared GlState, while vertex
 * arrays and framebuffers are bound directly.
 */
#include "platform/render/gl/gl_renderer.h"

#include "platform/render/gl/gl_headers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace fd::gl {

namespace {

static_assert(sizeof(MeshVertex) == 28, "the vertex layout below assumes 28-byte vertices");
// 16 floats of matrix and 4 for each colour make 24, so one instance takes 96 bytes.
// PointInstances relies on this for its stride and offsets.
static_assert(sizeof(DrawInstance) == 24 * sizeof(float), "instances are a matrix and two colours");

// These locations have to agree with the vertex shaders' inputs. Locations 0 to 3 belong to the
// per-vertex attributes.
constexpr GLuint kInstanceModel = 4;  // four vec4 columns: 4..7
constexpr GLuint kInstanceColor = 8;
constexpr GLuint kInstanceColor2 = 9;
constexpr GLuint kInstanceObject = 10;  // the ID pass only

// Gamma 2, as the shaders decode and encode.
float ToLinear(float c) {
    // Clamped before squaring, so a negative channel becomes 0 rather than a positive value; 0.5
    // gives 0.25.
    const float v = Clamp01(c);
    return v * v;
}

// The scale is applied after the conversion and is not clamped, so a sun of intensity 2 can send
// channels up to 2.
void SetColor(int location, const Color& c, float scale = 1) {
    glUniform3f(location, ToLinear(c.r) * scale, ToLinear(c.g) * scale, ToLinear(c.b) * scale);
}

void SetVec3(int location, Vec3 v) {
    glUniform3f(location, v.x, v.y, v.z);
}

}  // namespace

// GL ignores the name 0 in these calls, so this also works after a failed Init or when the ID pass
// was never used. The context has to be current still, here and for the members destroyed
// afterwards.
GlRenderer::~GlRenderer() {
    const GLuint buffers[] = {vertexBuffer_, indexBuffer_, blobCorners_};
    glDeleteBuffers(3, buffers);
    const GLuint arrays[] = {meshVao_, skyVao_, blobVao_, idVao_};
    glDeleteVertexArrays(4, arrays);
}

// Builds stop at the first failure and its error is returned before any buffer or vertex array is
// made. The ID program is left to PrepareIds.
Expected<void> GlRenderer::Init() {
    Expected<void> built = lit_.Build(api_, "lit.vert", "lit.frag");
    if (built) {
        built = sky_.Build(api_, "sky.vert", "sky.frag");
    }
    if (built) {
        built = blob_.Build(api_, "blob.vert", "blob.frag");
    }
    if (!built) {
        return built;
    }
    // Filled by position: the order has to match the fields of LitUniforms. All of them are ints,
    // so a swapped pair would still compile. The same goes for skyAt_ and SkyUniforms.
    litAt_ = {lit_.Uniform("uViewProjection"),
              lit_.Uniform("uSunDirection"),
              lit_.Uniform("uSunColor"),
              lit_.Uniform("uSkyAmbient"),
              lit_.Uniform("uGroundAmbient"),
              lit_.Uniform("uFogColor"),
              lit_.Uniform("uEye"),
              lit_.Uniform("uFogDensity"),
              lit_.Uniform("uUnlit")};
    skyAt_ = {sky_.Uniform("uInverseViewProjection"),
              sky_.Uniform("uEye"),
              sky_.Uniform("uSkyTop"),
              sky_.Uniform("uSkyHorizon"),
              sky_.Uniform("uFogColor"),
              sky_.Uniform("uSunDirection"),
              sky_.Uniform("uSunColor")};
    blobViewProjection_ = blob_.Uniform("uViewProjection");
    glGenVertexArrays(1, &meshVao_);
    glGenVertexArrays(1, &skyVao_);
    glGenVertexArrays(1, &blobVao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glGenBuffers(1, &blobCorners_);

    // A vertex array remembers the attribute layout, the buffer each attribute reads from and the
    // index buffer, so binding meshVao_ later restores all of it.
    glBindVertexArray(meshVao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    // Normalised, so a byte of 255 reaches the shader as 1.0. Three bytes are read starting at r,
    // so the colour channels have to stay next to each other in MeshVertex.
    glVertexAttribPointer(2, 3, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, r)));
    glEnableVertexAttribArray(3);
    // Not normalised: a paint byte of 3 arrives as 3.0.
    glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, paint)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // Divisor 1 advances these attributes once per instance instead of once per vertex. Their
    // pointers are not set here, since PointInstances aims them anew for each batch.
    for (GLuint a = kInstanceModel; a <= kInstanceColor2; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }

    glBindVertexArray(blobVao_);
    // Two triangles that form a square from -1 to 1, shared by all blob shadows.
    const float corners[] = {-1, -1, -1, 1, 1, 1, -1, -1, 1, 1, 1, -1};
    glBindBuffer(GL_ARRAY_BUFFER, blobCorners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    blobInstances_.Bind();
    glEnableVertexAttribArray(1);
    // Takes four floats from the very start of BlobShadow, so its leading fields must keep their
    // order. Unlike the mesh instances, these pointers are set only here; DrawShadows draws from
    // the first element.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(BlobShadow), nullptr);
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(BlobShadow),
                          reinterpret_cast<void*>(offsetof(BlobShadow, strength)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    return Ok();
}

// Joins all meshes into one vertex and one index array and replaces the buffers' contents. The
// buffer names stay the same, so the layouts recorded in meshVao_ and idVao_ remain valid.
void GlRenderer::UploadMeshes(const MeshLibrary& library) {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    ranges_.clear();
    for (const Mesh& mesh : library.All()) {
        // Indices are rebased onto the joined array. If the first mesh has 4 vertices and 6
        // indices, the second starts at firstIndex 6 and its index 2 becomes 6, so draws need no
        // base vertex.
        const auto base = static_cast<uint32_t>(vertices.size());
        ranges_.push_back(
            {static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(mesh.indices.size())});
        vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        for (uint32_t i : mesh.indices) {
            indices.push_back(base + i);
        }
    }
    // Binding the vertex array also brings back its index buffer, which the second upload below
    // writes to. The GL_ARRAY_BUFFER binding is not part of a vertex array and is set separately.
    glBindVertexArray(meshVao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

// Draws straight into the bound framebuffer at full scale, otherwise into scaled_ and stretches
// the result. With 800x600, a renderScale of 0.5 draws 400x300, and 0.1 is raised to 0.25 and
// draws 200x150. Sizes are kept at 1 or more, so a tiny target never asks for an empty
// framebuffer.
void GlRenderer::Render(const MeshLibrary& library, RenderFrame& frame, int width, int height) {
    const float scale = std::clamp(frame.renderScale, 0.25f, 1.0f);
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    if (w >= width && h >= height) {
        DrawWorld(library, frame, width, height);
        return;
    }
    GLint target = 0;
    // Read before OffscreenTarget::Create, which changes the binding. The target may be another
    // offscreen framebuffer and not the window.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    // The smaller target is kept between frames and remade only when the scaled size changes.
    // After a failure scaled_ is empty, so the next scaled frame tries again.
    if (!scaled_ || scaled_->width() != w || scaled_->height() != h) {
        auto made = OffscreenTarget::Create(w, h);
        if (!made) {
            // Without the smaller target the world is drawn at full size.
            scaled_.reset();
            // Create bound its own framebuffer, so the caller's has to be bound again before
            // drawing.
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
            DrawWorld(library, frame, width, height);
            return;
        }
        scaled_ = std::move(*made);
    }
    scaled_->Bind();
    DrawWorld(library, frame, w, h);
    // Only the draw side moves to the caller's framebuffer; scaled_ stays bound for reading and is
    // the source of the blit. Just colour is copied, so on this path the caller's depth buffer is
    // neither cleared nor written.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
    glBlitFramebuffer(0, 0, w, h, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    // DrawWorld left the viewport at the scaled size.
    state_.Viewport(width, height);
}

// The colour goes in as given, without ToLinear, because a clear does not pass through the shaders
// that encode the output.
void GlRenderer::Clear(const Color& color, int width, int height) {
    state_.Viewport(width, height);
    state_.ClearColor(color.r, color.g, color.b, 1);
    // glClear obeys the depth mask, and the previous frame may have ended in a pass with depth
    // writes off; without this the old depths would remain.
    state_.AllowDepthWrite();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The order matters: opaque meshes write the depth that the sky, shadows and glow are then tested
// against without writing any themselves. Without a camera only the background is cleared and the
// counts stay 0.
void GlRenderer::DrawWorld(const MeshLibrary& library, RenderFrame& frame, int width, int height) {
    // Points into the caller's frame for the draw helpers below, which count through it. It is set
    // anew on each call and must not be used after the frame is gone.
    stats_ = &frame.stats;
    // What was drawn is counted here: the builder's own count of triangles is replaced.
    stats_->drawCalls = 0;
    stats_->triangles = 0;
    // Compares counts only: a mesh changed in place, with the number of meshes unchanged, is not
    // uploaded again.
    if (ranges_.size() != library.All().size()) {
        UploadMeshes(library);
    }
    Clear(frame.view.background, width, height);
    if (!frame.view.hasCamera) {
        return;
    }
    glBindVertexArray(meshVao_);
    // Filled once for both the opaque and the glow batches, whose firstInstance values index this
    // same array.
    instances_.Fill(frame.instances);
    state_.UseProgram(lit_.id());
    glUniformMatrix4fv(litAt_.viewProjection, 1, GL_FALSE, frame.view.viewProjection.m);
    SetLightUniforms(frame);
    state_.Apply(kOpaquePass);
    DrawBatches(frame.opaque);
    // The sky after the opaque world, at the far plane: it is shaded only where nothing stands.
    DrawSky(frame);

    DrawShadows(frame);

    if (!frame.glow.empty()) {
        // The sky and shadows may have bound other vertex arrays and programs. The camera and
        // light uniforms need no second upload, since a program keeps its uniform values.
        glBindVertexArray(meshVao_);
        state_.UseProgram(lit_.id());
        state_.Apply(kSeeThroughPass);
        DrawBatches(frame.glow);
    }
    glBindVertexArray(0);
}

void GlRenderer::Finish() {
    glFinish();
}

// idVao_ doubles as the mark that the pass is ready. It is made only after the shader has built,
// so a failed build is tried again on the next call.
Expected<void> GlRenderer::PrepareIds() {
    if (idVao_ != 0) {
        return Ok();
    }
    if (Expected<void> built = ids_.Build(api_, "id.vert", "id.frag"); !built) {
        return built;
    }
    idViewProjection_ = ids_.Uniform("uViewProjection");
    idGlow_ = ids_.Uniform("uGlow");
    glGenVertexArrays(1, &idVao_);
    glBindVertexArray(idVao_);
    // Shares the mesh buffers with meshVao_ but enables only position and paint of the vertex
    // attributes, plus the per-instance ones and the object id.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, paint)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (GLuint a = kInstanceModel; a <= kInstanceObject; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    return Ok();
}

// Follows the opaque and glow steps of DrawWorld, without sky or shadows, and leaves the frame's
// statistics alone. It draws at the size given and does not apply renderScale.
Expected<void> GlRenderer::RenderIds(const MeshLibrary& library, const RenderFrame& frame,
                                     int width, int height) {
    if (Expected<void> ready = PrepareIds(); !ready) {
        return ready;
    }
    if (ranges_.size() != library.All().size()) {
        UploadMeshes(library);
    }
    // Black is id 0, so pixels that nothing covers read back as no object.
    Clear(Color{0, 0, 0, 1}, width, height);
    if (!frame.view.hasCamera) {
        return Ok();
    }
    glBindVertexArray(idVao_);
    instances_.Fill(frame.instances);
    const std::vector<uint32_t>* objects = &frame.instanceObjects;
    // The id attribute is read at the same index as the instance, so both arrays need equal
    // lengths. With 5 instances and 3 ids the last two become 0; surplus ids are cut off.
    if (objects->size() != frame.instances.size()) {
        // A frame made by hand names no objects: its instances draw as nothing.
        paddedIds_.assign(frame.instances.size(), 0);
        std::copy_n(frame.instanceObjects.begin(),
                    std::min(frame.instanceObjects.size(), paddedIds_.size()), paddedIds_.begin());
        objects = &paddedIds_;
    }
    objectIds_.Fill(*objects);
    state_.UseProgram(ids_.id());
    glUniformMatrix4fv(idViewProjection_, 1, GL_FALSE, frame.view.viewProjection.m);
    state_.Apply(kOpaquePass);
    glUniform1i(idGlow_, 0);
    DrawIdBatches(frame.opaque);
    if (!frame.glow.empty()) {
        // As the colour pass: glow writes no depth and shows both faces.
        state_.Apply(kGlowIdPass);
        glUniform1i(idGlow_, 1);
        DrawIdBatches(frame.glow);
    }
    glBindVertexArray(0);
    return Ok();
}

// Works like DrawBatches but adds the id attribute and counts nothing. It needs idVao_ bound and
// both instance streams filled.
void GlRenderer::DrawIdBatches(const std::vector<DrawBatch>& batches) {
    for (const DrawBatch& batch : batches) {
        if (batch.mesh >= ranges_.size() || batch.instanceCount == 0) {
            continue;
        }
        PointInstances(batch.firstInstance);
        // PointInstances leaves the instance buffer bound, and an attribute pointer records the
        // buffer bound at the time, so the ids are bound after it.
        objectIds_.Bind();
        // The integer form of the call passes ids on without conversion to float. Each id takes 4
        // bytes, so a batch starting at instance 10 reads from byte 40.
        glVertexAttribIPointer(kInstanceObject, 1, GL_UNSIGNED_INT, sizeof(uint32_t),
                               reinterpret_cast<void*>(size_t{batch.firstInstance} * 4));
        const MeshRange& r = ranges_[batch.mesh];
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(r.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(static_cast<size_t>(r.firstIndex) * 4),
                                static_cast<GLsizei>(batch.instanceCount));
    }
}

// Sets uniforms of the program in use, so lit_ has to be active already.
void GlRenderer::SetLightUniforms(const RenderFrame& frame) {
    const RenderLight& l = frame.light;
    SetVec3(litAt_.sunDirection, l.sunDirection);
    SetColor(litAt_.sunColor, l.sunColor, l.sunIntensity);
    SetColor(litAt_.skyAmbient, l.skyAmbient);
    SetColor(litAt_.groundAmbient, l.groundAmbient);
    SetColor(litAt_.fogColor, l.fogColor);
    SetVec3(litAt_.eye, frame.view.eye);
    glUniform1f(litAt_.fogDensity, l.fogDensity);
}

void GlRenderer::DrawSky(const RenderFrame& frame) {
    const RenderLight& l = frame.light;
    state_.UseProgram(sky_.id());
    // The inverse takes screen positions back into the world, which gives a view direction for
    // each sky pixel.
    const Mat4 inverse = frame.view.viewProjection.Inverse();
    glUniformMatrix4fv(skyAt_.inverseViewProjection, 1, GL_FALSE, inverse.m);
    SetVec3(skyAt_.eye, frame.view.eye);
    SetColor(skyAt_.skyTop, l.skyTop);
    SetColor(skyAt_.skyHorizon, l.skyHorizon);
    SetColor(skyAt_.fogColor, l.fogColor);
    SetVec3(skyAt_.sunDirection, l.sunDirection);
    SetColor(skyAt_.sunColor, l.sunColor, l.sunIntensity);
    state_.Apply(kSkyPass);
    // This vertex array has no attributes enabled; it is bound because a core profile does not
    // draw without one. The three vertices carry no buffer data.
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats_->drawCalls++;
    stats_->triangles++;
}

// Stands in for a base-instance draw by moving the attribute offsets. For firstInstance 10 the
// base is 960 bytes, and matrix column 2 starts at 992. The offsets are stored in the bound vertex
// array, so the caller binds the right one first.
void GlRenderer::PointInstances(uint32_t firstInstance) {
    instances_.Bind();
    const auto stride = static_cast<GLsizei>(sizeof(DrawInstance));
    const size_t base = firstInstance * sizeof(DrawInstance);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(kInstanceModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + column * 4 * sizeof(float)));
    }
    glVertexAttribPointer(kInstanceColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(DrawInstance, color)));
    glVertexAttribPointer(kInstanceColor2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(DrawInstance, color2)));
}

// Needs lit_ in use, meshVao_ bound and instances_ filled. A batch whose mesh has no uploaded
// range, or that has no instances, is skipped.
void GlRenderer::DrawBatches(const std::vector<DrawBatch>& batches) {
    // No material maps to -1, so the first batch drawn sets the uniform; after that it is sent
    // only when the value changes.
    int current = -1;
    for (const DrawBatch& batch : batches) {
        if (batch.mesh >= ranges_.size() || batch.instanceCount == 0) {
            continue;
        }
        const int unlit =
            batch.material == Material::Lit ? 0 : (batch.material == Material::Unlit ? 1 : 2);
        if (unlit != current) {
            glUniform1i(litAt_.unlit, unlit);
            current = unlit;
        }
        PointInstances(batch.firstInstance);
        const MeshRange& r = ranges_[batch.mesh];
        // The offset is in bytes, 4 for each 32-bit index.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(r.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(static_cast<size_t>(r.firstIndex) * 4),
                                static_cast<GLsizei>(batch.instanceCount));
        stats_->drawCalls++;
        // A mesh of 36 indices drawn 10 times counts as 120 triangles.
        stats_->triangles += r.indexCount / 3 * batch.instanceCount;
    }
}

void GlRenderer::DrawShadows(const RenderFrame& frame) {
    if (frame.shadows.empty() || frame.light.shadowStrength <= 0) {
        return;
    }
    glBindVertexArray(blobVao_);
    // Works on a copy because the frame is const; the member vector keeps its memory from frame to
    // frame.
    shadows_.assign(frame.shadows.begin(), frame.shadows.end());
    for (BlobShadow& s : shadows_) {
        s.strength *= frame.light.shadowStrength;
        s.position.y += 0.03f;  // above the ground it lies on, below anything standing there
    }
    blobInstances_.Fill(shadows_);
    state_.UseProgram(blob_.id());
    glUniformMatrix4fv(blobViewProjection_, 1, GL_FALSE, frame.view.viewProjection.m);
    state_.Apply(kSeeThroughPass);
    // Six corners for each shadow make two triangles, which is what the count below adds.
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(shadows_.size()));
    stats_->drawCalls++;
    stats_->triangles += static_cast<uint32_t>(shadows_.size() * 2);
}

namespace {

// Reads whichever framebuffer is bound for reading. GL returns the bottom row first, so rows are
// copied in reverse: with height 3, output row 0 comes from source row 2.
std::vector<uint8_t> ReadBound(int width, int height) {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < height; ++y) {
        std::copy_n(bottomUp.data() + static_cast<size_t>(height - 1 - y) * row, row,
                    topDown.data() + static_cast<size_t>(y) * row);
    }
    return topDown;
}

}  // namespace

void BindWindowFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Call before the buffers are swapped, since the back buffer's contents are undefined afterwards.
// Framebuffer 0 stays bound for reading.
std::vector<uint8_t> ReadWindowPixels(int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    return ReadBound(width, height);
}

OffscreenTarget::~OffscreenTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    const GLuint buffers[] = {color_, depth_};
    glDeleteRenderbuffers(2, buffers);
}

// Leaves the new framebuffer bound, so a caller that still needs the previous one has to restore
// it. On failure the destructor of t frees what was made.
Expected<std::unique_ptr<OffscreenTarget>> OffscreenTarget::Create(int width, int height) {
    std::unique_ptr<OffscreenTarget> t(new OffscreenTarget());
    t->width_ = width;
    t->height_ = height;
    glGenFramebuffers(1, &t->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, t->framebuffer_);
    glGenRenderbuffers(1, &t->color_);
    glBindRenderbuffer(GL_RENDERBUFFER, t->color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t->color_);
    glGenRenderbuffers(1, &t->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, t->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t->depth_);
    // Completeness is checked after both attachments are in place, as the driver may reject the
    // size or the combination.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        return Fail("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                    " framebuffer");
    }
    return t;
}

void OffscreenTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

// Changes only the read binding, so drawing continues into the same framebuffer as before.
std::vector<uint8_t> OffscreenTarget::ReadPixels() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    return ReadBound(width_, height_);
}

}  // namespace fd::gl
