// Handles: never-set and destroyed targets, slot reuse, labels, and what a MissingReference
// thrown by game code does to the frame.

#include <stdexcept>
#include <string>

#include "core_fixture.h"
#include "platform/core/require.h"

namespace fd::test {
namespace {

// Starts each test with Basic loaded. The tests lean on its contents: probes on A, B, C and D,
// with C's target naming D and C's peer naming A's probe.
class CoreHandles : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Load("Basic");
    }

    // The exception `follow` throws, or a failure when it throws none.
    static void ExpectMissing(const std::function<void()>& follow, const std::string& message,
                              MissingReference::Why why) {
        // Only MissingReference is caught, so another exception type still fails the test. The
        // failure line is reached only when follow returns normally.
        try {
            follow();
            ADD_FAILURE() << "no MissingReference for: " << message;
        } catch (const MissingReference& e) {
            EXPECT_EQ(e.what(), message);
            EXPECT_EQ(e.Reason(), why);
        }
    }
};

// One way to follow a handle that was never set, with the full text it must throw.
struct UnsetCase {
    const char* name;
    std::function<void(Probe&)> follow;
    const char* message;
};

TEST_F(CoreHandles, NeverSetHandleThrowsNamingItsFieldEvenWhenSceneDataOmitsIt) {
    // A's probe is written in Basic without any field at all.
    const UnsetCase cases[] = {
        {"object field", [](Probe& p) { (void)p.target->name(); },
         "missing reference Probe.target: not set"},
        {"object field by star", [](Probe& p) { (void)(*p.home).name(); },
         "missing reference Probe.home: not set"},
        {"component field", [](Probe& p) { (void)p.peer->count; },
         "missing reference Probe.peer: not set"},
        {"component field of another type", [](Probe& p) { (void)p.counter->step; },
         "missing reference Probe.counter: not set"},
        {"unlabelled local", [](Probe&) { (void)ObjectRef().Deref(); },
         "missing reference reference: not set"},
    };
    Probe& a = ProbeAt("/A");
    // The label names the type that holds the field, not the type it refers to: counter refers to
    // a Counter but reports Probe.counter. A handle outside any field has no label and reports
    // plain "reference".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectMissing([&] { c.follow(a); }, c.message, MissingReference::Why::NotSet);
    }
    // Asking about an unset handle does not throw; only following it does.
    EXPECT_TRUE(a.target.IsNull());
    EXPECT_FALSE(a.target.IsValid());
    EXPECT_EQ(a.target.Get(), nullptr);
}

TEST_F(CoreHandles, RequireGivesTheComponentOrNamesTheFieldAndTheTypeItLacks) {
    Probe& a = ProbeAt("/A");
    SceneObject& plain = process().CreateObject("Plain");
    // Plain has no components, so a.home is a set handle that still cannot satisfy Require.
    a.home = plain.Self();
    a.target = a.gameObject().Self();
    EXPECT_EQ(&Require<Probe>(a.target, "Probe.target"), &a);
    EXPECT_EQ(&Require<Probe>(a.gameObject(), "Probe.self"), &a);
    // RequireUnder accepts a component on the given object itself, not only on objects below it.
    EXPECT_EQ(&RequireUnder<Probe>(a.target, "Probe.target"), &a);
    const struct {
        const char* name;
        std::function<void()> reach;
        const char* message;
    } cases[] = {
        {"no component", [&] { Require<Counter>(a.home, "Probe.home"); },
         "missing reference Probe.home (Counter): not set"},
        {"no component on a plain object", [&] { Require<Probe>(plain, "Plain"); },
         "missing reference Plain (Probe): not set"},
        {"none under it", [&] { RequireUnder<Counter>(a.home, "Probe.home"); },
         "missing reference Probe.home (Counter): not set"},
        // An empty reference reports itself, as following it would.
        {"no object", [&] { Require<Counter>(ObjectRef(), "Probe.none"); },
         "missing reference reference: not set"},
    };
    // A missing component is reported as NotSet even when the object is there, with the wanted
    // type added in brackets: "Probe.home (Counter)".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectMissing(c.reach, c.message, MissingReference::Why::NotSet);
    }
}

TEST_F(CoreHandles, ComponentsAddedAtRunTimeAndListEntriesCarryTheirFieldLabel) {
    SceneObject& o = process().CreateObject("Fresh");
    // This probe is created in code, not read from scene data, yet its fields must carry the same
    // labels.
    Probe& fresh = process().AddComponent<Probe>(o);
    ExpectMissing([&] { (void)fresh.peer->count; }, "missing reference Probe.peer: not set",
                  MissingReference::Why::NotSet);

    Load("Refs");
    Probe& root = ProbeAt("/Root");
    // Stops the test here when the list is shorter, because the next check indexes entry 1.
    ASSERT_EQ(root.targets.size(), 3u);
    // List entries share the name of their list: entry 1 reports Probe.targets, without its index.
    ExpectMissing([&] { (void)root.targets[1]->name(); },
                  "missing reference Probe.targets: not set", MissingReference::Why::NotSet);
    ExpectMissing([&] { (void)root.home->name(); }, "missing reference Probe.home: not set",
                  MissingReference::Why::NotSet);
}

TEST_F(CoreHandles, DestroyedTargetIsThereUntilTheEndOfTheFrame) {
    Probe& c = ProbeAt("/C");
    // Taken while D exists; this handle is held outside any field, so it has no label of its own.
    Ref<Probe> dProbe = Object("/D").GetRef<Probe>();
    ASSERT_EQ(c.target.Get(), &Object("/D"));
    // Destroy is called in the middle of a frame, and LateUpdate of that frame still follows the
    // target. Removing D at once would make the next callback throw.
    Once("A.Update", [this](Probe& a) { a.process().Destroy(Object("/D")); });
    // Later in the same frame D is still there and can be followed.
    Once("C.LateUpdate", [](Probe& p) { p.Journal("sees " + p.target->name()); });
    RunFrames(1);
    EXPECT_EQ(CountJournal("C.sees D"), 1);
    EXPECT_EQ(CountJournal("D.OnDestroy"), 1);

    // Not valid yet not null is how a destroyed target differs from one that was never set.
    EXPECT_FALSE(c.target.IsValid());
    EXPECT_FALSE(c.target.IsNull());
    ExpectMissing([&] { (void)c.target->name(); },
                  "missing reference Probe.target: its object was destroyed",
                  MissingReference::Why::Destroyed);
    // Destroying an object also ends handles to its components, though only the object was passed
    // to Destroy.
    ExpectMissing([&] { (void)dProbe->count; },
                  "missing reference reference: its object was destroyed",
                  MissingReference::Why::Destroyed);
    EXPECT_TRUE(c.peer.IsValid());
}

TEST_F(CoreHandles, DestroyingAComponentLeavesItsObject) {
    Probe& c = ProbeAt("/C");
    // Destroys the component alone, by reference to the Probe and not to its SceneObject.
    process().Destroy(*Object("/A").GetComponent<Probe>());
    // Destroy was called between frames, so the component lasts through the next frame and goes at
    // its end.
    EXPECT_TRUE(c.peer.IsValid());
    RunFrames(1);
    ExpectMissing([&] { (void)c.peer->count; },
                  "missing reference Probe.peer: its object was destroyed",
                  MissingReference::Why::Destroyed);
    // Object throws when the path is gone, so this also proves that A itself is still there.
    EXPECT_EQ(Object("/A").GetComponent<Probe>(), nullptr);
    EXPECT_EQ(CountJournal("A.OnDisable"), 1);
    EXPECT_EQ(CountJournal("A.OnDestroy"), 1);
    RunFrames(2);
    EXPECT_EQ(CountJournal("A.Update"), 1);  // only in the frame Destroy was asked in
    // One frame above plus two here; B shows that frames kept running while A's count stayed at 1.
    EXPECT_EQ(CountJournal("B.Update"), 3);
}

TEST_F(CoreHandles, ReusedSlotDoesNotReviveAnOldHandle) {
    SceneObject& d = Object("/D");
    ObjectRef oldObject = d.Self();
    Ref<Probe> oldProbe = d.GetRef<Probe>();
    // The ids are copied now because d is gone after the frame below.
    const SlotId objectId = d.Id();
    const SlotId probeId = oldProbe.Id();
    process().Destroy(d);
    RunFrames(1);

    SceneObject& reborn = process().CreateObject("Reborn");
    Probe& rebornProbe = process().AddComponent<Probe>(reborn);
    // The slots were handed out again: only the generation tells the handles apart.
    ASSERT_EQ(reborn.Id().index, objectId.index);
    // Without reuse of both slots the checks below would prove nothing, so the test stops if an
    // index differs.
    ASSERT_EQ(rebornProbe.Id().index, probeId.index);
    EXPECT_NE(reborn.Id().generation, objectId.generation);
    EXPECT_EQ(oldObject.Get(), nullptr);
    EXPECT_EQ(oldProbe.Get(), nullptr);
    // Equality must take the generation into account too, since the index is the same in both
    // handles.
    EXPECT_FALSE(oldObject == reborn.Self());
    // The target field in C's probe, filled when the scene was loaded, must not find the newcomer
    // either.
    EXPECT_EQ(ProbeAt("/C").target.Get(), nullptr);
}

struct LabelCase {
    const char* name;
    // Makes a handle to the destroyed D in some way and follows it.
    std::function<void(Probe& a, Probe& c)> follow;
    const char* message;
};

TEST_F(CoreHandles, CopiesKeepTheLabelAndLabelledFieldsKeepTheirOwn) {
    Probe& a = ProbeAt("/A");
    Probe& c = ProbeAt("/C");
    // C.home is labelled "Probe.home"; point it at D too.
    c.home = Object("/D").Self();
    // Taken before Destroy, because Object("/D") throws once the frame has removed D.
    Ref<Probe> dProbe = Object("/D").GetRef<Probe>();
    process().Destroy(Object("/D"));
    RunFrames(1);

    const LabelCase cases[] = {
        {"copied into a local",
         [](Probe&, Probe& c) {
             // A new handle made from a field takes over the field's label.
             ObjectRef local = c.target;
             (void)local->name();
         },
         "missing reference Probe.target: its object was destroyed"},
        {"assigned into an unlabelled local",
         [](Probe&, Probe& c) {
             ObjectRef local;
             // Assigning to a handle without a label gives it the label of the source.
             local = c.target;
             (void)local->name();
         },
         "missing reference Probe.target: its object was destroyed"},
        {"unlabelled handle assigned into a field",
         [&](Probe& a, Probe&) {
             // A field keeps its own label: dProbe has none, yet the message says Probe.peer.
             a.peer = dProbe;
             (void)a.peer->count;
         },
         "missing reference Probe.peer: its object was destroyed"},
        {"another field's handle assigned into a field",
         [](Probe& a, Probe& c) {
             // The source is labelled Probe.home, but the field written to decides, so the message
             // says Probe.target.
             a.target = c.home;
             (void)a.target->name();
         },
         "missing reference Probe.target: its object was destroyed"},
        {"field cleared with null",
         [](Probe& a, Probe& c) {
             a.home = c.target;
             // Null wipes the destroyed target but not the label, so the reason changes from
             // destroyed to not set.
             a.home = nullptr;
             (void)a.home->name();
         },
         "missing reference Probe.home: not set"},
        {"component handle copied from a field into a local",
         [&](Probe& a, Probe&) {
             a.peer = dProbe;
             // The field keeps its label when dProbe is assigned, and the copy made from the field
             // then carries it on to the local.
             Ref<Probe> local(a.peer);
             (void)local->count;
         },
         "missing reference Probe.peer: its object was destroyed"},
    };
    // The rows share a and c and change a's fields. Each row sets the field of a it follows, and
    // none changes c, so their order does not matter.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        try {
            k.follow(a, c);
            ADD_FAILURE() << "no MissingReference";
        } catch (const MissingReference& e) {
            EXPECT_EQ(e.what(), std::string(k.message));
        }
    }
}

struct FaultCase {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* site;
    // Hangs a call on B that follows B's unset target, in every frame.
    std::function<void(CoreTest&)> arm;
    // What the log line names as the site.
    const char* where;
    // What B journals just before the fault.
    const char* before;
};

// GoogleTest finds this by argument lookup and prints the site name in place of the raw bytes of
// the struct.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.site;
}

// Follows the probe's unset target, journalling before and (never) after.
void FollowUnset(Probe& p) {
    // Proves that the callback ran; without this line a callback that was never called would look
    // like one that was ended.
    p.Journal("before");
    // The name is read while the argument is being built, so the throw comes before Journal is
    // called and no "reached" line appears.
    p.Journal("reached " + p.target->name());
}

class CoreHandlesFault : public CoreHandles, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(CoreHandlesFault, EndsThatCallOnlyAndIsLoggedOncePerSite) {
    // Armed after SetUp has loaded Basic but before the first frame, so B's Start can still be
    // caught.
    GetParam().arm(*this);
    RunFrames(3);
    const std::string line = std::string("missing reference Probe.target: not set (in ") +
                             GetParam().where + "; that call was ended)";
    // The fault can repeat in each of the three frames, as with Update, but the same site may be
    // logged only once.
    EXPECT_EQ(CountLog(line), 1) << LogText();
    // The broader search makes sure that no other missing reference was logged under a different
    // text.
    EXPECT_EQ(CountLog("missing reference"), 1) << LogText();
    // The count depends on the site: Start runs once, while Update faults in all three frames, so
    // only a lower bound fits every case.
    EXPECT_GE(CountJournal(GetParam().before), 1);
    // The faulting call went no further.
    EXPECT_EQ(JournalWith("reached").size(), 0u);
    EXPECT_EQ(JournalWith("followed").size(), 0u);
    EXPECT_EQ(CountJournal("B.s.end"), 0);
    // Everyone else ran every frame, B included.
    for (const char* name : {"A.Update", "B.Update", "C.Update", "D.Update", "C.LateUpdate"}) {
        SCOPED_TRACE(name);
        // B.Update stays at 3 even where the fault is in Update itself, because the line is
        // journalled before its callback runs.
        EXPECT_EQ(CountJournal(name), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CoreSites, CoreHandlesFault,
    ::testing::Values(
        FaultCase{"Update", [](CoreTest& t) { t.On("B.Update", FollowUnset); }, "Probe.Update",
                  "B.before"},
        FaultCase{"Start", [](CoreTest& t) { t.On("B.Start", FollowUnset); }, "Probe.Start",
                  "B.before"},
        FaultCase{"LateUpdate", [](CoreTest& t) { t.On("B.LateUpdate", FollowUnset); },
                  "Probe.LateUpdate", "B.before"},
        FaultCase{"DelayedCall",
                  [](CoreTest& t) { t.On("B.Update", [](Probe& b) { b.Invoke("Follow", 0); }); },
                  "delayed call Probe.Follow", "B.Follow"},
        FaultCase{"SequenceStep",
                  [](CoreTest& t) {
                      // The faulting step waits for the next frame, so the sequence started in the
                      // first frame needs a second one to fail.
                      t.On("B.Update", [](Probe& b) {
                          b.StartSequence(b.Script("s", {Step::NextFrame(FollowUnset)}));
                      });
                  },
                  "sequence of Probe", "B.before"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.site); });

// One scene change during which a hook of S fails. S lives in Second, so Awake and OnEnable are
// reached by loading that scene, OnDisable and OnDestroy by leaving it.
struct HookFaultCase {
    const char* hook;  // S's hook that follows its unset target
    const char* from;  // the scene loaded first
    const char* to;    // the scene whose load runs the hook
    // For OnDestroy nothing of S is left to run, so the proof is A.Awake in the scene that comes
    // in.
    const char* next;  // a hook that still runs afterwards
};

TEST_F(CoreHandles, FaultsInLifecycleHooksAreLoggedWithTheirSite) {
    const HookFaultCase cases[] = {
        {"Awake", "Basic", "Second", "S.OnEnable"},
        {"OnEnable", "Basic", "Second", "S.Start"},
        {"OnDisable", "Second", "Basic", "S.OnDestroy"},
        {"OnDestroy", "Second", "Basic", "A.Awake"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hook);
        Load(c.from);
        // Loading the first scene journals hooks too; they are dropped so that the count of the
        // next hook covers only the second load.
        ClearJournal();
        On(std::string("S.") + c.hook, FollowUnset);
        Load(c.to);
        // The OnEnable row expects S.Start, which may need a frame to run.
        RunFrames(1);
        // The log is not cleared between rows; the hook's name in the text keeps each row's count
        // apart.
        EXPECT_EQ(CountLog(std::string("missing reference Probe.target: not set (in Probe.") +
                           c.hook + "; that call was ended)"),
                  1)
            << LogText();
        EXPECT_EQ(CountJournal(c.next), 1);
        // Callbacks outlive a scene load, so S.Awake from the first row would otherwise fail again
        // whenever a later row loads Second.
        statics().actions.clear();
    }
}

TEST_F(CoreHandles, EqualWhenTheyNameTheSameTarget) {
    SceneObject& a = Object("/A");
    EXPECT_TRUE(a.Self() == ProbeAt("/C").peer->gameObject().Self());
    EXPECT_FALSE(a.Self() == Object("/D").Self());
    // Two unset handles are equal although only one has a label, so the label takes no part in the
    // comparison.
    EXPECT_TRUE(ObjectRef() == ProbeAt("/A").target);
    EXPECT_TRUE(a.GetRef<Probe>() == ProbeAt("/C").peer);
    // Asking for a component the object lacks gives an invalid handle instead of throwing.
    EXPECT_FALSE(a.GetRef<Marker>().IsValid());
}

// Only a missing reference is contained at the call that caused it; a different exception ends the
// frame and reaches the caller of RunFrames.
TEST_F(CoreHandles, OtherExceptionsPropagateOutOfTheFrame) {
    On("B.Update", [](Probe&) { throw std::logic_error("a programming error"); });
    EXPECT_THROW(RunFrames(1), std::logic_error);
}

}  // namespace
}  // namespace fd::test

namespace fd::test {
namespace {

// The handle sits in CounterStatics, which belongs to the process and not to a component, and
// still reports its field by name.
TEST_F(CoreHandles, ProcessWideHandlesNameTheirFieldToo) {
    try {
        (void)process().Statics<CounterStatics>().keeper->name();
        FAIL() << "an unset process-wide handle was followed";
    } catch (const MissingReference& e) {
        // Compares the characters; a plain equality check on two C strings would compare their
        // addresses.
        EXPECT_STREQ(e.what(), "missing reference Counter.keeper: not set");
    }
}

}  // namespace
}  // namespace fd::test
