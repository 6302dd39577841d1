#pragma once
// The rule every following camera keeps: it may stand only where the subject could see it from.
// The way from the subject's head to the wanted eye is swept with a sphere against the still
// colliders (walls, furniture, kerbs), and stops at the wall of any building the eye would enter
// while the subject is outside it. Pulling in is at once; easing back out goes at a rate, so the
// view does not jump when an obstacle ends.

#include <vector>

#include "platform/core/math.h"
#include "platform/core/object_ref.h"

namespace fd {

class Process;

/// Keeps one camera out of solids and out of buildings its subject is not in.
class CameraObstacles {
public:
    /// Radius of the swept sphere (0: no sweep, buildings only).
    float radius = 0.25f;

    /// Where the eye may stand on the way from `head` to `wanted`, `subject` being where the
    /// followed object stands; `share` of a gap that opens is given back this frame (1: at once).
    Vec3 Clear(Process& process, Vec3 head, Vec3 wanted, Vec3 subject, float share);
    /// How far from `head` towards `wanted` the eye may go now, without easing.
    float ClearLength(Process& process, Vec3 head, Vec3 wanted, Vec3 subject);
    /// Forgets the eased distance (after a jump) and looks the buildings up again.
    void Reset();

    /// The distance along the way a segment from `a` to `b` keeps outside a box (centred on
    /// `centre`, turned by `rotation`, of `size`) that holds `b` but not `subject`; the whole
    /// length when there is no such box.
    static float OutsideLength(Vec3 centre, Quat rotation, Vec3 size, Vec3 a, Vec3 b, Vec3 subject);

private:
    void FindBuildings(Process& process);

    std::vector<ObjectRef> buildings_;
    bool buildingsFound_ = false;
    float reach_ = -1;  // eased share of the way the eye goes; below 0 after a reset
};

}  // namespace fd
