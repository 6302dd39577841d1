#pragma once
// Draws a RenderFrame with GL: the sky, opaque instanced meshes, blob shadows, then glowing
// surfaces. Meshes are uploaded once into one vertex and one index buffer (again only when the
// library grows); instances are streamed each frame and each batch points the instance
// attributes at its own range (GLES 3.0 has no base-instance draws).

#include <memory>
#include <string>
#include <vector>

#include "platform/core/expected.h"
#include "platform/render/gl/gl_context.h"
#include "platform/render/gl/pass_state.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/gl/stream_buffer.h"
#include "platform/render/mesh_library.h"
#include "platform/render/render_frame.h"

namespace fd::gl {

class OffscreenTarget;

class GlRenderer {
public:
    /// Sets the stages through `state`, which outlives it.
    GlRenderer(GlApi api, GlState& state) : api_(api), state_(state) {}
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    /// Compiles the shaders and makes the buffers; fails with the shader log.
    [[nodiscard]] Expected<void> Init();
    /// Draws into the bound framebuffer of `width` x `height`; adds draw calls and triangles to
    /// frame.stats.
    void Render(const MeshLibrary& library, RenderFrame& frame, int width, int height);
    /// The object-ID pass into the bound framebuffer: each pixel's RGB is the 24-bit id of the
    /// object drawn in front there (frame.instanceObjects), 0 where nothing is. Glowing surfaces
    /// count where they are mostly opaque. The shader is built on first use; fails with its log.
    [[nodiscard]] Expected<void> RenderIds(const MeshLibrary& library, const RenderFrame& frame,
                                           int width, int height);
    /// Waits until the GPU has drawn everything asked for (benchmarks).
    void Finish();

private:
    struct MeshRange {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    void UploadMeshes(const MeshLibrary& library);
    void DrawWorld(const MeshLibrary& library, RenderFrame& frame, int width, int height);
    void DrawSky(const RenderFrame& frame);
    void DrawBatches(const std::vector<DrawBatch>& batches);
    void DrawShadows(const RenderFrame& frame);
    void SetLightUniforms(const RenderFrame& frame);
    void PointInstances(uint32_t firstInstance);
    /// The target cleared to `color` and depth 1 at the frame's size.
    void Clear(const Color& color, int width, int height);
    [[nodiscard]] Expected<void> PrepareIds();
    void DrawIdBatches(const std::vector<DrawBatch>& batches);

    // Uniform locations, looked up when the programs are linked.
    struct LitUniforms {
        int viewProjection = -1, sunDirection = -1, sunColor = -1, skyAmbient = -1;
        int groundAmbient = -1, fogColor = -1, eye = -1, fogDensity = -1, unlit = -1;
    };
    struct SkyUniforms {
        int inverseViewProjection = -1, eye = -1, skyTop = -1, skyHorizon = -1, fogColor = -1;
        int sunDirection = -1, sunColor = -1;
    };

    GlApi api_;
    GlState& state_;
    ShaderProgram lit_, sky_, blob_, ids_;
    LitUniforms litAt_;
    SkyUniforms skyAt_;
    int blobViewProjection_ = -1, idViewProjection_ = -1, idGlow_ = -1;
    unsigned meshVao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    unsigned skyVao_ = 0, blobVao_ = 0, blobCorners_ = 0;
    StreamBuffer instances_, blobInstances_;
    std::vector<BlobShadow> shadows_;
    std::vector<MeshRange> ranges_;
    unsigned idVao_ = 0;  // made with the ID pass's first use
    StreamBuffer objectIds_;
    std::vector<uint32_t> paddedIds_;  // for frames built without instanceObjects
    RenderStats* stats_ = nullptr;
    // The world at a lower resolution (frame.renderScale below 1), stretched onto the target.
    std::unique_ptr<OffscreenTarget> scaled_;
};

/// Draws into the window's own framebuffer from here on.
void BindWindowFramebuffer();
/// The window's back buffer as RGBA bytes, top row first.
std::vector<uint8_t> ReadWindowPixels(int width, int height);

/// A colour and depth framebuffer of its own, so a screenshot has the size asked for whatever
/// the window system gives.
class OffscreenTarget {
public:
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget();
    /// Fails when the framebuffer cannot be made at that size.
    static Expected<std::unique_ptr<OffscreenTarget>> Create(int width, int height);
    void Bind() const;
    /// The pixels as RGBA bytes, top row first.
    std::vector<uint8_t> ReadPixels() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    OffscreenTarget() = default;
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace fd::gl
