#pragma once
// Which shut buildings' insides cannot be seen this frame: the eye and the player stand outside
// the box, none of its openings is in view from its outer side, and nothing of its shell (a roof,
// a cut-away wall) is left out on a side the eye stands beyond. What stands wholly inside such a
// box is not drawn.

#include <span>
#include <vector>

#include "platform/render/camera_view.h"
#include "platform/render/frame_scene.h"

namespace fd {

class ShutInteriors {
public:
    /// The eye this near the box counts as inside: a wall's thickness past it and the reach of
    /// the near clip.
    static constexpr float kEyeMargin = 1.6f;
    static constexpr float kPlayerMargin = 0.5f;
    /// A renderer left out this near a side of the box may have opened that side.
    static constexpr float kShellMargin = 0.25f;

    /// A world box along the axes.
    struct Extent {
        Vec3 centre;
        Vec3 half;
    };

    /// `leftOut` holds the world boxes round every renderer left out of the frame so far.
    void Prepare(const SceneGather& scene, Vec3 eye, const Frustum& frustum,
                 std::span<const Extent> leftOut);
    /// Drops every box: nothing is hidden until the next Prepare.
    void Clear() { shut_.clear(); }
    /// True when the world box lies wholly inside a box that cannot be seen into.
    bool Hides(const Extent& extent) const;
    size_t shutCount() const { return shut_.size(); }

private:
    struct Box {
        Vec3 centre;
        Quat toLocal;
        Vec3 half;
    };
    bool Open(const SceneInterior& s, const Box& box, const SceneGather& scene, Vec3 eye,
              const Frustum& frustum, std::span<const Extent> leftOut) const;

    std::vector<Box> shut_;
};

/// The world box round `local` under `pose`, scaled by `size` first.
ShutInteriors::Extent ExtentOf(const WorldPose& pose, Vec3 size, const Bounds& local);

}  // namespace fd
