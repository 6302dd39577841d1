// The step routines of the evening, night, hospital and last levels and of the pet shop story,
// one table: each routine runs after the dispatcher's preparation (the fade shown, the
// character held) from a known state; what it leaves behind is checked, then its delayed calls
// are followed to their due times.
#include <string>
#include <vector>

#include <ostream>

#include <gtest/gtest.h>

#include "platform/core/transform.h"
#include "tasks/routine_case.h"

namespace fd::tasktest {
namespace {

using S = game::PlayerHandlerStatics;

// Drives the night, evening, hospital and pet shop routines from two tables. The first suite hands
// a row of kRoutines to RunRoutineCase, which carries out the run and its checks. The second
// builds a level 7 game, destroys a child object that a night hand-over needs, invokes the
// hand-over by name, and then reads the log, the active objects and the avatar to see where it
// stopped. Cases share no state, so they may run in any order. The position below is where both
// hand-overs, from mother to girl and from girl to boy, put the character.
constexpr Vec3 kChildRoom{-7.658f, 4.3f, -5.991f};

// A row names what matters for its routine and leaves the other members at their defaults;
// designated initializers have to follow the order in which RoutineCase declares them. One routine
// may need several rows when its result depends on the level. BackHomeWait at level 6 arms
// Level7TriggerPoint2 and keeps the car kinematic, at level 8 it arms Level9TriggerPoint6 and
// releases the car, and at level 3 it changes nothing, so its flag stays set and the objects
// listed as kept must be as they were.
const RoutineCase kRoutines[] = {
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
     .carHeld = false,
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
     .carHeld = false,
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

// Empty on purpose of design: the row from GetParam is the whole input, and nothing carries over
// from one case to the next.
class LateRoutine : public ::testing::TestWithParam<RoutineCase> {};

// A new step routine needs a new row, not a new test. An expectation that a row cannot express has
// to go into RoutineCase and RunRoutineCase, where it then applies to the whole table.
TEST_P(LateRoutine, LeavesItsStepAndSchedulesItsCalls) {
    RunRoutineCase(GetParam());
}

// The row's name becomes part of the test name, where gtest accepts letters, digits and
// underscores and refuses duplicates. That is why BackHomeWait appears as BackHomeWait6,
// BackHomeWait8 and BackHomeWait3.
INSTANTIATE_TEST_SUITE_P(Table, LateRoutine, ::testing::ValuesIn(kRoutines),
                         [](const auto& info) { return std::string(info.param.name); });

// A child of the night's hand-overs that the scene data lacks stops the hand-over there: what
// ran before stays done, nothing after runs, and the log names the field and the child.
struct NightChild {
    // The fixture's id, which can differ from the log's wording: cartHands is reported as Mother
    // child 2, and body as Mother child 0.
    const char* parent;  // object id
    // Counted from zero, so it is also the number of children left after the removal: 1 keeps
    // child 0 alone.
    int index;           // removed, with the children after it
    const char* routine;
    const char* report;               // names the field and the child
    std::vector<std::string> done;    // active: the steps before the missing child ran
    // The test does not switch these on itself, so they have to be active when level 7 starts. A
    // complete hand-over would switch them off, as the DummyGirl and DummyBoy entries in kRoutines
    // show.
    std::vector<std::string> undone;  // still active: the steps after did not run
    // Shows on which side of the avatar change the missing child is used. Without child 0 of
    // MomCutSceneSleeping the avatar is still MotherAvatar; without child 1 of cartHands it is
    // already GirlAvatar.
    const char* avatar;               // set before the child's step, or left ("MotherAvatar")
};

// gtest finds this function through the namespace of its argument, so it has to stay beside
// NightChild. Without it a failing case would be printed as raw bytes.
void PrintTo(const NightChild& c, std::ostream* os) {
    *os << c.routine << " without " << c.parent << " child " << c.index;
}

// Two rows per hand-over fix the order of its steps. For the mother's: the girl's body comes on,
// child 0 of the sleeping scene is used, the avatar is set and cartHands0 comes on, then
// cartHands1 is used, and DummyGirl goes off after that. The girl's hand-over to the boy follows
// the same pattern. Reordering the routine's steps means changing the done lists and avatars here.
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
    // Both hand-overs belong to level 7, so the level is fixed here and not part of the row.
    TaskGame game(7);
    Transform& from = game.Object(c.parent).transform();
    // Children go from the end down to the wanted index. If just that one were removed, a later
    // sibling could move up to its number and the routine would find a child after all.
    while (from.childCount() > c.index) {
        game.process().Destroy(from.GetChild(from.childCount() - 1).gameObject());
        // The loop ends only when childCount falls, so a removal gets a frame to take effect
        // before the count is read again.
        game.Frames(1);
    }
    // Switched off first, so that finding them active later proves the routine turned them on.
    for (const auto& id : c.done) {
        game.Object(id).SetActive(false);
    }
    // In play the hand-over is a delayed call, for example MomSleepCutScene 8 s after
    // MomSleepWait. A delay of 0 skips that wait, and one frame is then enough for it to run.
    game.handler().Invoke(c.routine, 0);
    game.Frames(1);
    // Exactly one report: a second would mean that the routine was run again or went on to ask for
    // the child once more.
    EXPECT_EQ(game.CountLog(c.report), 1) << game.LogText();
    for (const auto& id : c.done) {
        EXPECT_TRUE(game.Active(id)) << id;
    }
    for (const auto& id : c.undone) {
        EXPECT_TRUE(game.Active(id)) << id;
    }
    // A complete hand-over sets tick 0 for the mother or tick 1 for the girl and schedules
    // TextNoteOff 4 s ahead. A stopped one must leave neither tick nor timer, so both ticks are
    // checked whichever row is running.
    EXPECT_FALSE(game.Active("tick0"));
    EXPECT_FALSE(game.Active("tick1"));
    EXPECT_FALSE(game.Pending("TextNoteOff"));
    EXPECT_EQ(game.Object("Mother").GetComponent<Animator>()->avatar(), c.avatar);
    // The game goes on.
    game.handler().ShowTextNote("going on");
    // The 0.6 s run passes the 0.5 s delay, so a hidden note proves that delayed calls still fire
    // after the failure.
    game.handler().Invoke("TextNoteOff", 0.5);
    game.Seconds(0.6);
    EXPECT_FALSE(game.Active("noteParent"));
}

// Routine, parent and index together make the name, such as MomSleepCutScene_cartHands1. The
// routine and index alone would be unique today, but the parent tells a reader which object was
// cut.
INSTANTIATE_TEST_SUITE_P(Children, NightChildCase, ::testing::ValuesIn(kNightChildren),
                         [](const auto& info) {
                             return std::string(info.param.routine) + "_" + info.param.parent +
                                    std::to_string(info.param.index);
                         });

}  // namespace
}  // namespace fd::tasktest
