// The animator: states played by name, boolean parameters and the transitions they drive, the
// timing of clip end events in scaled time, the problems it logs, and its scene-data checks.

#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "media_fixture.h"
#include "platform/media/animator.h"

namespace fd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A character whose controller walks, waves and washes; the wash clip ends in a call to the
// probe, and "Any" leads to the wash while "Wash" is true.
constexpr const char* kCharacter = R"({"objects": [
  {"name": "Probe", "id": "probe", "components": [{"type": "MediaProbe", "animator": "#hero"}]},
  {"name": "Hero", "id": "hero", "components": [{
    "type": "Animator", "defaultState": "Idle", "avatar": "PlayerMother",
    "parameters": [{"name": "Walk"}, {"name": "Wave"}, {"name": "Wash"}, {"name": "Happy", "value": true}],
    "states": [
      {"name": "Idle", "duration": 1, "loop": true},
      {"name": "Walk", "duration": 1, "loop": true,
       "onEnd": [{"target": "#probe", "method": "Record", "argument": "step"}]},
      {"name": "Wave", "duration": 0.5},
      {"name": "Wash", "duration": 1,
       "onEnd": [{"target": "#probe", "method": "Record", "argument": "WashDone"}]},
      {"name": "Rinse", "duration": 1,
       "onEnd": [{"target": "#hero", "method": "Play", "argument": "Idle"},
                 {"target": "#probe", "method": "Record", "argument": "Rinsed"}]}
    ],
    "transitions": [
      {"from": "Idle", "to": "Walk", "when": "Walk", "is": true},
      {"from": "Walk", "to": "Idle", "when": "Walk", "is": false},
      {"from": "Walk", "to": "Wave", "when": "Wave"},
      {"from": "Any", "to": "Wash", "when": "Wash", "is": true}
    ]}]}]})";

// Holds the character scene for the tests below. A test acts on the Animator through Hero(), lets
// time pass with Frames(), where one frame is 1/60 s at time scale 1, and then reads either the
// animator's state or what the probe recorded through Calls() and CallFrames(). Tests that need a
// scene of their own use MediaTest directly, so that this one is not built first.
class AnimatorTest : public MediaTest {
protected:
    void SetUp() override { Build(kCharacter); }
    // Looks the component up by id on each call, so tests hold no reference to it across frames.
    Animator& Hero() { return Get<Animator>("hero"); }
    void SetActive(bool on) { Object("hero").SetActive(on); }
};

// Scripts over the character -----------------------------------------------------------------

enum class Op { Play, SetTrue, SetFalse, Frames, Deactivate, Activate, TimeScale };

// One action of a script. What arg means depends on op: a state name for Play, a parameter name
// for SetTrue and SetFalse, a number written as text for TimeScale. Deactivate and Activate use
// neither arg nor n.
struct Step {
    Op op;
    std::string arg = {};
    // Number of frames to run, read for Op::Frames alone.
    int n = 0;
};

// A row of the script table: the steps run in order, and the state is compared once, after the
// last of them.
struct ScriptCase {
    const char* name;
    std::vector<Step> steps;
    std::string state;      // the state after the steps
    // The default of -1 means the time is not compared, for rows where just the state matters. A
    // row that expects exactly 0 still gets its check, because 0 passes the >= 0 test.
    double stateTime = -1;  // its time, when checked (>= 0)
};

// Runs all scripts on one and the same animator, so each row relies on the reset at the top of the
// loop and not on a new scene.
TEST_F(AnimatorTest, ScriptsOfPlaysParametersAndTransitions) {
    // Expected times are frames divided by 60: 30 frames give 0.5 and 6 give 0.1. A transition is
    // taken before the frame's time is added, so Walk stands at 1/60 after the frame that entered
    // it, and Wash at 10/60 after ten frames. With Walk and Wave both true, frame 1 goes from Idle
    // to Walk and frame 2 from Walk to Wave.
    const ScriptCase cases[] = {
        {"starts in its default state", {}, "Idle", 0},
        {"Play switches at once, between frames", {{Op::Play, "Wave"}}, "Wave", 0},
        {"Play of the playing state keeps its time",
         {{Op::Frames, "", 30}, {Op::Play, "Idle"}},
         "Idle",
         0.5},
        {"Play of another state starts its clip over",
         {{Op::Play, "Wave"}, {Op::Frames, "", 6}, {Op::Play, "Walk"}},
         "Walk",
         0},
        {"an unknown state changes nothing", {{Op::Frames, "", 6}, {Op::Play, "Run"}}, "Idle", 0.1},
        {"a parameter set between frames takes its transition in the next frame",
         {{Op::SetTrue, "Walk"}},
         "Idle"},
        {"a true parameter leads on", {{Op::SetTrue, "Walk"}, {Op::Frames, "", 1}}, "Walk"},
        {"the new state gets the frame's time",
         {{Op::SetTrue, "Walk"}, {Op::Frames, "", 1}},
         "Walk",
         1.0 / 60},
        {"a false parameter leads back",
         {{Op::SetTrue, "Walk"}, {Op::Frames, "", 1}, {Op::SetFalse, "Walk"}, {Op::Frames, "", 1}},
         "Idle"},
        {"a transition from another state is not taken",
         {{Op::SetTrue, "Wave"}, {Op::Frames, "", 3}},
         "Idle"},
        {"one transition per frame",
         {{Op::SetTrue, "Walk"}, {Op::SetTrue, "Wave"}, {Op::Frames, "", 1}},
         "Walk"},
        {"the next frame takes the next transition",
         {{Op::SetTrue, "Walk"}, {Op::SetTrue, "Wave"}, {Op::Frames, "", 2}},
         "Wave"},
        {"Any leaves whatever plays",
         {{Op::Play, "Wave"}, {Op::SetTrue, "Wash"}, {Op::Frames, "", 1}},
         "Wash"},
        {"Any does not enter its target again while it plays",
         {{Op::SetTrue, "Wash"}, {Op::Frames, "", 10}},
         "Wash",
         10.0 / 60},
        {"at time scale 0 no transition is taken",
         {{Op::TimeScale, "0"}, {Op::SetTrue, "Walk"}, {Op::Frames, "", 5}},
         "Idle",
         0},
        {"resuming takes it",
         {{Op::TimeScale, "0"},
          {Op::SetTrue, "Walk"},
          {Op::Frames, "", 5},
          {Op::TimeScale, "1"},
          {Op::Frames, "", 1}},
         "Walk"},
        {"becoming active again starts over in the default state",
         {{Op::Play, "Wave"}, {Op::Frames, "", 3}, {Op::Deactivate}, {Op::Activate}},
         "Idle",
         0},
        {"a state played while inactive is entered on activation",
         {{Op::Deactivate}, {Op::Play, "Wave"}, {Op::Frames, "", 3}, {Op::Activate}},
         "Wave",
         0},
        {"an inactive animator does not move",
         {{Op::Deactivate}, {Op::SetTrue, "Walk"}, {Op::Frames, "", 3}},
         "Idle",
         0},
        {"parameters keep their values over deactivation",
         {{Op::SetTrue, "Walk"}, {Op::Deactivate}, {Op::Activate}, {Op::Frames, "", 1}},
         "Walk"},
    };
    // By reference, which avoids copying the step list and its strings for each row.
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The time scale belongs to the process, not to the animator. A row that leaves it at 0
        // would otherwise freeze the frames of the rows after it.
        process().time().SetTimeScale(1);
        // Switching off here and on again below is what brings the animator back to Idle at time
        // 0, whatever the previous row left playing. The parameters are cleared in between, so no
        // frame can run with an old value in an active animator.
        Object("hero").SetActive(false);
        // Fresh values for every case: parameters outlive deactivation.
        for (const char* p : {"Walk", "Wave", "Wash"}) {
            // Happy is left out because no script changes it and no transition depends on it.
            Hero().SetBool(p, false);
        }
        // Enters the default state. The first row has no steps at all and checks exactly this
        // result: Idle at time 0.
        Object("hero").SetActive(true);
        for (const Step& s : c.steps) {
            switch (s.op) {
                case Op::Play:
                    // On an active animator this takes effect at once, so a Play as the last step
                    // is visible without a frame after it. On an inactive one the state is entered
                    // when the object is activated.
                    Hero().Play(s.arg);
                    break;
                case Op::SetTrue:
                    // Sets the value and nothing more; the transition waits for a following
                    // Op::Frames, which is why a row ending in SetTrue still expects Idle.
                    Hero().SetBool(s.arg, true);
                    break;
                case Op::SetFalse:
                    Hero().SetBool(s.arg, false);
                    break;
                case Op::Frames:
                    Frames(s.n);
                    break;
                case Op::Deactivate:
                    SetActive(false);
                    break;
                case Op::Activate:
                    SetActive(true);
                    break;
                case Op::TimeScale:
                    // The scale travels as text in arg, so "0" becomes 0.0 here. std::stod throws
                    // on text that is not a number, which makes a mistyped row fail instead of
                    // running at a wrong scale.
                    process().time().SetTimeScale(std::stod(s.arg));
                    break;
            }
        }
        EXPECT_EQ(Hero().currentState(), c.state);
        if (c.stateTime >= 0) {
            // A tolerance is needed because stateTime is a sum of frame times, and 1/60 has no
            // exact binary form.
            EXPECT_NEAR(Hero().stateTime(), c.stateTime, 1e-6);
        }
    }
}

// Walk is declared without a "value" and starts false, while Happy is declared true. Both are then
// flipped, so a getter that kept returning the declared default would fail.
TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndKeepWhatIsSet) {
    EXPECT_FALSE(Hero().GetBool("Walk"));
    EXPECT_TRUE(Hero().GetBool("Happy"));
    Hero().SetBool("Happy", false);
    Hero().SetBool("Walk", true);
    EXPECT_FALSE(Hero().GetBool("Happy"));
    EXPECT_TRUE(Hero().GetBool("Walk"));
    // Asks whether the parameter is declared, not what it holds: Wave is false at this point and
    // still counts as present.
    EXPECT_TRUE(Hero().HasParameter("Wave"));
    EXPECT_FALSE(Hero().HasParameter("walk")) << "names are case-sensitive";
}

TEST_F(AnimatorTest, AvatarComesFromSceneDataAndSwitchesWithoutTouchingTheState) {
    EXPECT_EQ(Hero().avatar(), "PlayerMother");
    Hero().Play("Wave");
    // Six frames are 0.1 s, well inside the 0.5 s of Wave. The time is then neither 0 nor at the
    // clip's end, so a restart by SetAvatar would show in the last check.
    Frames(6);
    Hero().SetAvatar("PlayerGirl");
    EXPECT_EQ(Hero().avatar(), "PlayerGirl");
    EXPECT_EQ(Hero().currentState(), "Wave");
    EXPECT_NEAR(Hero().stateTime(), 0.1, 1e-6);
}

// Goes by the method's name through the type information, in the way scene data names its target
// methods, instead of calling Play from C++.
TEST_F(AnimatorTest, PlayIsCallableFromBindings) {
    const MethodInfo* play = Hero().Type().FindMethod("Play");
    // Must stop the test on failure, since the pointer is dereferenced in the next statement.
    ASSERT_NE(play, nullptr);
    process().CallMethod(Hero(), *play, std::string("Wave"), "test");
    EXPECT_EQ(Hero().currentState(), "Wave");
}

// End events ---------------------------------------------------------------------------------

TEST_F(AnimatorTest, EndEventOfAOneSecondClipFiresOnceInFrameSixty) {
    // The two ways to start the clip must agree: whether Play comes before frame 1 or during it,
    // that frame counts in full and the clip ends in frame 60.
    struct Case {
        const char* name;
        bool inUpdate;  // played from a behaviour's Update of frame 1, else between frames
    };
    // Both rounds share one scene, so the second starts at frame 660, after the 59 + 1 + 600
    // frames of the first, and expects its event in frame 720.
    for (const Case& c : {Case{"between frames", false}, Case{"in Update", true}}) {
        SCOPED_TRACE(c.name);
        // Clears what the probe recorded in the round before; its WashDone would otherwise make
        // the first IsEmpty() check fail.
        process().Statics<MediaRecord>() = {};
        // Recorded frames are absolute numbers, so the expected one has to be counted from here.
        const int64_t start = process().time().frameCount();
        if (c.inUpdate) {
            // Leaves the request with the probe, which plays the state from its own Update once
            // the next frame runs.
            Get<MediaProbe>("probe").playInUpdate = "Wash";
        } else {
            Hero().Play("Wash");
        }
        // After 59 frames the clip stands at 59/60 s, about 0.983, just short of its 1 s.
        Frames(59);
        EXPECT_THAT(Calls(), IsEmpty()) << "one frame early";
        Frames(1);
        EXPECT_THAT(Calls(), ElementsAre("WashDone"));
        EXPECT_THAT(CallFrames(), ElementsAre(start + 60));
        // Ten more clip lengths, enough for a wrongly repeated end event to show up.
        Frames(600);
        EXPECT_THAT(Calls(), ElementsAre("WashDone")) << "a clip that does not loop ends once";
        EXPECT_EQ(Hero().currentState(), "Wash") << "it holds its last frame";
        // Wash is still the current state, and playing the current state keeps its time. Without
        // leaving it here, the next round's Play("Wash") would not start the clip again.
        Hero().Play("Idle");
    }
}

TEST_F(AnimatorTest, LoopingStateRunsItsEndEventsEveryCycle) {
    Hero().SetBool("Walk", true);  // else its transition leads back to Idle
    Hero().Play("Walk");
    // 180 frames are three cycles of 60. The events come at the end of a cycle, so the third falls
    // in the last frame run.
    Frames(180);
    EXPECT_THAT(Calls(), ElementsAre("step", "step", "step"));
    // No start offset is needed because the scene is new and its frame count begins at 0.
    EXPECT_THAT(CallFrames(), ElementsAre(60, 120, 180));
}

// Frames keep being counted while the scale is 0, but they add nothing to the clip. The event
// therefore comes in frame 30 + 600 + 30 = 660, although the clip has played for 60 frames.
TEST_F(AnimatorTest, PausingFreezesEndEventsUntilTimeRunsAgain) {
    Hero().Play("Wash");
    Frames(30);
    process().time().SetTimeScale(0);
    Frames(600);
    EXPECT_THAT(Calls(), IsEmpty());
    // Still the 30 frames from before the pause, 30/60 s.
    EXPECT_NEAR(Hero().stateTime(), 0.5, 1e-6);
    process().time().SetTimeScale(1);
    // Brings the clip to 59 played frames, one short of its end; any time gained during the pause
    // would make the event come early here.
    Frames(29);
    EXPECT_THAT(Calls(), IsEmpty());
    Frames(1);
    EXPECT_THAT(CallFrames(), ElementsAre(660));
}

// Time scale and speed multiply: a 1 s clip ends after 60 / (timeScale * speed) frames. That gives
// 60 / 0.5 = 120, 60 / 2 = 30, and 60 / (2 * 0.5) = 60.
TEST_F(AnimatorTest, SlowTimeAndSpeedStretchTheClip) {
    struct Case {
        const char* name;
        double timeScale;
        float speed;
        // Counted from the frame in which Play was called, since the rows follow one another in
        // the same run.
        int64_t endFrame;
    };
    const Case cases[] = {
        {"half time scale", 0.5, 1, 120},
        {"double speed", 1, 2, 30},
        {"half speed at double time", 2, 0.5f, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        process().Statics<MediaRecord>() = {};
        process().time().SetTimeScale(c.timeScale);
        // Both factors are set in each round because they stay in force afterwards; the double
        // speed of the second row would otherwise carry into the third.
        Hero().SetSpeed(c.speed);
        const int64_t start = process().time().frameCount();
        Hero().Play("Wash");
        // Runs well past the slowest row's 120 frames, so ElementsAre also shows that the event
        // did not come twice.
        Frames(300);
        EXPECT_THAT(CallFrames(), ElementsAre(start + c.endFrame));
        // Leaves Wash so that the next round's Play starts it from 0. Idle has no end events and
        // adds nothing to the record.
        Hero().Play("Idle");
    }
}

TEST_F(AnimatorTest, LeavingAStateBeforeItsEndRunsNoEndEvent) {
    Hero().Play("Wash");
    // One frame before the end, the latest moment at which leaving can still prevent the event.
    Frames(59);
    Hero().Play("Idle");
    // Long enough for the abandoned clip to have ended, had its time gone on running behind Idle.
    Frames(120);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(AnimatorTest, PlayingTheStateAgainAfterAnotherRunsItsEndEventAgain) {
    Hero().Play("Wash");
    Frames(60);
    // The detour is needed: Wash is holding its last frame, and playing it again directly would
    // keep its time. Both calls happen between frames 60 and 61, so the second run lasts from
    // there to frame 120.
    Hero().Play("Idle");
    Hero().Play("Wash");
    Frames(60);
    EXPECT_THAT(CallFrames(), ElementsAre(60, 120));
}

// The first end event of Rinse plays Idle on the very animator that is working through the list,
// and the second records "Rinsed". Changing the state in the middle must not cut the list short.
TEST_F(AnimatorTest, EndEventMayPlayAnotherStateOfTheSameAnimator) {
    Hero().Play("Rinse");
    Frames(60);
    EXPECT_EQ(Hero().currentState(), "Idle");
    EXPECT_THAT(Calls(), ElementsAre("Rinsed")) << "the rest of the list still runs";
}

// Wash ends twice with its target gone, but the problem may appear in the log one time only. The
// log names the event by its place in the list, onEnd[0].
TEST_F(AnimatorTest, EndEventToADestroyedTargetIsLoggedOnceAndTheFrameGoesOn) {
    process().Destroy(Object("probe"));
    Frames(1);
    Hero().Play("Wash");
    Frames(60);
    // Restarts Wash so that the same event fails a second time.
    Hero().Play("Idle");
    Hero().Play("Wash");
    Frames(60);
    EXPECT_EQ(CountLog("Animator /Hero: state \"Wash\": onEnd[0]"), 1) << LogText();
    // The failed event has no effect on the animator itself, which goes on holding the finished
    // state.
    EXPECT_EQ(Hero().currentState(), "Wash");
}

TEST_F(AnimatorTest, DeactivatingTheObjectStopsTheClip) {
    Hero().Play("Wash");
    Frames(30);
    Object("hero").SetActive(false);
    // Half the clip was left, 30 frames, so 120 would have reached its end if it were still
    // running.
    Frames(120);
    EXPECT_THAT(Calls(), IsEmpty());
}

// Problems of game code ---------------------------------------------------------------------

TEST_F(AnimatorTest, UnknownStateOrParameterIsLoggedOnceWithTheObjectPath) {
    // Three rounds, in separate frames, show that a repeated mistake is logged once and not once
    // per call or per frame.
    for (int i = 0; i < 3; ++i) {
        Hero().Play("Run");
        Hero().SetBool("Jump", true);
        // An undeclared parameter reads as false, so game code gets a usable value along with the
        // logged problem.
        EXPECT_FALSE(Hero().GetBool("Sit"));
        Frames(1);
    }
    EXPECT_EQ(CountLog("Animator /Hero: Play(\"Run\"): no such state"), 1) << LogText();
    EXPECT_EQ(CountLog("Animator /Hero: SetBool(\"Jump\"): no such parameter"), 1) << LogText();
    EXPECT_EQ(CountLog("Animator /Hero: GetBool(\"Sit\"): no such parameter"), 1) << LogText();
    // Setting an undeclared name must not create it, or later typing errors would go unnoticed.
    EXPECT_FALSE(Hero().HasParameter("Jump"));
    EXPECT_EQ(Hero().currentState(), "Idle");
}

TEST_F(MediaTest, AnimatorWithoutStatesHasNoState) {
    Build(R"({"objects": [{"name": "Empty", "id": "e", "components": [{"type": "Animator"}]}]})");
    Animator& a = Get<Animator>("e");
    Frames(3);
    EXPECT_EQ(a.currentState(), "");
    // There is no state to find, so this request has to leave the animator as it was, without a
    // current state.
    a.Play("Idle");
    EXPECT_EQ(a.currentState(), "");
}

TEST_F(MediaTest, AnimatorWithoutDefaultStateStartsInItsFirst) {
    // Neither "defaultState" nor durations are given, so the order of the list alone decides where
    // the animator starts.
    Build(R"({"objects": [{"name": "A", "id": "a", "components": [{"type": "Animator",
        "states": [{"name": "First"}, {"name": "Second"}]}]}]})");
    EXPECT_EQ(Get<Animator>("a").currentState(), "First");
}

TEST_F(MediaTest, CodeBuiltAnimatorWorksLikeOneFromSceneData) {
    SceneObject& probe = process().CreateObject("Probe");
    process().AddComponent<MediaProbe>(probe);
    SceneObject& o = process().CreateObject("Built");
    // Kept inactive while it is put together, because activation enters the default state, and the
    // states do not exist yet.
    o.SetActive(false);
    auto& a = process().AddComponent<Animator>(o);
    a.AddParameter("Go");
    a.AddState({"Rest", 1, true, {}});
    // The fields follow the order name, duration, loop, end events; an end event is a target, a
    // method and its argument.
    a.AddState({"Run", 0.5, false, {{probe.Self(), "Record", std::string("ran")}}});
    a.AddTransition({"Rest", "Run", "Go", true});
    a.SetDefaultState("Rest");
    // Asked after everything is added, since the check compares names: the default state and both
    // ends of the transition must be states, and "Go" a parameter.
    EXPECT_TRUE(a.CheckFields().ok()) << a.CheckFields().error();
    o.SetActive(true);
    // Set before the first frame, so frame 1 takes the transition and also gives Run its first
    // 1/60 s. Run lasts 0.5 s, which is 30 frames, and ends in frame 30.
    a.SetBool("Go", true);
    Frames(30);
    EXPECT_EQ(a.currentState(), "Run");
    EXPECT_THAT(Calls(), ElementsAre("ran"));
    EXPECT_THAT(CallFrames(), ElementsAre(30));
}

// One frame can hold several cycles: 1/60 s is 16.67 ms, or 3.33 cycles of 5 ms, and three events
// are due.
TEST_F(MediaTest, LoopShorterThanAFrameRunsItsEndEventsForEveryCycleItCompleted) {
    SceneObject& probe = process().CreateObject("Probe");
    process().AddComponent<MediaProbe>(probe);
    SceneObject& o = process().CreateObject("Spinner");
    o.SetActive(false);
    auto& a = process().AddComponent<Animator>(o);
    a.AddState({"Spin", 0.005, true, {{probe.Self(), "Ping", {}}}});
    o.SetActive(true);
    Frames(1);
    EXPECT_EQ(Calls().size(), 3u) << "1/60 s holds three cycles of 5 ms";
    Frames(2);
    // The unfinished part of a cycle is carried into the next frame. Dropping it would give 3 + 3
    // + 3 = 9 events instead of the 50 ms / 5 ms = 10 expected. The tenth cycle ends exactly on
    // the frame's time, so rounding must not lose it.
    EXPECT_EQ(Calls().size(), 10u) << "3/60 s holds ten";
}

// Scene-data checks ------------------------------------------------------------------------

struct LoaderCase {
    const char* name;
    const char* animator;  // the component's keys after "type"
    // nullptr marks a row whose message is checked in parts and not as a whole.
    const char* message;   // the whole message; "" when the data is good
};

TEST_F(MediaTest, AnimatorSceneDataChecks) {
    // Two kinds of message appear. Entries that cannot be read are reported as "Animator.states:
    // entry 0" with their index; entries that read well but do not fit together are reported as
    // "Animator:" followed by the state, transition or field. Several problems of the second kind
    // are joined by "; " into one message.
    const LoaderCase cases[] = {
        {"the example of the data format",
         R"("defaultState": "Idle", "avatar": "Mother",
            "parameters": [{"name": "Walk", "value": false}],
            "states": [{"name": "Idle", "duration": 1, "loop": true},
                       {"name": "Walk", "duration": 1, "loop": true},
                       {"name": "Wash", "duration": 3,
                        "onEnd": [{"target": "#probe", "method": "Ping"}]}],
            "transitions": [{"from": "Idle", "to": "Walk", "when": "Walk", "is": true},
                            {"from": "Walk", "to": "Idle", "when": "Walk", "is": false}])",
         ""},
        {"a duplicate state", R"("states": [{"name": "Idle"}, {"name": "Idle"}])",
         "inline.scene.json:/A: Animator: state \"Idle\": listed twice"},
        {"a transition to an unknown state",
         R"("parameters": [{"name": "Walk"}], "states": [{"name": "Idle"}],
            "transitions": [{"from": "Idle", "to": "Walk", "when": "Walk"}])",
         "inline.scene.json:/A: Animator: transitions[0]: to \"Walk\" is not a state (states: "
         "Idle)"},
        {"a transition from an unknown state",
         R"("parameters": [{"name": "Walk"}], "states": [{"name": "Idle"}],
            "transitions": [{"from": "Run", "to": "Idle", "when": "Walk"}])",
         "inline.scene.json:/A: Animator: transitions[0]: from \"Run\" is not a state (states: "
         "Idle, or \"Any\")"},
        {"a transition on an unknown parameter",
         R"("states": [{"name": "Idle"}, {"name": "Walk"}],
            "transitions": [{"from": "Any", "to": "Walk", "when": "Walk"}])",
         "inline.scene.json:/A: Animator: transitions[0]: when \"Walk\" is not a parameter"},
        {"a transition into Any",
         R"("parameters": [{"name": "Walk"}], "states": [{"name": "Idle"}],
            "transitions": [{"from": "Idle", "to": "Any", "when": "Walk"}])",
         "inline.scene.json:/A: Animator: transitions[0]: to \"Any\" is not a state (states: "
         "Idle)"},
        {"a default state that is not a state",
         R"("defaultState": "Run", "states": [{"name": "Idle"}, {"name": "Walk"}])",
         "inline.scene.json:/A: Animator: defaultState \"Run\" is not a state (states: Idle, "
         "Walk)"},
        {"a default state without states", R"("defaultState": "Idle")",
         "inline.scene.json:/A: Animator: defaultState \"Idle\" is not a state (there are no "
         "states)"},
        {"a negative duration", R"("states": [{"name": "Wash", "duration": -1}])",
         "inline.scene.json:/A: Animator: state \"Wash\": duration must be 0 or more, got -1.0"},
        {"a state called Any", R"("states": [{"name": "Any"}])",
         "inline.scene.json:/A: Animator: state \"Any\": the name is kept for transitions from "
         "any state"},
        {"a duplicate parameter",
         R"("parameters": [{"name": "Walk"}, {"name": "Walk", "value": true}])",
         "inline.scene.json:/A: Animator: parameter \"Walk\": listed twice"},
        {"end events on a looping state without a length",
         R"("states": [{"name": "Idle", "loop": true,
                        "onEnd": [{"target": "#probe", "method": "Ping"}]}])",
         "inline.scene.json:/A: Animator: state \"Idle\": a looping state with end events needs "
         "a duration above 0"},
        {"an end event bound to no method",
         R"("states": [{"name": "Wash", "onEnd": [{"target": "#probe", "method": "Pong"}]}])",
         "inline.scene.json:/A: Animator: state \"Wash\": onEnd[0]: no behaviour on \"Probe\" "
         "has a method \"Pong\""},
        {"a negative speed", R"("speed": -1)",
         "inline.scene.json:/A: Animator: speed must be 0 or more, got -1.0"},
        {"two problems in one message",
         R"("defaultState": "Run", "states": [{"name": "Idle", "duration": -2}])",
         "inline.scene.json:/A: Animator: state \"Idle\": duration must be 0 or more, got -2.0; "
         "defaultState \"Run\" is not a state (states: Idle)"},
        {"a misspelt key of a state", R"("states": [{"name": "Idle", "lenght": 1}])",
         "inline.scene.json:/A: Animator.states: entry 0: unknown key \"lenght\" (a state has "
         "name, duration, loop, onEnd)"},
        {"a state without a name", R"("states": [{"duration": 1}])",
         "inline.scene.json:/A: Animator.states: entry 0: missing \"name\""},
        {"a state with an empty name", R"("states": [{"name": ""}])",
         "inline.scene.json:/A: Animator.states: entry 0: name: expected a name, got an empty "
         "text"},
        {"a duration that is not a number", R"("states": [{"name": "Idle", "duration": "1s"}])",
         "inline.scene.json:/A: Animator.states: entry 0: duration: expected a number, got the "
         "text \"1s\""},
        {"a state that is not an object", R"("states": ["Idle"])",
         "inline.scene.json:/A: Animator.states: entry 0: expected a state {\"name\": \"Idle\", "
         "\"duration\": 1}, got the text \"Idle\""},
        {"a parameter value that is not true or false",
         R"("parameters": [{"name": "Walk", "value": 1}])",
         "inline.scene.json:/A: Animator.parameters: entry 0: value: expected true or false, got "
         "the whole number 1"},
        {"a transition without a parameter", R"("transitions": [{"from": "Idle", "to": "Walk"}])",
         "inline.scene.json:/A: Animator.transitions: entry 0: missing \"when\""},
        {"a misspelt key of a transition",
         R"("transitions": [{"from": "Idle", "to": "Walk", "when": "Walk", "if": true}])",
         "inline.scene.json:/A: Animator.transitions: entry 0: unknown key \"if\" (a transition "
         "has from, to, when, is)"},
        {"an end event naming an unknown object",
         R"("states": [{"name": "Wash", "onEnd": [{"target": "#nobody", "method": "Ping"}]}])",
         nullptr},
    };
    for (const LoaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Wraps the row's keys into a scene of two objects. Probe gives "#probe" something to
        // point at, and the animator sits on an object named A, hence the "/A" in the messages.
        std::string json = std::string(R"({"objects": [{"name": "Probe", "id": "probe",
                              "components": [{"type": "MediaProbe"}]},
                             {"name": "A", "components": [{"type": "Animator", )") +
                           c.animator + "}]}]}";
        std::vector<std::string> errors = BuildErrors(json);
        // Must come first, because building a std::string from a null pointer in the next branch
        // is undefined.
        if (c.message == nullptr) {
            // Dangling references are the loader's own message; it names the field.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_THAT(errors[0], HasSubstr("inline.scene.json:/A: Animator.states"));
            EXPECT_THAT(errors[0], HasSubstr("#nobody"));
        } else if (std::string(c.message).empty()) {
            EXPECT_THAT(errors, IsEmpty());
        } else {
            // Compares the full text and the number of messages, so an additional error fails the
            // row too.
            EXPECT_THAT(errors, ElementsAre(c.message));
        }
    }
}

}  // namespace
}  // namespace fd::test
