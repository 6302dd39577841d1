// The chase camera: behind and above its target along the target's heading, smoothed, held
// still while paused, joining a new target at once, and stopping short of what is in its way.

#include <cmath>

#include <gmock/gmock.h>

#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/drive_fixture.h"
#include "platform/vehicle/vehicle_camera.h"

namespace fd::test {
namespace {

class VehicleCameraTest : public DriveTest {
public:
    void SetUp() override {
        Load("Roads");
        Frames(30);
    }
    VehicleCamera& chase() { return Get<VehicleCamera>("chase"); }
    Vec3 CameraAt() { return PositionOf("chase"); }
    /// Where the fixture's camera (7 m behind, 3 m up) belongs for a target pose.
    static Vec3 Behind(Vec3 target, Vec3 heading) { return target - heading * 7 + Vec3{0, 3, 0}; }
};

TEST_F(VehicleCameraTest, SitsBehindAndAboveLookingAtTheCar) {
    const Vec3 car = PositionOf("car");
    // Within the few millimetres the car settled since the first frame.
    EXPECT_NEAR(Vec3::Distance(CameraAt(), Behind(car, {0, 0, 1})), 0, 0.01f);
    const Vec3 look = Object("chase").transform().forward();
    const Vec3 wanted = (car + Vec3{0, 1, 0} - CameraAt()).Normalized();
    EXPECT_NEAR(Vec3::Dot(look, wanted), 1, 1e-4f);
}

TEST_F(VehicleCameraTest, SwingsRoundBehindATurnedCarAtItsFollowRate) {
    Rigidbody& body = Get<Rigidbody>("car");
    body.Teleport({10, 0.5f, 0}, Quat::AngleAxis(90, Vec3::Up()));  // facing east
    Frames(1);
    const Vec3 wanted = Behind(PositionOf("car"), {1, 0, 0});
    const float first = Vec3::Distance(CameraAt(), wanted);
    EXPECT_GT(first, 1.0f) << "smoothed, not a jump";
    Frames(1);
    // Four per second: each frame keeps e^(-4/60) of the gap.
    EXPECT_NEAR(Vec3::Distance(CameraAt(), wanted), first * std::exp(-4.0f / 60), 0.01f);
    process().time().SetTimeScale(0);
    const Vec3 held = CameraAt();
    Frames(30);
    EXPECT_EQ(CameraAt(), held) << "paused";
    process().time().SetTimeScale(1);
    Frames(180);
    EXPECT_NEAR(Vec3::Distance(CameraAt(), wanted), 0, 0.01f);
}

TEST_F(VehicleCameraTest, ANewTargetIsJoinedAtOnce) {
    SceneObject& other = process().CreateObject("OtherCar");
    other.transform().SetPosition({40, 0.5f, 40});
    other.transform().SetRotation(Quat::AngleAxis(180, Vec3::Up()));  // facing south
    chase().SetTarget(other.Self());
    const Vec3 wanted = Behind({40, 0.5f, 40}, {0, 0, -1});
    EXPECT_NEAR(Vec3::Distance(CameraAt(), wanted), 0, 1e-3f) << "before any frame";
    // Placed somewhere else before the next frame, it is still joined without smoothing.
    other.transform().SetPosition({-40, 0.5f, 40});
    Frames(1);
    EXPECT_NEAR(Vec3::Distance(CameraAt(), Behind({-40, 0.5f, 40}, {0, 0, -1})), 0, 1e-3f);
    EXPECT_EQ(chase().target(), other.Self());
}

TEST_F(VehicleCameraTest, WithoutATargetItStaysPut) {
    chase().SetTarget({});
    const Vec3 at = CameraAt();
    Frames(10);
    EXPECT_EQ(CameraAt(), at);
}

TEST_F(VehicleCameraTest, BadSceneDataIsALoadError) {
    const char* cases[][2] = {
        {R"("distance": -1)", "VehicleCamera: distance must not be negative, got -1"},
        {R"("height": -2)", "VehicleCamera: height must not be negative, got -2"},
        {R"("followRate": -3)", "VehicleCamera: followRate must not be negative, got -3"},
        {R"("target": "#gone")", "no object with id \"#gone\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        const auto errors = BuildErrors(std::string(R"({"objects": [{"name": "Cam", "components": [
            {"type": "VehicleCamera", )") +
                                        c[0] + "}]}]}");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], ::testing::HasSubstr("inline.scene.json:/Cam"));
        EXPECT_THAT(errors[0], ::testing::HasSubstr(c[1]));
    }
}

TEST_F(VehicleCameraTest, StopsShortOfAnAwningBehindTheCarAndBacksOutWhenItIsGone) {
    const Vec3 car = PositionOf("car");
    // An awning over the way back, 4 m behind the car at the camera's height: solid, no body.
    SceneObject& awning = process().CreateObject("Awning");
    awning.transform().SetPosition(car + Vec3{0, 2.2f, -4});
    process().AddComponent<BoxCollider>(awning).SetSize({6, 0.2f, 1.6f});
    Frames(2);
    const Vec3 eye = CameraAt();
    EXPECT_GT(eye.z, car.z - 3.2f) << "in front of the awning, not in it or past it";
    EXPECT_LT(eye.z, car.z) << "still behind the car";
    awning.SetActive(false);
    Frames(120);
    EXPECT_NEAR(Vec3::Distance(CameraAt(), Behind(PositionOf("car"), {0, 0, 1})), 0, 0.05f)
        << "eased back out once the way is clear";
}

}  // namespace
}  // namespace fd::test
