// Built meshes face outwards (the cross product of every triangle's edges points away from the
// solid; the back end culls by that winding), fit the unit box the renderer scales by its size,
// and a capsule built for its size keeps round ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_library.h"
#include "platform/render/primitives.h"

namespace fd {
namespace {

// Goes through the index buffer: corner k (0 to 2) of triangle t is entry 3t + k, so triangle 2
// uses entries 6, 7 and 8.
Vec3 Corner(const Mesh& m, size_t triangle, int k) {
    return m.vertices[m.indices[triangle * 3 + static_cast<size_t>(k)]].position;
}

/// Every triangle's winding normal points away from `center`, and its vertex normals agree.
void ExpectFacesOutward(const Mesh& m, Vec3 center) {
    // Without this an empty mesh would pass, as the loop would have nothing to check. The
    // assertion leaves only this helper; the calling test carries on.
    ASSERT_GT(m.TriangleCount(), 0u);
    for (size_t t = 0; t < m.TriangleCount(); ++t) {
        const Vec3 a = Corner(m, t, 0), b = Corner(m, t, 1), c = Corner(m, t, 2);
        const Vec3 n = Vec3::Cross(b - a, c - a);
        // The cross product's length is twice the triangle's area, so near zero its direction is
        // mostly rounding noise and says nothing about the winding.
        if (n.Length() < 1e-9f) {
            continue;  // a sliver at a pole
        }
        const Vec3 mid = (a + b + c) / 3.0f;
        // Compares the normal with the direction from the inside point to the triangle's middle.
        // This suits solids where one inside point lies behind every face; a hollow or strongly
        // dented shape could fail with correct winding.
        EXPECT_GT(Vec3::Dot(n, mid - center), 0) << m.name << " triangle " << t;
        // Reads the first corner only. A dot product above 0.99 keeps its normal within about 8
        // degrees of the face's own.
        const Vec3 vertexNormal = m.vertices[m.indices[t * 3]].normal;
        EXPECT_GT(Vec3::Dot(n.Normalized(), vertexNormal), 0.99f) << m.name << " triangle " << t;
    }
}

// Checks both sides of the fit: no vertex may leave the box, and the bounds must reach it on all
// three axes. A flat mesh fails the second part, so it needs its own checks.
void ExpectUnitBox(const Mesh& m) {
    for (const MeshVertex& v : m.vertices) {
        for (float e : {v.position.x, v.position.y, v.position.z}) {
            EXPECT_LE(std::fabs(e), 0.5f + 1e-5f) << m.name;
        }
    }
    for (float e : {m.bounds.min.x, m.bounds.min.y, m.bounds.min.z}) {
        EXPECT_NEAR(e, -0.5f, 1e-5f) << m.name;
    }
    for (float e : {m.bounds.max.x, m.bounds.max.y, m.bounds.max.z}) {
        EXPECT_NEAR(e, 0.5f, 1e-5f) << m.name;
    }
}

struct SolidCase {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    // A point inside the solid, in the coordinates the build function uses. It need not be the
    // middle of the bounds; the cone's lies below its origin, towards the wide end.
    Vec3 center;  // before Finish
};

const SolidCase kSolids[] = {
    {"box",
     [](MeshBuilder& b) {
         b.Box({1, 2, 3}, {2, 1, 4});
     },
     {1, 2, 3}},
    {"turned box",
     [](MeshBuilder& b) {
         b.Box({0, 0, 0}, {2, 1, 4}, Quat::FromEuler({10, 30, 50}));
     },
     {0, 0, 0}},
    {"cylinder",
     [](MeshBuilder& b) {
         b.Cylinder({0, 1, 0}, 0.5f, 2, 9);
     },
     {0, 1, 0}},
    {"cone",
     [](MeshBuilder& b) {
         b.Frustum({0, 0, 0}, 1, 0, 2, 7);
     },
     {0, -0.5f, 0}},
    {"frustum",
     [](MeshBuilder& b) {
         b.Frustum({0, 0, 0}, 1, 0.4f, 1, 8);
     },
     {0, 0, 0}},
    {"cylinder along x",
     [](MeshBuilder& b) {
         b.CylinderX({0, 0, 0}, 0.3f, 2);
     },
     {0, 0, 0}},
    {"sphere",
     [](MeshBuilder& b) {
         b.Sphere({0, 0, 0}, {1, 2, 1});
     },
     {0, 0, 0}},
    {"prism",
     [](MeshBuilder& b) {
         b.Prism({0, 0, 0}, 4, 2, 6);
     },
     {0, 0.6f, 0}},
    {"pushed and turned box",
     [](MeshBuilder& b) {
         // The box is built at the local origin, which the turn leaves in place, so only the push
         // offset moves its middle, to (3, 0, 0).
         b.Push({3, 0, 0}, Quat::FromEuler({0, 90, 0})).Box({0, 0, 0}, {1, 2, 3}).Pop();
     },
     {3, 0, 0}},
};

TEST(MeshBuilder, SolidsFaceOutwards) {
    for (const SolidCase& c : kSolids) {
        SCOPED_TRACE(c.name);
        MeshBuilder b(c.name);
        c.build(b);
        // Passing false keeps the built size and position, so the case's center can be used as it
        // is and the bounds tell how the fit will move it.
        const Mesh raw = b.Finish(false);
        ExpectFacesOutward(raw, c.center);
        MeshBuilder again(c.name);
        c.build(again);
        // Fitted into the unit box, the inside point moves with the mesh.
        const Mesh fitted = again.Finish();
        const Vec3 size = raw.bounds.Size();
        // Repeats the fit on the inside point: subtract the middle of the bounds, then divide by
        // the size on each axis. For the first box the middle is (1, 2, 3), so the point lands on
        // the origin. Each solid needs depth on all three axes, or this divides by zero.
        const Vec3 center = Vec3{(c.center.x - raw.bounds.Center().x) / size.x,
                                 (c.center.y - raw.bounds.Center().y) / size.y,
                                 (c.center.z - raw.bounds.Center().z) / size.z};
        ExpectFacesOutward(fitted, center);
    }
}

TEST(MeshBuilder, FinishFitsTheUnitBox) {
    for (const SolidCase& c : kSolids) {
        SCOPED_TRACE(c.name);
        MeshBuilder b(c.name);
        c.build(b);
        ExpectUnitBox(b.Finish());
    }
}

TEST(MeshBuilder, FinishKeepsAFlatSideFlat) {
    MeshBuilder b("rug");
    // A 4 by 2 rectangle at height 0.1 with no thickness. Fitting takes x from 2 to 0.5, while y
    // has a zero extent that can't be stretched to 1 and must end at exactly 0.
    const Vec3 pts[] = {{-2, 0.1f, -1}, {-2, 0.1f, 1}, {2, 0.1f, 1}, {2, 0.1f, -1}};
    b.Polygon(pts, {0, 1, 0});
    const Mesh m = b.Finish();
    for (const MeshVertex& v : m.vertices) {
        EXPECT_EQ(v.position.y, 0);
        EXPECT_NEAR(std::fabs(v.position.x), 0.5f, 1e-6f);
    }
    // A flat sheet has no inside, so a point below it stands in for one; the check then asks that
    // the faces point up.
    ExpectFacesOutward(m, {0, -1, 0});
}

TEST(Primitives, FaceOutwardsInTheUnitBox) {
    for (MeshShape s :
         {MeshShape::Box, MeshShape::Sphere, MeshShape::Cylinder, MeshShape::Capsule}) {
        // A capsule as tall as it is wide is one ball: no inner faces where its halves meet.
        const Mesh m = BuildPrimitive(s, {1, 1, 1});
        SCOPED_TRACE(m.name);
        ExpectFacesOutward(m, {0, 0, 0});
        ExpectUnitBox(m);
    }
    const Mesh plane = BuildPrimitive(MeshShape::Plane, {1, 1, 1});
    ExpectFacesOutward(plane, {0, -1, 0});
}

TEST(Primitives, CapsuleScaledToItsSizeKeepsRoundEnds) {
    // Width and depth are equal in each size, so one radius serves both. The last is as tall as it
    // is wide, which puts both cap centers at the origin.
    for (Vec3 size : {Vec3{0.5f, 1.8f, 0.5f}, Vec3{1, 4, 1}, Vec3{0.3f, 0.3f, 0.3f}}) {
        SCOPED_TRACE(std::to_string(size.y));
        const Mesh m = BuildPrimitive(MeshShape::Capsule, size);
        const float r = size.x / 2;
        // Height where the straight side ends and the cap begins: for 0.5 by 1.8 the radius is
        // 0.25 and the cap center sits at 0.9 - 0.25 = 0.65.
        const float capCenter = size.y / 2 - r;
        int inCaps = 0;
        for (const MeshVertex& v : m.vertices) {
            const Vec3 p = Vec3::Scale(v.position, size);  // as the instance matrix scales it
            EXPECT_LE(std::fabs(p.y), size.y / 2 + 1e-4f);
            if (std::fabs(p.y) > capCenter + 1e-4f) {
                const Vec3 c{0, p.y > 0 ? capCenter : -capCenter, 0};
                EXPECT_NEAR(Vec3::Distance(p, c), r, 1e-3f);
                ++inCaps;
            }
        }
        // Guards the distance check above, which would pass unrun if no vertex lay beyond the cap
        // centers.
        EXPECT_GT(inCaps, 0);
    }
}

TEST(MeshLibrary, CapsulesAreBuiltOncePerSize) {
    MeshLibrary library;
    const MeshId a = library.Primitive(MeshShape::Capsule, {0.5f, 1.8f, 0.5f});
    EXPECT_EQ(library.Primitive(MeshShape::Capsule, {0.5f, 1.8f, 0.5f}), a);
    EXPECT_NE(library.Primitive(MeshShape::Capsule, {0.5f, 1.0f, 0.5f}), a);
    // A box keeps its shape under any scale, so a sized request gives the shared mesh, unlike a
    // capsule, whose ends would be stretched.
    EXPECT_EQ(library.Primitive(MeshShape::Box, {3, 3, 3}), library.Find("box"));
}

}  // namespace
}  // namespace fd
