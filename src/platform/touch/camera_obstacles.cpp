#include "platform/touch/camera_obstacles.h"

#include <algorithm>
#include <cmath>

#include "platform/core/lighting.h"
#include "platform/core/process.h"
#include "platform/physics/physics.h"

namespace fd {

namespace {

// Kept between the eye and whatever stopped it, so the near plane does not clip the wall.
constexpr float kMargin = 0.1f;
// The subject's feet may sink a little below a floor; its middle says which building it is in.
constexpr float kSubjectLift = 0.5f;

bool InBox(Vec3 p, Vec3 half) {
    return std::fabs(p.x) <= half.x && std::fabs(p.y) <= half.y && std::fabs(p.z) <= half.z;
}

}  // namespace

float CameraObstacles::OutsideLength(Vec3 centre, Quat rotation, Vec3 size, Vec3 a, Vec3 b,
                                     Vec3 subject) {
    const float length = Vec3::Distance(a, b);
    const Quat back = rotation.Inverse();
    const Vec3 half = size * 0.5f;
    const Vec3 p = back * (a - centre);
    const Vec3 q = back * (b - centre);
    if (!InBox(q, half) || InBox(back * (subject - centre), half)) {
        return length;
    }
    // b is inside: the segment enters the box at the largest of the per-axis entry times.
    float enter = 0;
    const float from[3] = {p.x, p.y, p.z};
    const float to[3] = {q.x, q.y, q.z};
    const float h[3] = {half.x, half.y, half.z};
    for (int i = 0; i < 3; ++i) {
        const float step = to[i] - from[i];
        if (std::fabs(from[i]) <= h[i] || std::fabs(step) < 1e-9f) {
            continue;
        }
        const float face = from[i] > h[i] ? h[i] : -h[i];
        enter = std::max(enter, (face - from[i]) / step);
    }
    return std::clamp(enter, 0.0f, 1.0f) * length;
}

void CameraObstacles::Reset() {
    reach_ = -1;
    buildingsFound_ = false;
}

void CameraObstacles::FindBuildings(Process& process) {
    buildings_.clear();
    for (const Building* b : process.FindObjectsOfType<Building>()) {
        buildings_.push_back(b->gameObject().Self());
    }
    buildingsFound_ = true;
}

float CameraObstacles::ClearLength(Process& process, Vec3 head, Vec3 wanted, Vec3 subject) {
    if (!buildingsFound_) {
        FindBuildings(process);
    }
    const Vec3 way = wanted - head;
    const float length = way.Length();
    float allowed = length;
    RaycastHit hit;
    if (radius > 0 && length > 1e-4f &&
        Physics::SphereCastStatic(process, head, radius, way, length, PhysicsWorld::kAllLayers,
                                  hit)) {
        allowed = std::max(0.0f, hit.distance - kMargin);
    }
    for (const ObjectRef& ref : buildings_) {
        const SceneObject* o = ref.Get();
        const Building* b = o != nullptr ? o->GetComponent<Building>() : nullptr;
        if (b == nullptr || !o->activeInHierarchy()) {
            continue;
        }
        const Transform& t = o->transform();
        const float outside =
            OutsideLength(t.position(), t.rotation(), Vec3::Scale(b->size, t.lossyScale()), head,
                          wanted, subject + Vec3::Up() * kSubjectLift);
        if (outside < length) {
            allowed = std::min(allowed, std::max(0.0f, outside - kMargin));
        }
    }
    return allowed;
}

Vec3 CameraObstacles::Clear(Process& process, Vec3 head, Vec3 wanted, Vec3 subject, float share) {
    const Vec3 way = wanted - head;
    const float length = way.Length();
    if (!(length > 1e-4f)) {
        return wanted;
    }
    const float allowed = ClearLength(process, head, wanted, subject);
    // The share of the way that is clear is eased, not a distance: with nothing in the way the
    // eye stays on `wanted`, and a jump of the subject is not followed by a long crawl.
    const float clear = std::clamp(allowed / length, 0.0f, 1.0f);
    if (reach_ < 0 || clear <= reach_) {
        reach_ = clear;
    } else {
        reach_ += (clear - reach_) * share;
    }
    return head + way * reach_;
}

}  // namespace fd
