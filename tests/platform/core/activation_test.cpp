// Activation: active flags through the hierarchy, enabling components, re-parenting, and which
// hooks each of them runs.

#include <string>
#include <vector>

#include "core_fixture.h"

namespace fd::test {
namespace {

using Lines = std::vector<std::string>;

// Each test starts with the same tree: P holds C1 (with child G) and C2, whose probe is disabled;
// Sleeper is inactive and holds Dream; Loose stands alone. Loading already journals Awake and
// OnEnable, which is why most tests clear the journal before the step they check.
class CoreActivation : public CoreTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because it creates the process that Load uses.
        CoreTest::SetUp();
        Load("Hierarchy");
    }
};

TEST_F(CoreActivation, LoadingWakesActiveObjectsOnly) {
    // Awake runs for C2's disabled probe too, OnEnable does not; the inactive Sleeper gets nothing.
    EXPECT_EQ(Journal(),
              (Lines{"P.Awake", "P.OnEnable", "C1.Awake", "C1.OnEnable", "G.Awake", "G.OnEnable",
                     "G.Activated", "C2.Awake", "Loose.Awake", "Loose.OnEnable"}));
    RunFrames(2);
    EXPECT_EQ(CountJournal("C2.Start"), 0);
    EXPECT_EQ(CountJournal("C2.Update"), 0);
    EXPECT_EQ(JournalWith("Sleeper").size(), 0u);
    EXPECT_EQ(JournalWith("Dream").size(), 0u);
    EXPECT_FALSE(ProbeAt("/P/C2").isActiveAndEnabled());
    EXPECT_TRUE(ProbeAt("/P/C1").isActiveAndEnabled());
}

TEST_F(CoreActivation, DeactivatingAParentDisablesEnabledBehavioursBelowItParentFirst) {
    // One frame first, so that the Start calls are over before the journal is cleared.
    RunFrames(1);
    ClearJournal();
    Object("/P").SetActive(false);
    // C2 is missing because its probe was already disabled, so it has nothing to leave.
    EXPECT_EQ(Journal(), (Lines{"P.OnDisable", "C1.OnDisable", "G.OnDisable", "G.Deactivated"}));
    RunFrames(2);
    for (const char* name : {"P.Update", "C1.Update", "G.Update", "C2.Update"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CountJournal(name), 0);
    }
    // Loose lies outside P and serves as the control: its two updates prove that the frames did
    // run.
    EXPECT_EQ(CountJournal("Loose.Update"), 2);
}

TEST_F(CoreActivation, ReactivatingRunsOnEnableAgainButNeitherAwakeNorStart) {
    RunFrames(1);
    Object("/P").SetActive(false);
    ClearJournal();
    Object("/P").SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"P.OnEnable", "C1.OnEnable", "G.OnEnable", "G.Activated"}));
    RunFrames(1);
    // The search is for part of a line, so "Start" covers every object at once.
    EXPECT_EQ(JournalWith("Start").size(), 0u);
    EXPECT_EQ(JournalWith("Awake").size(), 0u);
    EXPECT_EQ(CountJournal("G.Update"), 1);
}

TEST_F(CoreActivation, AnInactiveObjectWakesAndStartsOnlyOnceActivated) {
    RunFrames(3);
    ClearJournal();
    // Awake and OnEnable run inside this call for the whole subtree, parent first, while Start
    // waits for the next frame.
    Object("/Sleeper").SetActive(true);
    EXPECT_EQ(Journal(),
              (Lines{"Sleeper.Awake", "Sleeper.OnEnable", "Dream.Awake", "Dream.OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(JournalWith("Start"), (Lines{"Sleeper.Start", "Dream.Start"}));
    // Three frames ran while Sleeper was inactive, so the first one after activation is frame 4.
    EXPECT_EQ(FrameOf("Dream.Start"), 4);
    // Off and on again: no second Awake or Start.
    Object("/Sleeper").SetActive(false);
    Object("/Sleeper").SetActive(true);
    RunFrames(1);
    EXPECT_EQ(CountJournal("Sleeper.Awake"), 1);
    EXPECT_EQ(CountJournal("Sleeper.Start"), 1);
    // The journal was cleared before the first activation, so this is one OnEnable for each of the
    // two activations, against a single Awake and Start.
    EXPECT_EQ(CountJournal("Sleeper.OnEnable"), 2);
}

TEST_F(CoreActivation, EnablingAComponentRunsItsHooks) {
    Probe& c2 = ProbeAt("/P/C2");
    RunFrames(1);
    ClearJournal();
    c2.SetEnabled(true);
    EXPECT_EQ(Journal(), Lines{"C2.OnEnable"});
    RunFrames(1);
    // The journal was not cleared after SetEnabled, so its OnEnable still leads the list. Start,
    // Update and LateUpdate come from the frame that followed. There is no Awake, as that ran at
    // load.
    EXPECT_EQ(JournalWith("C2"), (Lines{"C2.OnEnable", "C2.Start", "C2.Update", "C2.LateUpdate"}));
    ClearJournal();
    c2.SetEnabled(false);
    c2.SetEnabled(false);  // already off: nothing
    EXPECT_EQ(Journal(), Lines{"C2.OnDisable"});
    RunFrames(1);
    EXPECT_EQ(JournalWith("C2"), Lines{"C2.OnDisable"});
    EXPECT_FALSE(c2.enabled());
}

// While P is inactive, changing a component's flag is silent; the flags are read when P comes
// back. C2 then gets OnEnable and C1 does not. G still does, because disabling C1's component
// leaves C1's children alone.
TEST_F(CoreActivation, EnablingOnAnInactiveObjectWaitsForActivation) {
    Object("/P").SetActive(false);
    Probe& c2 = ProbeAt("/P/C2");
    ClearJournal();
    c2.SetEnabled(true);
    ProbeAt("/P/C1").SetEnabled(false);
    EXPECT_EQ(Journal(), Lines{});
    Object("/P").SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"P.OnEnable", "G.OnEnable", "G.Activated", "C2.OnEnable"}));
}

TEST_F(CoreActivation, PlatformComponentsFollowTheirEnabledFlag) {
    auto* marker = Object("/P/C1/G").GetComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    ClearJournal();
    marker->SetEnabled(false);
    marker->SetEnabled(true);
    Object("/P/C1").SetActive(false);
    // C1 is inactive here, so the marker is already deactivated and this adds no line. It does
    // decide the next step: activating C1 finds the marker disabled and leaves it so.
    marker->SetEnabled(false);
    Object("/P/C1").SetActive(true);
    // The fragment "ctivated" matches both "Activated" and "Deactivated". The three lines come
    // from the first three changes.
    EXPECT_EQ(JournalWith("ctivated"), (Lines{"G.Deactivated", "G.Activated", "G.Deactivated"}));
}

struct ActiveCase {
    const char* path;
    bool activeSelf;
    bool activeInHierarchy;
};

// Turning C1 off leaves G's own flag true but makes it inactive in the hierarchy. Dream is in the
// same state under Sleeper.
TEST_F(CoreActivation, ActiveSelfIsTheObjectsOwnFlagActiveInHierarchyIncludesItsParents) {
    Object("/P/C1").SetActive(false);
    const ActiveCase cases[] = {
        {"/P", true, true},     {"/P/C1", false, false},    {"/P/C1/G", true, false},
        {"/P/C2", true, true},  {"/Sleeper", false, false}, {"/Sleeper/Dream", true, false},
        {"/Loose", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Object(c.path).activeSelf(), c.activeSelf);
        EXPECT_EQ(Object(c.path).activeInHierarchy(), c.activeInHierarchy);
    }
}

struct ReparentCase {
    const char* name;
    const char* child;
    const char* newParent;  // nullptr: make it a root
    // Exactly what SetParent itself must journal, in order; an empty list means the move runs no
    // hooks.
    Lines hooks;
    bool activeInHierarchy;
};

// Found by GoogleTest through the type's namespace, so a failure shows the case name instead of
// the raw bytes of the struct.
void PrintTo(const ReparentCase& c, std::ostream* os) {
    *os << c.name;
}

class CoreActivationReparent : public CoreActivation,
                               public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(CoreActivationReparent, FollowsTheNewParentsActivity) {
    const ReparentCase& c = GetParam();
    RunFrames(1);
    // Both objects are looked up before the move, since the child's path changes with its parent.
    SceneObject& child = Object(c.child);
    Transform* parent = c.newParent != nullptr ? &Object(c.newParent).transform() : nullptr;
    ClearJournal();
    child.transform().SetParent(parent);
    EXPECT_EQ(Journal(), c.hooks);
    // Every child in the cases has its own flag on, and a move must leave that flag alone; only
    // the hierarchy result may change.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(child.activeInHierarchy(), c.activeInHierarchy);
}

// Moving between active parents runs nothing. Dream gets Awake because it was never active before,
// whereas an object that has woken once gets just OnEnable.
INSTANTIATE_TEST_SUITE_P(
    CoreMoves, CoreActivationReparent,
    ::testing::Values(
        ReparentCase{"UnderAnInactiveParent", "/Loose", "/Sleeper", {"Loose.OnDisable"}, false},
        ReparentCase{"UnderAnActiveParent", "/Loose", "/P/C1", {}, true},
        ReparentCase{"SubtreeUnderAnInactiveParent",
                     "/P/C1",
                     "/Sleeper",
                     {"C1.OnDisable", "G.OnDisable", "G.Deactivated"},
                     false},
        ReparentCase{"OutOfAnInactiveParentWakesIt",
                     "/Sleeper/Dream",
                     nullptr,
                     {"Dream.Awake", "Dream.OnEnable"},
                     true}),
    [](const ::testing::TestParamInfo<ReparentCase>& info) {
        // GoogleTest makes this part of the test name, so case names may hold only letters, digits
        // and underscores.
        return std::string(info.param.name);
    });

TEST_F(CoreActivation, MovingBackFromAnInactiveParentEnablesAgain) {
    SceneObject& loose = Object("/Loose");
    loose.transform().SetParent(&Object("/Sleeper").transform());
    ClearJournal();
    loose.transform().SetParent(nullptr);
    EXPECT_EQ(Journal(), Lines{"Loose.OnEnable"});
    EXPECT_TRUE(loose.activeInHierarchy());
    EXPECT_EQ(&loose.scene(), &process().scenes().activeScene());
    // The same Id at the old path shows that the object itself was moved, not replaced by a new
    // one.
    EXPECT_EQ(Object("/Loose").Id(), loose.Id());
}

TEST_F(CoreActivation, FindObjectsOfTypeListsEnabledBehavioursOnActiveObjects) {
    Object("/P/C1").SetActive(false);
    std::vector<std::string> names;
    for (Probe* p : process().FindObjectsOfType<Probe>()) {
        names.push_back(p->gameObject().name());
    }
    // Switching C1 off also rules out G. C2 is disabled, and Sleeper and Dream are inactive, so P
    // and Loose remain, in hierarchy order.
    EXPECT_EQ(names, (Lines{"P", "Loose"}));
    EXPECT_EQ(process().FindObjectOfType<Probe>(), &ProbeAt("/P"));
}

}  // namespace
}  // namespace fd::test
