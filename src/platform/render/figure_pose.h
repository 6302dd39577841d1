#pragma once
// Poses as joint angles, and how poses blend. Angles are degrees; for every joint a positive pitch
// moves the part forward (a leg or arm swings to the front, the trunk or head leans forward), a
// positive "out" raises a limb sideways away from the body, a positive bend folds a knee backwards
// or an elbow forwards.

#include <array>
#include <vector>

#include "platform/core/math.h"

namespace fd {

enum class FigurePose {
    Idle,
    Walk,
    Sit,
    Lie,
    GetUp,
    Carry,
    Push,
    Brush,
    Cook,
    Wash,
    Vacuum,
    Dance,
    Exercise,
    Lift,
    Wave,
    Talk,
    DogStand,
    DogWalk,
    DogSit,
    Count,
};
inline constexpr int kFigurePoseCount = static_cast<int>(FigurePose::Count);
const char* FigurePoseName(FigurePose pose);

inline constexpr int kRight = 0, kLeft = 1;  // limb index; the right side is +x

struct JointAngles {
    // The hips' place: a share of the standing hip height, and metres forward as a share of
    // the figure's height (a person tipped over by bodyPitch is also moved so that their middle,
    // not their hips, stays over the feet's place); then the whole body's turn about the hips.
    float hipHeight = 1;
    float hipForward = 0;
    float bodyPitch = 0, bodyYaw = 0, bodyRoll = 0;
    float spinePitch = 0, spineYaw = 0, spineRoll = 0;
    float headPitch = 0, headYaw = 0, headRoll = 0;
    std::array<float, 2> shoulderPitch{}, shoulderOut{}, shoulderTwist{}, elbow{};
    std::array<float, 2> hipPitch{}, hipOut{}, knee{}, ankle{};
    // the dog: shoulders and hips are its front and rear legs, elbows and knees their lower
    // joints; the tail swings sideways by its yaw and rises by its pitch
    float tailYaw = 0, tailPitch = 0;
};

/// How a pose treats movement over the ground.
enum class OnMove {
    Walk,      // moving turns it into walking
    WalkLegs,  // it keeps its arms and trunk, the legs walk (pushing, carrying)
    Keep,      // it stays put (lying, sitting, dancing on the spot)
};

struct PoseTraits {
    OnMove onMove = OnMove::Walk;
    float blendSeconds = 0.2f;  // how long blending into this pose takes
};
PoseTraits TraitsOf(FigurePose pose);

/// The joint angles of one pose at this moment: `time` drives breathing, swaying and the
/// time-driven moves, `walkPhase` (cycles) the walk, `speed` the walk's size.
JointAngles EvaluatePose(FigurePose pose, double time, float walkPhase, float speed);

/// The weighted sum of poses (weights need not add up to one; they are normalised). Upper-body
/// angles come from `upper`, the legs and the hips' place from `legs`.
JointAngles BlendPoses(const std::vector<float>& upper, const std::vector<float>& legs, double time,
                       float walkPhase, float speed);

/// Moves `weights` (one per pose) towards `target` over the pose's blend time; `snap` jumps.
void MoveWeights(std::vector<float>& weights, FigurePose target, float deltaTime, bool snap);

}  // namespace fd
