// The props as the generated gameplay scene wires them: the arrow points at the shown task
// trigger's marker, the HUD's "Horn" button sounds the family car, the showroom camera circles
// the car on show, and the pause panel slides in from the top while the game is paused.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "app/type_registration.h"
#include "platform/core/camera.h"
#include "platform/core/process.h"
#include "platform/media/headless_audio_sink.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "props/arrow_controller.h"
#include "props/camera_move2.h"
#include "shell/saved_progress.h"
#include "support/gameplay_town.h"

namespace fd::game {
namespace {

// Both Miss overloads return an angle in degrees, so 0 is a perfect aim. The marker is looked up
// again on each call, which lets a test switch triggers between frames.
class Town : public test::GameplayTown {
public:
    using GameplayTown::GameplayTown;
    /// Degrees between `arrow`'s facing and the way to `trigger`'s marker.
    float Miss(Transform& arrow, const std::string& trigger) {
        Transform* marker = Object(trigger).transform().Find("Marker");
        // A missing marker gives 180, the widest angle possible, so the caller's upper bound fails
        // as well and no null pointer is followed.
        if (marker == nullptr) {
            ADD_FAILURE() << trigger << " has no marker";
            return 180;
        }
        const Vec3 want = (marker->position() - arrow.position()).Normalized();
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
        // hence the clamp. A dot of 1 gives 0 degrees, and 0 gives 90.
        return std::acos(Clamp(Vec3::Dot(arrow.forward(), want), -1, 1)) * kRadToDeg;
    }
    float Miss(const std::string& trigger) {
        return Miss(Object("objectiveArrow").transform(), trigger);
    }
};

TEST(TownProps, TheArrowPointsAtTheShownTriggersMarkerAndFollowsTheNextOne) {
    Town town(0);
    town.Frames(1);
    EXPECT_LT(town.Miss("TriggerPoint1"), 0.1f);
    EXPECT_TRUE(town.Object("TriggerPoint1")
                    .transform()
                    .Find("Marker")
                    ->gameObject()
                    .CompareTag(ArrowController::kMarkerTag));
    // As a routine does: this step's trigger hidden, the next one shown.
    town.Object("TriggerPoint1").SetActive(false);
    town.Object("TriggerPoint2").SetActive(true);
    // The arrow gets a single frame to swing to the new marker, so a gradual turn would miss the
    // 0.1 degree bound.
    town.Frames(1);
    EXPECT_LT(town.Miss("TriggerPoint2"), 0.1f);
}

TEST(TownProps, TheFamilyCarCarriesAnArrowForTheDrivesToo) {
    Town town(1);
    town.Frames(1);
    // Looked up under the car, because the scene also has a separate objectiveArrow. The
    // one-argument Miss below checks that one against the same marker.
    Transform* carArrow = town.Object("PlayerCar").transform().Find("ObjectiveArrow");
    ASSERT_NE(carArrow, nullptr);
    EXPECT_LT(town.Miss(*carArrow, "Level2TriggerPoint1"), 0.1f);
    EXPECT_LT(town.Miss("Level2TriggerPoint1"), 0.1f);
}

TEST(TownProps, TheHornButtonSoundsTheFamilyCar) {
    Town town(1);
    HeadlessAudioSink& sink = *HeadlessAudioSink::Of(town.process());
    ASSERT_TRUE(town.Object("PlayerCar").activeInHierarchy());
    EXPECT_FALSE(town.Object("horn").activeSelf()) << "the horn shows only at the wheel";
    town.Object("DrivoCanvas").SetActive(true);
    town.Frames(1);
    // Taken after the frame, so clicks already recorded don't count. The horn is compared with a
    // plain 1 instead, which also requires that it was silent until now.
    const int clicks = sink.Count("click");
    ASSERT_TRUE(town.Object("horn").GetComponent<Button>()->Click());
    EXPECT_EQ(sink.Count("horn"), 1);
    EXPECT_EQ(sink.Count("click"), clicks + 1) << "the HUD's click sound as well";
    ASSERT_NE(sink.Last(), nullptr);
    EXPECT_EQ(sink.Last()->clip, "horn");
    EXPECT_NE(sink.Last()->source.find("PlayerCar"), std::string::npos);
}

TEST(TownProps, TheShowroomCameraCirclesTheCarOnShow) {
    Town town(5);
    Transform& cam = town.Object("showroomCamera").transform();
    const Vec3 car = town.Object("DummyOffCar").transform().position();
    const Vec3 before = cam.position();
    ASSERT_EQ(CameraMove2::MainCamera(town.process()),
              town.Object("showroomCamera").GetComponent<Camera>());
    town.Frames(120);
    // Drops the height, so the distances compared are radii on the ground plane.
    const auto flat = [](Vec3 v) { return Vec3{v.x, 0, v.z}; };
    EXPECT_NEAR(Vec3::Distance(flat(cam.position()), flat(car)),
                Vec3::Distance(flat(before), flat(car)), 1e-3f);
    // An unchanged radius would also hold for a camera standing still, so this separately requires
    // movement.
    EXPECT_GT(Vec3::Distance(cam.position(), before), 0.05f) << "it drifts round untouched";
}

TEST(TownProps, ThePausePanelSlidesInFromTheTopWhilePaused) {
    Town town(0);
    ASSERT_TRUE(town.Object("pauseButton").GetComponent<Button>()->Click());
    auto* rect = town.Object("pause").GetComponent<RectTransform>();
    // Read before any frame runs: the click itself must already have put the panel at its starting
    // height.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 720) << "one screen up";
    town.Frames(1);
    EXPECT_FLOAT_EQ(town.process().time().timeScale(), 0);
    // Strictly between 0 and 720 after one frame means the panel neither snapped into place nor
    // stood still. As the time scale is 0 here, the slide can't depend on scaled time.
    const float first = rect->anchoredPosition().y;
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 720);
    town.Frames(120);
    EXPECT_NEAR(rect->anchoredPosition().y, 0, 0.5f);
}

}  // namespace
}  // namespace fd::game
