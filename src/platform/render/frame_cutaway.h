#pragma once
// What is left out of the frame so the player stays in sight: the roof and upper floor of the
// building the camera or the player stands in, and walls between the camera and the player.

#include <vector>

#include "platform/render/frame_scene.h"
#include "platform/render/mesh.h"

namespace fd {

/// What is left out so the player stays in sight: the hideWhenInside objects of a building the
/// eye or the player stands in (with everything below them), and cut-away renderers the line
/// from the eye to the player's chest passes through.
class VisibilityRules {
public:
    /// Height of the player's chest above its position.
    static constexpr float kChestHeight = 1.2f;

    void Prepare(const SceneGather& scene, Vec3 eye, bool hasEye);
    /// True when `r` (its mesh's bounds `local` in the renderer's unit box) is left out.
    bool Hides(const SceneRenderer& r, const Bounds& local) const;

private:
    std::vector<const SceneObject*> hiddenRoots_;
    bool cutting_ = false;
    Vec3 eye_, chest_;
};

/// True when `world` lies in the box of `size` centred on `pose` (its axes and scale).
bool PoseBoxContains(const WorldPose& pose, Vec3 size, Vec3 world);
/// True when the segment a-b passes through the box `local` of the space `pose` (scaled by
/// `extraScale` first, the renderer's size).
bool SegmentHitsBox(const WorldPose& pose, Vec3 extraScale, const Bounds& local, Vec3 a, Vec3 b);

}  // namespace fd
