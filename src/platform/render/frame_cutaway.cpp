/*
 * Decides which renderers are left out so the player stays in sight, and keeps the answer as one
 * flag per gathered renderer. Prepare must run after each gathering: it first flags what buildings
 * hide when the eye or player is inside, then what stands between the eye and the player's chest,
 * and last the fittings of walls cut that way. Hides then only looks up a flag. The box helpers at
 * the top work by taking world points into the box's own space, where its faces line up with the
 * axes.
 */
#include "platform/render/frame_cutaway.h"

#include <algorithm>
#include <cmath>

#include "platform/core/lighting.h"
#include "platform/core/mesh_renderer.h"
#include "platform/core/model_names.h"
#include "platform/core/scene_object.h"

namespace fd {

bool PoseBoxContains(const WorldPose& pose, Vec3 size, Vec3 world) {
    // In local space the box is upright and centred, so a half-size test per axis is enough: a
    // size of 4 allows -2 to 2, faces included.
    const Vec3 p = pose.ToLocal(world);
    return std::fabs(p.x) <= size.x * 0.5f && std::fabs(p.y) <= size.y * 0.5f &&
           std::fabs(p.z) <= size.z * 0.5f;
}

bool SegmentHitsBox(const WorldPose& pose, Vec3 extraScale, const Bounds& local, Vec3 a, Vec3 b) {
    // The extra scale is folded into the space so that `local` can stay unscaled. The change of
    // space keeps fractions along the segment, so t means the same here as in the world.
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
        // A segment parallel to these faces cannot be divided by its step: it misses if it starts
        // outside them, and otherwise this axis sets no limit. It also covers a segment of no
        // length.
        if (std::fabs(step[i]) < 1e-9f) {
            if (from[i] < lo[i] || from[i] > hi[i]) {
                return false;
            }
            continue;
        }
        // From -2 with a step of 4, faces at -0.5 and 0.5 are crossed at t 0.375 and 0.625. A
        // negative step meets them the other way round, hence the swap.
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

namespace {

// People are never cut: a speaker between the eye and the player is part of the shot.
bool IsPerson(const SceneRenderer& r) {
    return IsFigure(r.renderer->model);
}

bool IsUnder(const SceneObject* object, const SceneObject* root) {
    for (const Transform* t = &object->transform(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == root) {
            return true;
        }
    }
    return false;
}

// The segment a-b against a sphere round a renderer's box, centred on its origin (no rotation
// needed): most renderers are far from the segment and end here.
bool NearSegment(const WorldPose& pose, Vec3 size, const Bounds& local, Vec3 a, Vec3 ab,
                 float len2) {
    // The distance to the box's centre plus half its diagonal, so a sphere round the origin holds
    // the whole box however it is turned.
    const float radius = Vec3::Scale(Vec3::Scale(local.Center(), size), pose.scale).Length() +
                         0.5f * Vec3::Scale(Vec3::Scale(local.Size(), size), pose.scale).Length();
    const Vec3 ac = pose.position - a;
    // The nearest point on the segment, clamped to its ends; a segment of no length uses its
    // start.
    const float t = len2 > 0 ? std::clamp(Vec3::Dot(ac, ab) / len2, 0.0f, 1.0f) : 0.0f;
    const Vec3 d = ab * t - ac;
    return Vec3::Dot(d, d) <= radius * radius;
}

}  // namespace

void VisibilityRules::Prepare(const SceneGather& scene, Vec3 eye, bool hasEye,
                              std::span<const Bounds* const> bounds) {
    hiddenRoots_.clear();
    walls_.clear();
    const auto& renderers = scene.renderers();
    // Kept so that Hides can turn a renderer's address back into its index; it holds only until
    // the list is gathered again.
    first_ = renderers.empty() ? nullptr : renderers.data();
    hidden_.assign(renderers.size(), 0);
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
            // A reference whose object no longer exists is passed over.
            if (const SceneObject* o = ref.Get()) {
                hiddenRoots_.push_back(o);
            }
        }
    }
    eye_ = eye;
    chest_ = playerPosition + Vec3{0, kChestHeight, 0};
    if (!hiddenRoots_.empty()) {
        for (size_t i = 0; i < renderers.size(); ++i) {
            hidden_[i] = UnderHiddenRoot(renderers[i]) ? 1 : 0;
        }
    }
    // The bounds are read by renderer index, so a list of another length skips the cut altogether.
    if (hasEye && player != nullptr && bounds.size() == renderers.size()) {
        MarkInTheWay(scene, bounds);
    }
}

// Goes over the renderers twice: first to flag what the line from eye to chest passes through,
// then to flag what sits in the cut walls. The second pass waits for the first because a window
// may come before its wall in the list.
void VisibilityRules::MarkInTheWay(const SceneGather& scene,
                                   std::span<const Bounds* const> bounds) {
    const auto& renderers = scene.renderers();
    const SceneObject* player = scene.player();
    const Vec3 way = chest_ - eye_;
    const float len2 = Vec3::Dot(way, way);
    for (size_t i = 0; i < renderers.size(); ++i) {
        const SceneRenderer& r = renderers[i];
        // Something already hidden is skipped here, so it never becomes a cut wall and takes no
        // fittings with it.
        if (hidden_[i] != 0 || IsPerson(r)) {
            continue;
        }
        const Bounds* local = bounds[i];
        // The cheap sphere test goes first and the walk up the parents last. What is under the
        // player is never hidden by this.
        if (local == nullptr || !NearSegment(r.pose, r.renderer->size, *local, eye_, way, len2) ||
            !SegmentHitsBox(r.pose, r.renderer->size, *local, eye_, chest_) ||
            IsUnder(r.object, player)) {
            continue;
        }
        hidden_[i] = 1;
        if (r.renderer->cutaway) {
            const WorldPose space{r.pose.position, r.pose.rotation,
                                  Vec3::Scale(r.pose.scale, r.renderer->size)};
            // The skin in world metres, as a share of the wall's own scaled size.
            const Vec3 scale = space.scale;
            // Local units are divided by the scale, so a skin of 0.2 m on a side scaled to 4 would
            // be 0.05 here. The floor of 1e-4 avoids dividing by zero on a flat wall.
            const Vec3 grow{kWallSkin / std::max(std::fabs(scale.x), 1e-4f),
                            kWallSkin / std::max(std::fabs(scale.y), 1e-4f),
                            kWallSkin / std::max(std::fabs(scale.z), 1e-4f)};
            walls_.push_back({space, Bounds{local->min - grow, local->max + grow}});
        }
    }
    if (walls_.empty()) {
        return;
    }
    // What is centred in a cut wall's skin goes with it: its windows, frames and fittings.
    for (size_t i = 0; i < renderers.size(); ++i) {
        const SceneRenderer& r = renderers[i];
        if (hidden_[i] != 0 || IsPerson(r)) {
            continue;
        }
        const Bounds* local = bounds[i];
        if (local == nullptr) {
            continue;
        }
        // Only the centre is tested, so a long object that merely passes through the wall stays.
        // Things hidden here are not added to walls_, so the effect does not spread further.
        const Vec3 centre = r.pose.ToWorld(Vec3::Scale(local->Center(), r.renderer->size));
        for (const CutWall& w : walls_) {
            const Vec3 p = w.space.ToLocal(centre);
            if (p.x >= w.local.min.x && p.x <= w.local.max.x && p.y >= w.local.min.y &&
                p.y <= w.local.max.y && p.z >= w.local.min.z && p.z <= w.local.max.z &&
                !IsUnder(r.object, scene.player())) {
                hidden_[i] = 1;
                break;
            }
        }
    }
}

bool VisibilityRules::UnderHiddenRoot(const SceneRenderer& r) const {
    // Starts at the renderer's own object, so a hidden root that is itself drawn is left out too.
    for (const Transform* t = &r.object->transform(); t != nullptr; t = t->parent()) {
        const SceneObject* o = &t->gameObject();
        if (std::find(hiddenRoots_.begin(), hiddenRoots_.end(), o) != hiddenRoots_.end()) {
            return true;
        }
    }
    return false;
}

// The flag is found by the renderer's place in the gathered list, worked out from its address.
// With an empty list nothing is hidden.
bool VisibilityRules::Hides(const SceneRenderer& r) const {
    if (first_ == nullptr) {
        return false;
    }
    const ptrdiff_t i = &r - first_;
    return i >= 0 && static_cast<size_t>(i) < hidden_.size() &&
           hidden_[static_cast<size_t>(i)] != 0;
}

}  // namespace fd
