// Transforms: local and world poses through parents, Euler angles, LookAt, RotateAround and
// the order of children.

#include <string>
#include <vector>

#include "core_fixture.h"

namespace fd::test {
namespace {

void ExpectVec(Vec3 got, Vec3 want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

class CoreTransform : public CoreTest {
protected:
    // Passing false to SetParent keeps the new object's local pose instead of its world pose, so a
    // parent that is already moved or turned carries the child along.
    Transform& Make(const char* name, Transform* parent = nullptr) {
        SceneObject& o = process().CreateObject(name);
        if (parent != nullptr) {
            o.transform().SetParent(parent, false);
        }
        return o.transform();
    }
};

// One parent pose and one child position, given both in the parent's space and in the world;
// angles are in degrees.
struct PoseCase {
    const char* name;
    Vec3 parentPosition;
    Vec3 parentEuler;
    Vec3 parentScale;
    Vec3 childLocal;
    Vec3 childWorld;
};

TEST_F(CoreTransform, WorldPositionGoesThroughTheParentsPose) {
    // The order is scale, turn, move. In "all three" the child's (1,0,0) is scaled to (2,0,0),
    // turned by yaw 90 to (0,0,-2), then moved by (1,2,3) to (1,2,1). In "scale then turn" the
    // other order would give -1 on z instead of -2.
    const PoseCase cases[] = {
        {"identity", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}},
        {"moved", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 2, 3}},
        {"yaw 90 turns +x to -z", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {1, 0, 0}, {0, 0, -1}},
        {"pitch 90 turns +z to -y", {0, 0, 0}, {90, 0, 0}, {1, 1, 1}, {0, 0, 1}, {0, -1, 0}},
        {"roll 90 turns +x to +y", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {"scaled", {0, 0, 0}, {0, 0, 0}, {2, 3, 4}, {1, 1, 1}, {2, 3, 4}},
        {"all three", {1, 2, 3}, {0, 90, 0}, {2, 2, 2}, {1, 0, 0}, {1, 2, 1}},
        {"scale then turn", {0, 0, 0}, {0, 90, 0}, {2, 1, 1}, {1, 0, 0}, {0, 0, -2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& parent = Make("Parent");
        parent.SetLocalPosition(c.parentPosition);
        parent.SetLocalEulerAngles(c.parentEuler);
        parent.SetLocalScale(c.parentScale);
        Transform& child = Make("Child", &parent);
        child.SetLocalPosition(c.childLocal);
        ExpectVec(child.position(), c.childWorld);
        ExpectVec(child.localPosition(), c.childLocal);
        // And back: setting the world position gives the local one.
        child.SetLocalPosition({});
        // The local position was zeroed just before, so the value read next can only come from
        // this call's conversion from world to local.
        child.SetPosition(c.childWorld);
        ExpectVec(child.localPosition(), c.childLocal);
        // The point conversions must agree with what the child's own pose gave, in both
        // directions.
        ExpectVec(parent.InverseTransformPoint(c.childWorld), c.childLocal);
        ExpectVec(parent.TransformPoint(c.childLocal), c.childWorld);
    }
}

TEST_F(CoreTransform, WorldRotationAndScaleCombineDownTheTree) {
    Transform& a = Make("A");
    a.SetLocalEulerAngles({0, 90, 0});
    a.SetLocalScale({2, 2, 2});
    Transform& b = Make("B", &a);
    b.SetLocalEulerAngles({0, 45, 0});
    b.SetLocalScale({1, 3, 1});
    Transform& c = Make("C", &b);
    c.SetLocalPosition({0, 1, 0});
    ExpectVec(b.eulerAngles(), {0, 135, 0});
    ExpectVec(b.lossyScale(), {2, 6, 2});
    // The local y of 1 is scaled by 3 in B and by 2 in A, giving 6; both turns are about y and
    // leave it alone.
    ExpectVec(c.position(), {0, 6, 0});
    ExpectVec(b.forward(), {std::sin(135 * kDegToRad), 0, std::cos(135 * kDegToRad)});
    // Setting the world rotation of a child keeps the parent's share.
    b.SetRotation(Quat::FromEuler({0, 10, 0}));
    // The parent already supplies 90 degrees of yaw, so a world yaw of 10 needs a local yaw of
    // -80, which reads back as 280.
    ExpectVec(b.localEulerAngles(), {0, 280, 0});
    ExpectVec(b.eulerAngles(), {0, 10, 0});
}

TEST_F(CoreTransform, ReparentingKeepsTheWorldPoseOrTheLocalOneAsAsked) {
    Transform& parent = Make("Parent");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    Transform& kept = Make("Kept");
    kept.SetPosition({1, 2, 3});
    // Without the second argument SetParent keeps the world pose, so the local pose has to absorb
    // the parent's move and turn.
    kept.SetParent(&parent);
    ExpectVec(kept.position(), {1, 2, 3});
    ExpectVec(kept.eulerAngles(), {0, 0, 0});
    Transform& local = Make("Local");
    local.SetPosition({1, 0, 0});
    local.SetParent(&parent, false);
    ExpectVec(local.localPosition(), {1, 0, 0});
    // The kept local (1,0,0) is turned by the parent's yaw to (0,0,-1) and then moved by (10,0,0).
    ExpectVec(local.position(), {10, 0, -1});
    // A parent cannot go under its own child.
    parent.SetParent(&kept);
    // The refused call leaves the tree as it was: the parent is still a root and "Kept" still
    // hangs below it. Accepting it would make a cycle.
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_TRUE(kept.IsChildOf(parent));
    EXPECT_FALSE(parent.IsChildOf(kept));
}

// Angles as set, and the form they take when read back from the stored rotation, which does not
// remember the numbers it was built from.
struct EulerCase {
    Vec3 in;
    Vec3 out;  // what the getter reads back, each angle in [0, 360)
};

TEST_F(CoreTransform, EulerAnglesReadBackAsTheSameRotation) {
    // At a pitch of 90 yaw and roll turn about the same line, so only their difference survives:
    // 30 and 10 read as yaw 20. At -90 it is their sum, 40. A pitch of 100 becomes 80 with yaw and
    // roll both turned by 180.
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},
        {{45, 0, 0}, {45, 0, 0}},
        {{89, 30, 10}, {89, 30, 10}},
        // Straight up or down: the roll folds into the yaw.
        {{90, 0, 0}, {90, 0, 0}},
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 10}, {90, 20, 0}},
        {{-90, 30, 10}, {270, 40, 0}},
        {{270, 0, 0}, {270, 0, 0}},
        // Past the pole reads as the equivalent angles.
        {{180, 0, 0}, {0, 180, 180}},
        {{100, 0, 0}, {80, 180, 180}},
    };
    Transform& t = Make("T");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << " " << c.in.y << " " << c.in.z);
        t.SetLocalEulerAngles(c.in);
        // Close to straight up or down, a small rounding error in the rotation becomes a much
        // larger one in the angles, hence a wider tolerance than the default.
        ExpectVec(t.localEulerAngles(), c.out, 0.05f);
        // Quat::Angle itself reads up to ~0.06 degrees for equal float rotations.
        EXPECT_LT(Quat::Angle(Quat::FromEuler(c.out), Quat::FromEuler(c.in)), 0.1f);
        EXPECT_LT(Quat::Angle(t.localRotation(), Quat::FromEuler(c.in)), 0.1f);
    }
}

struct LookCase {
    const char* name;
    Vec3 from;
    Vec3 at;
    Vec3 euler;
    bool anyRoll = false;  // forward along the up axis: any roll about it will do
};

TEST_F(CoreTransform, LookAtTurnsForwardTowardsTheTarget) {
    // A positive pitch looks down: in "below" the direction is (0,-1,1), which is 45. Straight up
    // is -90 and is written as 270.
    const LookCase cases[] = {
        {"ahead", {0, 0, 0}, {0, 0, 5}, {0, 0, 0}},
        {"right", {0, 0, 0}, {3, 0, 0}, {0, 90, 0}},
        {"behind", {1, 0, 1}, {1, 0, -4}, {0, 180, 0}},
        {"below", {0, 2, 0}, {0, 2 - 1.0f, 1}, {45, 0, 0}},
        {"straight up", {0, 0, 0}, {0, 7, 0}, {270, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = Make("Looker");
        t.SetPosition(c.from);
        Transform& target = Make("Target");
        target.SetPosition(c.at);
        t.LookAt(target);
        // Forward is checked in every case, while the full rotation, roll included, is compared
        // only where the direction settles it.
        ExpectVec(t.forward(), (c.at - c.from).Normalized());
        if (!c.anyRoll) {
            EXPECT_LT(Quat::Angle(t.rotation(), Quat::FromEuler(c.euler)), 0.05f);
        }
    }
    // Looking at itself changes nothing.
    Transform& t = Make("Still");
    t.SetEulerAngles({0, 30, 0});
    // The direction to its own position has zero length and cannot be normalized, so the old yaw
    // of 30 must stay.
    t.LookAt(t.position());
    ExpectVec(t.eulerAngles(), {0, 30, 0});
}

TEST_F(CoreTransform, LookAtUnderARotatedParentIsInWorldSpace) {
    Transform& parent = Make("Parent");
    parent.SetEulerAngles({0, 90, 0});
    Transform& t = Make("Looker", &parent);
    t.LookAt(Vec3{0, 0, 10});
    ExpectVec(t.forward(), {0, 0, 1});
    // The world yaw must be 0 under a parent turned by 90, so the local yaw is -90, read as 270.
    ExpectVec(t.localEulerAngles(), {0, 270, 0});
}

TEST_F(CoreTransform, RotateAroundMovesAndTurns) {
    Transform& t = Make("T");
    t.SetPosition({2, 1, 0});
    t.RotateAround({1, 0, 0}, Vec3::Up(), 90);
    // The offset from the pivot is (1,1,0); yaw 90 turns it to (0,1,-1), and adding the pivot
    // (1,0,0) back gives (1,1,-1).
    ExpectVec(t.position(), {1, 1, -1});
    ExpectVec(t.eulerAngles(), {0, 90, 0});
    t.RotateAround({1, 0, 0}, Vec3::Up(), -90);
    ExpectVec(t.position(), {2, 1, 0});
    ExpectVec(t.eulerAngles(), {0, 0, 0});
    // Rotate turns about the object's own axes.
    t.SetEulerAngles({0, 90, 0});
    t.Rotate({0, 0, 90});
    // After the yaw, the object's own z axis points along world +x, so a roll about it leaves
    // forward alone and tips up to +z. A turn about the world's z axis would have moved forward to
    // +y.
    ExpectVec(t.forward(), {1, 0, 0});
    ExpectVec(t.up(), {0, 0, 1});
}

TEST_F(CoreTransform, ChildrenKeepTheirOrder) {
    Transform& parent = Make("Parent");
    Make("First", &parent);
    Transform& second = Make("Second", &parent);
    Make("Third", &parent);
    // Stops the test here on a wrong count, because the GetChild calls below throw when the index
    // is out of range.
    ASSERT_EQ(parent.childCount(), 3);
    EXPECT_EQ(parent.GetChild(0).gameObject().name(), "First");
    EXPECT_EQ(parent.GetChild(2).gameObject().name(), "Third");
    EXPECT_EQ(second.GetSiblingIndex(), 1);
    EXPECT_EQ(parent.Find("Third"), &parent.GetChild(2));
    EXPECT_EQ(parent.Find("Fourth"), nullptr);
    // Moving a child out and back puts it last.
    second.SetParent(nullptr);
    second.SetParent(&parent);
    EXPECT_EQ(parent.GetChild(2).gameObject().name(), "Second");
    EXPECT_EQ(parent.GetChild(1).gameObject().name(), "Third");

    // 3 is the first index past three children and -1 lies below the first; both must throw, with
    // a message giving the parent, the index and the count.
    for (int past : {3, -1}) {
        SCOPED_TRACE(past);
        try {
            parent.GetChild(past);
            ADD_FAILURE() << "no MissingReference";
        } catch (const MissingReference& e) {
            EXPECT_EQ(e.Reason(), MissingReference::Why::OutOfRange);
            EXPECT_EQ(std::string(e.what()), "missing reference Parent.GetChild: child " +
                                                 std::to_string(past) + " of Parent, which has 3");
        }
    }
}

TEST_F(CoreTransform, PoseChangesBumpTheVersion) {
    Transform& t = Make("T");
    const unsigned v0 = t.version();
    t.SetLocalPosition({1, 0, 0});
    EXPECT_GT(t.version(), v0);
    const unsigned v1 = t.version();
    t.SetLocalEulerAngles({0, 10, 0});
    t.SetLocalScale({2, 2, 2});
    // Two setter calls must add exactly two, one each; the first check above only asks that the
    // version grows.
    EXPECT_EQ(t.version(), v1 + 2);
}

}  // namespace
}  // namespace fd::test
