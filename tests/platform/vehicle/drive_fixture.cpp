/*
 * Runs a small game over the vehicle fixture assets so that tests can drive it frame by frame. The
 * constructor hands the game its scene types and its device, UI and physics set-up. After that a
 * test loads or builds a scene, feeds input and steps fixed frames, so 60 frames are one second of
 * game time. The two free functions measure on the ground plane and ignore y.
 */
#include "platform/vehicle/drive_fixture.h"

#include <cmath>

#include "platform/core/platform_types.h"
#include "platform/core/scene_builder.h"
#include "platform/core/scene_data_error.h"
#include "platform/device/device_types.h"
#include "platform/physics/physics_types.h"
#include "platform/touch/touch_types.h"
#include "platform/ui/ui_types.h"
#include "platform/vehicle/vehicle_types.h"

namespace fd::test {

DriveTest::DriveTest()
    : game_(std::make_unique<TestGame>(
          FixtureAssets("vehicle"),
          [](TypeCatalog& t) {
              RegisterCoreTypes(t);
              RegisterUiTypes(t);
              RegisterDeviceTypes(t);
              RegisterPhysicsTypes(t);
              RegisterTouchTypes(t);
              RegisterVehicleTypes(t);
          },
          [](Environment& e) {
              InstallDevice(e);
              InstallUi(e);
              InstallPhysics(e);
          })) {}

DriveTest::~DriveTest() = default;

void DriveTest::Frames(int n) {
    game_->RunFrames(n, kFrameTime);
}

void DriveTest::Load(const std::string& scene) {
    process().scenes().LoadNow(scene);
}

void DriveTest::Build(const std::string& json) {
    Scene& scene = process().scenes().activeScene();
    SceneBuilder builder(process(), scene, "inline.scene.json");
    // The last two arguments make malformed JSON throw and let the text contain comments.
    builder.BuildScene(nlohmann::json::parse(json, nullptr, true, true));
    for (SceneObject* root : scene.roots()) {
        process().GoLive(*root);
    }
}

std::vector<std::string> DriveTest::BuildErrors(const std::string& json) {
    // Errors are collected in a throwaway scene, so the active scene is untouched and nothing
    // built here goes live.
    Scene scratch("Scratch", -1);
    SceneBuilder builder(process(), scratch, "inline.scene.json");
    try {
        builder.BuildScene(nlohmann::json::parse(json, nullptr, true, true));
    } catch (const SceneDataError& e) {
        return e.Messages();
    }
    return {};
}

float FlatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

float HeadingOf(Vec3 forward) {
    float h = std::atan2(forward.x, forward.z) * kRadToDeg;
    // atan2 gives -180 to 180; facing -X comes out as -90 and is returned as 270.
    return h < 0 ? h + 360 : h;
}

}  // namespace fd::test
