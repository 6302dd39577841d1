// Delayed calls: Invoke by name in scaled time, cancelling, and when they end.

#include <stdexcept>
#include <string>
#include <vector>

#include "core_fixture.h"

namespace fd::test {
namespace {

using Lines = std::vector<std::string>;

// Each test starts before the first frame with the Basic scene loaded. Its probes A to D run in
// that order, with B below A.
class CoreDelayedCalls : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Load("Basic");
    }
};

struct DueCase {
    double delay;
    double timeScale;
    int64_t frame;  // the first frame whose scaled time reaches the delay
};

void PrintTo(const DueCase& c, std::ostream* os) {
    *os << c.delay << " s at scale " << c.timeScale;
}

class CoreDelayedCallsDue : public CoreDelayedCalls,
                            public ::testing::WithParamInterface<DueCase> {};

TEST_P(CoreDelayedCallsDue, FireInTheFirstFrameWhoseScaledTimeReachesTheDelay) {
    process().time().SetTimeScale(GetParam().timeScale);
    // Scheduled before frame 1, so a delay of 0.5 s at normal speed is reached in frame 30.
    ProbeAt("/A").Invoke("Ping", GetParam().delay);
    // The five extra frames would reveal a call that fires more than once.
    RunFrames(static_cast<int>(GetParam().frame) + 5);
    EXPECT_EQ(FrameOf("A.Ping"), GetParam().frame);
    EXPECT_EQ(CountJournal("A.Ping"), 1);
}

INSTANTIATE_TEST_SUITE_P(CoreDelays, CoreDelayedCallsDue,
                         ::testing::Values(DueCase{2.0, 1, 120},  // 120 steps of 1/60 add up to 2
                                           DueCase{0.5, 1, 30}, DueCase{1.0 / 60.0, 1, 1},
                                           DueCase{0.0, 1, 1}, DueCase{0.001, 1, 1},
                                           DueCase{0.025, 1, 2}, DueCase{2.0, 2, 60},
                                           DueCase{2.0, 0.5, 240}));

TEST_F(CoreDelayedCalls, NothingFiresAtTimeScaleZeroUntilTimeRunsAgain) {
    ProbeAt("/A").Invoke("Ping", 2);
    process().time().SetTimeScale(0);
    RunFrames(1000);
    EXPECT_EQ(CountJournal("A.Ping"), 0);
    EXPECT_TRUE(ProbeAt("/A").IsInvoking("Ping"));
    process().time().SetTimeScale(1);
    // One frame short of the 2 s, since the 1000 frames at scale zero added nothing.
    RunFrames(119);
    EXPECT_EQ(CountJournal("A.Ping"), 0);
    RunFrames(1);
    // Frames are counted even while time stands still: 1000 plus 120.
    EXPECT_EQ(FrameOf("A.Ping"), 1120);
}

TEST_F(CoreDelayedCalls, FireByDueTimeThenBySchedulingOrder) {
    Probe& a = ProbeAt("/A");
    Probe& b = ProbeAt("/A/B");
    a.Invoke("Add", 0.2, 1);
    b.Invoke("Add", 0.1, 2);
    a.Invoke("Add", 0.1, 3);
    b.Invoke("Add", 0.05, 4);
    a.Invoke("Add", 0.2, 5);
    // 0.25 s later all are due in one frame's phase.
    process().time().SetTimeScale(15);
    RunFrames(1);
    // The order is by due time: 4 at 0.05 s, then 2 and 3 at 0.1 s, then 1 and 5 at 0.2 s. Equal
    // times keep the order of the Invoke calls, even across behaviours, so B's 2 comes before A's
    // 3.
    EXPECT_EQ(JournalWith(".Add("),
              (Lines{"B.Add(4)", "B.Add(2)", "A.Add(3)", "A.Add(1)", "A.Add(5)"}));
}

TEST_F(CoreDelayedCalls, KeepRunningWhileTheObjectIsInactive) {
    ProbeAt("/A").Invoke("Ping", 0.5);
    // Deactivating the object does not cancel or pause the call, so it still fires at 0.5 s, in
    // frame 30.
    Object("/A").SetActive(false);
    RunFrames(30);
    EXPECT_EQ(FrameOf("A.Ping"), 30);
}

struct EndCase {
    const char* name;
    // Runs between frames, after both calls are scheduled and before either is due.
    std::function<void(CoreTest&)> end;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class CoreDelayedCallsEnd : public CoreDelayedCalls,
                            public ::testing::WithParamInterface<EndCase> {};

TEST_P(CoreDelayedCallsEnd, EndWithTheirBehaviour) {
    ProbeAt("/A").Invoke("Ping", 0.5);
    ProbeAt("/A").Invoke("Add", 1, 1);
    GetParam().end(*this);
    // 120 frames make 2 s, well past both delays.
    RunFrames(120);
    EXPECT_EQ(JournalWith("A.Ping").size(), 0u);
    EXPECT_EQ(JournalWith("A.Add").size(), 0u);
    // Shows that the calls were dropped from the queue and not merely kept silent.
    EXPECT_EQ(process().delayedCalls().PendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    CoreEnds, CoreDelayedCallsEnd,
    ::testing::Values(
        EndCase{"ComponentDestroyed",
                [](CoreTest& t) { t.process().Destroy(*t.Object("/A").GetComponent<Probe>()); }},
        EndCase{"ObjectDestroyed", [](CoreTest& t) { t.process().Destroy(t.Object("/A")); }},
        EndCase{"SceneReplacedBetweenFrames", [](CoreTest& t) { t.Load("Second"); }},
        EndCase{"SceneReplacedInAFrame",
                [](CoreTest& t) {
                    // Asks for the new scene from inside the first frame's updates, long before
                    // the first call is due at 0.5 s.
                    t.Once("C.Update", [](Probe& p) { p.process().scenes().LoadScene("Second"); });
                }},
        EndCase{"CancelAll", [](CoreTest& t) { t.ProbeAt("/A").CancelInvoke(); }},
        EndCase{"CancelEachByName",
                [](CoreTest& t) {
                    t.ProbeAt("/A").CancelInvoke("Ping");
                    t.ProbeAt("/A").CancelInvoke("Add");
                }}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(CoreDelayedCalls, CancelByNameLeavesTheOthersAndOtherBehaviours) {
    Probe& a = ProbeAt("/A");
    Probe& b = ProbeAt("/A/B");
    a.Invoke("Ping", 1);
    // A second Ping on the same behaviour, so that cancelling by name has to remove both.
    a.Invoke("Ping", 2);
    a.Invoke("Add", 1, 5);
    b.Invoke("Ping", 1);
    EXPECT_TRUE(a.IsInvoking("Ping"));
    EXPECT_FALSE(a.IsInvoking("Say"));
    a.CancelInvoke("Ping");
    EXPECT_FALSE(a.IsInvoking("Ping"));
    EXPECT_TRUE(a.IsInvoking("Add"));
    EXPECT_TRUE(b.IsInvoking("Ping"));
    // Runs past 2 s, so the later of A's two Pings would have shown up in frame 120 had it
    // survived.
    RunFrames(130);
    EXPECT_EQ(JournalWith("Ping"), Lines{"B.Ping"});
    EXPECT_EQ(JournalWith("Add"), Lines{"A.Add(5)"});
    // A call that has fired no longer counts as pending.
    EXPECT_FALSE(a.IsInvoking("Add"));
}

TEST_F(CoreDelayedCalls, UnknownMethodOrWrongArgumentIsAProgrammingError) {
    Probe& a = ProbeAt("/A");
    try {
        a.Invoke("Nope", 1);
        // Without this the test would pass silently if Invoke accepted the name.
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "Invoke: Probe has no registered method \"Nope\"");
    }
    // A text for a number, an argument for a method that takes none, and a missing argument are
    // all refused by Invoke itself, not later when the call falls due.
    EXPECT_THROW(a.Invoke("Add", 1, std::string("x")), std::logic_error);
    EXPECT_THROW(a.Invoke("Ping", 1, 3), std::logic_error);
    EXPECT_THROW(a.Invoke("Add", 1), std::logic_error);
    // A refused call must leave nothing in the queue.
    EXPECT_EQ(process().delayedCalls().PendingCount(), 0u);
}

TEST_F(CoreDelayedCalls, ZeroDelayFromInsideADelayedCallFiresNextFrame) {
    Probe& a = ProbeAt("/A");
    // Every Ping schedules the next with no delay. If new calls could fire in the same phase, this
    // would never end; held for the next frame, three frames give three Pings.
    On("A.Ping", [](Probe& p) { p.Invoke("Ping", 0); });
    a.Invoke("Ping", 0);
    RunFrames(3);
    // The list also fixes where delayed calls run: after every Update and before the first
    // LateUpdate.
    EXPECT_EQ(JournalOfFrame(1),
              (Lines{"A.Start", "B.Start", "C.Start", "D.Start", "A.Update", "B.Update", "C.Update",
                     "D.Update", "A.Ping", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate",
                     "D.LateUpdate"}));
    EXPECT_EQ(CountJournal("A.Ping"), 3);
    EXPECT_EQ(FrameOf("A.Ping"), 1);
}

TEST_F(CoreDelayedCalls, ACallHeldForTheNextFrameCanStillBeSeenAndCancelled) {
    Probe& a = ProbeAt("/A");
    Probe& b = ProbeAt("/A/B");
    // A's Ping schedules an Add that is already due (a negative delay) but waits for the next
    // frame; B's Ping, fired after it in the same phase, must still see it and can cancel it.
    Once("A.Ping", [](Probe& p) { p.Invoke("Add", -1, 1); });
    // Captures `a` by reference, which works because A stays alive for all the frames run here.
    Once("B.Ping", [&](Probe& p) {
        p.Journal(a.IsInvoking("Add") ? "sees Add" : "misses Add");
        a.CancelInvoke("Add");
    });
    a.Invoke("Ping", 0);
    // The tiny delay puts B's Ping after A's in due order while keeping both in frame 1.
    b.Invoke("Ping", 0.001);
    RunFrames(3);
    // The journal puts the object's name in front of the text, so "sees Add" is found as "B.sees
    // Add".
    EXPECT_EQ(CountJournal("B.sees Add"), 1);
    EXPECT_EQ(JournalWith("A.Add").size(), 0u);
    EXPECT_EQ(process().delayedCalls().PendingCount(), 0u);
}

struct ArgCase {
    const char* method;
    MethodArg arg;
    const char* journal;
};

// A default MethodArg stands for no argument, which is what Ping needs.
TEST_F(CoreDelayedCalls, ArgumentMethodsGetTheirArgumentConverted) {
    const ArgCase cases[] = {
        {"Add", 3, "A.Add(3)"},
        {"Scale", 2.5f, "A.Scale(2.5)"},
        {"Scale", 2, "A.Scale(2)"},  // a whole number fits a float argument
        {"Say", std::string("hi there"), "A.Say(hi there)"},
        {"Ping", MethodArg{}, "A.Ping"},
    };
    Probe& a = ProbeAt("/A");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // Scale is tried twice, so without clearing, the second check would also find the first
        // call's line.
        ClearJournal();
        a.Invoke(c.method, 0.1, c.arg);
        // 0.1 s is six frames; the seventh is a spare.
        RunFrames(7);
        EXPECT_EQ(JournalWith("A." + std::string(c.method)), Lines{c.journal});
    }
    EXPECT_EQ(a.count, 3);
    // The probe keeps its state from case to case: 5 is 2.5 times 2, the product of the two Scale
    // arguments.
    EXPECT_FLOAT_EQ(a.speed, 5.0f);
    EXPECT_EQ(a.text, "hi there");
}

}  // namespace
}  // namespace fd::test
