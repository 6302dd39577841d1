// The task machine's start-of-level set-up, per-frame work, shared operations and the
// process-wide flags that outlive a restart.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <ostream>

#include <gtest/gtest.h>

#include "level/level_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tasks/player_handler_test_game.h"

namespace fd::tasktest {
namespace {

// One row of the start-up table: the stored level index, and what the scene must look like once
// one frame has run from it.
struct SetUpCase {
    int levels;                // stored index; negative: none stored
    std::vector<int> slotsOn;  // outfit slots worn after the start (slot 9 is worn in the scene)
    bool carActive;
    std::optional<Vec3> carAt;  // where the car stands; nullopt: where the scene put it
    // Checked through Mother's "PickDish" animator bool, because the ChildPlayerHand object is
    // active in the scene at every index and so can't tell the rows apart.
    bool childInArms;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SetUpCase. A failing row is then reported by its level index instead of as raw bytes.
void PrintTo(const SetUpCase& c, std::ostream* os) {
    *os << "Levels " << c.levels;
}

// The first and last rows lie outside 0 to 9 and repeat the expectations of the level they fall
// back to: -1 matches row 0, and 12 matches row 9.
const SetUpCase kSetUps[] = {
    {-1, {9}, false, std::nullopt, false},  // no key reads as 0
    {0, {9}, false, std::nullopt, false},
    {1, {9}, true, std::nullopt, false},
    {2, {2}, true, std::nullopt, false},
    {3, {0}, true, std::nullopt, false},
    {4, {10}, true, Vec3{-224.94f, 0, 128.44f}, false},
    {5, {6}, true, std::nullopt, false},
    {6, {0}, true, Vec3{62.89934f, 0, 159.3935f}, false},
    {7, {0}, true, std::nullopt, false},
    {8, {9}, true, std::nullopt, false},
    {9, {9}, true, std::nullopt, true},
    {12, {9}, true, std::nullopt, true},  // outside 0 to 9: the nearest level, 9
};

// Holds no state: the test body builds its own TaskGame from the row, so no save or static carries
// over between rows.
class SetUp : public ::testing::TestWithParam<SetUpCase> {};

TEST_P(SetUp, DressesAndPlacesForTheIndex) {
    const SetUpCase& c = GetParam();
    TaskGame game(c.levels);
    // Out-of-range input is pinned here: std::clamp turns -1 into 0 and 12 into 9, while 0 to 9
    // pass unchanged.
    EXPECT_EQ(game.handler().a, std::clamp(c.levels, 0, 9));
    // All eleven slots are checked, not just the listed ones, so a start that puts on the new
    // outfit but leaves the scene's own on fails. For index 2, outfit2 must be on and outfit9 off.
    for (int k = 0; k <= 10; ++k) {
        const bool on = std::find(c.slotsOn.begin(), c.slotsOn.end(), k) != c.slotsOn.end();
        EXPECT_EQ(game.Active("outfit" + std::to_string(k)), on) << "outfit slot " << k;
    }
    EXPECT_EQ(game.Active("PlayerCar"), c.carActive);
    const Vec3 car = game.Object("PlayerCar").transform().position();
    // (0, 0, -50) is where the scene puts the car. Rows without a position expect it to be still
    // there, even when the start switches the car on.
    const Vec3 expected = c.carAt.value_or(Vec3{0, 0, -50});
    EXPECT_NEAR(car.x, expected.x, 1e-3);
    EXPECT_NEAR(car.y, expected.y, 1e-3);
    EXPECT_NEAR(car.z, expected.z, 1e-3);
    EXPECT_EQ(game.Active("ChildPlayerHand"), true);  // active in the scene already
    EXPECT_EQ(game.MotherBool("PickDish"), c.childInArms);
    // The common steps run at every index.
    EXPECT_TRUE(game.statics().ProgressStatus);
    EXPECT_TRUE(game.statics().First1);
    EXPECT_TRUE(game.statics().Scecond1);
    EXPECT_EQ(game.handler().JumpValue, 0);
    EXPECT_EQ(game.Object("TotalTrashCount").GetComponent<Text>()->text(), "0");
}

// Without this line the parameterised test has no rows to run. The suffix in a test's name is the
// row's position, not its level: -1 comes first, so level 4 runs as /5.
INSTANTIATE_TEST_SUITE_P(Levels, SetUp, ::testing::ValuesIn(kSetUps));

TEST(PlayerHandlerState, StartPublishesTheInstanceAndTheGates) {
    TaskGame game(5);
    ASSERT_TRUE(game::PlayerHandler::Instance(game.process()).IsValid());
    // Addresses are compared, so the published instance must be the component on this scene's
    // TaskMachine, not merely some valid one.
    EXPECT_EQ(&game::PlayerHandler::Instance(game.process())->gameObject(),
              &game.Object("TaskMachine"));
    // A gym run that spent its gates gets them back on the next start.
    game.statics().First1 = false;
    // The statics belong to the process and outlast the scene, so only the start code run by Load
    // can turn these three back to true.
    game.statics().Scecond1 = false;
    game.statics().ProgressStatus = false;
    game.Load();
    EXPECT_TRUE(game.statics().First1);
    EXPECT_TRUE(game.statics().Scecond1);
    EXPECT_TRUE(game.statics().ProgressStatus);
}

// Looks at the defaults alone, with no scene loaded. The exercise gates begin open, while
// ProgressStatus begins false and becomes true when a level starts.
TEST(PlayerHandlerState, ExerciseGatesAreTrueAtProcessStart) {
    game::PlayerHandlerStatics fresh;
    EXPECT_TRUE(fresh.First1);
    EXPECT_TRUE(fresh.Scecond1);
    EXPECT_FALSE(fresh.ProgressStatus);
    EXPECT_FALSE(fresh.WashRoomCheck);
    EXPECT_FALSE(fresh.Instance.IsValid());
}

// The value is set after the start has already written "0", so the "7" must come from the
// per-frame work.
TEST(PlayerHandlerState, GarbageCounterFollowsTheValueEveryFrame) {
    TaskGame game(2);
    game.handler().GarbageValue = 7;
    game.Frames(1);
    EXPECT_EQ(game.Object("TotalTrashCount").GetComponent<Text>()->text(), "7");
}

// The bar is switched on by hand with no brushing or exercise flag set. The per-frame work has to
// hide it again and leave both counters at zero.
TEST(PlayerHandlerState, PerFrameBlocksHoldTheBarsAtZeroOutsideTheirGames) {
    TaskGame game(0);
    game.Object("FillBar1").SetActive(true);
    game.Frames(2);
    EXPECT_FALSE(game.Active("FillBar1"));
    EXPECT_EQ(game.handler().ProgressValue, 0);
    EXPECT_EQ(game.handler().JumpValue, 0);
    EXPECT_FALSE(game.MotherBool("Bursh"));
}

TEST(PlayerHandlerState, FlagsSurviveARestartAndActOnTheNextPress) {
    TaskGame game(0);
    game.Enter("TriggerPoint1");  // "WashRoom": armed, never pressed
    ASSERT_TRUE(game.statics().WashRoomCheck);
    // Stored before Load because the index is picked up at the start of the level. The handler is
    // looked up again after the load, since the restart publishes a new instance.
    game.saves().SetLevels(5);
    game.Load();
    EXPECT_TRUE(game.statics().WashRoomCheck);
    game.Enter("Level4TriggerPoint3");  // "ExcersicePoint" of the new run
    game.Press();
    // One press acts on both armed flags, the one left from the earlier run and the new one. Both
    // calls are delayed, so they are still waiting after the frame that Press runs.
    EXPECT_TRUE(game.handler().IsInvoking("WashRoom"));
    EXPECT_TRUE(game.handler().IsInvoking("ExcersicePointWait"));
    game.Seconds(2);
    EXPECT_FALSE(game.Pending("WashRoom"));
    EXPECT_FALSE(game.statics().WashRoomCheck);  // the wash room step ran in the gym level
    EXPECT_FALSE(game.Pending("ExcersicePointWait"));
}

TEST(PlayerHandlerState, CompleteFadeOffAndNoteOff) {
    TaskGame game(3);
    game.Object("FadeImage").SetActive(true);
    // Invoke queues the method by name even with a delay of 0. Nothing queued here takes effect
    // until Frames below, which is why the note can still be checked as shown in between.
    game.handler().Invoke("FadeImageOff", 0);
    game.handler().ShowTextNote("hello");
    EXPECT_TRUE(game.Active("noteParent"));
    EXPECT_EQ(game.NoteText(), "hello");
    game.handler().Invoke("TextNoteOff", 0);
    game.handler().Invoke("Complete", 0);
    game.Frames(2);
    EXPECT_FALSE(game.Active("FadeImage"));
    EXPECT_FALSE(game.Active("noteParent"));
    EXPECT_TRUE(game.Active("complete"));
    // Completing stored index 3 raises the unlock value to 4, one past the level just played.
    EXPECT_EQ(game.saves().Unlock(), 4);
}

TEST(PlayerHandlerState, TickTaskLineShowsTheListAndTheTick) {
    TaskGame game(0);
    // Hidden first, so that finding it active afterwards proves TickTaskLine shows the list
    // itself.
    game.Object("TaskInstructionPenal").SetActive(false);
    game.handler().TickTaskLine(2);
    EXPECT_TRUE(game.Active("TaskInstructionPenal"));
    EXPECT_TRUE(game.Active("tick2"));
    EXPECT_FALSE(game.Active("tick0"));
    // The ticks run from 0 to 2. Calling the method directly lets the exception reach the test,
    // whereas a call run by the engine is ended and logged.
    EXPECT_THROW(game.handler().TickTaskLine(3), MissingReference);
}

// Delayed calls and event bindings reach these methods by string, so a renamed or unregistered one
// still compiles and fails only when called. The odd spellings are part of the names and must
// match exactly.
TEST(PlayerHandlerState, RoutinesAreRegisteredByName) {
    TaskGame game(0);
    const TypeInfo& type = game.handler().Type();
    for (const char* name : {"WashRoom",
                             "ChildWake",
                             "CarActive",
                             "ChildPickWait",
                             "ChildHomeDropWait",
                             "ExcersicePointWait",
                             "DropChildEndWait",
                             "Complete",
                             "FadeImageOff",
                             "TextNoteOff",
                             "ChildDropPoint",
                             "ShopingCenterDrop",
                             "TakeAction",
                             "Backing",
                             "BackingCompleteEvent",
                             "DishObjectOn",
                             "GarbageCollect",
                             "PressDown",
                             "PressUp",
                             "PressDownFirstExcersice",
                             "PressUpFirstExcersice",
                             "PressDownSecondExcersice",
                             "PressUpSecondExcersice",
                             "PressDownThirdExcersice",
                             "PressUpThirdExcersice"}) {
        EXPECT_NE(type.FindMethod(name), nullptr) << name;
    }
    for (const char* name :
         {"Instance", "WashRoomCheck", "ChildPick", "First1", "Scecond1", "BurshPres"}) {
        const FieldInfo* f = type.FindField(name);
        // An assertion rather than an expectation, because the next line dereferences the pointer.
        ASSERT_NE(f, nullptr) << name;
        EXPECT_TRUE(f->isStatic) << name;
    }
    // Goes past the lookup: the queued name has to run the real method, which clears the flag.
    game.statics().WashRoomCheck = true;
    game.handler().Invoke("WashRoom", 0);
    game.Frames(1);
    EXPECT_FALSE(game.statics().WashRoomCheck);
}

TEST(PlayerHandlerState, BrushingFillsWhileHeldAndCompletesOnce) {
    TaskGame game(0);
    // These four are switched off beforehand so that the checks below show that brushing turns
    // them on, rather than finding them as the scene left them.
    game.Object("TriggerPoint2").SetActive(false);
    game.Object("Level1FootSetp2").SetActive(false);
    game.Object("PlayerCamera").SetActive(false);
    game.Object("PlayerBursh").SetActive(false);
    game.statics().BurshPres = true;
    game.Frames(10);
    // Ten held frames at 0.002 give 0.02.
    EXPECT_NEAR(game.handler().ProgressValue, 0.02, 1e-4);
    EXPECT_TRUE(game.MotherBool("Bursh"));
    EXPECT_TRUE(game.Active("PlayerBursh"));
    // Releasing empties the bar.
    game.statics().BurshPres = false;
    game.Frames(1);
    EXPECT_EQ(game.handler().ProgressValue, 0);
    game.statics().BurshPres = true;
    // The bar restarts from zero after the release, so the full 450 frames are needed again. The
    // other ten absorb float rounding and also show that completion isn't undone or repeated while
    // frames go on.
    game.Frames(460);  // 0.002 a frame: 0.9 after 450 frames
    EXPECT_FALSE(game.statics().ProgressStatus);
    // The machine drops the held flag itself, with no pointer-up from the button, which is hidden
    // by now.
    EXPECT_FALSE(game.statics().BurshPres);
    EXPECT_FALSE(game.Active("ProgressBar"));
    EXPECT_FALSE(game.Active("BurshButton"));
    EXPECT_FALSE(game.Active("PlayerBursh"));
    EXPECT_TRUE(game.Active("TriggerPoint2"));
    EXPECT_TRUE(game.Active("Level1FootSetp2"));
    EXPECT_FALSE(game.Active("Level1FootSetp1"));
    EXPECT_TRUE(game.Active("PlayerCamera"));
    EXPECT_FALSE(game.Active("WashRoomCamera"));
    EXPECT_TRUE(game.Active("tick0"));
    EXPECT_EQ(game.NoteText(), "Well Done Now  Wake Up Your child For School");
    game.Seconds(4.1);
    EXPECT_FALSE(game.Active("noteParent"));
}

TEST(PlayerHandlerState, TwoExercisesCompleteTheLevel) {
    TaskGame game(5);
    // Both pointers stay usable through the test because the scene isn't loaded again.
    auto* fill = game.Object("FillBar1").GetComponent<Image>();
    auto* father = game.Object("FatherExcersice").GetComponent<Animator>();
    game.statics().FirstExcersice = true;
    game.Frames(5);
    EXPECT_TRUE(game.Active("FillBar1"));
    EXPECT_TRUE(father->GetBool("First"));
    // Five frames at 0.001 give 0.005. The 1000 frames that follow bring the total to 1.005,
    // enough to fill the bar and end the first exercise.
    EXPECT_NEAR(fill->fillAmount(), 0.005, 1e-4);
    game.Frames(1000);
    EXPECT_FALSE(game.statics().First1);
    // Cleared on completion along with the gate, so the first exercise doesn't keep running when
    // the second begins.
    EXPECT_FALSE(game.statics().FirstExcersice);
    EXPECT_TRUE(game.Active("Dumple"));
    EXPECT_TRUE(game.Active("ExcersiceButton2"));
    EXPECT_FALSE(game.Active("ExcersiceButton"));
    EXPECT_EQ(game.NoteText(), "Great Now take Another Excersice");
    const Vec3 at = game.Object("FatherExcersice").transform().position();
    EXPECT_NEAR(at.x, 146.95, 1e-3);
    EXPECT_NEAR(at.z, -112.13, 1e-3);
    game.statics().SecondExcersice = true;
    // The second exercise fills from zero at its own count, so it needs a full run of about 1000
    // frames again, with five to spare.
    game.Frames(1005);
    EXPECT_FALSE(game.statics().Scecond1);
    EXPECT_FALSE(game.Active("Dumple"));
    EXPECT_EQ(game.NoteText(), "Well Done");
    // Completion is delayed: the closing note is already up while the level is still open, and the
    // end appears within the next 3.1 seconds.
    EXPECT_FALSE(game.Active("complete"));
    game.Seconds(3.1);
    EXPECT_TRUE(game.Active("complete"));
}

}  // namespace
}  // namespace fd::tasktest
