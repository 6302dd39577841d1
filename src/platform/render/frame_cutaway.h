#pragma once
// What is left out of the frame so the player stays in sight: the roof and upper floor of the
// building the camera or the player stands in, and whatever stands between the camera and the
// player (walls, shelves, mirrors, furniture, awnings), with everything fixed to a wall that goes.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/frame_scene.h"
#include "platform/render/mesh.h"

namespace fd {

/// What is left out so the player stays in sight: the hideWhenInside objects of a building the
/// eye or the player stands in (with everything below them), every renderer but people and the
/// player's own that the line from the eye to the player's chest passes through, and for each
/// cut-away renderer (a wall) so cut, whatever is centred in its skin (windows, frames, a TV).
class VisibilityRules {
public:
    /// Height of the player's chest above its position.
    static constexpr float kChestHeight = 1.2f;
    /// How far past a cut wall's faces its windows and fittings may stand and still go with it.
    static constexpr float kWallSkin = 0.12f;

    /// `bounds` holds the local bounds of each gathered renderer's mesh (null: draws nothing).
    void Prepare(const SceneGather& scene, Vec3 eye, bool hasEye,
                 std::span<const Bounds* const> bounds);
    /// True when `r`, one of the gathered renderers, is left out.
    bool Hides(const SceneRenderer& r) const;

private:
    struct CutWall {
        WorldPose space;  // the renderer's pose scaled by its size
        Bounds local;     // grown by the skin
    };
    bool UnderHiddenRoot(const SceneRenderer& r) const;
    void MarkInTheWay(const SceneGather& scene, std::span<const Bounds* const> bounds);

    std::vector<const SceneObject*> hiddenRoots_;
    std::vector<uint8_t> hidden_;  // per gathered renderer
    const SceneRenderer* first_ = nullptr;
    std::vector<CutWall> walls_;
    Vec3 eye_, chest_;
};

/// True when `world` lies in the box of `size` centred on `pose` (its axes and scale).
bool PoseBoxContains(const WorldPose& pose, Vec3 size, Vec3 world);
/// True when the segment a-b passes through the box `local` of the space `pose` (scaled by
/// `extraScale` first, the renderer's size).
bool SegmentHitsBox(const WorldPose& pose, Vec3 extraScale, const Bounds& local, Vec3 a, Vec3 b);

}  // namespace fd
