#pragma once
// A person's joints in one pose: where each bone starts and how it is turned, in the figure's
// metres (origin on the ground between the feet, facing +z). The parts are drawn on these joints,
// held things are placed at the hands, and the pose checks test them against the body.

#include "platform/core/math.h"
#include "platform/render/figure_body.h"
#include "platform/render/figure_pose.h"

namespace fd {

/// A joint's place and turn.
struct FigureJoint {
    Vec3 position;
    Quat rotation = Quat::Identity();
    FigureJoint Then(Vec3 offset, Quat turn = Quat::Identity()) const {
        return {position + rotation * offset, rotation * turn};
    }
    /// A point of the bone's own space (the bone hangs down -y or rises +y from its joint).
    Vec3 Point(Vec3 local) const { return position + rotation * local; }
};

struct PersonSkeleton {
    FigureJoint root;                             // the hips' middle, turned as the whole body
    FigureJoint torso;                            // the spine's base: the torso rises +y from it
    FigureJoint head;                             // the neck's base
    FigureJoint shoulder[2], elbow[2], wrist[2];  // kRight, kLeft; the arm hangs down -y
    FigureJoint hip[2], knee[2], ankle[2];
    /// The middle of the palm, where a hand holds things.
    Vec3 grip[2];
};

/// The joints of `body` posed by `angles`.
PersonSkeleton PoseSkeleton(const FigureBody& body, const JointAngles& angles);

/// Whether `p` (figure metres) lies inside the torso's volume widened by `margin`: the trunk from
/// the hips to the neck's base, elliptic in section (chest half width by half depth).
bool InsideTorso(const FigureBody& body, const PersonSkeleton& skeleton, Vec3 p, float margin);

}  // namespace fd
