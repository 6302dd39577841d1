// Sequences: their waits, what stops them, and what a fault in a step does.

#include <stdexcept>
#include <string>
#include <vector>

#include "core_fixture.h"

namespace fd::test {
namespace {

using Lines = std::vector<std::string>;

// Runs scripted sequences on the probes of "Basic" and checks them through the journal. A script
// writes "begin" when it starts, the step's number when that step's wait is over, and "end" after
// the last step. Tests start sequences between frames or from a hook, run frames at 60 a second,
// and compare frame numbers; RunningCount() shows whether the sequencer has let go of those that
// ended.
class CoreSequences : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Load("Basic");
    }
    // Starts a one-step sequence "s" on A, now.
    void StartOnA(Step step) {
        // Called before the first RunFrames, this puts "begin" in frame 0.
        Probe& a = ProbeAt("/A");
        a.StartSequence(a.Script("s", {std::move(step)}));
    }
};

struct WaitCase {
    const char* name;
    // A factory, so the step and its condition are made when the test runs and not when the case
    // table is built.
    std::function<Step()> step;
    bool startInUpdate;  // started from A's Update in frame 1, else between frames before it
    // Counted from the start of the wait. One second is 60 frames: begun before frame 1 it ends in
    // frame 60, begun in the Update of frame 1 it ends in frame 61.
    int64_t resumeFrame;
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

class CoreSequencesWait : public CoreSequences, public ::testing::WithParamInterface<WaitCase> {};

// Even a wait of zero seconds or a condition that is already true costs a frame when it begins in
// an Update: started in frame 1, it resumes in frame 2.
TEST_P(CoreSequencesWait, ResumesWhenTheWaitEndsNeverInTheFrameItBegan) {
    const WaitCase& c = GetParam();
    if (c.startInUpdate) {
        Once("A.Update", [&c](Probe& a) { a.StartSequence(a.Script("s", {c.step()})); });
    } else {
        StartOnA(c.step());
    }
    // Three frames beyond the due one, so that a late resume shows up as a wrong frame number and
    // not just as a missing line.
    RunFrames(static_cast<int>(c.resumeFrame) + 3);
    EXPECT_EQ(FrameOf("A.s.1"), c.resumeFrame);
    // After its last wait a sequence ends at once, without taking another frame.
    EXPECT_EQ(FrameOf("A.s.end"), c.resumeFrame);
    EXPECT_EQ(FrameOf("A.s.begin"), c.startInUpdate ? 1 : 0);
    EXPECT_EQ(process().sequencer().RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    CoreWaits, CoreSequencesWait,
    ::testing::Values(WaitCase{"OneSecond", [] { return Step::After(1); }, false, 60},
                      WaitCase{"OneSecondFromUpdate", [] { return Step::After(1); }, true, 61},
                      WaitCase{"ZeroSeconds", [] { return Step::After(0); }, false, 1},
                      WaitCase{"ZeroSecondsFromUpdate", [] { return Step::After(0); }, true, 2},
                      WaitCase{"NextFrame", [] { return Step::NextFrame(); }, false, 1},
                      WaitCase{"NextFrameFromUpdate", [] { return Step::NextFrame(); }, true, 2},
                      WaitCase{"UntilAlreadyTrueFromUpdate",
                               [] { return Step::Until([] { return true; }); }, true, 2}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST_F(CoreSequences, WaitUntilResumesInTheFrameTheConditionHolds) {
    Probe& a = ProbeAt("/A");
    a.flag = false;
    // On keeps the hook for each Update of B, where Once would fire in frame 1 and be gone before
    // frame 5.
    On("B.Update", [&a](Probe& b) {
        if (b.time().frameCount() == 5) {
            a.flag = true;
        }
    });
    StartOnA(Step::Until([&a] { return a.flag; }));
    RunFrames(4);
    EXPECT_EQ(CountJournal("A.s.1"), 0);
    RunFrames(3);
    // The flag is set in B's Update of frame 5 and seen in that same frame, so conditions are
    // tested after the Updates.
    EXPECT_EQ(FrameOf("A.s.1"), 5);
}

TEST_F(CoreSequences, TimeScaleZeroFreezesSecondsButNotFrames) {
    Probe& a = ProbeAt("/A");
    a.StartSequence(a.Script("timed", {Step::After(1)}));
    a.StartSequence(a.Script("frames", {Step::NextFrame(), Step::NextFrame()}));
    // Set after both sequences have started: a wait already under way must follow the new scale
    // too.
    process().time().SetTimeScale(0);
    RunFrames(300);
    EXPECT_EQ(CountJournal("A.timed.1"), 0);
    EXPECT_EQ(FrameOf("A.frames.end"), 2);
    process().time().SetTimeScale(1);
    RunFrames(60);
    // The 300 frozen frames add nothing to the wait, so the full second still lies ahead: 300 + 60
    // = 360.
    EXPECT_EQ(FrameOf("A.timed.1"), 360);
}

// One way to stop a behaviour's sequences from outside, between two frames. The reactivation cases
// use the second callback to show that a stopped sequence is not picked up again.
struct StopCase {
    const char* name;
    std::function<void(CoreTest&)> stop;
    std::function<void(CoreTest&)> after;  // run a frame later (reactivation), may be empty
    bool atEndOfFrame = false;             // a destroy: the frame still runs the next step
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class CoreSequencesStop : public CoreSequences, public ::testing::WithParamInterface<StopCase> {};

TEST_P(CoreSequencesStop, StopsTheBehavioursSequencesForGood) {
    Probe& a = ProbeAt("/A");
    // The sequence s would resume in frame 30, and t takes a step each frame. So s shows that a
    // long wait is dropped, and t shows in which frame the stop takes hold.
    a.StartSequence(a.Script("s", {Step::After(0.5), Step::NextFrame()}));
    a.StartSequence(a.Script("t", {Step::NextFrame(), Step::NextFrame(), Step::NextFrame()}));
    ProbeAt("/C").StartSequence(ProbeAt("/C").Script("other", {Step::After(0.5)}));
    RunFrames(1);
    // Makes sure t was really running before the stop; otherwise the zero counts below would prove
    // nothing.
    ASSERT_EQ(CountJournal("A.t.1"), 1);
    GetParam().stop(*this);
    RunFrames(1);
    // An empty std::function tests false, so the cases that pass {} skip this.
    if (GetParam().after) {
        GetParam().after(*this);
    }
    // Runs well past frame 30, where s would have resumed and where C's sequence does end.
    RunFrames(60);
    EXPECT_EQ(CountJournal("A.s.1"), 0);
    // A destroy takes effect at the end of frame 2, so t still gets its second step there. The
    // other stops act at once, and t.2 never appears.
    EXPECT_EQ(CountJournal("A.t.2"), GetParam().atEndOfFrame ? 1 : 0);
    EXPECT_EQ(CountJournal("A.t.3"), 0);
    EXPECT_EQ(CountJournal("C.other.end"), 1);  // another behaviour's sequence goes on
    EXPECT_EQ(process().sequencer().RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    CoreStops, CoreSequencesStop,
    ::testing::Values(
        StopCase{"ObjectInactive", [](CoreTest& t) { t.Object("/A").SetActive(false); }, {}},
        StopCase{"ObjectInactiveThenActiveAgain",
                 [](CoreTest& t) { t.Object("/A").SetActive(false); },
                 [](CoreTest& t) { t.Object("/A").SetActive(true); }},
        StopCase{
            "ObjectDestroyed", [](CoreTest& t) { t.process().Destroy(t.Object("/A")); }, {}, true},
        StopCase{"BehaviourDestroyed",
                 [](CoreTest& t) { t.process().Destroy(*t.Object("/A").GetComponent<Probe>()); },
                 {},
                 true},
        StopCase{"StopAllSequences", [](CoreTest& t) { t.ProbeAt("/A").StopAllSequences(); }, {}}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST_F(CoreSequences, AChildsSequencesStopWhenItsParentGoesInactive) {
    Probe& b = ProbeAt("/A/B");
    b.StartSequence(b.Script("s", {Step::NextFrame(), Step::NextFrame()}));
    RunFrames(1);
    // Off and on again with no frame between: the sequences must stop in the SetActive(false) call
    // itself, as a check made once a frame would miss it.
    Object("/A").SetActive(false);
    Object("/A").SetActive(true);
    RunFrames(5);
    EXPECT_EQ(CountJournal("B.s.1"), 1);
    EXPECT_EQ(CountJournal("B.s.2"), 0);
}

// Sequences depend on the object being active, not on the behaviour being enabled: a disabled
// probe loses its Update but its sequence goes on to the end.
TEST_F(CoreSequences, DisablingTheBehaviourAloneDoesNotStopThem) {
    Probe& a = ProbeAt("/A");
    a.StartSequence(a.Script("s", {Step::NextFrame()}));
    a.SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(CountJournal("A.s.end"), 1);
}

struct SelfStopCase {
    const char* name;
    std::function<void(Probe&)> midStep;
};

void PrintTo(const SelfStopCase& c, std::ostream* os) {
    *os << c.name;
}

class CoreSequencesSelfStop : public CoreSequences,
                              public ::testing::WithParamInterface<SelfStopCase> {};

TEST_P(CoreSequencesSelfStop, ASequenceEndingItselfMidStepEndsCleanly) {
    Probe& a = ProbeAt("/A");
    // The callback runs once the wait is over, so the stop comes from inside the sequence being
    // stopped.
    a.StartSequence(a.Script("s", {Step::NextFrame([&](Probe& p) {
                                       GetParam().midStep(p);
                                       p.Journal("rest of step");
                                   }),
                                   Step::NextFrame()}));
    RunFrames(5);
    EXPECT_EQ(CountJournal("A.s.1"), 1);
    // A stop does not cut the running code short; it only prevents the next resume. Even Destroy
    // leaves p usable for the rest of the step.
    EXPECT_EQ(CountJournal("A.rest of step"), 1);  // the step runs to its next wait
    EXPECT_EQ(CountJournal("A.s.2"), 0);
    EXPECT_EQ(process().sequencer().RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    CoreWays, CoreSequencesSelfStop,
    ::testing::Values(
        SelfStopCase{"DeactivatesItsObject", [](Probe& p) { p.gameObject().SetActive(false); }},
        SelfStopCase{"DeactivatesAndReactivatesItsObject",
                     [](Probe& p) {
                         p.gameObject().SetActive(false);
                         // Being active again by the end of the step must not save the sequence.
                         p.gameObject().SetActive(true);
                     }},
        SelfStopCase{"StopsAllSequences", [](Probe& p) { p.StopAllSequences(); }},
        SelfStopCase{"StartsAnotherThenDeactivates",
                     [](Probe& p) {
                         // The inner sequence is added while the outer one is in mid-step, and the
                         // deactivation has to end both; the final RunningCount() of 0 covers it
                         // as well.
                         p.StartSequence(p.Script("inner", {Step::NextFrame()}));
                         p.gameObject().SetActive(false);
                     }},
        SelfStopCase{"DestroysItsObject", [](Probe& p) { p.process().Destroy(p.gameObject()); }}),
    [](const ::testing::TestParamInfo<SelfStopCase>& info) {
        return std::string(info.param.name);
    });

// The condition stops its own sequence and then returns true. The stop wins: the step after the
// wait must not run, whether the stop came from deactivation or from StopAllSequences.
TEST_F(CoreSequences, AConditionDeactivatingItsObjectEndsTheSequenceCleanly) {
    Probe& a = ProbeAt("/A");
    a.StartSequence(a.Script("s", {Step::Until([&a] {
                                 a.gameObject().SetActive(false);
                                 return true;
                             })}));
    Probe& c = ProbeAt("/C");
    c.StartSequence(c.Script("t", {Step::Until([&c] {
                                 c.StopAllSequences();
                                 return true;
                             })}));
    RunFrames(3);
    EXPECT_EQ(CountJournal("A.s.1"), 0);
    EXPECT_EQ(CountJournal("C.t.1"), 0);
    EXPECT_EQ(process().sequencer().RunningCount(), 0u);
}

TEST_F(CoreSequences, SeveralResumeInTheOrderTheyWereStarted) {
    Probe& a = ProbeAt("/A");
    Probe& b = ProbeAt("/A/B");
    Probe& d = ProbeAt("/D");
    d.StartSequence(d.Script("x", {Step::After(0.5)}));
    a.StartSequence(a.Script("y", {Step::After(0.49)}));
    b.StartSequence(b.Script("z", {Step::NextFrame(), Step::After(0.47)}));
    a.StartSequence(a.Script("w", {Step::After(0.5)}));
    RunFrames(30);
    // All four come due in frame 30.
    EXPECT_EQ(JournalWith(".end"), (Lines{"D.x.end", "A.y.end", "B.z.end", "A.w.end"}));
    EXPECT_EQ(FrameOf("D.x.end"), 30);
    EXPECT_EQ(FrameOf("A.w.end"), 30);
}

TEST_F(CoreSequences, AFaultInAStepEndsThatSequenceOnlyAndIsLogged) {
    Probe& a = ProbeAt("/A");
    a.StartSequence(a.Script(
        "bad", {Step::NextFrame([](Probe& p) { (void)p.target->name(); }), Step::NextFrame()}));
    // Started after the faulty one, so it shows that the sequencer carries on with the rest in the
    // same frame.
    a.StartSequence(a.Script("good", {Step::NextFrame(), Step::NextFrame()}));
    RunFrames(3);
    EXPECT_EQ(CountJournal("A.bad.1"), 1);
    EXPECT_EQ(CountJournal("A.bad.2"), 0);
    EXPECT_EQ(CountJournal("A.good.end"), 1);
    EXPECT_EQ(CountLog("missing reference Probe.target: not set (in sequence of Probe; that call "
                       "was ended)"),
              1)
        << LogText();
    EXPECT_EQ(process().sequencer().RunningCount(), 0u);
}

TEST_F(CoreSequences, AFaultInAConditionEndsThatSequence) {
    Probe& a = ProbeAt("/A");
    a.StartSequence(a.Script("s", {Step::Until([&a] { return a.target->name() == "x"; })}));
    RunFrames(2);
    EXPECT_EQ(CountJournal("A.s.1"), 0);
    // One line over two frames: after the fault the condition is not asked again. The text stops
    // short of the closing words because CountLog looks for a substring.
    EXPECT_EQ(CountLog("missing reference Probe.target: not set (in sequence condition of Probe"),
              1)
        << LogText();
    EXPECT_EQ(process().sequencer().RunningCount(), 0u);
}

// Only faults such as a missing reference are logged and contained. A runtime_error leaves
// RunFrames, but the sequence that threw it must still be removed.
TEST_F(CoreSequences, OtherExceptionsPropagate) {
    Probe& a = ProbeAt("/A");
    a.StartSequence(
        a.Script("s", {Step::NextFrame([](Probe&) { throw std::runtime_error("broken"); })}));
    EXPECT_THROW(RunFrames(1), std::runtime_error);
    EXPECT_EQ(process().sequencer().RunningCount(), 0u);
}

TEST_F(CoreSequences, OneStartedOnAnInactiveObjectDoesNotRun) {
    Object("/A").SetActive(false);
    StartOnA(Step::NextFrame());
    RunFrames(2);
    // Not even "begin" may appear: the start is refused outright, and not put off until the object
    // is active.
    EXPECT_EQ(JournalWith("A.s").size(), 0u);
    EXPECT_EQ(CountLog("sequence of Probe on \"A\" not started: the object is inactive"), 1);
}

}  // namespace
}  // namespace fd::test
