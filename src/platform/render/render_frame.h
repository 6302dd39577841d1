#pragma once
// One frame as the GL back end draws it, built from the scene without GL (FrameBuilder): the
// view, the light, batches of instances by mesh and material, and blob shadows. Colours are sRGB
// as scene data gives them; the back end converts to linear.

#include <vector>

#include "platform/core/mesh_renderer.h"
#include "platform/render/mat4.h"
#include "platform/render/mesh.h"

namespace fd {

class SceneObject;

/// In the object-ID pass: the UI drawn over the world. 0 is nothing (the sky); other ids are
/// RenderFrame::objects' from 1.
inline constexpr uint32_t kUiObjectId = 0xFFFFFF;

struct RenderView {
    Mat4 view;        // world to eye (GL: the camera looks down -z)
    Mat4 projection;  // eye to clip
    Mat4 viewProjection;
    Vec3 eye;
    float nearClip = 0.3f, farClip = 1000;
    Color background{0.53f, 0.75f, 0.92f, 1};
    bool hasCamera = false;  // false: no enabled camera, only the background is drawn
};

struct RenderLight {
    Vec3 sunDirection{0, -1, 0};  // the way the light travels, unit length
    Color sunColor{1, 1, 1, 1};
    float sunIntensity = 1;
    Color skyAmbient, groundAmbient, skyTop, skyHorizon, fogColor;
    float fogDensity = 0;
    float shadowStrength = 0.35f;
    bool lampsLit = false;  // lamp surfaces glow; unlit lamps are left out of the frame
};

struct DrawInstance {
    Mat4 model;
    Color color;
    Color color2;
};

/// Instances of one mesh in one material; instances lie in RenderFrame::instances.
struct DrawBatch {
    MeshId mesh = kNoMesh;
    Material material = Material::Lit;
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
};

struct BlobShadow {
    Vec3 position;  // on the ground
    float radius = 0.5f;
    float strength = 1;  // times the light's shadowStrength
};

struct RenderStats {
    uint32_t drawCalls = 0;
    uint32_t triangles = 0;
    uint32_t instances = 0;
    uint32_t culled = 0;
    /// Renderers left out because they stand inside a building that cannot be seen into.
    uint32_t shut = 0;
};

struct RenderFrame {
    RenderView view;
    RenderLight light;
    std::vector<DrawInstance> instances;
    std::vector<DrawBatch> opaque;  // Lit and Unlit
    std::vector<DrawBatch> glow;    // blended after the opaque pass, far to near
    std::vector<BlobShadow> shadows;
    // Which object drew each instance, for the object-ID pass: instanceObjects[i] is an id from 1
    // and object id N is objects[N - 1]. Valid until the scene next changes.
    std::vector<uint32_t> instanceObjects;
    std::vector<const SceneObject*> objects;
    float renderScale = 1;  // the share of the screen's resolution the world is drawn at
    RenderStats stats;      // filled by the builder (instances, culled, triangles) and the back end
};

}  // namespace fd
