// The frame built from scenes made in code: the camera and light chosen, renderers placed by
// their world pose and size, what is skipped, batching by mesh and material, glow far to near,
// cars' wheels turning as they drive, figures and blob shadows.

#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/lighting.h"
#include "platform/render/models/models.h"
#include "platform/render/render_fixture.h"

namespace fd::test {
namespace {

// Sets up cameras, lights and renderers through the fixture, calls Build, and checks what frame()
// then holds: view, light, instances, batches, shadows and counts. Batches refer to runs of the
// shared instance list by firstInstance and instanceCount, with the opaque runs ahead of the glow
// ones, so many cases check positions by reading the translation from elements 12 to 14 of an
// instance's matrix. The wheel cases depend on order: a first Build sets the starting pose, then
// the car moves, a frame runs, and a later Build shows the turn.
Vec3 Origin(const DrawInstance& i) {
    return {i.model.m[12], i.model.m[13], i.model.m[14]};
}

using FrameBuilderTest = RenderTest;

// Each camera's x tells it apart. The two of depth 9 drop out, one disabled and one on an inactive
// object; the two of depth 3 tie, and the one added first, at x = 2, wins.
TEST_F(FrameBuilderTest, UsesTheEnabledCameraOfGreatestDepthFirstOfEquals) {
    AddCamera({1, 0, 0}, {}, 0);
    AddCamera({2, 0, 0}, {}, 3);
    AddCamera({3, 0, 0}, {}, 3);
    AddCamera({4, 0, 0}, {}, 9).SetEnabled(false);
    AddCamera({5, 0, 0}, {}, 9).gameObject().SetActive(false);
    EXPECT_TRUE(Build().view.hasCamera);
    ExpectPoint(frame().view.eye, {2, 0, 0});
}

TEST_F(FrameBuilderTest, WithoutACameraOnlyTheBackgroundIsDrawn) {
    // This box stands where an enabled default camera would show it, so the empty frame is due to
    // the camera alone.
    AddRenderer("Box", {0, 0, 10});
    AddCamera().SetEnabled(false);
    Build();
    EXPECT_FALSE(frame().view.hasCamera);
    EXPECT_TRUE(frame().instances.empty());
    EXPECT_TRUE(frame().opaque.empty());
}

TEST_F(FrameBuilderTest, LightComesFromTheFirstEnabledLightingOrItsDefaults) {
    AddCamera();
    Build();
    // The expected values are read from a default Lighting, so changing those defaults doesn't
    // break this case.
    const Vec3 defaultSun = (Quat::FromEuler(Lighting().sunRotation) * Vec3::Forward());
    ExpectPoint(frame().light.sunDirection, defaultSun.Normalized());
    EXPECT_EQ(frame().light.fogDensity, Lighting().fogDensity);

    SceneObject& off = process().CreateObject("Off");
    process().AddComponent<Lighting>(off).sunIntensity = 0.1f;
    // Off was created before Sky, so if inactive objects counted, its intensity of 0.1 would win.
    // The last check, for an intensity of 1 that Sky never sets, would catch that.
    off.SetActive(false);
    SceneObject& sky = process().CreateObject("Sky");
    Lighting& lighting = process().AddComponent<Lighting>(sky);
    // A pitch of 90 degrees turns forward, (0, 0, 1), straight down to (0, -1, 0).
    lighting.sunRotation = {90, 0, 0};
    lighting.fogDensity = 0.02f;
    lighting.sunColor = {1, 0.5f, 0.25f, 1};
    SceneObject& second = process().CreateObject("Second");
    // Enabled but created after Sky, so its fog of 0.5 must not replace 0.02.
    process().AddComponent<Lighting>(second).fogDensity = 0.5f;
    Build();
    ExpectPoint(frame().light.sunDirection, {0, -1, 0});
    EXPECT_EQ(frame().light.fogDensity, 0.02f);
    EXPECT_EQ(frame().light.sunColor, lighting.sunColor);
    EXPECT_EQ(frame().light.sunIntensity, 1);
}

TEST_F(FrameBuilderTest, InstanceIsTheObjectsWorldPoseTimesTheRenderersSize) {
    AddCamera({10, 2, -20});
    SceneObject& parent = process().CreateObject("Parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    MeshRenderer& r = AddRenderer("Child", {}, &parent);
    // The parent doubles this offset to (2, 0, 0), its yaw turns that to (0, 0, -2), and its
    // position brings the child to (10, 0, -2), in front of the camera.
    r.gameObject().transform().SetLocalPosition({1, 0, 0});
    r.size = {1, 2, 3};
    Build();
    ASSERT_EQ(frame().instances.size(), 1u);
    const Mat4& m = frame().instances[0].model;
    const Transform& t = r.gameObject().transform();
    for (Vec3 corner : {Vec3{0.5f, 0.5f, 0.5f}, Vec3{-0.5f, 0.5f, -0.5f}, Vec3{0, 0, 0}}) {
        // Size applies in the renderer's own axes before the object's transform: corner (0.5, 0.5,
        // 0.5) becomes (0.5, 1, 1.5), and only then is it scaled, turned and moved by the parent.
        ExpectPoint(m.TransformPoint(corner), t.TransformPoint(Vec3::Scale(r.size, corner)));
    }
    EXPECT_EQ(frame().instances[0].color, r.color);
    EXPECT_EQ(frame().instances[0].color2, r.color2);
}

TEST_F(FrameBuilderTest, CapsuleIsBuiltForItsSizeAndScaledOnce) {
    AddCamera({0, 1, -5});
    MeshRenderer& r = AddRenderer("Person", {0, 0.9f, 0});
    r.shape = MeshShape::Capsule;
    r.size = {0.5f, 1.8f, 0.5f};
    Build();
    ASSERT_EQ(frame().opaque.size(), 1u);
    const Mesh& mesh = library().Get(frame().opaque[0].mesh);
    // Finding the word at position 0 means the name starts with it; the rest of the name is left
    // open.
    EXPECT_EQ(mesh.name.rfind("capsule", 0), 0u) << mesh.name;
    float top = -1e9f, side = -1e9f;
    for (const MeshVertex& v : mesh.vertices) {
        const Vec3 p = frame().instances[0].model.TransformPoint(v.position);
        top = std::max(top, p.y);
        side = std::max(side, p.x);
    }
    // The centre at 0.9 plus half of 1.8 gives 1.8, and half the width of 0.5 gives 0.25. A size
    // applied in both the mesh and the matrix would put the top at 0.9 + 0.9 * 1.8 = 2.52.
    EXPECT_NEAR(top, 1.8f, 1e-4f);
    EXPECT_NEAR(side, 0.25f, 1e-3f);
    // The same size again shares the mesh.
    MeshRenderer& twin = AddRenderer("Twin", {1, 0.9f, 0});
    twin.shape = MeshShape::Capsule;
    twin.size = r.size;
    Build();
    EXPECT_EQ(frame().opaque.size(), 1u);
    EXPECT_EQ(frame().opaque[0].instanceCount, 2u);
}

TEST_F(FrameBuilderTest, SkipsInactiveObjectsAndDisabledRenderers) {
    AddCamera();
    AddRenderer("Shown", {0, 0, 10});
    AddRenderer("Inactive", {1, 0, 10}).gameObject().SetActive(false);
    AddRenderer("Disabled", {2, 0, 10}).SetEnabled(false);
    SceneObject& parent = process().CreateObject("Parent");
    AddRenderer("Under inactive", {3, 0, 10}, &parent);
    // The child stays active itself; it is hidden because its parent is not.
    parent.SetActive(false);
    Build();
    EXPECT_EQ(CountAt({0, 0, 10}), 1);
    for (float x : {1.0f, 2.0f, 3.0f}) {
        EXPECT_EQ(CountAt({x, 0, 10}), 0) << x;
    }
    EXPECT_EQ(frame().stats.instances, 1u);
    // Inactive and disabled renderers are left out before culling, so they don't count as culled.
    EXPECT_EQ(frame().stats.culled, 0u);
}

TEST_F(FrameBuilderTest, BatchesOneMeshAndMaterialTogetherFrontToBack) {
    // Batches by their nearest instance, instances near to far, so the depth test spares what is
    // hidden; equal distances keep the order they came in.
    AddCamera();
    AddRenderer("A", {0, 0, 14});
    AddRenderer("Ball", {0, 0, 10.5f}).shape = MeshShape::Sphere;
    AddRenderer("B", {0, 0, 11});
    AddRenderer("Screen", {0, 0, 20}).material = Material::Unlit;
    AddRenderer("C", {0, 0, 13});
    AddRenderer("D", {0, 0, 13});
    AddRenderer("Behind", {0, 0, -10});
    Build();
    // By z the sphere at 10.5 comes first, then the lit boxes at 11, 13, 13 and 14, then the unlit
    // box at 20. The instance list therefore holds the sphere at 0, the lit boxes at 1 to 4 and
    // the unlit one at 5; a different material splits a batch even when the mesh is the same.
    const MeshId box = library().Find("box"), sphere = library().Find("sphere");
    ASSERT_EQ(frame().opaque.size(), 3u);
    EXPECT_EQ(frame().opaque[0].mesh, sphere);
    EXPECT_EQ(frame().opaque[0].firstInstance, 0u);
    const DrawBatch& boxes = frame().opaque[1];
    EXPECT_EQ(boxes.mesh, box);
    EXPECT_EQ(boxes.material, Material::Lit);
    EXPECT_EQ(boxes.firstInstance, 1u);
    ASSERT_EQ(boxes.instanceCount, 4u);
    ExpectPoint(Origin(frame().instances[1]), {0, 0, 11});
    ExpectPoint(Origin(frame().instances[2]), {0, 0, 13});
    ExpectPoint(Origin(frame().instances[3]), {0, 0, 13});
    ExpectPoint(Origin(frame().instances[4]), {0, 0, 14});
    // C and D share a position, so only their objects can show which came first.
    EXPECT_LT(frame().instanceObjects[2], frame().instanceObjects[3]);  // C before D
    EXPECT_EQ(frame().opaque[2].mesh, box);
    EXPECT_EQ(frame().opaque[2].material, Material::Unlit);
    EXPECT_EQ(frame().opaque[2].firstInstance, 5u);
    EXPECT_EQ(frame().stats.instances, 6u);
    EXPECT_EQ(frame().stats.culled, 1u);
    // Five boxes are drawn, four lit and one unlit; the one behind the camera adds no triangles.
    EXPECT_EQ(frame().stats.triangles,
              5 * library().Get(box).TriangleCount() + library().Get(sphere).TriangleCount());
}

TEST_F(FrameBuilderTest, GlowIsDrawnAfterTheRestFarToNear) {
    AddCamera();
    AddRenderer("Solid", {0, -3, 10});
    for (float z : {5.0f, 20.0f, 10.0f}) {
        AddRenderer("Ring", {0, 0, z}).material = Material::Glow;
    }
    MeshRenderer& ball = AddRenderer("Ball", {0, 0, 15});
    ball.shape = MeshShape::Sphere;
    ball.material = Material::Glow;
    Build();
    // Far to near the glow is box 20, ball 15, box 10, box 5. The ball separates the first box
    // from the other two, so the boxes need two batches: merging all three would break the order.
    ASSERT_EQ(frame().opaque.size(), 1u);
    ASSERT_EQ(frame().glow.size(), 3u);
    const MeshId box = library().Find("box");
    EXPECT_EQ(frame().glow[0].mesh, box);
    EXPECT_EQ(frame().glow[1].mesh, library().Find("sphere"));
    EXPECT_EQ(frame().glow[2].mesh, box);
    EXPECT_EQ(frame().glow[2].instanceCount, 2u);
    float last = 1e9f;
    // Glow instances follow the opaque ones, and the solid box takes index 0.
    uint32_t next = 1;
    for (const DrawBatch& b : frame().glow) {
        EXPECT_EQ(b.material, Material::Glow);
        EXPECT_EQ(b.firstInstance, next);
        next += b.instanceCount;
        for (uint32_t i = b.firstInstance; i < b.firstInstance + b.instanceCount; ++i) {
            const float z = Origin(frame().instances[i]).z;
            // The last depth carries over from one batch to the next, so the order is checked
            // across the whole glow list.
            EXPECT_LT(z, last);
            last = z;
        }
    }
    EXPECT_EQ(frame().stats.instances, 5u);
}

TEST_F(FrameBuilderTest, TwoRenderersOfOneGlowMeshShareABatch) {
    AddCamera();
    AddRenderer("Near", {0, 0, 5}).material = Material::Glow;
    AddRenderer("Far", {0, 0, 30}).material = Material::Glow;
    Build();
    ASSERT_EQ(frame().glow.size(), 1u);
    EXPECT_EQ(frame().glow[0].instanceCount, 2u);
    // The far one was added second but comes first, so the order is by distance within a batch
    // too.
    ExpectPoint(Origin(frame().instances[0]), {0, 0, 30});
}

std::vector<Vec3> WheelUps(const std::vector<DrawInstance>& wheels) {
    std::vector<Vec3> ups;
    for (const DrawInstance& w : wheels) {
        // Elements 4 to 6 are the matrix's second column, where the wheel's own up axis ends up.
        // It is normalized because the wheel's size stretches it.
        ups.push_back(Vec3{w.model.m[4], w.model.m[5], w.model.m[6]}.Normalized());
    }
    return ups;
}

TEST_F(FrameBuilderTest, CarWheelsTurnByTheDistanceDriven) {
    AddCamera({0, 3, -15});
    MeshRenderer& car = AddRenderer("Car", {0, 0.75f, 0});
    car.model = Model::Car;
    car.size = {1.8f, 1.5f, 4.0f};
    const MeshId wheel = library().Find("car_wheel");
    ASSERT_NE(wheel, kNoMesh);
    Build();
    std::vector<DrawInstance> wheels = InstancesOf(wheel);
    ASSERT_EQ(wheels.size(), 4u);
    const CarWheelLayout layout = CarWheels();
    for (size_t i = 0; i < 4; ++i) {
        // Wheel centres are given as fractions of the car's size, measured from its middle.
        ExpectPoint(Origin(wheels[i]),
                    Vec3{0, 0.75f, 0} + Vec3::Scale(layout.centers[i], car.size));
        ExpectPoint(WheelUps(wheels)[i], {0, 1, 0});
    }
    EXPECT_EQ(CountAt({0, 0.75f, 0}), 1) << "the body";

    // Standing still, the wheels stay as they are.
    Frames(1);
    Build();
    for (Vec3 up : WheelUps(InstancesOf(wheel))) {
        ExpectPoint(up, {0, 1, 0});
    }

    // Forward 0.5 m: the tops roll forward by 0.5 m over the radius.
    const float radius = 0.5f * layout.size.y * car.size.y;
    // Rolling without slipping, the angle in radians is the distance over the radius.
    const float angle = 0.5f / radius;
    car.gameObject().transform().SetPosition({0, 0.75f, 0.5f});
    Frames(1);
    Build();
    wheels = InstancesOf(wheel);
    ASSERT_EQ(wheels.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // Up starts at (0, 1, 0) and tips towards +z, the way the car drives, while the wheel's
        // centre just moves along with the car.
        ExpectPoint(WheelUps(wheels)[i], {0, std::cos(angle), std::sin(angle)}, 1e-3f);
        ExpectPoint(Origin(wheels[i]),
                    Vec3{0, 0.75f, 0.5f} + Vec3::Scale(layout.centers[i], car.size));
    }

    // Backing up to where it was turns them back.
    car.gameObject().transform().SetPosition({0, 0.75f, 0});
    Frames(1);
    Build();
    for (Vec3 up : WheelUps(InstancesOf(wheel))) {
        ExpectPoint(up, {0, 1, 0}, 1e-3f);
    }
}

TEST_F(FrameBuilderTest, CarFacingSidewaysTurnsItsWheelsAboutItsOwnAxle) {
    AddCamera({0, 3, -15});
    MeshRenderer& car = AddRenderer("Car", {0, 0.75f, 0});
    car.model = Model::Car;
    car.size = {1.8f, 1.5f, 4.0f};
    car.gameObject().transform().SetEulerAngles({0, 90, 0});  // facing +x
    Build();
    car.gameObject().transform().SetPosition({0.5f, 0.75f, 0});
    Frames(1);
    Build();
    // The same 0.5 m as when driving along z, so the angle is the same; only the direction of the
    // lean changes with the car's heading.
    const float angle = 0.5f / (0.5f * CarWheels().size.y * car.size.y);
    for (Vec3 up : WheelUps(InstancesOf(library().Find("car_wheel")))) {
        // Rolling forward: the wheel's up leans the way the car goes.
        ExpectPoint(up, {std::sin(angle), std::cos(angle), 0}, 1e-3f);
    }
}

TEST_F(FrameBuilderTest, CarWheelsTurnWhileTheCarIsOutOfView) {
    Camera& camera = AddCamera({0, 3, -15});
    MeshRenderer& car = AddRenderer("Car", {0, 0.75f, 0});
    car.model = Model::Car;
    car.size = {1.8f, 1.5f, 4.0f};
    Build();
    camera.transform().SetEulerAngles({0, 180, 0});
    car.gameObject().transform().SetPosition({0, 0.75f, 0.5f});
    Frames(1);
    Build();
    // Makes sure the Build after the move really drew no wheels.
    ASSERT_TRUE(InstancesOf(library().Find("car_wheel")).empty()) << "the car is behind the camera";
    // Only the camera turns back here: the car doesn't move again and no frame runs, so any lean
    // seen next comes from the distance covered out of view.
    camera.transform().SetEulerAngles({0, 0, 0});
    Build();
    const float angle = 0.5f / (0.5f * CarWheels().size.y * car.size.y);
    const std::vector<Vec3> ups = WheelUps(InstancesOf(library().Find("car_wheel")));
    // Without this count, the loop below would pass on an empty list.
    ASSERT_EQ(ups.size(), 4u);
    for (Vec3 up : ups) {
        ExpectPoint(up, {0, std::cos(angle), std::sin(angle)}, 1e-3f);
    }
}

TEST_F(FrameBuilderTest, TreesCarsAndFiguresCastBlobShadowsAtTheirBase) {
    AddCamera({0, 2, -10});
    MeshRenderer& tree = AddRenderer("Tree", {0, 2, 10});
    tree.model = Model::Tree;
    tree.size = {2, 4, 3};
    AddRenderer("Box", {3, 0.5f, 10});
    MeshRenderer& mother = AddRenderer("Mother", {-3, 0.9f, 10});
    mother.model = Model::Mother;
    mother.size = {0.5f, 1.8f, 0.4f};
    MeshRenderer& behind = AddRenderer("Behind", {0, 2, -30});
    behind.model = Model::Tree;
    Build();
    // The tree and the mother cast one each; the plain box casts none, nor does the tree behind
    // the camera.
    ASSERT_EQ(frame().shadows.size(), 2u);
    // The base is the centre less half the height: 2 - 4 / 2 = 0 here, and 0.9 - 1.8 / 2 = 0 for
    // the mother.
    ExpectPoint(frame().shadows[0].position, {0, 0, 10});
    // Half the tree's depth of 3, the larger of its two ground sizes; half its width would give 1.
    EXPECT_NEAR(frame().shadows[0].radius, 1.5f, 1e-5f);
    ExpectPoint(frame().shadows[1].position, {-3, 0, 10});
    EXPECT_GT(frame().stats.instances, 2u) << "the figure's parts";
    EXPECT_EQ(frame().stats.culled, 1u);
}

TEST_F(FrameBuilderTest, FigureBehindTheCameraIsCulled) {
    AddCamera();
    MeshRenderer& boy = AddRenderer("Boy", {0, 0, -10});
    boy.model = Model::Boy;
    Build();
    EXPECT_TRUE(frame().instances.empty());
    EXPECT_TRUE(frame().shadows.empty());
    // A culled figure counts once, not once for each of its parts.
    EXPECT_EQ(frame().stats.culled, 1u);
}

TEST_F(FrameBuilderTest, FrameIsClearedBetweenBuilds) {
    AddCamera();
    MeshRenderer& r = AddRenderer("Box", {0, 0, 10});
    Build();
    EXPECT_EQ(frame().instances.size(), 1u);
    // With its only renderer disabled, whatever the next Build still showed would be left over
    // from the first.
    r.SetEnabled(false);
    Build();
    EXPECT_TRUE(frame().instances.empty());
    EXPECT_TRUE(frame().opaque.empty());
    EXPECT_EQ(frame().stats.triangles, 0u);
}

}  // namespace
}  // namespace fd::test
