// Model and camera matrices agree with the transforms they stand for: rotation with Quat * Vec3,
// TRS with a point scaled, turned and moved, and the inverse undoing them.

#include <gtest/gtest.h>

#include "platform/render/mat4.h"

namespace fd {
namespace {

// Compares each component on its own, so a failure names the axis that is off. The default
// tolerance of 1e-4 leaves room for float rounding in chained rotations and products.
void ExpectVec(Vec3 got, Vec3 want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

struct Pose {
    Vec3 t;
    Vec3 euler;
    Vec3 s;
};

// Runs from the identity through single-axis turns to mixed turns with uneven scale. No scale
// component is zero, so each matrix built from these poses can be inverted, which the inverse test
// relies on.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},     {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0, 7}, {30, 45, 60}, {2, 3, 4}}, {{0, -2, 0}, {90, 0, 0}, {0.5f, 1, 2}},
    {{5, 5, 5}, {0, 0, 90}, {1, 1, 1}},    {{0.3f, 9, -1}, {-20, 200, 15}, {1, 0.25f, 1}},
};
const Vec3 kPoints[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-2, 3, 0.5f}};

TEST(Mat4, RotationTurnsPointsAsTheQuaternionDoes) {
    for (const Pose& p : kPoses) {
        const Quat q = Quat::FromEuler(p.euler);
        const Mat4 m = Mat4::Rotation(q);
        for (Vec3 v : kPoints) {
            ExpectVec(m.TransformPoint(v), q * v);
            // A rotation matrix has no translation, so points and vectors must come out the same
            // here.
            ExpectVec(m.TransformVector(v), q * v);
        }
    }
}

TEST(Mat4, TrsScalesThenTurnsThenMoves) {
    for (const Pose& p : kPoses) {
        const Quat q = Quat::FromEuler(p.euler);
        const Mat4 m = Mat4::TRS(p.t, q, p.s);
        // The rightmost factor acts on the point first, hence scale, then turn, then move. For the
        // fourth pose, point (1, 0, 0) scales to (0.5, 0, 0), stays there under a turn about x,
        // and moves to (0.5, -2, 0); as a vector it stays (0.5, 0, 0).
        const Mat4 product = Mat4::Translation(p.t) * Mat4::Rotation(q) * Mat4::Scale(p.s);
        for (Vec3 v : kPoints) {
            ExpectVec(m.TransformPoint(v), p.t + q * Vec3::Scale(p.s, v));
            ExpectVec(m.TransformVector(v), q * Vec3::Scale(p.s, v));
            ExpectVec(product.TransformPoint(v), m.TransformPoint(v));
        }
    }
}

TEST(Mat4, InverseUndoesTheMatrix) {
    for (const Pose& p : kPoses) {
        const Mat4 m = Mat4::TRS(p.t, Quat::FromEuler(p.euler), p.s);
        const Mat4 inv = m.Inverse();
        // Checks the inverse on the right of the matrix; the point loop below applies it after the
        // matrix, which covers the other order.
        const Mat4 id = m * inv;
        for (int i = 0; i < 16; ++i) {
            EXPECT_NEAR(id.m[i], Mat4::Identity().m[i], 1e-4f) << i;
        }
        for (Vec3 v : kPoints) {
            ExpectVec(inv.TransformPoint(m.TransformPoint(v)), v);
        }
    }
    // The projection has an inverse too: clip space back to the eye.
    const Mat4 proj = Mat4::Perspective(60, 1.5f, 0.3f, 100);
    const Vec4 clip = proj * Vec4{1, 2, -10, 1};
    const Vec4 back = proj.Inverse() * clip;
    // Dividing by w turns the homogeneous result back into a point, whatever common factor the
    // round trip left on its four components.
    ExpectVec({back.x / back.w, back.y / back.w, back.z / back.w}, {1, 2, -10});
}

TEST(Mat4, SingularMatrixInvertsToTheIdentity) {
    // A zero y scale flattens space onto a plane, so the determinant is zero and no inverse
    // exists.
    const Mat4 inv = Mat4::Scale({1, 0, 1}).Inverse();
    for (int i = 0; i < 16; ++i) {
        // Compared exactly, not within a tolerance: the fallback has to be the identity itself.
        EXPECT_EQ(inv.m[i], Mat4::Identity().m[i]) << i;
    }
}

}  // namespace
}  // namespace fd
