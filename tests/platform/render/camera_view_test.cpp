// The camera's matrices and what it sees: points projected from the camera's world pose (scene
// data +z forward, +x right), depth in GL's range, the frustum's culling and screen positions.

#include <cmath>
#include <optional>

#include "platform/core/camera.h"
#include "platform/render/camera_view.h"
#include "platform/render/render_fixture.h"

namespace fd::test {
namespace {

// Checks the camera mathematics against positions worked out by hand for a 1280 by 720 picture.
// MakeView turns a camera's pose and settings into a RenderView; the tests then project points
// through it to pixels, apply its matrices directly, or build a Frustum from its combined matrix.
// Settings are changed before MakeView is called, because the view is a snapshot of the camera at
// that moment. Where a test sets no field of view, the numbers rest on the camera's default.
constexpr float kWidth = 1280, kHeight = 720;

class CameraViewTest : public RenderTest {
protected:
    // Builds a new view on each call, so changes made to the camera since the last call count. The
    // result is empty for a point that does not show.
    std::optional<Vec2> Screen(const Camera& camera, Vec3 world) {
        return WorldToScreen(MakeView(camera, kWidth / kHeight), world, kWidth, kHeight);
    }
};

struct ScreenCase {
    const char* name;
    Vec3 cameraPosition;
    Vec3 cameraEuler;
    Vec3 world;
    Vec2 want;  // pixels from the top left
};

// With these formulas up is about 5.77 and right about 10.26, both for a point 10 m ahead.
TEST_F(CameraViewTest, PointsLandWhereTheCameraLooks) {
    // At 60 degrees a point 10 m ahead reaches the top edge 10 tan 30 m up, and the right edge
    // that times the aspect to the right.
    const float up = 10 * std::tan(30 * kDegToRad), right = up * kWidth / kHeight;
    // Each point lies 10 m along the view direction, so the same two offsets serve for every pose.
    // Half of each offset, left and down, gives 640 - 320 = 320 and 360 + 180 = 540. In the rolled
    // case the offset of half the picture's height runs sideways, so x is 640 + 360 = 1000.
    const ScreenCase cases[] = {
        {"ahead is the centre", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {640, 360}},
        {"+x is right", {0, 0, 0}, {0, 0, 0}, {right, 0, 10}, {1280, 360}},
        {"+y is up", {0, 0, 0}, {0, 0, 0}, {0, up, 10}, {640, 0}},
        {"half way left and down", {0, 0, 0}, {0, 0, 0}, {-right / 2, -up / 2, 10}, {320, 540}},
        {"moved camera", {5, 2, -3}, {0, 0, 0}, {5, 2, 7}, {640, 360}},
        {"turned 90 about y looks along +x", {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {640, 360}},
        {"turned 90 about y: -z is its right", {0, 0, 0}, {0, 90, 0}, {10, 0, -right}, {1280, 360}},
        {"pitched 90 looks down", {0, 10, 0}, {90, 0, 0}, {0, 0, 0}, {640, 360}},
        {"pitched 90: +z is the screen's top", {0, 10, 0}, {90, 0, 0}, {0, 0, up}, {640, 0}},
        {"rolled 90: +y is the screen's right", {0, 0, 0}, {0, 0, 90}, {0, up, 10}, {1000, 360}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case adds another camera; earlier ones do not matter, as the view is made from the
        // camera passed in.
        const Camera& camera = AddCamera(c.cameraPosition, c.cameraEuler);
        const std::optional<Vec2> got = Screen(camera, c.world);
        // Must stop the test here, since the next lines dereference the optional.
        ASSERT_TRUE(got.has_value());
        EXPECT_NEAR(got->x, c.want.x, 0.05f);
        EXPECT_NEAR(got->y, c.want.y, 0.05f);
    }
}

// The eye's position must include the rig's scale, but the view's axes must not, or distances seen
// by the camera would shrink.
TEST_F(CameraViewTest, ViewComesFromTheWorldPoseAndIgnoresScale) {
    SceneObject& rig = process().CreateObject("Rig");
    rig.transform().SetPosition({10, 0, 0});
    rig.transform().SetEulerAngles({0, 90, 0});
    rig.transform().SetLocalScale({3, 3, 3});
    SceneObject& eye = process().CreateObject("Eye", &rig);
    eye.transform().SetLocalPosition({0, 0, 1});  // 3 m along the rig's +z, which is world +x
    const Camera& camera = process().AddComponent<Camera>(eye);
    const RenderView v = MakeView(camera, 1);
    ExpectPoint(v.eye, {13, 0, 0});
    // GL's eye space: the eye at the origin, what it faces down -z.
    ExpectPoint(v.view.TransformPoint({13, 0, 0}), {0, 0, 0});
    // World x 20 is 7 m ahead of the eye at 13. If the rig's scale of 3 leaked into the view, this
    // would be a third of that.
    ExpectPoint(v.view.TransformPoint({20, 0, 0}), {0, 0, -7});
    ExpectPoint(v.view.TransformPoint({13, 1, 0}), {0, 1, 0});
    // Facing +x, the camera has world -z on its right, which is +x in eye space.
    ExpectPoint(v.view.TransformPoint({13, 0, -1}), {1, 0, 0});
    ExpectPoint(v.view.Inverse().TransformPoint({0, 0, 0}), {13, 0, 0});
}

TEST_F(CameraViewTest, ViewCarriesTheCamerasSettings) {
    Camera& camera = AddCamera();
    camera.nearClip = 0.5f;
    camera.farClip = 250;
    camera.background = {0.1f, 0.2f, 0.3f, 1};
    const RenderView v = MakeView(camera, 2);
    EXPECT_TRUE(v.hasCamera);
    // Exact comparison is right here, because the settings are handed over as they are and not
    // computed.
    EXPECT_EQ(v.nearClip, 0.5f);
    EXPECT_EQ(v.farClip, 250);
    EXPECT_EQ(v.background, camera.background);
}

TEST_F(CameraViewTest, DepthRunsFromMinusOneAtNearToOneAtFar) {
    Camera& camera = AddCamera();
    camera.nearClip = 0.3f;
    camera.farClip = 1000;
    const RenderView v = MakeView(camera, kWidth / kHeight);
    // Divides by w as GL does after the vertex stage. The point is on the camera's axis, so z is
    // its distance.
    auto depth = [&](float z) {
        const Vec4 c = v.viewProjection * Vec4{0, 0, z, 1};
        return c.z / c.w;
    };
    EXPECT_NEAR(depth(0.3f), -1, 1e-4f);
    EXPECT_NEAR(depth(1000), 1, 1e-4f);
    float last = -1;
    // Perspective depth crowds towards 1: with these clips it is already about 0.94 at 10 m and
    // about 0.9999994 at 999 m. Strict growth shows that float precision still keeps these
    // distances apart.
    for (float z : {0.5f, 1.0f, 10.0f, 100.0f, 999.0f}) {
        const float d = depth(z);
        EXPECT_GT(d, last) << z;
        EXPECT_LT(d, 1) << z;
        last = d;
    }
}

TEST_F(CameraViewTest, NothingOnScreenBehindTheCameraOrOutsideItsClipRange) {
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 0});
    camera.farClip = 100;
    EXPECT_FALSE(Screen(camera, {0, 0, -5}).has_value()) << "behind";
    EXPECT_FALSE(Screen(camera, {0, 0, 0.1f}).has_value()) << "nearer than the near clip";
    EXPECT_FALSE(Screen(camera, {0, 0, 150}).has_value()) << "beyond the far clip";
    // The counterpart just inside the range, which shows that the empty results above are due to
    // the limits and not to a view that shows nothing.
    EXPECT_TRUE(Screen(camera, {0, 0, 99}).has_value());
}

struct CullCase {
    const char* name;
    Vec3 position;
    Vec3 euler;
    // The full edge lengths of the box, applied as a scale to a cube of size 1.
    Vec3 size;
    bool shown;
};

TEST_F(CameraViewTest, FrustumKeepsWhatMayShowAndDropsTheRest) {
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 0});
    camera.farClip = 1000;
    const Frustum f =
        Frustum::FromViewProjection(MakeView(camera, kWidth / kHeight).viewProjection);
    // At 10 m the view reaches about 10.26 to each side. A box 200 wide centred at x = 60 begins
    // at -40 and reaches in; turned by 90 degrees, a box 200 long does the same. The one at x =
    // 300 ends at z = 110, where the view reaches only about 113 sideways.
    const CullCase cases[] = {
        {"in front", {0, 0, 10}, {0, 0, 0}, {1, 1, 1}, true},
        {"behind", {0, 0, -10}, {0, 0, 0}, {1, 1, 1}, false},
        {"beyond the far clip", {0, 0, 1100}, {0, 0, 0}, {1, 1, 1}, false},
        {"straddling the far clip", {0, 0, 1000}, {0, 0, 0}, {1, 1, 1}, true},
        {"far to the right", {100, 0, 10}, {0, 0, 0}, {1, 1, 1}, false},
        {"far to the left", {-100, 0, 10}, {0, 0, 0}, {1, 1, 1}, false},
        {"high above", {0, 100, 10}, {0, 0, 0}, {1, 1, 1}, false},
        {"reaching in from the side", {60, 0, 10}, {0, 0, 0}, {200, 1, 1}, true},
        {"turned to reach in", {60, 0, 10}, {0, 90, 0}, {1, 1, 200}, true},
        {"long but off to the side", {300, 0, 10}, {0, 0, 0}, {1, 1, 200}, false},
        {"huge, around the camera", {0, 0, 0}, {0, 0, 0}, {500, 500, 500}, true},
        {"around the eye, reaching past the near clip", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, true},
    };
    for (const CullCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Mat4 model = Mat4::TRS(c.position, Quat::FromEuler(c.euler), c.size);
        // The bounds are given in the model's own space, so the frustum has to take position, turn
        // and size from the matrix.
        EXPECT_EQ(f.MayShow(model, {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}), c.shown);
    }
}

// With unit normals, n·p + d is a true distance in metres, which the last check depends on.
TEST_F(CameraViewTest, FrustumPlanesAreUnitLength) {
    const Camera& camera = AddCamera({1, 2, 3}, {10, 20, 30});
    const Frustum f = Frustum::FromViewProjection(MakeView(camera, 1.5f).viewProjection);
    for (const Frustum::Plane& p : f.planes) {
        EXPECT_NEAR(p.n.Length(), 1, 1e-4f);
    }
    // The eye lies inside every side plane, at near-clip distance behind the near one.
    for (int i = 0; i < 4; ++i) {
        // The side planes meet at the eye, so the exact value is 0 and the margin only absorbs
        // rounding. Indices 0 to 3 are the sides and 4 is the near plane.
        EXPECT_GT(Vec3::Dot(f.planes[i].n, {1, 2, 3}) + f.planes[i].d, -1e-3f) << i;
    }
    EXPECT_NEAR(Vec3::Dot(f.planes[4].n, {1, 2, 3}) + f.planes[4].d, -camera.nearClip, 1e-3f);
}

}  // namespace
}  // namespace fd::test
