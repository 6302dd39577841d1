#include "platform/render/camera_view.h"

#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/scene_object.h"

namespace fd {

RenderView MakeView(const Camera& camera, float aspect) {
    const Transform& t = camera.gameObject().transform();
    const Vec3 eye = t.position();
    const Quat rotation = t.rotation();
    RenderView v;
    // The inverse of the camera's rotation and translation (its scale is not part of the view),
    // then z flipped: scene data looks down +z, GL's eye space down -z.
    v.view = Mat4::Scale({1, 1, -1}) * Mat4::Rotation(rotation.Inverse()) * Mat4::Translation(-eye);
    v.projection = Mat4::Perspective(camera.fieldOfView, aspect, camera.nearClip, camera.farClip);
    v.viewProjection = v.projection * v.view;
    v.eye = eye;
    v.nearClip = camera.nearClip;
    v.farClip = camera.farClip;
    v.background = camera.background;
    v.hasCamera = true;
    return v;
}

Frustum Frustum::FromViewProjection(const Mat4& m) {
    // Each plane is the last row of the matrix plus or minus one of the others: a clip-space point
    // is inside when -w <= x, y, z <= w.
    auto row = [&](int r) { return Vec4{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
    const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const Vec4 rows[6] = {
        {r3.x + r0.x, r3.y + r0.y, r3.z + r0.z, r3.w + r0.w},  // left
        {r3.x - r0.x, r3.y - r0.y, r3.z - r0.z, r3.w - r0.w},  // right
        {r3.x + r1.x, r3.y + r1.y, r3.z + r1.z, r3.w + r1.w},  // bottom
        {r3.x - r1.x, r3.y - r1.y, r3.z - r1.z, r3.w - r1.w},  // top
        {r3.x + r2.x, r3.y + r2.y, r3.z + r2.z, r3.w + r2.w},  // near
        {r3.x - r2.x, r3.y - r2.y, r3.z - r2.z, r3.w - r2.w},  // far
    };
    Frustum f;
    for (int i = 0; i < 6; ++i) {
        const Vec3 n{rows[i].x, rows[i].y, rows[i].z};
        const float len = n.Length();
        const float k = len > 1e-12f ? 1.0f / len : 0.0f;
        f.planes[i] = {n * k, rows[i].w * k};
    }
    return f;
}

bool Frustum::MayShow(const Mat4& model, Bounds local) const {
    // The box's centre and its half axes in the world: a plane is cleared when the centre lies
    // further behind it than the box reaches towards it.
    const Vec3 half = local.Size() * 0.5f;
    const Vec3 center = model.TransformPoint(local.Center());
    const Vec3 ax = Vec3{model.m[0], model.m[1], model.m[2]} * half.x;
    const Vec3 ay = Vec3{model.m[4], model.m[5], model.m[6]} * half.y;
    const Vec3 az = Vec3{model.m[8], model.m[9], model.m[10]} * half.z;
    for (const Plane& p : planes) {
        const float reach = std::fabs(Vec3::Dot(p.n, ax)) + std::fabs(Vec3::Dot(p.n, ay)) +
                            std::fabs(Vec3::Dot(p.n, az));
        if (Vec3::Dot(p.n, center) + p.d < -reach) {
            return false;
        }
    }
    return true;
}

std::optional<Vec2> WorldToScreen(const RenderView& view, Vec3 world, float width, float height) {
    const Vec4 clip = view.viewProjection * Vec4{world.x, world.y, world.z, 1};
    if (!(clip.w > 1e-6f)) {
        return std::nullopt;
    }
    const float z = clip.z / clip.w;
    if (z < -1 || z > 1) {
        return std::nullopt;
    }
    const float x = clip.x / clip.w, y = clip.y / clip.w;
    return Vec2{(x * 0.5f + 0.5f) * width, (0.5f - y * 0.5f) * height};
}

}  // namespace fd
