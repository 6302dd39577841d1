// Hands and poses: in every pose of every person the hands, forearms and what the hands hold
// stay out of the trunk; the carrying hands are in front of the chest at their width apart; the
// pushing hands meet a trolley's handle with its wheels on the ground.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/figure_body.h"
#include "platform/render/figure_parts.h"
#include "platform/render/figure_pose.h"
#include "platform/render/figure_skeleton.h"

namespace fd {
namespace {

constexpr Model kPeople[] = {Model::Mother,     Model::Father,   Model::Boy,   Model::Girl,
                             Model::Shopkeeper, Model::Salesman, Model::Doctor};
constexpr FigurePose kPersonPoses[] = {
    FigurePose::Idle,     FigurePose::Walk,  FigurePose::Sit,    FigurePose::Lie,
    FigurePose::GetUp,    FigurePose::Carry, FigurePose::Push,   FigurePose::Brush,
    FigurePose::Cook,     FigurePose::Wash,  FigurePose::Vacuum, FigurePose::Dance,
    FigurePose::Exercise, FigurePose::Lift,  FigurePose::Wave,   FigurePose::Talk};

std::string Name(Model m) {
    return EnumNames<Model>::values[static_cast<int>(m)].second;
}

PersonSkeleton Posed(Model m, FigurePose pose, double time, float phase) {
    return PoseSkeleton(BodyOf(m), EvaluatePose(pose, time, phase, 1.4f));
}

// A held thing's box, as the scene holds it: size in metres, its middle from the grip (both
// hands: their middle), level with the body.
struct Held {
    const char* what;
    FigurePose pose;
    Vec3 size;
    Vec3 offset;
};
const Held kHeld[] = {
    {"tray", FigurePose::Carry, {0.5f, 0.08f, 0.35f}, {0, 0.055f, 0.02f}},
    {"lunch", FigurePose::Carry, {0.5f, 0.08f, 0.35f}, {0, 0.055f, 0.02f}},
    {"trash bag", FigurePose::Carry, {0.35f, 0.45f, 0.35f}, {0, 0.03f, 0.1f}},
    {"dog", FigurePose::Carry, {0.45f, 0.3f, 0.25f}, {0, 0.1f, 0.05f}},
    {"child", FigurePose::Carry, {1.0f, 0.16f, 0.2f}, {0, 0.08f, 0.06f}},  // lying across
    {"dish", FigurePose::Wash, {0.3f, 0.08f, 0.3f}, {0, 0.045f, 0.02f}},
};

TEST(FigurePoses, HandsAndForearmsStayOutOfTheTrunkInEveryPose) {
    for (Model m : kPeople) {
        const FigureBody body = BodyOf(m);
        const float hand = body.armRadius * 0.6f;
        for (FigurePose pose : kPersonPoses) {
            for (double t : {0.0, 0.4, 0.9, 1.7, 2.6}) {
                for (float phase : {0.0f, 0.3f, 0.65f}) {
                    const PersonSkeleton s = Posed(m, pose, t, phase);
                    for (int i = 0; i < 2; ++i) {
                        SCOPED_TRACE(Name(m) + " " + FigurePoseName(pose) + " at " +
                                     std::to_string(t) + (i == kRight ? " right" : " left"));
                        EXPECT_FALSE(InsideTorso(body, s, s.grip[i], hand)) << "the hand";
                        // the forearm from the elbow to the wrist
                        for (float k : {0.5f, 1.0f}) {
                            const Vec3 p = s.elbow[i].position +
                                           (s.wrist[i].position - s.elbow[i].position) * k;
                            EXPECT_FALSE(InsideTorso(body, s, p, body.armRadius * 0.5f))
                                << "the forearm at " << k;
                        }
                    }
                }
            }
        }
    }
}

TEST(FigurePoses, HandsStayOutOfTheHeadAndTheBrushReachesTheMouth) {
    for (Model m : kPeople) {
        const FigureBody body = BodyOf(m);
        for (FigurePose pose : kPersonPoses) {
            for (double t : {0.0, 0.9, 2.6}) {
                const PersonSkeleton s = Posed(m, pose, t, 0.3f);
                const Vec3 head = s.head.Point({0, HeadCenterAboveNeck(body), 0});
                for (int i = 0; i < 2; ++i) {
                    EXPECT_GT(Vec3::Distance(s.grip[i], head), body.headRadius)
                        << Name(m) << " " << FigurePoseName(pose) << " at " << t;
                }
                if (pose == FigurePose::Brush) {
                    const Vec3 mouth = head + Vec3{0, -body.headRadius * 0.4f, body.headRadius};
                    EXPECT_LT(Vec3::Distance(s.grip[kRight], mouth), body.headRadius * 1.6f)
                        << Name(m) << " brushes at " << t;
                }
            }
        }
    }
}

TEST(FigurePoses, HeldThingsStayInFrontOfTheBody) {
    for (Model m : {Model::Mother, Model::Father}) {
        const FigureBody body = BodyOf(m);
        for (const Held& h : kHeld) {
            for (double t : {0.0, 0.8, 1.9}) {
                SCOPED_TRACE(Name(m) + " holding the " + h.what);
                const PersonSkeleton s = Posed(m, h.pose, t, 0);
                const Vec3 c = (s.grip[kRight] + s.grip[kLeft]) * 0.5f + h.offset;
                // the box's corners, edges and faces
                for (float x : {-0.5f, 0.0f, 0.5f}) {
                    for (float y : {-0.5f, 0.0f, 0.5f}) {
                        for (float z : {-0.5f, 0.0f, 0.5f}) {
                            const Vec3 p = c + Vec3::Scale(h.size, {x, y, z});
                            EXPECT_FALSE(InsideTorso(body, s, p, 0.01f))
                                << "at " << x << " " << y << " " << z;
                        }
                    }
                }
                // held up in front, between the hips and the shoulders
                EXPECT_GT(c.y, body.hipHeight);
                EXPECT_LT(c.y, body.hipHeight + body.torsoLength);
                EXPECT_GT(c.z - h.size.z * 0.5f, body.chestHalfDepth * 0.5f);
            }
        }
    }
}

TEST(FigurePoses, CarryingHandsHoldATrayAtItsSides) {
    for (Model m : {Model::Mother, Model::Father}) {
        const PersonSkeleton s = Posed(m, FigurePose::Carry, 0, 0);
        const float apart = s.grip[kRight].x - s.grip[kLeft].x;
        EXPECT_GT(apart, 0.25f) << Name(m);
        EXPECT_LT(apart, 0.5f) << Name(m);  // a tray is 0.5 m wide
        EXPECT_NEAR(s.grip[kRight].y, s.grip[kLeft].y, 0.02f) << Name(m);
        EXPECT_NEAR(s.grip[kRight].z, s.grip[kLeft].z, 0.02f) << Name(m);
    }
}

// The trolley is drawn hanging from the pushing hands by its handle (0.478 m over its middle,
// its middle 0.5 m over its wheels): the hands are where the handle is when it stands.
TEST(FigurePoses, PushingHandsMeetATrolleyHandleOverItsWheels) {
    constexpr float kHandleHeight = 0.478f + 0.5f;
    for (Model m : {Model::Mother, Model::Father}) {
        for (double t : {0.0, 0.7, 1.5}) {
            const PersonSkeleton s = Posed(m, FigurePose::Push, t, 0);
            for (int i = 0; i < 2; ++i) {
                EXPECT_NEAR(s.grip[i].y, kHandleHeight, 0.04f) << Name(m);
                EXPECT_GT(s.grip[i].z, 0.3f) << Name(m) << ": the trolley clears the feet";
            }
            // both hands on the 0.59 m handle
            EXPECT_LT(s.grip[kRight].x - s.grip[kLeft].x, 0.55f) << Name(m);
        }
    }
}

TEST(FigurePoses, InsideTorsoKnowsTheTrunkFromItsSurroundings) {
    const FigureBody body = BodyOf(Model::Mother);
    const PersonSkeleton s = Posed(Model::Mother, FigurePose::Idle, 0, 0);
    const Vec3 chest = s.torso.Point({0, body.torsoLength * 0.6f, 0});
    EXPECT_TRUE(InsideTorso(body, s, chest, 0));
    EXPECT_FALSE(InsideTorso(body, s, chest + Vec3{0, 0, body.chestHalfDepth + 0.05f}, 0));
    EXPECT_TRUE(InsideTorso(body, s, chest + Vec3{0, 0, body.chestHalfDepth + 0.05f}, 0.1f));
    EXPECT_FALSE(InsideTorso(body, s, s.head.Point({0, 0.1f, 0}), 0));  // above the neck
}

}  // namespace
}  // namespace fd
