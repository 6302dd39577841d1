/*
 * Decides which renderers to leave out, in two steps. Prepare runs once per build and stores the
 * roots to hide and the line from eye to chest; Hides then tests each renderer against them. Both
 * box tests move world points into the box's own space, where its sides line up with the axes.
 */
#include "platform/render/frame_cutaway.h"

#include <algorithm>
#include <cmath>

#include "platform/core/lighting.h"
#include "platform/core/mesh_renderer.h"
#include "platform/core/scene_object.h"

namespace fd {

// ToLocal undoes the pose's scale, so a size of 4 under a scale of 2 reaches 4 to either side in
// the world. Points on a face count as inside.
bool PoseBoxContains(const WorldPose& pose, Vec3 size, Vec3 world) {
    const Vec3 p = pose.ToLocal(world);
    return std::fabs(p.x) <= size.x * 0.5f && std::fabs(p.y) <= size.y * 0.5f &&
           std::fabs(p.z) <= size.z * 0.5f;
}

bool SegmentHitsBox(const WorldPose& pose, Vec3 extraScale, const Bounds& local, Vec3 a, Vec3 b) {
    // Folding the renderer's size into the scale brings both ends into the space the mesh bounds
    // are given in.
    const WorldPose space{pose.position, pose.rotation, Vec3::Scale(pose.scale, extraScale)};
    const Vec3 p = space.ToLocal(a);
    const Vec3 q = space.ToLocal(b);
    // Slabs: the part of the segment (t in 0..1) inside each pair of faces, narrowed axis by axis.
    float enter = 0, leave = 1;
    const float from[3] = {p.x, p.y, p.z};
    const float step[3] = {q.x - p.x, q.y - p.y, q.z - p.z};
    const float lo[3] = {local.min.x, local.min.y, local.min.z};
    const float hi[3] = {local.max.x, local.max.y, local.max.z};
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to these faces has no crossing to divide for: it is either between
        // them all along or misses the box.
        if (std::fabs(step[i]) < 1e-9f) {
            if (from[i] < lo[i] || from[i] > hi[i]) {
                return false;
            }
            continue;
        }
        // From -2 with a step of 4, faces at -0.5 and 0.5 are crossed at 0.375 and 0.625; a
        // negative step gives them in reverse, hence the swap.
        float t0 = (lo[i] - from[i]) / step[i];
        float t1 = (hi[i] - from[i]) / step[i];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

void VisibilityRules::Prepare(const SceneGather& scene, Vec3 eye, bool hasEye) {
    hiddenRoots_.clear();
    const SceneObject* player = scene.player();
    const Vec3 playerPosition = scene.playerPosition();
    for (const SceneBuilding& b : scene.buildings()) {
        const bool inside =
            (hasEye && PoseBoxContains(b.pose, b.building->size, eye)) ||
            (player != nullptr && PoseBoxContains(b.pose, b.building->size, playerPosition));
        if (!inside) {
            continue;
        }
        for (const ObjectRef& ref : b.building->hideWhenInside) {
            if (const SceneObject* o = ref.Get()) {
                hiddenRoots_.push_back(o);
            }
        }
    }
    cutting_ = hasEye && player != nullptr;
    eye_ = eye;
    chest_ = playerPosition + Vec3{0, kChestHeight, 0};
}

bool VisibilityRules::Hides(const SceneRenderer& r, const Bounds& local) const {
    if (!hiddenRoots_.empty()) {
        // Climbing the parents hides everything below a listed root, though only the root itself
        // is stored.
        for (const Transform* t = &r.object->transform(); t != nullptr; t = t->parent()) {
            const SceneObject* o = &t->gameObject();
            if (std::find(hiddenRoots_.begin(), hiddenRoots_.end(), o) != hiddenRoots_.end()) {
                return true;
            }
        }
    }
    return cutting_ && r.renderer->cutaway &&
           SegmentHitsBox(r.pose, r.renderer->size, local, eye_, chest_);
}

}  // namespace fd
