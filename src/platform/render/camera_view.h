#pragma once
// Camera matrices and what the camera sees: the view from a Camera and its transform, the frustum,
// and world points projected to the screen.

#include <optional>

#include "platform/render/mat4.h"
#include "platform/render/mesh.h"
#include "platform/render/render_frame.h"

namespace fd {

class Camera;

/// The view of `camera` from its object's world transform at `aspect` width over height. Scene
/// data is +z forward; GL looks down -z, so the view matrix flips z.
RenderView MakeView(const Camera& camera, float aspect);

/// Six planes of a view-projection matrix; a box is outside when it lies wholly behind one.
struct Frustum {
    struct Plane {
        Vec3 n;
        float d = 0;  // n . p + d >= 0 inside
    } planes[6];
    static Frustum FromViewProjection(const Mat4& viewProjection);
    /// The box `local` under `model` (a world matrix) may be visible.
    bool MayShow(const Mat4& model, Bounds local) const;
};

/// A world point on the screen in pixels from the top left, or nothing when it is behind the
/// camera or outside the clip range (nearer than the near clip, beyond the far one). A point
/// beside the view gives pixels off the screen.
std::optional<Vec2> WorldToScreen(const RenderView& view, Vec3 world, float width, float height);

}  // namespace fd
