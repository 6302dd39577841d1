#include "platform/render/frame_interiors.h"

#include <algorithm>
#include <cmath>

#include "platform/core/interior.h"
#include "platform/core/scene_object.h"

namespace fd {

namespace {

constexpr Bounds kUnitBox{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};

Vec3 Abs(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

bool WithinGrown(Vec3 local, Vec3 half, float margin) {
    return std::fabs(local.x) <= half.x + margin && std::fabs(local.y) <= half.y + margin &&
           std::fabs(local.z) <= half.z + margin;
}

float Axis(Vec3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

// The half sides of the box along the axes round a box of `half` turned by `turn`.
Vec3 TurnedHalf(Quat turn, Vec3 half) {
    const Vec3 x = turn * Vec3{half.x, 0, 0};
    const Vec3 y = turn * Vec3{0, half.y, 0};
    const Vec3 z = turn * Vec3{0, 0, half.z};
    return Abs(x) + Abs(y) + Abs(z);
}

// Whether the left-out box (in the building's space) lies on a side the eye stands beyond: a ray
// from the eye to a point inside can only pass a gap on such a side.
bool OpensSeenSide(Vec3 centre, Vec3 half, Vec3 boxHalf, Vec3 eye, float margin) {
    for (int a = 0; a < 3; ++a) {
        for (const float side : {1.0f, -1.0f}) {
            const float face = Axis(boxHalf, a);
            if (side * Axis(eye, a) <= face - margin) {
                continue;  // the eye stands on the inner side of this face's plane
            }
            if (std::fabs(side * Axis(centre, a) - face) > Axis(half, a) + margin) {
                continue;
            }
            bool across = true;
            for (int b = 0; b < 3 && across; ++b) {
                across = b == a ||
                         std::fabs(Axis(centre, b)) <= Axis(boxHalf, b) + Axis(half, b) + margin;
            }
            if (across) {
                return true;
            }
        }
    }
    return false;
}

// Whether the eye may look in through `opening`: the gap is in view and the eye stands beyond its
// inner face, on the side away from the building's middle.
bool SeenThrough(const SceneObject& object, Vec3 buildingCentre, Vec3 eye, const Frustum& frustum) {
    const auto* opening = object.GetComponent<Opening>();
    if (opening == nullptr) {
        return true;
    }
    const Transform& t = object.transform();
    const Vec3 extent = Abs(Vec3::Scale(opening->size, t.lossyScale()));
    const Vec3 at = t.position();
    const Quat turn = t.rotation();
    if (!frustum.MayShow(Mat4::TRS(at, turn, extent), kUnitBox)) {
        return false;
    }
    // Through the wall runs the thinnest side.
    Vec3 through = Vec3::Forward();
    float thickness = extent.z;
    if (extent.x < thickness) {
        through = Vec3::Right();
        thickness = extent.x;
    }
    if (extent.y < thickness) {
        through = Vec3::Up();
        thickness = extent.y;
    }
    Vec3 outward = turn * through;
    if (Vec3::Dot(at - buildingCentre, outward) < 0) {
        outward = outward * -1.0f;
    }
    const Vec3 innerFace = at - outward * (0.5f * thickness);
    return Vec3::Dot(eye - innerFace, outward) > 0;
}

}  // namespace

void ShutInteriors::Prepare(const SceneGather& scene, Vec3 eye, const Frustum& frustum,
                            std::span<const Extent> leftOut) {
    shut_.clear();
    for (const SceneInterior& s : scene.interiors()) {
        const Vec3 extent = Abs(Vec3::Scale(s.interior->size, s.pose.scale));
        // A box wholly out of view hides nothing the view test does not already.
        if (!frustum.MayShow(Mat4::TRS(s.pose.position, s.pose.rotation, extent), kUnitBox)) {
            continue;
        }
        const Box box{s.pose.position, s.pose.rotation.Inverse(), extent * 0.5f};
        if (!Open(s, box, scene, eye, frustum, leftOut)) {
            shut_.push_back(box);
        }
    }
}

bool ShutInteriors::Open(const SceneInterior& s, const Box& box, const SceneGather& scene, Vec3 eye,
                         const Frustum& frustum, std::span<const Extent> leftOut) const {
    if (WithinGrown(box.toLocal * (eye - box.centre), box.half, kEyeMargin)) {
        return true;
    }
    if (scene.player() != nullptr &&
        WithinGrown(box.toLocal * (scene.playerPosition() - box.centre), box.half, kPlayerMargin)) {
        return true;
    }
    const Vec3 eyeLocal = box.toLocal * (eye - box.centre);
    for (const Extent& gone : leftOut) {
        if (OpensSeenSide(box.toLocal * (gone.centre - box.centre),
                          TurnedHalf(box.toLocal, gone.half), box.half, eyeLocal, kShellMargin)) {
            return true;
        }
    }
    for (const ObjectRef& ref : s.interior->openings) {
        const SceneObject* object = ref.Get();
        if (object == nullptr || SeenThrough(*object, box.centre, eye, frustum)) {
            return true;
        }
    }
    return false;
}

ShutInteriors::Extent ExtentOf(const WorldPose& pose, Vec3 size, const Bounds& local) {
    const Vec3 half = Abs(Vec3::Scale(Vec3::Scale(local.Size(), size), pose.scale)) * 0.5f;
    return {pose.ToWorld(Vec3::Scale(local.Center(), size)), TurnedHalf(pose.rotation, half)};
}

bool ShutInteriors::Hides(const Extent& e) const {
    for (const Box& b : shut_) {
        const Vec3 p = b.toLocal * (e.centre - b.centre);
        const Vec3 h = TurnedHalf(b.toLocal, e.half);
        if (std::fabs(p.x) + h.x <= b.half.x && std::fabs(p.y) + h.y <= b.half.y &&
            std::fabs(p.z) + h.z <= b.half.z) {
            return true;
        }
    }
    return false;
}

}  // namespace fd
