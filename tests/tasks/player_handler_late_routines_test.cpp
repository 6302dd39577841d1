// The step routines of the evening, night, hospital and last levels and of the pet shop story,
// one table: each routine runs after the dispatcher's preparation (the fade shown, the
// character held) from a known state; what it leaves behind is checked, then its delayed calls
// are followed to their due times.
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <ostream>

#include <gtest/gtest.h>

#include "platform/core/transform.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_camera.h"
#include "tasks/player_handler_test_game.h"

namespace fd::tasktest {
namespace {

using S = game::PlayerHandlerStatics;

struct Pose {
    Vec3 position;
    float yaw;
};

struct Delay {
    const char* method;
    double seconds;  // after the routine
};

struct LateCase {
    const char* name;
    const char* routine;  // called by name
    int levels;
    bool S::*flag = nullptr;  // armed before; cleared after unless `flagStays`
    bool flagStays = false;
    bool driving = false;                   // starts in driving mode (else walking)
    bool carHeld = false;                   // PlayerCar's body kinematic before
    bool newCarHeld = false;                // PlayerNewCar's body kinematic before
    std::vector<std::string> on = {};       // inactive before, active after
    std::vector<std::string> off = {};      // active before, inactive after
    std::vector<std::string> keptOn = {};   // active before and after
    std::vector<std::string> keptOff = {};  // inactive before and after
    const char* note = nullptr;             // the text note shown; nullptr: its panel stays hidden
    std::vector<Delay> delays = {};  // every delayed call the routine schedules, in due order
    std::vector<std::pair<std::string, bool>> motherBools = {};  // the opposite before
    bool held = true;                                            // Mother's body kinematic after
    std::optional<Pose> pose = {};                               // Mother's pose after
    int tick = -1;                                               // the one task line ticked
    const char* avatar = "Unset";         // of Mother's animator after ("Unset" before)
    std::optional<bool> carEnabled = {};  // PlayerCar's controller after; nullopt: unchanged
    std::optional<bool> carKinematic = {};
    std::optional<bool> newCarKinematic = {};
    const char* cameraTarget = "PlayerNewCar";  // the chase camera's target after (and before)
};

void PrintTo(const LateCase& c, std::ostream* os) {
    *os << c.name;
}

// Every method these routines schedule; any not in a case's delays must not be waiting.
const char* const kScheduled[] = {"TextNoteOff",          "FadeImageOff",     "Complete",
                                  "WaitCutSceneHomeWork", "MomSleepCutScene", "GirlSleepCutScene"};

constexpr Vec3 kChildRoom{-7.658f, 4.3f, -5.991f};

const LateCase kRoutines[] = {
    // The evening.
    {.name = "BackHomeWait6",
     .routine = "BackHomeWait",
     .levels = 6,
     .flag = &S::BackHome,
     .carHeld = true,
     .on = {"DrivoCanvas", "DrivoCamera", "Level7TriggerPoint2"},
     .off = {"FadeImage", "Mother", "PlayerControl", "PlayerCamera"},
     .keptOff = {"Level9TriggerPoint6"},
     .note = "Hurry Up Dad Back To Home",
     .delays = {{"TextNoteOff", 4}},
     .carEnabled = true,
     .carKinematic = true,  // only the hospital's drive home lets the car go
     .cameraTarget = "PlayerCar"},
    {.name = "BackHomeWait8",
     .routine = "BackHomeWait",
     .levels = 8,
     .flag = &S::BackHome,
     .carHeld = true,
     .on = {"DrivoCanvas", "DrivoCamera", "Level9TriggerPoint6"},
     .off = {"FadeImage", "Mother", "PlayerControl", "PlayerCamera"},
     .keptOff = {"Level7TriggerPoint2"},
     .note = "Hurry Up Dad Back To Home",
     .delays = {{"TextNoteOff", 4}},
     .carEnabled = true,
     .carKinematic = false,
     .cameraTarget = "PlayerCar"},
    {.name = "BackHomeWait3",
     .routine = "BackHomeWait",
     .levels = 3,
     .flag = &S::BackHome,
     .flagStays = true,
     .keptOn = {"FadeImage", "Mother", "PlayerControl", "PlayerCamera"},
     .keptOff = {"DrivoCanvas", "DrivoCamera", "Level7TriggerPoint2", "Level9TriggerPoint6"}},
    {.name = "ParkReachHomeWait",
     .routine = "ParkReachHomeWait",
     .levels = 6,
     .flag = &S::ParkReachHome,
     .driving = true,
     .newCarHeld = true,
     .on = {"Mother", "PlayerControl", "PlayerCamera", "Level7TriggerPoint3", "Level7FootSetp1",
            "DummyKidsHomeWork"},
     .off = {"FadeImage", "DrivoCanvas", "DrivoCamera"},
     .note = "Go to the Kids and help them on Home Work",
     .delays = {{"TextNoteOff", 4}},
     .held = false,
     .pose = Pose{{6.42f, 0, 8.66f}, 0},
     .tick = 0,
     .carEnabled = true,  // left enabled, with no driving controls to drive it
     .newCarKinematic = true},
    {.name = "HomeWorkWait",
     .routine = "HomeWorkWait",
     .levels = 6,
     .flag = &S::HomeWork,
     .on = {"CutSceneHomeWork"},
     .off = {"FadeImage", "PlayerControl", "Mother"},
     .keptOn = {"PlayerCamera"},
     .delays = {{"WaitCutSceneHomeWork", 8}}},
    {.name = "WaitCutSceneHomeWork",
     .routine = "WaitCutSceneHomeWork",
     .levels = 6,
     .on = {"FadeImage", "Mother", "PlayerControl", "Level7FootSetp2", "Level7TriggerPoint4",
            "KidsWatchTv"},
     .off = {"CutSceneHomeWork"},
     .note = "Go to the playWatch Area",
     .delays = {{"FadeImageOff", 2}, {"TextNoteOff", 4}},
     .held = false,
     .tick = 1},
    {.name = "WatchTvWait",
     .routine = "WatchTvWait",
     .levels = 6,
     .flag = &S::WatchTv,
     .on = {"CutSceneWatchTv"},
     .off = {"FadeImage", "Mother", "PlayerControl"},
     .keptOn = {"PlayerCamera"},
     .note = "WellDone",
     .delays = {{"TextNoteOff", 4}, {"Complete", 13}}},
    // The night.
    {.name = "MotherClothChangeWait",
     .routine = "MotherClothChangeWait",
     .levels = 7,
     .flag = &S::MotherClothChange,
     .on = {"outfit9", "Level8TriggerPoint2", "Level8FootSetp2"},
     .off = {"outfit0", "FadeImage"},
     .note = "Now Go to the Bed and Sleeping with Good Dreams",
     .delays = {{"TextNoteOff", 4}},
     .held = false},
    {.name = "MomSleepWait",
     .routine = "MomSleepWait",
     .levels = 7,
     .flag = &S::MomSleep,
     .on = {"MomCutSceneSleeping"},
     .off = {"FadeImage", "MotherBodyTransform"},
     .keptOn = {"PlayerControl"},
     .delays = {{"MomSleepCutScene", 8}},
     .held = false},
    {.name = "MomSleepCutScene",
     .routine = "MomSleepCutScene",
     .levels = 7,
     .on = {"GirlBodyTransform", "cartHands0", "PlayerControl", "Level8FootSetp1",
            "Level8TriggerPoint3"},
     .off = {"sleepingMom", "cartHands1", "DummyGirl"},
     .keptOn = {"MomCutSceneSleeping"},
     .keptOff = {"FadeImage", "MotherBodyTransform", "BoyBodyTransform"},
     .note = "Go to the WashRoom Change Your Sleeping Dress",
     .delays = {{"TextNoteOff", 4}},
     .pose = Pose{kChildRoom, -90},
     .tick = 0,
     .avatar = "GirlAvatar"},
    {.name = "GirlSleepWait",
     .routine = "GirlSleepWait",
     .levels = 7,
     .flag = &S::GirlSleep,
     .on = {"SleepKidsGirl"},
     .off = {"FadeImage", "GirlBodyTransform"},
     .delays = {{"GirlSleepCutScene", 8}},
     .held = false},
    {.name = "GirlSleepCutScene",
     .routine = "GirlSleepCutScene",
     .levels = 7,
     .on = {"BoyBodyTransform", "body0", "Level8FootSetp1", "Level8TriggerPoint5"},
     .off = {"sleepingGirl", "body1", "DummyBoy"},
     .keptOn = {"SleepKidsGirl", "PlayerControl"},
     .keptOff = {"FadeImage", "MotherBodyTransform", "GirlBodyTransform"},
     .note = "Go to the WashRoom Change Your Sleeping Dress",
     .delays = {{"TextNoteOff", 4}},
     .pose = Pose{kChildRoom, -90},
     .tick = 1,
     .avatar = "BoyAvatar"},
    {.name = "BoySleepWait",
     .routine = "BoySleepWait",
     .levels = 7,
     .flag = &S::BoySleep,
     .on = {"SleepKidsBoy"},
     .off = {"FadeImage", "BoyBodyTransform"},
     .delays = {{"Complete", 8}},
     .held = false},
    // The hospital and home again.
    {.name = "ChildBadWait",
     .routine = "ChildBadWait",
     .levels = 8,
     .flag = &S::ChildBad,
     .on = {"ChildPlayerHand", "Level9FootSetp2", "Level9TriggerPoint2"},
     .off = {"FadeImage", "ChildPickBad"},
     .note = "Hurry,Up Go to the Hospital",
     .motherBools = {{"PickDish", true}},
     .held = false},
    {.name = "DoctorMettingWait",
     .routine = "DoctorMettingWait",
     .levels = 8,
     .flag = &S::DoctorMetting,
     .on = {"MotherCameraView", "TalkButtonDoctor", "HospitalDummyChild"},
     .off = {"FadeImage", "MotherBodyTransform", "PlayerCamera"},
     .keptOn = {"PlayerControl", "Mother"},
     .note = "Hello Doctor!"},
    {.name = "DropChildEndWait",
     .routine = "DropChildEndWait",
     .levels = 9,
     .flag = &S::DropChildEnd,
     .on = {"DropChildBed"},
     .off = {"FadeImage", "ChildPlayerHand"},
     .note = "WelDone Mom",
     .delays = {{"Complete", 4}},
     .motherBools = {{"PickDish", false}}},
    // The pet shop story.
    {.name = "PetPurchaseWait",
     .routine = "PetPurchaseWait",
     .levels = 6,
     .flag = &S::PetPurchase,
     .on = {"PlayerCamera", "MotherCameraView", "TalkPetShopButton"},
     .off = {"FadeImage", "PlayerControl"},
     .note = "Mom: Hello! How Are You",
     .held = false,
     .pose = Pose{{-241.77f, 0, 120.02f}, -90}},
    {.name = "PetShopOutWait",
     .routine = "PetShopOutWait",
     .levels = 6,
     .flag = &S::PetShopOut,
     .newCarHeld = true,
     .on = {"DrivoCanvas", "DrivoCamera", "Level6TriggerPoint5"},
     .off = {"FadeImage", "Mother", "PlayerControl", "PlayerCamera", "PetDogPlayerHand"},
     .note = "Go to the Park Location",
     .delays = {{"TextNoteOff", 4}},
     .motherBools = {{"PickDish", false}},
     .newCarKinematic = false},
    {.name = "ParkStayWait",
     .routine = "ParkStayWait",
     .levels = 6,
     .flag = &S::ParkStay,
     .driving = true,
     .newCarHeld = true,
     .on = {"PlayerControl", "PlayerCamera", "Level6TriggerPoint6", "Mother", "PetDogPlayerHand",
            "Level6FootSetp4"},
     .off = {"FadeImage", "DrivoCanvas", "DrivoCamera"},
     .note = "Hurry Up Mom go and Surprize Your Child For Dog",
     .delays = {{"TextNoteOff", 4}},
     .motherBools = {{"PickDish", true}},
     .held = false,
     .pose = Pose{{66.55f, 0, 161.6851f}, 180},
     .newCarKinematic = true},
    {.name = "ParkCutSceneWait",
     .routine = "ParkCutSceneWait",
     .levels = 6,
     .flag = &S::ParkCutScene,
     .on = {"CutSceneDogPlaying"},
     .off = {"FadeImage", "PetDogPlayerHand", "PlayerCamera"},
     .keptOn = {"PlayerControl"},
     .note = "WellDone",
     .delays = {{"Complete", 15}},
     .motherBools = {{"PickDish", false}},
     .held = false,
     .pose = Pose{{55.64f, 0, 124.33f}, -180}},
};

class LateRoutine : public ::testing::TestWithParam<LateCase> {};

TEST_P(LateRoutine, LeavesItsStepAndSchedulesItsCalls) {
    const LateCase& c = GetParam();
    TaskGame game(c.levels);
    for (const char* id : {"Mother", "PlayerControl", "PlayerCamera"}) {
        game.Object(id).SetActive(!c.driving);
    }
    for (const char* id : {"DrivoCanvas", "DrivoCamera"}) {
        game.Object(id).SetActive(c.driving);
    }
    auto* controller = game.Object("PlayerCar").GetComponent<CarController>();
    controller->SetEnabled(c.driving);
    game.Object("PlayerCar").GetComponent<Rigidbody>()->SetKinematic(c.carHeld);
    game.Object("PlayerNewCar").GetComponent<Rigidbody>()->SetKinematic(c.newCarHeld);
    auto* chase = game.Object("DrivoCamera").GetComponent<VehicleCamera>();
    chase->SetTarget(game.handler().PlayerNewCar);
    // The dispatcher's preparation.
    game.Object("FadeImage").SetActive(true);
    game.Object("Mother").GetComponent<Rigidbody>()->SetKinematic(true);
    auto* animator = game.Object("Mother").GetComponent<Animator>();
    animator->SetAvatar("Unset");
    for (const auto& [name, value] : c.motherBools) {
        animator->SetBool(name, !value);
    }
    for (const auto& id : c.on) {
        game.Object(id).SetActive(false);
    }
    for (const auto& id : c.off) {
        game.Object(id).SetActive(true);
    }
    for (const auto& id : c.keptOn) {
        game.Object(id).SetActive(true);
    }
    for (const auto& id : c.keptOff) {
        game.Object(id).SetActive(false);
    }
    for (const char* id : {"tick0", "tick1", "tick2", "TaskInstructionPenal", "noteParent"}) {
        game.Object(id).SetActive(false);
    }
    if (c.flag != nullptr) {
        game.statics().*c.flag = true;
    }
    const Vec3 from = game.Object("Mother").transform().position();

    game.handler().Invoke(c.routine, 0);
    game.Frames(1);
    const double ran = game.process().time().time();

    EXPECT_EQ(game.Faults(), 0) << game.LogText();
    if (c.flag != nullptr) {
        EXPECT_EQ(game.statics().*c.flag, c.flagStays);
    }
    for (const auto& id : c.on) {
        EXPECT_TRUE(game.Active(id)) << id;
    }
    for (const auto& id : c.off) {
        EXPECT_FALSE(game.Active(id)) << id;
    }
    for (const auto& id : c.keptOn) {
        EXPECT_TRUE(game.Active(id)) << id;
    }
    for (const auto& id : c.keptOff) {
        EXPECT_FALSE(game.Active(id)) << id;
    }
    if (c.note != nullptr) {
        EXPECT_TRUE(game.Active("noteParent"));
        EXPECT_EQ(game.NoteText(), c.note);
    } else {
        EXPECT_FALSE(game.Active("noteParent"));
    }
    for (const auto& [name, value] : c.motherBools) {
        EXPECT_EQ(animator->GetBool(name), value) << name;
    }
    EXPECT_EQ(game.Kinematic("Mother"), c.held);
    const Transform& mother = game.Object("Mother").transform();
    const Vec3 at = c.pose ? c.pose->position : from;
    EXPECT_NEAR(mother.position().x, at.x, 1e-3);
    EXPECT_NEAR(mother.position().y, at.y, 1e-3);
    EXPECT_NEAR(mother.position().z, at.z, 1e-3);
    if (c.pose) {
        const Vec3 euler = mother.eulerAngles();
        EXPECT_NEAR(std::remainder(euler.y - c.pose->yaw, 360.0), 0, 1e-2) << euler.y;
        EXPECT_NEAR(std::remainder(euler.x, 360.0), 0, 1e-2);
        EXPECT_NEAR(std::remainder(euler.z, 360.0), 0, 1e-2);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(game.Active("tick" + std::to_string(i)), i == c.tick) << "task line " << i;
    }
    EXPECT_EQ(game.Active("TaskInstructionPenal"), c.tick >= 0);
    EXPECT_EQ(animator->avatar(), c.avatar);
    EXPECT_EQ(controller->enabled(), c.carEnabled.value_or(c.driving));
    EXPECT_EQ(game.Kinematic("PlayerCar"), c.carKinematic.value_or(c.carHeld));
    EXPECT_EQ(game.Kinematic("PlayerNewCar"), c.newCarKinematic.value_or(c.newCarHeld));
    EXPECT_EQ(chase->target().Get(), &game.Object(c.cameraTarget));

    for (const char* method : kScheduled) {
        bool expected = false;
        for (const Delay& d : c.delays) {
            expected = expected || std::string(d.method) == method;
        }
        EXPECT_EQ(game.Pending(method), expected) << method;
    }
    // Each call waits out its time, then runs.
    for (const Delay& d : c.delays) {
        while (game.process().time().time() < ran + d.seconds - 0.05) {
            game.Frames(1);
        }
        EXPECT_TRUE(game.Pending(d.method)) << d.method << " before " << d.seconds << " s";
        while (game.process().time().time() < ran + d.seconds + 0.05) {
            game.Frames(1);
        }
        EXPECT_FALSE(game.Pending(d.method)) << d.method << " after " << d.seconds << " s";
    }
    EXPECT_EQ(game.Faults(), 0) << game.LogText();
}

INSTANTIATE_TEST_SUITE_P(Table, LateRoutine, ::testing::ValuesIn(kRoutines),
                         [](const auto& info) { return std::string(info.param.name); });

// A child of the night's hand-overs that the scene data lacks stops the hand-over there: what
// ran before stays done, nothing after runs, and the log names the field and the child.
struct NightChild {
    const char* parent;  // object id
    int index;           // removed, with the children after it
    const char* routine;
    const char* report;               // names the field and the child
    std::vector<std::string> done;    // active: the steps before the missing child ran
    std::vector<std::string> undone;  // still active: the steps after did not run
    const char* avatar;               // set before the child's step, or left ("MotherAvatar")
};

void PrintTo(const NightChild& c, std::ostream* os) {
    *os << c.routine << " without " << c.parent << " child " << c.index;
}

const NightChild kNightChildren[] = {
    {"MomCutSceneSleeping",
     0,
     "MomSleepCutScene",
     "PlayerHandler.MomCutSceneSleeping child 0",
     {"GirlBodyTransform"},
     {"DummyGirl"},
     "MotherAvatar"},
    {"cartHands",
     1,
     "MomSleepCutScene",
     "PlayerHandler.Mother child 2 child 1",
     {"GirlBodyTransform", "cartHands0"},
     {"DummyGirl"},
     "GirlAvatar"},
    {"SleepKidsGirl",
     0,
     "GirlSleepCutScene",
     "PlayerHandler.SleepKidsGirl child 0",
     {"BoyBodyTransform"},
     {"DummyBoy"},
     "MotherAvatar"},
    {"body",
     1,
     "GirlSleepCutScene",
     "PlayerHandler.Mother child 0 child 1",
     {"BoyBodyTransform", "body0"},
     {"DummyBoy"},
     "BoyAvatar"},
};

class NightChildCase : public ::testing::TestWithParam<NightChild> {};

TEST_P(NightChildCase, StopsTheHandOverAndNamesTheChild) {
    const NightChild& c = GetParam();
    TaskGame game(7);
    Transform& from = game.Object(c.parent).transform();
    while (from.childCount() > c.index) {
        game.process().Destroy(from.GetChild(from.childCount() - 1).gameObject());
        game.Frames(1);
    }
    for (const auto& id : c.done) {
        game.Object(id).SetActive(false);
    }
    game.handler().Invoke(c.routine, 0);
    game.Frames(1);
    EXPECT_EQ(game.CountLog(c.report), 1) << game.LogText();
    for (const auto& id : c.done) {
        EXPECT_TRUE(game.Active(id)) << id;
    }
    for (const auto& id : c.undone) {
        EXPECT_TRUE(game.Active(id)) << id;
    }
    EXPECT_FALSE(game.Active("tick0"));
    EXPECT_FALSE(game.Active("tick1"));
    EXPECT_FALSE(game.Pending("TextNoteOff"));
    EXPECT_EQ(game.Object("Mother").GetComponent<Animator>()->avatar(), c.avatar);
    // The game goes on.
    game.handler().ShowTextNote("going on");
    game.handler().Invoke("TextNoteOff", 0.5);
    game.Seconds(0.6);
    EXPECT_FALSE(game.Active("noteParent"));
}

INSTANTIATE_TEST_SUITE_P(Children, NightChildCase, ::testing::ValuesIn(kNightChildren),
                         [](const auto& info) {
                             return std::string(info.param.routine) + "_" + info.param.parent +
                                    std::to_string(info.param.index);
                         });

}  // namespace
}  // namespace fd::tasktest
