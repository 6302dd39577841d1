/*
 * Places a person's joints by working outwards from the hips: the root comes first, the torso
 * hangs on it, the head and arms on the torso, the legs on the root. Each joint is made from its
 * parent's finished place and turn, so a parent must be set before its children. InsideTorso then
 * tests a point against the posed trunk.
 */
#include "platform/render/figure_skeleton.h"

#include <cmath>

namespace fd {

namespace {

// The rightmost factor acts first: roll, then pitch, then yaw.
Quat Turn(float pitch, float yaw, float roll) {
    return Quat::AngleAxis(yaw, Vec3::Up()) * Quat::AngleAxis(pitch, Vec3::Right()) *
           Quat::AngleAxis(roll, Vec3::Forward());
}

/// A hanging limb swung forward by `pitch`, out to its side (`side` +1 right, -1 left) and
/// twisted about its length.
Quat LimbTurn(float side, float pitch, float out, float twist) {
    // The pitch is negated because a limb hangs down -y, so the turn that leans a rising trunk
    // forward would swing it backwards.
    return Quat::AngleAxis(side * out, Vec3::Forward()) * Quat::AngleAxis(-pitch, Vec3::Right()) *
           Quat::AngleAxis(side * twist, Vec3::Up());
}

}  // namespace

PersonSkeleton PoseSkeleton(const FigureBody& body, const JointAngles& a) {
    PersonSkeleton s;
    // Lying down, the body's middle (not the hips) comes over the feet's place.
    const float tipped = std::sin(-a.bodyPitch * kDegToRad);
    // For a height of 1.8, hips at 1.0 and a bodyPitch of -90, tipped is 1 and the hips shift by
    // 0.9 - 1.0 = -0.1, which brings the middle back to z = 0.
    const float forward =
        body.height * a.hipForward + (body.height * 0.5f - body.hipHeight) * tipped;
    s.root = {{0, body.hipHeight * a.hipHeight, forward}, Turn(a.bodyPitch, a.bodyYaw, a.bodyRoll)};
    s.torso = s.root.Then({0, 0, 0}, Turn(a.spinePitch, a.spineYaw, a.spineRoll));
    s.head = s.torso.Then({0, body.torsoLength, 0}, Turn(a.headPitch, a.headYaw, a.headRoll));
    const float shoulderY = body.torsoLength * 0.9f - body.armRadius * 0.5f;
    for (int i = 0; i < 2; ++i) {
        const float side = i == kRight ? 1.0f : -1.0f;
        s.shoulder[i] =
            s.torso.Then({side * body.shoulderHalfWidth, shoulderY, 0},
                         LimbTurn(side, a.shoulderPitch[i], a.shoulderOut[i], a.shoulderTwist[i]));
        s.elbow[i] = s.shoulder[i].Then({0, -body.upperArmLength, 0},
                                        Quat::AngleAxis(-a.elbow[i], Vec3::Right()));
        s.wrist[i] = s.elbow[i].Then({0, -body.lowerArmLength, 0});
        s.grip[i] = s.wrist[i].Point({0, -body.handLength * 0.5f, 0});
        // Legs hang on the root, not the torso, so bending the spine leaves them still while the
        // arms follow it.
        s.hip[i] = s.root.Then({side * body.hipHalfWidth, 0, 0},
                               LimbTurn(side, a.hipPitch[i], a.hipOut[i], 0));
        s.knee[i] =
            s.hip[i].Then({0, -body.thighLength, 0}, Quat::AngleAxis(a.knee[i], Vec3::Right()));
        s.ankle[i] =
            s.knee[i].Then({0, -body.shinLength, 0}, Quat::AngleAxis(-a.ankle[i], Vec3::Right()));
    }
    return s;
}

bool InsideTorso(const FigureBody& body, const PersonSkeleton& s, Vec3 p, float margin) {
    // Undoing the torso's turn lets the test treat the trunk as upright, whatever the pose.
    const Vec3 local = s.torso.rotation.Inverse() * (p - s.torso.position);
    if (local.y < -margin || local.y > body.torsoLength + margin) {
        return false;
    }
    const float rx = body.chestHalfWidth + margin, rz = body.chestHalfDepth + margin;
    // With a half width of 0.2 and a margin of 0.05, a point at x = 0.2, z = 0 gives 0.04 / 0.0625
    // = 0.64 and is inside.
    return (local.x * local.x) / (rx * rx) + (local.z * local.z) / (rz * rz) < 1;
}

}  // namespace fd
