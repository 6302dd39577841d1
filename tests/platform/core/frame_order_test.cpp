// The fixed frame order, and when Start runs.

#include <string>
#include <vector>

#include "core_fixture.h"

namespace fd::test {
namespace {

using Lines = std::vector<std::string>;

// Basic plus a system that journals its own phases, so a frame's journal shows the systems' phases
// between the hooks. CoreStart below leaves the system out, and its expected lists hold hooks
// only.
class CoreFrameOrder : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Load("Basic");
        process().AddSystem(std::make_unique<JournalSystem>());
    }
};

TEST_F(CoreFrameOrder, OneFrameRunsEveryPhaseInItsPlace) {
    Probe& a = ProbeAt("/A");
    Probe& b = ProbeAt("/A/B");
    Probe& c = ProbeAt("/C");
    // Due by due time first, then by scheduling order.
    b.Invoke("Add", 0.01, 1);
    // Scheduled second but with the shortest delay, so A.Ping is expected ahead of B.Add(1). B and
    // C tie at 0.01 and keep the order of their calls.
    a.Invoke("Ping", 0.005);
    c.Invoke("Add", 0.01, 2);
    // Resumed in the order they were started, not scene order.
    c.StartSequence(c.Script("s", {Step::NextFrame()}));
    a.StartSequence(a.Script("s", {Step::NextFrame()}));
    // B updates before C and D, so D still has its Update and LateUpdate ahead when both requests
    // are made. It is expected to run both: destroying and loading wait for the end of the frame.
    Once("B.Update", [this](Probe& p) {
        p.process().Destroy(Object("/D"));
        p.process().scenes().LoadScene("Second");
    });
    ClearJournal();

    RunFrames(1);
    // The old scene is torn down one root at a time: A and its child B are both disabled before
    // either is destroyed, and only then comes C. D is not in that part because its own destroy
    // ran just before. S wakes here but has no Start yet.
    const Lines frame1 = {
        // 1, 2: systems' physics and input phases
        "system.Physics", "system.Input",
        // 3: Start of what has not started
        "A.Start", "B.Start", "C.Start", "D.Start",
        // 4: Update in scene order (children after their parent)
        "A.Update", "B.Update", "C.Update", "D.Update",
        // 5: delayed calls
        "A.Ping", "B.Add(1)", "C.Add(2)",
        // 6: sequences
        "C.s.1", "C.s.end", "A.s.1", "A.s.end",
        // 7: LateUpdate, then the systems' end of frame
        "A.LateUpdate", "B.LateUpdate", "C.LateUpdate", "D.LateUpdate", "system.LateFrame",
        // pending destroys
        "D.OnDisable", "D.OnDestroy",
        // scene activation: the old scene goes, then the new one wakes
        "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy", "C.OnDisable", "C.OnDestroy",
        "S.Awake", "S.OnEnable"};
    EXPECT_EQ(Journal(), frame1);

    RunFrames(1);
    // S woke after frame 1's Start phase had passed, so its Start falls in frame 2, ahead of its
    // first Update.
    const Lines frame2 = {"system.Physics", "system.Input", "S.Start",
                          "S.Update",       "S.LateUpdate", "system.LateFrame"};
    EXPECT_EQ(JournalOfFrame(2), frame2);
}

TEST_F(CoreFrameOrder, SystemsRunInTheOrderTheyWereAdded) {
    struct Named : FrameSystem {
        explicit Named(std::string n) : name(std::move(n)) {}
        void Input(Process& p) override { Note(p, name + ".Input"); }
        std::string name;
    };
    process().AddSystem(std::make_unique<Named>("second"));
    process().AddSystem(std::make_unique<Named>("third"));
    EXPECT_NE(process().FindSystem<JournalSystem>(), nullptr);
    ClearJournal();
    RunFrames(1);
    EXPECT_EQ(JournalWith("Input"), (Lines{"system.Input", "second.Input", "third.Input"}));
}

struct TimeCase {
    double scale;
    float delta;
    double after60;  // scaled time after 60 frames
};

TEST(CoreTime, ScaledTimeFollowsTheTimeScaleUnscaledDoesNot) {
    // At 0.5 each frame adds 0.5/60, so sixty frames give 0.5. A scale of -2 is expected to act
    // like 0: no scaled time passes and timeScale() does not go below zero.
    const TimeCase cases[] = {{1, 1.0f / 60, 1.0}, {0.5, 0.5f / 60, 0.5}, {0, 0, 0}, {-2, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        Time t;
        t.SetTimeScale(c.scale);
        for (int i = 0; i < 60; ++i) {
            t.BeginFrame(1.0 / 60);
        }
        EXPECT_FLOAT_EQ(t.deltaTime(), c.delta);
        EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 1.0f / 60);
        // The tolerance is tighter than float allows. 1/60 as a float is about 9e-10 too large,
        // which sixty frames would add up to about 5e-8, so the total has to be kept from double
        // steps.
        EXPECT_NEAR(t.time(), c.after60, 1e-9);
        EXPECT_NEAR(t.unscaledTime(), 1.0, 1e-9);
        EXPECT_EQ(t.frameCount(), 60);
        EXPECT_GE(t.timeScale(), 0.0f);
    }
}

TEST_F(CoreFrameOrder, TheFrameBeingRunCounts) {
    ClearJournal();
    // On hangs the call on every A.Update, while Once takes the next one only. The journal puts
    // the object's name in front, so frame 1 gives A.1: the counter has moved before any Update
    // runs.
    On("A.Update", [](Probe& p) { p.Journal(std::to_string(p.time().frameCount())); });
    EXPECT_EQ(process().time().frameCount(), 0);
    RunFrames(2);
    EXPECT_EQ(CountJournal("A.1"), 1);
    EXPECT_EQ(CountJournal("A.2"), 1);
}

class CoreStart : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Load("Basic");
    }
};

TEST_F(CoreStart, RunsOnceBeforeTheFirstUpdateInTheFrameAfterWaking) {
    EXPECT_EQ(FrameOf("A.Awake"), 0);
    // FrameOf gives -1 for a line that was never journalled; frame 0 means before the first frame.
    EXPECT_EQ(FrameOf("A.Start"), -1);
    RunFrames(3);
    EXPECT_EQ(CountJournal("A.Start"), 1);
    EXPECT_EQ(FrameOf("A.Start"), 1);
    EXPECT_EQ(FrameOf("A.Update"), 1);
    // Every Start of the frame comes before any Update.
    EXPECT_EQ(JournalOfFrame(1),
              (Lines{"A.Start", "B.Start", "C.Start", "D.Start", "A.Update", "B.Update", "C.Update",
                     "D.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate", "D.LateUpdate"}));
}

struct CreateCase {
    // Also the test's name suffix, so each must be unique and hold only letters, digits and
    // underscores.
    const char* phase;
    // Hangs the creation of "New" (with a Probe) on a phase of frame 2.
    std::function<void(CoreTest&)> arm;
};

void PrintTo(const CreateCase& c, std::ostream* os) {
    *os << c.phase;
}

void CreateNew(Probe& p) {
    SceneObject& o = p.process().CreateObject("New");
    p.process().AddComponent<Probe>(o);
}

class CoreStartOfCreated : public CoreStart, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(CoreStartOfCreated, WakesAtOnceAndStartsInTheNextFrame) {
    RunFrames(1);
    // Armed between frames 1 and 2, so the creation happens in frame 2. Three more frames follow:
    // New only wakes in 2 and updates in 3 and 4, which makes two Updates.
    GetParam().arm(*this);
    RunFrames(3);
    EXPECT_EQ(FrameOf("New.Awake"), 2);
    EXPECT_EQ(FrameOf("New.OnEnable"), 2);
    EXPECT_EQ(FrameOf("New.Start"), 3);
    EXPECT_EQ(FrameOf("New.Update"), 3);
    EXPECT_EQ(CountJournal("New.Start"), 1);
    EXPECT_EQ(CountJournal("New.Update"), 2);
    EXPECT_EQ(CountJournal("New.Awake"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    CorePhases, CoreStartOfCreated,
    ::testing::Values(CreateCase{"Start",
                                 [](CoreTest& t) {
                                     // A behaviour that has not started yet starts in frame 2.
                                     SceneObject& late = t.process().CreateObject("Late");
                                     t.process().AddComponent<Probe>(late);
                                     t.Once("Late.Start", CreateNew);
                                 }},
                      CreateCase{"Update", [](CoreTest& t) { t.Once("A.Update", CreateNew); }},
                      CreateCase{"DelayedCall",
                                 [](CoreTest& t) {
                                     t.Once("A.Ping", CreateNew);
                                     t.ProbeAt("/A").Invoke("Ping", 0);
                                 }},
                      CreateCase{"Sequence",
                                 [](CoreTest& t) {
                                     Probe& a = t.ProbeAt("/A");
                                     a.StartSequence(
                                         a.Script("make", {Step::NextFrame(CreateNew)}));
                                 }},
                      CreateCase{"LateUpdate",
                                 [](CoreTest& t) { t.Once("D.LateUpdate", CreateNew); }}),
    [](const ::testing::TestParamInfo<CreateCase>& info) { return std::string(info.param.phase); });

TEST_F(CoreStart, DisabledBeforeItsFirstFrameStartsOnlyOnceEnabledAgain) {
    Probe& d = ProbeAt("/D");
    d.SetEnabled(false);
    d.SetEnabled(true);
    d.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(CountJournal("D.Start"), 0);
    EXPECT_EQ(CountJournal("D.Update"), 0);
    d.SetEnabled(true);
    d.SetEnabled(false);
    d.SetEnabled(true);
    RunFrames(2);
    // Frames 1 and 2 ran with D disabled, so its Start comes in frame 3 and its Updates in 3 and
    // 4. Enabling it several times must not queue a second Start.
    EXPECT_EQ(CountJournal("D.Start"), 1);
    EXPECT_EQ(FrameOf("D.Start"), 3);
    EXPECT_EQ(CountJournal("D.Update"), 2);
}

}  // namespace
}  // namespace fd::test
