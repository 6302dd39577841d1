// Trigger reports: each entry and exit reported once, to the trigger's object, the other
// collider's object and the object of its rigid body; deactivation and destruction take
// colliders out without exit reports; relays forward reports elsewhere.

#include <functional>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace fd::test {
namespace {

using Lines = std::vector<std::string>;

// Runs scripted steps against a small stage and compares what the listeners journalled with the
// exact lines expected, order included. Each table case is a list of steps; a step acts on objects
// found by name, runs some frames, then drains the journal through Heard(), so its expectation
// covers only the new lines. State carries over from step to step within a case, while each case
// starts from a stage freshly built by SetUp. Tests that need their own timing, extra objects or a
// look at the log follow the table and use the same stage.
constexpr Vec3 kInside{0, 0, 0};
// A ball of radius 0.5 here spans x 5.5 to 6.5, well clear of T, whose face is at x = 1.
constexpr Vec3 kOutside{6, 0, 0};
// Two places inside T where two balls do not touch each other.
constexpr Vec3 kInsideFront{0, 0, 0.6f};
// The centres are 1.2 apart and the radii add up to 1.0, which leaves a gap of 0.2. Each ball
// reaches 1.1 along z, slightly past T's face at 1, but still overlaps T.
constexpr Vec3 kInsideBack{0, 0, -0.6f};

/// The stage of every trigger case: a trigger box T (size 2) at the origin, balls B and C away
/// from it, a relay target R (a Listener that is not in the world).
class PhysicsTriggers : public PhysicsTest {
public:
    // The base SetUp must come first, because the objects are made in the process it creates.
    void SetUp() override {
        PhysicsTest::SetUp();
        Box("T", kInside, {2, 2, 2}, /*trigger=*/true);
        Ball("B", kOutside);
        Ball("C", {-6, 0, 0});
        SceneObject& r = Inactive("R", {0, 50, 0});
        // R gets a listener but no collider and no body, so a line that starts with "R." can only
        // come through a relay.
        process().AddComponent<Listener>(r);
        Activate(r);
    }

    // Looks the object up anew on each call, so no step keeps a reference across a destruction.
    // Inactive objects must be found too, since some steps switch B or T back on by name. A
    // missing name throws, which fails the test instead of dereferencing null.
    SceneObject& Named(const std::string& name) {
        SceneObject* o = process().scenes().activeScene().FindByPath("/" + name);
        if (o == nullptr) {
            throw std::runtime_error("no object " + name);
        }
        return *o;
    }
    // Places the object directly, without giving it a velocity. Nothing is reported until frames
    // are run.
    void Move(const std::string& name, Vec3 to) { Named(name).transform().SetPosition(to); }
};

/// One step of a case: an action, then frames, then the lines heard in them.
struct Step {
    // Receives the running test as an argument, because the table is built before any fixture
    // object exists.
    std::function<void(PhysicsTriggers&)> act;
    int frames;
    // The complete journal of this step in order; an empty list demands silence.
    Lines heard;
};

struct TriggerCase {
    const char* name;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages;
// otherwise it would fall back to dumping the struct's bytes.
void PrintTo(const TriggerCase& c, std::ostream* os) {
    *os << c.name;
}

void Nothing(PhysicsTriggers&) {}
// Captures by value, since the action runs long after the arguments of this call are gone.
auto MoveTo(std::string name, Vec3 to) {
    return [name, to](PhysicsTriggers& t) { t.Move(name, to); };
}
auto SetActive(std::string name, bool on) {
    return [name, on](PhysicsTriggers& t) { t.Named(name).SetActive(on); };
}

// T's line comes first. B carries the collider, the body and the listener on one object and still
// hears a single line, not one for each role.
const Lines kBEnters{"T.Enter(B)", "B.Enter(T)"};
const Lines kBExits{"T.Exit(B)", "B.Exit(T)"};

class TriggerTable : public PhysicsTriggers, public ::testing::WithParamInterface<TriggerCase> {};

// A wrong step does not stop the case, so later mismatches can follow from the first one; the step
// number, counted from 0, shows where it began.
TEST_P(TriggerTable, ReportsAsExpected) {
    int stepNo = 0;
    for (const Step& step : GetParam().steps) {
        step.act(*this);
        RunFrames(step.frames);
        EXPECT_EQ(Heard(), step.heard) << "after step " << stepNo;
        ++stepNo;
    }
}

// The lambda at the end turns each case name into the test's name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerTable,
    ::testing::Values(
        TriggerCase{"Enter", {{MoveTo("B", kInside), 1, kBEnters}}},
        TriggerCase{"StayIsOneReport",
                    {{MoveTo("B", kInside), 1, kBEnters},
                     {Nothing, 30, {}},
                     {MoveTo("B", {0.3f, 0.2f, 0}), 5, {}}}},
        TriggerCase{"Leave",
                    {{MoveTo("B", kInside), 1, kBEnters}, {MoveTo("B", kOutside), 1, kBExits}}},
        TriggerCase{"ReEnter",
                    {{MoveTo("B", kInside), 1, kBEnters},
                     {MoveTo("B", kOutside), 1, kBExits},
                     {Nothing, 5, {}},
                     {MoveTo("B", kInside), 1, kBEnters}}},
        // Exits go in the order the pairs were made: C entered first.
        TriggerCase{"TwoBodies",
                    {{MoveTo("C", kInsideBack), 1, {"T.Enter(C)", "C.Enter(T)"}},
                     {MoveTo("B", kInsideFront), 1, kBEnters},
                     {[](PhysicsTriggers& t) {
                          // B is moved before C, yet C's exit is expected first, so the order
                          // cannot come from the order of the moves.
                          t.Move("B", kOutside);
                          t.Move("C", {-6, 0, 0});
                      },
                      1,
                      {"T.Exit(C)", "C.Exit(T)", "T.Exit(B)", "B.Exit(T)"}}}},
        TriggerCase{"DeactivateBodyInside",
                    {{MoveTo("B", kInside), 1, kBEnters},
                     {SetActive("B", false), 10, {}},
                     {SetActive("B", true), 1, kBEnters}}},
        TriggerCase{"DeactivateTriggerInside",
                    {{MoveTo("B", kInside), 1, kBEnters},
                     {SetActive("T", false), 10, {}},
                     {SetActive("T", true), 1, kBEnters},
                     {MoveTo("B", kOutside), 1, kBExits}}},
        TriggerCase{"DestroyBodyInside",
                    {{MoveTo("B", kInside), 1, kBEnters},
                     {[](PhysicsTriggers& t) { t.process().Destroy(t.Named("B")); }, 10, {}},
                     {MoveTo("C", kInside), 1, {"T.Enter(C)", "C.Enter(T)"}}}},
        TriggerCase{"DestroyTriggerInside",
                    {{MoveTo("B", kInside), 1, kBEnters},
                     {[](PhysicsTriggers& t) { t.process().Destroy(t.Named("T")); }, 10, {}},
                     {MoveTo("B", kOutside), 1, {}}}},
        TriggerCase{"Relay",
                    {{[](PhysicsTriggers& t) {
                          SceneObject& trigger = t.Named("T");
                          // T is taken out while the relay is added, so the relay has its target
                          // before it enters the world. R then hears the same "other" as T,
                          // between T's line and B's.
                          trigger.SetActive(false);
                          t.process().AddComponent<TriggerRelay>(trigger).SetTarget(
                              t.Named("R").Self(), "Listener");
                          trigger.SetActive(true);
                          t.Move("B", kInside);
                      },
                      1,
                      {"T.Enter(B)", "R.Enter(B)", "B.Enter(T)"}},
                     {MoveTo("B", kOutside), 1, {"T.Exit(B)", "R.Exit(B)", "B.Exit(T)"}}}},
        // The collider sits on a child; the body (and its listener) on the parent.
        TriggerCase{"BodyOnParent",
                    {{[](PhysicsTriggers& t) {
                          // K is placed at the same world position as its parent P, so moving P to
                          // the origin carries K's sphere into T. T names K, the collider's
                          // object, and P hears the report last as the owner of the body.
                          SceneObject& p = t.Inactive("P", {0, 0, 6});
                          t.process().AddComponent<Rigidbody>(p).SetUseGravity(false);
                          t.process().AddComponent<Listener>(p);
                          SceneObject& k = t.Inactive("K", {0, 0, 6}, &p);
                          // K is active in itself but stays out of the world as long as P is
                          // inactive; activating P brings in both.
                          k.SetActive(true);
                          t.process().AddComponent<SphereCollider>(k);
                          t.process().AddComponent<Listener>(k);
                          t.Activate(p);
                      },
                      2,
                      {}},
                     {MoveTo("P", kInside), 1, {"T.Enter(K)", "K.Enter(T)", "P.Enter(T)"}},
                     {MoveTo("P", {0, 0, 6}), 1, {"T.Exit(K)", "K.Exit(T)", "P.Exit(T)"}}}},
        TriggerCase{"KinematicBodyCounts",
                    {{[](PhysicsTriggers& t) {
                          PhysicsTest::BodyOf(t.Named("B")).SetKinematic(true);
                          t.Move("B", kInside);
                      },
                      1, kBEnters}}},
        // Without a rigid body on either side there is no report.
        TriggerCase{"StaticColliderIsIgnored",
                    {{[](PhysicsTriggers& t) {
                          // S spans z 0 to 1 and so lies wholly inside T, which makes the silence
                          // a matter of the missing body and not of position.
                          t.Box("S", {0, 0, 0.5f}, {1, 1, 1});
                      },
                      5,
                      {}}}},
        TriggerCase{"IgnoredPairIsSilent",
                    {{[](PhysicsTriggers& t) {
                          // The pair is ignored before B moves, so it never counts as entered. C's
                          // later entry shows that only this pair is silenced, not T as a whole.
                          Physics::IgnoreCollision(PhysicsTest::ColliderOf(t.Named("T")),
                                                   PhysicsTest::ColliderOf(t.Named("B")));
                          t.Move("B", kInsideFront);
                      },
                      3,
                      {}},
                     {MoveTo("C", kInsideBack), 1, {"T.Enter(C)", "C.Enter(T)"}}}},
        // A ball that rolls in under its own velocity, enters once and leaves once.
        TriggerCase{"MovedByVelocity",
                    {{[](PhysicsTriggers& t) {
                          // 90 frames at 1/60 s are 1.5 s, so at 6 m/s B travels 9 m, from x = 6
                          // to -3. It touches T from 1.5 to -1.5 and stops short of C at -6.
                          PhysicsTest::BodyOf(t.Named("B")).SetVelocity({-6, 0, 0});
                      },
                      90,
                      {"T.Enter(B)", "B.Enter(T)", "T.Exit(B)", "B.Exit(T)"}}}}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTriggers, ReportsComeAfterTheStepOfTheFrameTheBodyMovedIn) {
    Move("B", kInside);
    EXPECT_EQ(Heard(), Lines{});
    RunFrames(1);
    EXPECT_EQ(Heard(), kBEnters);
}

// Frames still run at scale zero, but the entry is held and not lost: the first frame at normal
// scale reports it.
TEST_F(PhysicsTriggers, TimeScaleZeroHoldsReportsBack) {
    process().time().SetTimeScale(0);
    Move("B", kInside);
    RunFrames(10);
    EXPECT_EQ(Heard(), Lines{});
    process().time().SetTimeScale(1);
    RunFrames(1);
    EXPECT_EQ(Heard(), kBEnters);
}

TEST_F(PhysicsTriggers, DisabledBehavioursHearNothing) {
    // Only B's own listener is switched off; the pair still exists, so T keeps its line.
    Named("B").GetComponent<Listener>()->SetEnabled(false);
    Move("B", kInside);
    RunFrames(1);
    EXPECT_EQ(Heard(), Lines{"T.Enter(B)"});
}

TEST_F(PhysicsTriggers, DeactivatingOneBodyKeepsTheOtherPairs) {
    Move("C", kInsideBack);
    Move("B", kInsideFront);
    RunFrames(1);
    Lines heard = Heard();
    // Two pairs give two lines each. Only the count is checked, as both balls entered in the same
    // frame.
    ASSERT_EQ(heard.size(), 4u);
    // C leaves by deactivation and B by moving, both before the same frame, so only B's exit may
    // be heard.
    Named("C").SetActive(false);
    Move("B", kOutside);
    RunFrames(1);
    EXPECT_EQ(Heard(), kBExits);
}

// Here the body is on the trigger's side, which is enough for a static wall to be reported.
TEST_F(PhysicsTriggers, ATriggerOnABodyReportsStaticColliders) {
    SceneObject& wall = Box("Wall", {0, 0, 10}, {2, 2, 2});
    SceneObject& probe = Inactive("Probe", {0, 0, 20});
    process().AddComponent<Rigidbody>(probe).SetUseGravity(false);
    process().AddComponent<SphereCollider>(probe).SetTrigger(true);
    process().AddComponent<Listener>(probe);
    Activate(probe);
    RunFrames(1);
    // Discards whatever the set-up frame wrote, so that the check below sees only the move.
    Heard();
    probe.transform().SetPosition(wall.transform().position());
    RunFrames(1);
    EXPECT_EQ(Heard(), (Lines{"Probe.Enter(Wall)", "Wall.Enter(Probe)"}));
}

// Bullet lets resting bodies sleep; a sleeping body is still inside.
TEST_F(PhysicsTriggers, ABodyAsleepInsideDoesNotLeave) {
    // The floor's top is at y = -1, exactly where the ball's lowest point starts, so the collision
    // is heard in the first frame along with the entry.
    Box("Floor", {0, -1.5f, 0}, {10, 1, 10});
    SceneObject& ball = Ball("Sleeper", {0, -0.5f, 0.5f}, /*gravity=*/true);
    RunFrames(1);
    EXPECT_EQ(Heard(), (Lines{"T.Enter(Sleeper)", "Sleeper.Enter(T)", "Sleeper.Hit(Floor@0)",
                              "Floor.Hit(Sleeper@0)"}));
    RunFrames(600);
    // Confirms the premise after 600 frames, or 10 s: without it, silence could simply come from a
    // ball that is still awake.
    EXPECT_TRUE(BodyOf(ball).IsSleeping());
    EXPECT_EQ(Heard(), Lines{});
    // This spot is clear of T and beyond the floor's edge at z = 5, so the exit is the only thing
    // to hear.
    ball.transform().SetPosition({0, 5, 8});
    RunFrames(1);
    EXPECT_EQ(Heard(), (Lines{"T.Exit(Sleeper)", "Sleeper.Exit(T)"}));
}

TEST_F(PhysicsTriggers, RelayToATargetWithoutTheBehaviourIsLoggedOnce) {
    SceneObject& trigger = Named("T");
    trigger.SetActive(false);
    // B has a Listener but no Pusher, so the target exists while the named behaviour does not.
    process().AddComponent<TriggerRelay>(trigger).SetTarget(Named("B").Self(), "Pusher");
    trigger.SetActive(true);
    for (int i = 0; i < 3; ++i) {
        Move("B", kInside);
        RunFrames(1);
        Move("B", kOutside);
        RunFrames(1);
    }
    EXPECT_EQ(CountLog("TriggerRelay on /T: \"B\" has no behaviour \"Pusher\"; trigger reports "
                       "are dropped"),
              1);
    // Three rounds of two entry lines and two exit lines make 12, which also shows that the relay
    // adds none.
    EXPECT_EQ(Heard().size(), 12u);  // the reports themselves still reach T and B
}

}  // namespace
}  // namespace fd::test
