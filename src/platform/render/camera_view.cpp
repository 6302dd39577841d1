#include "platform/render/camera_view.h"

#include "platform/core/camera.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"

namespace fd {

// Stand-in until the full camera module lands: view and projection only.
RenderView MakeView(const Camera& camera, float aspect) {
    const Transform& t = camera.transform();
    RenderView v;
    v.eye = t.position();
    const Mat4 world = Mat4::TRS(v.eye, t.rotation(), Vec3::One());
    v.view = Mat4::Scale({1, 1, -1}) * world.Inverse();
    v.projection = Mat4::Perspective(camera.fieldOfView, aspect, camera.nearClip, camera.farClip);
    v.viewProjection = v.projection * v.view;
    v.nearClip = camera.nearClip;
    v.farClip = camera.farClip;
    v.background = camera.background;
    v.hasCamera = true;
    return v;
}

Frustum Frustum::FromViewProjection(const Mat4&) {
    return {};
}

bool Frustum::MayShow(const Mat4&, Bounds) const {
    return true;
}

std::optional<Vec2> WorldToScreen(const RenderView& view, Vec3 world, float width, float height) {
    const Vec4 c = view.viewProjection * Vec4{world.x, world.y, world.z, 1};
    if (c.w <= 1e-6f) {
        return std::nullopt;
    }
    return Vec2{(c.x / c.w * 0.5f + 0.5f) * width, (0.5f - c.y / c.w * 0.5f) * height};
}

}  // namespace fd
