/*
 * Works out a figure's joint angles, in degrees, from weighted poses. MoveWeights shifts a weight
 * vector towards a wanted pose over several frames, and BlendPoses turns two such vectors, one for
 * the upper body and one for the legs, into a single JointAngles. For each pose that has weight it
 * calls EvaluatePose, which starts from the still BasePose and adds movement from the time, the
 * walk phase and the speed. Nothing is stored here: the weights and the phase belong to the
 * caller.
 */
#include "platform/render/figure_pose.h"

#include <algorithm>
#include <cmath>

namespace fd {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// BasePose applies this before its switch, so a pose that sets one arm only, such as Brush, keeps
// the other hanging relaxed.
void RelaxedArms(JointAngles& a) {
    a.shoulderOut = {6, 6};
    a.elbow = {10, 10};
}

// Each pose standing still; the moves over time are added in EvaluatePose.
JointAngles BasePose(FigurePose pose) {
    // Index kRight comes first in each pair. What a case leaves alone keeps the JointAngles
    // default or the relaxed arms.
    JointAngles a;
    RelaxedArms(a);
    switch (pose) {
        case FigurePose::Idle:
        case FigurePose::Count:
            break;
        case FigurePose::Walk:
            a.spinePitch = 3;
            a.shoulderOut = {5, 5};
            a.elbow = {15, 15};
            break;
        case FigurePose::Sit:
            a.hipHeight = 0.53f;
            // The thighs go 88 forward and the knees bend 86 back, which leaves the shins 2
            // degrees from upright.
            a.hipPitch = {88, 88};
            a.hipOut = {3, 3};
            a.knee = {86, 86};
            a.shoulderPitch = {28, 28};
            a.elbow = {50, 50};
            a.shoulderOut = {8, 8};
            break;
        case FigurePose::Lie:
            // On the back in bed, the head towards -z, the body centred in its box.
            a.hipHeight = 0.17f;
            a.bodyPitch = -90;
            a.headPitch = 5;
            a.shoulderOut = {9, 9};
            a.elbow = {8, 8};
            a.knee = {4, 4};
            a.ankle = {70, 70};  // relaxed, the toes along the legs: they stay under the covers
            break;
        case FigurePose::GetUp:
            // Sitting up in bed, stretching: the hips still lie, the trunk rises from them.
            a.hipHeight = 0.17f;
            a.hipForward = -0.17f;
            // The spine's 78 takes back most of the hips' -85, leaving the trunk about 7 degrees
            // short of upright.
            a.bodyPitch = -85;
            a.spinePitch = 78;
            a.headPitch = -10;
            a.hipPitch = {8, 8};
            a.knee = {2, 2};
            a.shoulderPitch = {150, 150};
            a.shoulderOut = {22, 22};
            a.elbow = {25, 25};
            break;
        case FigurePose::Carry:
            a.spinePitch = -3;
            a.shoulderPitch = {22, 22};
            a.shoulderOut = {6, 6};
            a.shoulderTwist = {-10, -10};
            a.elbow = {78, 78};
            break;
        case FigurePose::Push:
            a.spinePitch = 14;
            a.headPitch = -8;
            a.shoulderPitch = {52, 52};
            a.shoulderOut = {4, 4};
            a.elbow = {24, 24};
            break;
        case FigurePose::Brush:
            // The right fist in front of the mouth, the elbow raised ahead.
            a.headPitch = -6;
            a.shoulderPitch[kRight] = 72;
            a.shoulderOut[kRight] = 6;
            a.shoulderTwist[kRight] = -40;
            a.elbow[kRight] = 118;
            break;
        case FigurePose::Cook:
            a.spinePitch = 6;
            a.headPitch = 18;
            a.shoulderPitch = {30, 30};
            a.shoulderOut = {10, 10};
            a.shoulderTwist = {-15, -15};
            a.elbow = {58, 58};
            break;
        case FigurePose::Wash:
            a.spinePitch = 14;
            a.headPitch = 20;
            a.shoulderPitch = {26, 26};
            a.shoulderOut = {12, 12};
            a.shoulderTwist = {-20, -20};
            a.elbow = {52, 52};
            break;
        case FigurePose::Vacuum:
            a.spinePitch = 10;
            a.headPitch = 12;
            a.shoulderPitch[kRight] = 40;
            a.shoulderOut[kRight] = 4;
            a.elbow[kRight] = 14;
            a.shoulderOut[kLeft] = 10;
            a.elbow[kLeft] = 20;
            a.hipPitch = {8, -8};
            a.knee = {10, 4};
            break;
        case FigurePose::Dance:
            a.shoulderOut = {75, 75};
            a.shoulderTwist = {90, 90};
            a.elbow = {45, 45};
            a.hipOut = {6, 6};
            break;
        case FigurePose::Exercise:
            a.spinePitch = 5;
            a.elbow = {90, 90};
            a.shoulderOut = {8, 8};
            break;
        case FigurePose::Lift:
            a.spinePitch = -2;
            a.shoulderOut = {12, 12};
            a.hipOut = {5, 5};
            a.elbow = {75, 75};
            a.shoulderTwist = {10, 10};
            break;
        case FigurePose::Wave:
            a.headRoll = -6;
            a.shoulderOut[kRight] = 72;
            a.shoulderTwist[kRight] = 90;
            a.elbow[kRight] = 80;
            break;
        case FigurePose::Talk:
            a.shoulderPitch = {14, 14};
            a.shoulderOut = {10, 10};
            a.elbow = {55, 55};
            a.shoulderTwist = {-10, -10};
            break;
        case FigurePose::DogStand:
        case FigurePose::DogWalk:
            // The dog's front lower legs turn by `elbow`, so the relaxed 10 degrees has to be
            // cleared or the dog would stand with bent front legs.
            a.shoulderOut = a.elbow = {0, 0};
            a.tailPitch = 30;
            break;
        case FigurePose::DogSit:
            a.shoulderOut = a.elbow = {0, 0};
            a.hipHeight = 0.8f;
            a.hipForward = 0.05f;
            a.bodyPitch = -30;
            // More than makes up for the body's -30: the head ends 12 degrees nose down.
            a.headPitch = 42;
            a.shoulderPitch = {-30, -30};  // upright under the raised chest
            // With the body at -30 the rear upper legs point level ahead (30 + 60 = 90), and the
            // 125 at the knee brings the lower legs back to 35 degrees behind straight down.
            a.hipPitch = {60, 60};
            a.knee = {125, 125};
            a.tailPitch = -15;
            break;
    }
    return a;
}

/// Lowers the hips by `drop` (a share of their height) and bends the knees to match, the thighs
/// forward and the shins back by half the bend each, so the feet stay flat on the ground.
void Crouch(JointAngles& a, float drop) {
    // A thigh and a shin each tilted by `half` keep cos(half) of their height, hence the acos. A
    // drop of 0.003 gives about 4.4 degrees at hip and ankle and 8.9 at the knee. The clamp keeps
    // acos within its domain.
    const float half = std::acos(Clamp(1 - drop, -1, 1)) * kRadToDeg;
    a.hipHeight -= drop;
    // Adds to the angles already there and touches only leg fields, so the effect shows only as
    // far as the legs' weights favour the pose.
    for (int i = 0; i < 2; ++i) {
        a.hipPitch[i] += half;
        a.knee[i] += 2 * half;
        a.ankle[i] += half;
    }
}

// A sine from -1 to 1 with `phase` in radians. The time is cut to a single cycle in double before
// the result is narrowed, so a long running game time does not make the motion jerky.
float Wave(double time, double hertz, double phase = 0) {
    return static_cast<float>(std::sin(std::fmod(time * hertz, 1.0) * kTwoPi + phase));
}

// Upper-body angles come from the upper pose, the rest (legs, the hips' place) from the legs'.
void Accumulate(JointAngles& sum, const JointAngles& a, float upper, float legs) {
    sum.hipHeight += a.hipHeight * legs;
    sum.hipForward += a.hipForward * legs;
    sum.bodyPitch += a.bodyPitch * legs;
    sum.bodyYaw += a.bodyYaw * legs;
    sum.bodyRoll += a.bodyRoll * legs;
    sum.spinePitch += a.spinePitch * upper;
    sum.spineYaw += a.spineYaw * upper;
    sum.spineRoll += a.spineRoll * upper;
    sum.headPitch += a.headPitch * upper;
    sum.headYaw += a.headYaw * upper;
    sum.headRoll += a.headRoll * upper;
    for (int i = 0; i < 2; ++i) {
        sum.shoulderPitch[i] += a.shoulderPitch[i] * upper;
        sum.shoulderOut[i] += a.shoulderOut[i] * upper;
        sum.shoulderTwist[i] += a.shoulderTwist[i] * upper;
        sum.elbow[i] += a.elbow[i] * upper;
        sum.hipPitch[i] += a.hipPitch[i] * legs;
        sum.hipOut[i] += a.hipOut[i] * legs;
        sum.knee[i] += a.knee[i] * legs;
        sum.ankle[i] += a.ankle[i] * legs;
    }
    sum.tailYaw += a.tailYaw * upper;
    sum.tailPitch += a.tailPitch * upper;
}

float Total(const std::vector<float>& w) {
    float t = 0;
    for (float v : w) {
        t += v;
    }
    return t;
}

}  // namespace

const char* FigurePoseName(FigurePose pose) {
    // Indexed by the enum's value, so the names must stay in the enum's order; a value past the
    // last name gives "?".
    static constexpr const char* kNames[] = {"idle",   "walk",      "sit",      "lie",    "get_up",
                                             "carry",  "push",      "brush",    "cook",   "wash",
                                             "vacuum", "dance",     "exercise", "lift",   "wave",
                                             "talk",   "dog_stand", "dog_walk", "dog_sit"};
    const auto i = static_cast<size_t>(pose);
    return i < std::size(kNames) ? kNames[i] : "?";
}

// The seconds are what a full change to the pose takes in MoveWeights, which divides by them, so
// they must not be 0.
PoseTraits TraitsOf(FigurePose pose) {
    switch (pose) {
        case FigurePose::Carry:
        case FigurePose::Push:
        case FigurePose::Vacuum:
        case FigurePose::Brush:
        case FigurePose::Wave:
        case FigurePose::Talk:
            return {OnMove::WalkLegs, 0.2f};
        case FigurePose::Sit:
        case FigurePose::Dance:
        case FigurePose::Exercise:
        case FigurePose::Lift:
            return {OnMove::Keep, 0.25f};
        case FigurePose::Lie:
            return {OnMove::Keep, 0.5f};
        case FigurePose::GetUp:
            return {OnMove::Keep, 1.2f};  // sitting up is slow
        // Idle, Walk, Cook, Wash and the dog's poses end up here, as would a new pose without a
        // case of its own.
        default:
            return {OnMove::Walk, 0.2f};
    }
}

// `time` drives the swings that run by the clock, and `walkPhase` (in cycles) the steps. Plain
// assignments below replace the base pose's angle, while += keeps it as the middle of the swing,
// so changing a base value matters only for the latter.
JointAngles EvaluatePose(FigurePose pose, double time, float walkPhase, float speed) {
    JointAngles a = BasePose(pose);
    const float breath = Wave(time, 0.3);
    // A walk's size follows the speed: a shuffle when slow, long strides when running.
    const float size = Clamp(speed / 1.4f, 0.45f, 1.4f);
    // The walk's size is 1 at a speed of 1.4, stops shrinking at 0.45 below 0.63 and stops growing
    // at 1.4 above 1.96.
    const float s = std::sin(walkPhase * kTwoPi), c = std::cos(walkPhase * kTwoPi);
    switch (pose) {
        case FigurePose::Walk:
            // At phase 0.25 and size 1 the right thigh is 24 degrees ahead and the left 24 behind;
            // half a cycle later they have swapped.
            a.hipPitch = {24 * size * s, -24 * size * s};
            // `c` is positive while the right thigh swings forward, so each knee bends only as its
            // own leg is carried ahead: at phase 0 and size 1 the right is at 50 and the left at
            // 5.
            a.knee = {5 + 45 * size * std::max(0.0f, c), 5 + 45 * size * std::max(0.0f, -c)};
            // The leg behind rolls onto its toes, the one in front lands on its heel.
            a.ankle = {std::max(0.0f, 0.65f * -a.hipPitch[kRight]),
                       std::max(0.0f, 0.65f * -a.hipPitch[kLeft])};
            // Each arm swings against the leg on its side, and its elbow bends further while the
            // arm is in front.
            a.shoulderPitch = {-24 * size * s, 24 * size * s};
            a.elbow = {15 + 14 * size * std::max(0.0f, -s), 15 + 14 * size * std::max(0.0f, s)};
            // The hips ride as high as the spread legs let them: heel and toe meet the ground.
            a.hipHeight = std::cos(24 * size * s * kDegToRad) +
                          0.1f * std::abs(std::sin(24 * size * s * kDegToRad)) - 0.004f;
            // The head turns against the spine, so it sways less than the shoulders do.
            a.spineYaw = -5 * size * s;
            a.headYaw = 3 * size * s;
            // Comes on top of the base pose's 3, so a faster walk leans further forward.
            a.spinePitch += 3 * size;
            break;
        case FigurePose::DogWalk:
            // Diagonal pairs move together: front right with rear left.
            a.shoulderPitch = {26 * s, -26 * s};
            a.hipPitch = {-26 * s, 26 * s};
            // As in a person's walk, a leg bends while it swings forward; the rear legs use the
            // opposite sign because their swing is opposite. The angles do not grow with speed,
            // only the phase runs faster.
            a.elbow = {35 * std::max(0.0f, c), 35 * std::max(0.0f, -c)};
            a.knee = {30 * std::max(0.0f, -c), 30 * std::max(0.0f, c)};
            a.hipHeight = std::cos(26 * s * kDegToRad) + 0.08f * s * s;  // the paws tip
            a.headPitch = 4 * s * s;
            a.tailYaw = 25 * Wave(time, 3.5);
            break;
        case FigurePose::DogStand:
            a.tailYaw = 18 * Wave(time, 2.5);
            a.headPitch = 4 * breath;
            break;
        case FigurePose::DogSit:
            a.tailYaw = 12 * Wave(time, 2.0);
            a.headYaw = 10 * Wave(time, 0.2);
            break;
        case FigurePose::Idle:
        case FigurePose::Carry:
        case FigurePose::Talk:
        case FigurePose::Sit:
            // Breathing: standing, the knees give a little; sitting, only the chest moves.
            if (pose != FigurePose::Sit) {
                // The drop runs from 0 to 0.006 with the breath and cannot go negative. Sit is
                // left out, since a crouch would shift the hips off the seat's height.
                Crouch(a, 0.003f * (1 + breath));
            }
            a.spinePitch += 1.2f * breath;
            a.shoulderOut[kRight] += 1.5f * breath;
            a.shoulderOut[kLeft] += 1.5f * breath;
            if (pose == FigurePose::Talk) {
                // Hands and head follow the words.
                a.elbow = {55 + 14 * Wave(time, 0.8), 55 - 12 * Wave(time, 0.8, 1.0)};
                a.shoulderOut[kRight] += 6 * Wave(time, 0.5);
                a.headYaw = 10 * Wave(time, 0.25);
                a.headPitch = 4 * Wave(time, 1.3);
            }
            break;
        case FigurePose::Lie:
            a.spinePitch += 1.0f * Wave(time, 0.2);
            break;
        case FigurePose::GetUp:
            a.spineRoll = 5 * Wave(time, 0.4);
            // The arms move out in turn, at the same rate as the trunk's sway: 30 and 14 degrees
            // at one end, 14 and 30 at the other.
            a.shoulderOut = {22 + 8 * Wave(time, 0.4), 22 - 8 * Wave(time, 0.4)};
            break;
        case FigurePose::Push:
            Crouch(a, 0.003f * (1 + breath));
            break;
        case FigurePose::Brush:
            a.elbow[kRight] += 7 * Wave(time, 4);
            a.shoulderOut[kRight] += 4 * Wave(time, 4, 1.5);
            Crouch(a, 0.003f * (1 + breath));
            break;
        case FigurePose::Cook:
            // Stirring in small circles with the right hand.
            a.shoulderPitch[kRight] += 7 * Wave(time, 1.2);
            // A quarter cycle ahead of the forward swing; equal swings in two directions, a
            // quarter apart, make the circle.
            a.shoulderOut[kRight] += 7 * Wave(time, 1.2, kTwoPi / 4);
            Crouch(a, 0.003f * (1 + breath));
            break;
        case FigurePose::Wash:
            // One arm moves out as the other moves in, so both hands sweep to the same side
            // together.
            a.shoulderOut[kRight] += 8 * Wave(time, 1.8);
            a.shoulderOut[kLeft] -= 8 * Wave(time, 1.8);
            a.elbow[kRight] += 6 * Wave(time, 1.8, 1.0);
            break;
        case FigurePose::Vacuum:
            a.shoulderPitch[kRight] += 14 * Wave(time, 0.9);
            a.elbow[kRight] += 8 * Wave(time, 0.9);
            a.spinePitch += 3 * Wave(time, 0.9);
            // At half the rate of the strokes, the body turns to one side and back over two of
            // them.
            a.bodyYaw = 5 * Wave(time, 0.45);
            break;
        case FigurePose::Dance: {
            const float beat = Wave(time, 1.0), half = Wave(time, 2.0);
            a.bodyRoll = 6 * beat;
            // Leans against the hips' roll of 6, so the trunk stays nearly upright over swaying
            // hips.
            a.spineRoll = -5 * beat;
            a.spineYaw = 12 * Wave(time, 0.5);
            a.headRoll = 8 * beat;
            // Knees bend in turn, thigh forward and shin back by half each: the feet stay flat.
            a.hipHeight = 0.985f - 0.012f * half;
            // Stays within 0 to 24, so a knee never bends the wrong way. At the top of the beat
            // the right knee is at 24 with hip and ankle at 12, and the left leg is straight.
            a.knee = {12 + 12 * beat, 12 - 12 * beat};
            for (int i = 0; i < 2; ++i) {
                a.hipPitch[i] = a.ankle[i] = a.knee[i] * 0.5f;
            }
            a.shoulderOut = {75 + 10 * beat, 75 - 10 * beat};
            a.elbow = {85 + 20 * Wave(time, 2.0), 85 - 20 * Wave(time, 2.0)};
            break;
        }
        case FigurePose::Exercise: {
            // Running on the spot, knees high.
            const float r = Wave(time, 1.6);
            // At r = 1 the right thigh is at 70 and its knee at 95, while the left leg is nearly
            // straight with 0 and 5; the arms swing against the legs.
            a.hipPitch = {35 + 35 * r, 35 - 35 * r};
            a.knee = {50 + 45 * r, 50 - 45 * r};
            a.shoulderPitch = {-40 * r, 40 * r};
            // A quarter cycle off the legs and without sign, so the body rises twice per cycle:
            // 1.0 as the legs pass each other, 0.98 when one knee is highest.
            a.hipHeight = 0.98f + 0.02f * std::abs(Wave(time, 1.6, kTwoPi / 4));
            break;
        }
        case FigurePose::Lift: {
            const float r = Wave(time, 0.6);
            a.elbow = {75 + 55 * r, 75 - 55 * r};
            // Squaring r makes the knees give at both ends of the swing, once for each arm's curl,
            // with a drop between 0.006 and 0.012.
            Crouch(a, 0.006f * (1 + r * r));
            break;
        }
        case FigurePose::Wave:
            a.elbow[kRight] += 22 * Wave(time, 1.6);
            Crouch(a, 0.003f * (1 + breath));
            break;
        case FigurePose::Count:
            break;
    }
    return a;
}

// Each half is scaled by its own total, so its shares add up to 1. That matters when a change is
// interrupted: weights of 0.5, 0.5 and 0 can become 0.25 each after a step, and every pose then
// counts for a third instead of the figure shrinking towards zero angles.
JointAngles BlendPoses(const std::vector<float>& upper, const std::vector<float>& legs, double time,
                       float walkPhase, float speed) {
    const float tu = Total(upper), tl = Total(legs);
    JointAngles sum;
    sum.hipHeight = 0;  // every field a weighted sum from zero
    for (int i = 0; i < kFigurePoseCount; ++i) {
        const float wu = i < static_cast<int>(upper.size()) && tu > 0 ? upper[i] / tu : 0;
        const float wl = i < static_cast<int>(legs.size()) && tl > 0 ? legs[i] / tl : 0;
        // A pose is evaluated once even when it serves both halves, and those with a negligible
        // share are skipped to save the work.
        if (wu > 1e-5f || wl > 1e-5f) {
            Accumulate(sum, EvaluatePose(static_cast<FigurePose>(i), time, walkPhase, speed), wu,
                       wl);
        }
    }
    // A half without weight, such as an empty vector, takes the still Idle pose; otherwise its
    // sums would stay 0 and, for the legs, put the hips on the ground.
    if (tu <= 0 || tl <= 0) {
        Accumulate(sum, BasePose(FigurePose::Idle), tu <= 0 ? 1.0f : 0.0f, tl <= 0 ? 1.0f : 0.0f);
    }
    return sum;
}

// Moves the target's weight towards 1 and the others towards 0. A target outside the range, such
// as Count, lets all of them fade, and BlendPoses then falls back to Idle.
void MoveWeights(std::vector<float>& weights, FigurePose target, float deltaTime, bool snap) {
    const auto t = static_cast<size_t>(target);
    // An empty or wrongly sized vector has no usable history, so it is rebuilt and goes straight
    // to the target.
    if (weights.size() != static_cast<size_t>(kFigurePoseCount)) {
        weights.assign(kFigurePoseCount, 0);
        snap = true;
    }
    // The target pose sets the pace: at 0.05 s a frame, Carry with 0.2 s moves 0.25 a frame and
    // arrives in four, while GetUp takes 24. Negative time counts as 0.
    const float step = snap ? 1.0f : std::max(0.0f, deltaTime) / TraitsOf(target).blendSeconds;
    for (size_t i = 0; i < weights.size(); ++i) {
        const float want = i == t ? 1.0f : 0.0f;
        float& w = weights[i];
        // An infinite weight could never be stepped back to its goal and would spoil the total, so
        // it starts again at the goal.
        if (!std::isfinite(w)) {
            w = want;
        }
        // min and max stop the weight at its goal, so a long frame cannot overshoot.
        w = w < want ? std::min(want, w + step) : std::max(want, w - step);
    }
}

}  // namespace fd
