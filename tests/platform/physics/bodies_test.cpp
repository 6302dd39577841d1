// Rigid bodies: fixed steps of scaled time, kinematic bodies, teleports, collision reports with
// the other layer, ignore rules, the floor of the world and ray casts.

#include <cmath>

#include "app/driver/driver_platform.h"
#include "physics_fixture.h"

namespace fd::test {
namespace {

using Lines = std::vector<std::string>;

class PhysicsBodies : public PhysicsTest {
public:
    /// A wide ground slab whose top is at y = 0.
    SceneObject& Ground(int layer = 0, Vec3 at = {0, -0.5f, 0}) {
        // The slab is 1 high, so a centre at -0.5 puts its top at 0 and its underside at -1. Box
        // also adds a Listener, which is why the ground writes its own "Ground.Hit" lines.
        return Box("Ground", at, {20, 1, 20}, false, layer);
    }
};

// At scale 1 a frame gives one step, and ten frames at half scale give five. At scale 0 the frames
// still run but add no steps.
TEST_F(PhysicsBodies, FixedStepsFollowScaledTime) {
    const int64_t start = world().stepCount();
    RunFrames(10);
    EXPECT_EQ(world().stepCount() - start, 10);
    process().time().SetTimeScale(0.5);
    RunFrames(10);
    EXPECT_EQ(world().stepCount() - start, 15);
    process().time().SetTimeScale(0);
    RunFrames(10);
    EXPECT_EQ(world().stepCount() - start, 15);
    process().time().SetTimeScale(1);
    // A long frame owes six steps; five run and the rest is dropped.
    process().RunFrame(0.1);
    // 15 + 5 = 20. The next frame shows that the sixth owed step is gone: had it been carried
    // over, the count would then be 22.
    EXPECT_EQ(world().stepCount() - start, 20);
    RunFrames(1);
    EXPECT_EQ(world().stepCount() - start, 21);
}

TEST_F(PhysicsBodies, GravityPullsADynamicBodyAndItsTransformFollows) {
    SceneObject& ball = Ball("Ball", {0, 10, 0}, /*gravity=*/true);
    RunFrames(60);
    // About g t^2 / 2 after one second (the integrator runs a step ahead).
    EXPECT_NEAR(ball.transform().position().y, 10 - 4.9f, 0.2f);
    EXPECT_NEAR(BodyOf(ball).velocity().y, -9.81f, 0.05f);
}

TEST_F(PhysicsBodies, PausingFreezesBodies) {
    SceneObject& ball = Ball("Ball", {0, 10, 0}, /*gravity=*/true);
    BodyOf(ball).SetVelocity({1, 0, 0});
    RunFrames(10);
    Vec3 before = ball.transform().position();
    Vec3 velocity = BodyOf(ball).velocity();
    process().time().SetTimeScale(0);
    RunFrames(60);
    // Zero tolerance asks for exact equality, so even a single step run during the pause would
    // fail here.
    ExpectNear(ball.transform().position(), before, 0);
    ExpectNear(BodyOf(ball).velocity(), velocity, 0);
    process().time().SetTimeScale(1);
    RunFrames(1);
    EXPECT_LT(ball.transform().position().y, before.y);
    EXPECT_GT(ball.transform().position().x, before.x);
}

TEST_F(PhysicsBodies, KinematicHaltsABodyPushedByVelocity) {
    SceneObject& walker = Inactive("Walker", {0, 0, 0});
    process().AddComponent<CapsuleCollider>(walker);
    process().AddComponent<Rigidbody>(walker).SetUseGravity(false);
    process().AddComponent<Pusher>(walker);
    Activate(walker);
    // 30 pushed steps are half a second, so reaching 1.0 means that Pusher drives the body at 2
    // m/s.
    RunFrames(31);  // the first frame's push is applied in the second frame's step
    EXPECT_NEAR(walker.transform().position().x, 1.0f, 1e-3f);
    Rigidbody& rb = BodyOf(walker);
    // Pusher goes on calling SetVelocity in its Update, so a kinematic body has to ignore those
    // calls and not just lose the speed it had.
    rb.SetKinematic(true);
    EXPECT_TRUE(rb.isKinematic());
    RunFrames(30);
    EXPECT_NEAR(walker.transform().position().x, 1.0f, 1e-3f);
    ExpectNear(rb.velocity(), {}, 0);
    rb.SetKinematic(false);
    RunFrames(30);
    // The first frame again steps before its push arrives, so 29 steps add 29 x 2 / 60 = 0.967,
    // hence the wider tolerance.
    EXPECT_NEAR(walker.transform().position().x, 2.0f, 0.05f);
}

TEST_F(PhysicsBodies, AKinematicBodyFollowsItsTransform) {
    SceneObject& car = Inactive("Car", {0, 0, 0});
    process().AddComponent<BoxCollider>(car).SetSize({2, 1, 4});
    Rigidbody& rb = process().AddComponent<Rigidbody>(car);
    rb.SetKinematic(true);
    Activate(car);
    RunFrames(30);
    ExpectNear(car.transform().position(), {0, 0, 0}, 0);
    car.transform().SetPosition({5, 0, 0});
    RunFrames(1);
    RaycastHit hit;
    // One frame is enough to carry the collider along. The box is 1 high, so a ray from y = 10
    // meets its top after 9.5.
    ASSERT_TRUE(world().Raycast({5, 10, 0}, {0, -1, 0}, 20, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(&hit.collider->gameObject(), &car);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    ExpectNear(car.transform().position(), {5, 0, 0}, 0);
}

TEST_F(PhysicsBodies, MovingTheTransformTeleportsKeepingVelocity) {
    SceneObject& ball = Ball("Ball", {0, 0, 0});
    BodyOf(ball).SetVelocity({0, 0, 3});
    RunFrames(1);
    ball.transform().SetPosition({10, 2, 0});
    RunFrames(1);
    // The 0.05 in z is one step at 3 m/s after the teleport. The move replaces the 0.05 gained in
    // the first frame, and the speed is kept.
    ExpectNear(ball.transform().position(), {10, 2, 0.05f});
    ExpectNear(BodyOf(ball).velocity(), {0, 0, 3});
}

TEST_F(PhysicsBodies, PlaceTeleportsAtRest) {
    SceneObject& ball = Ball("Ball", {0, 0, 0});
    BodyOf(ball).SetVelocity({0, 0, 3});
    RunFrames(1);
    // PlaceBody also clears the velocity, unlike setting the transform, and both changes show
    // before another frame runs.
    driver::PlaceBody(process(), ball, {4, 5, 6});
    ExpectNear(ball.transform().position(), {4, 5, 6}, 0);
    ExpectNear(BodyOf(ball).velocity(), {}, 0);
    RunFrames(5);
    ExpectNear(ball.transform().position(), {4, 5, 6}, 0);
}

TEST_F(PhysicsBodies, CollisionEnterNamesTheOtherLayerOnce) {
    Ground(/*layer=*/5);
    SceneObject& ball = Ball("Ball", {0, 2, 0}, /*gravity=*/true, /*layer=*/3);
    // Falling 1.5 takes about 0.55 s, so the ball rests for most of the two seconds. One line per
    // side means that a lasting contact is not reported again.
    RunFrames(120);
    // A line starts with the object that heard the report and ends with the other one's layer: the
    // ball names layer 5, the ground layer 3.
    EXPECT_EQ(Heard(), (Lines{"Ball.Hit(Ground@5)", "Ground.Hit(Ball@3)"}));
    // It rests on the ground: centre one radius above the top.
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    const Collision& c = ball.GetComponent<Listener>()->last;
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f);  // from the ground towards the ball
    EXPECT_NEAR(c.point.y, 0.0f, 0.05f);
    EXPECT_LT(c.relativeVelocity.y, -1.0f);  // the ball was falling onto it
    EXPECT_EQ(c.rigidbody, nullptr);         // the ground is static
}

TEST_F(PhysicsBodies, ColliderOnAChildMovesWithTheParentsBody) {
    Ground();
    SceneObject& body = Inactive("Body", {0, 3, 0});
    process().AddComponent<Rigidbody>(body);
    process().AddComponent<Listener>(body);
    SceneObject& foot = Inactive("Foot", {0, 2, 0}, &body);  // one metre under the body
    // The foot's own flag goes on while its parent is still inactive, so the foot waits and its
    // collider starts together with the body in Activate.
    foot.SetActive(true);
    process().AddComponent<SphereCollider>(foot).SetRadius(0.25f);
    Activate(body);
    EXPECT_EQ(ColliderOf(foot).attachedRigidbody(), &BodyOf(body));
    RunFrames(120);
    EXPECT_NEAR(body.transform().position().y, 1.25f, 0.02f);
    EXPECT_NEAR(foot.transform().position().y, 0.25f, 0.02f);
    // The Listener sits on the object with the Rigidbody and hears for the child's collider, while
    // the ground is told the name of the object that holds the collider.
    EXPECT_EQ(Heard(), (Lines{"Body.Hit(Ground@0)", "Ground.Hit(Foot@0)"}));
}

TEST_F(PhysicsBodies, RemovingTheBodyLeavesItsCollidersStatic) {
    SceneObject& body = Inactive("Body", {0, 3, 0});
    process().AddComponent<Rigidbody>(body);
    process().AddComponent<BoxCollider>(body);
    Activate(body);
    RunFrames(10);
    Collider& box = ColliderOf(body);
    ASSERT_NE(box.attachedRigidbody(), nullptr);
    BodyOf(body).SetEnabled(false);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    // The body has been falling for ten frames, so keeping exactly this position proves that it
    // stopped in mid-air.
    Vec3 at = body.transform().position();
    RunFrames(30);
    ExpectNear(body.transform().position(), at, 0);
    RaycastHit hit;
    EXPECT_TRUE(world().Raycast({0, 10, 0}, {0, -1, 0}, 20, PhysicsWorld::kAllLayers, hit));
}

TEST_F(PhysicsBodies, IgnoreCollisionLetsABodyThroughAndCanBeUndone) {
    SceneObject& ground = Ground();
    SceneObject& ball = Ball("Ball", {0, 1, 0}, /*gravity=*/true);
    Physics::IgnoreCollision(ColliderOf(ball), ColliderOf(ground));
    // The arguments are swapped against the call above: the pair has no order.
    EXPECT_TRUE(Physics::GetIgnoreCollision(ColliderOf(ground), ColliderOf(ball)));
    RunFrames(60);
    EXPECT_LT(ball.transform().position().y, -1.0f);
    EXPECT_EQ(Heard(), Lines{});
    Physics::IgnoreCollision(ColliderOf(ball), ColliderOf(ground), false);
    // After a second of falling the ball has close to 10 m/s; PlaceBody clears that, so the second
    // drop starts from rest.
    driver::PlaceBody(process(), ball, {0, 1, 0});
    RunFrames(60);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(Heard(), (Lines{"Ball.Hit(Ground@0)", "Ground.Hit(Ball@0)"}));
}

TEST_F(PhysicsBodies, IgnoringWhileTouchingTakesEffectAtOnce) {
    SceneObject& ground = Ground();
    SceneObject& ball = Ball("Ball", {0, 0.5f, 0}, /*gravity=*/true);
    RunFrames(60);
    ASSERT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    // The ball is lying on the slab, so the call must end a contact that exists and set a resting
    // body moving.
    Physics::IgnoreCollision(ColliderOf(ground), ColliderOf(ball));
    RunFrames(30);
    EXPECT_LT(ball.transform().position().y, 0.0f);
}

// A ground prop that stops colliding with layer-8 bodies once they touch it.
TEST_F(PhysicsBodies, IgnoreAfterTheFirstTouchOnLayerEight) {
    SceneObject& ground = Ground();
    process().AddComponent<LayerEightIgnorer>(ground);
    SceneObject& player = Ball("Player", {-2, 1, 0}, /*gravity=*/true, /*layer=*/8);
    // The crate is the control: it lands on the same ground collider, but the rule added for the
    // player must not reach it.
    SceneObject& crate = Ball("Crate", {2, 1, 0}, /*gravity=*/true, /*layer=*/3);
    RunFrames(90);
    EXPECT_LT(player.transform().position().y, -1.0f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    EXPECT_TRUE(Physics::GetIgnoreCollision(ColliderOf(player), ColliderOf(ground)));
    EXPECT_FALSE(Physics::GetIgnoreCollision(ColliderOf(crate), ColliderOf(ground)));
}

class PhysicsLayerPairs : public PhysicsBodies {
public:
    // SetUp writes this section into the settings file in place of the base one, so with no floor
    // key the default floor applies and not -50. nlohmann::json makes an object of the pair with a
    // string key, while the pairs of numbers stay arrays.
    nlohmann::json PhysicsSection() const override {
        return {{"ignoreLayerPairs", {{8, 8}, {3, 4}}}};
    }
};

TEST_F(PhysicsLayerPairs, SettingsKeepLayerPairsApart) {
    Ground(/*layer=*/8);
    SceneObject& same = Ball("Same", {-3, 1, 0}, /*gravity=*/true, /*layer=*/8);
    SceneObject& other = Ball("Other", {3, 1, 0}, /*gravity=*/true, /*layer=*/0);
    RunFrames(90);
    EXPECT_LT(same.transform().position().y, -1.0f);
    EXPECT_NEAR(other.transform().position().y, 0.5f, 0.02f);
    // The pair was given as 3, 4, so it holds in both orders. Layers 8 and 3 are both listed, but
    // not with each other.
    EXPECT_TRUE(world().settings().IgnoresLayers(4, 3));
    EXPECT_FALSE(world().settings().IgnoresLayers(8, 3));
}

TEST_F(PhysicsLayerPairs, LayerPairsKeepTriggersQuietToo) {
    Box("Zone", {0, 0, 0}, {2, 2, 2}, /*trigger=*/true, /*layer=*/8);
    SceneObject& ball = Ball("Ball", {5, 0, 0}, false, /*layer=*/8);
    ball.transform().SetPosition({0, 0, 0});
    RunFrames(3);
    EXPECT_EQ(Heard(), Lines{});
}

TEST_F(PhysicsBodies, ABodyFallingOutOfTheWorldIsPutBackOnce) {
    Ground();
    SceneObject& ball = Ball("Ball", {0, 0.5f, 0}, /*gravity=*/true);
    // Resting here gives the ball a place to return to, the (0.00, 0.50, 0.00) of the message
    // below.
    RunFrames(30);
    Heard();
    // Off the edge: nothing below until the floor at -50.
    ball.transform().SetPosition({100, 0.5f, 0});
    // The 50.5 down to the floor take about 3.2 s or 193 frames, which leaves over 100 frames to
    // settle after the return.
    RunFrames(300);
    EXPECT_EQ(CountLog("/Ball fell out of the world; put back at (0.00, 0.50, 0.00)"), 1);
    EXPECT_NEAR(ball.transform().position().x, 0.0f, 0.01f);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(BodyOf(ball).velocity().y, 0.0f, 0.05f);
    RunFrames(300);
    EXPECT_EQ(CountLog("fell out of the world"), 1);
}

TEST_F(PhysicsBodies, ABodyWithNowhereToRestIsLoggedOnlyOnce) {
    SceneObject& ball = Ball("Ball", {0, 0, 0}, /*gravity=*/true);
    RunFrames(600);  // falls to the floor about once every 3.2 s
    EXPECT_EQ(CountLog("fell out of the world"), 1);
    EXPECT_GT(ball.transform().position().y, -50.0f);
}

TEST_F(PhysicsBodies, RotationLocksHoldTheBodyUpright) {
    SceneObject& body = Ball("Body", {0, 0, 0});
    Rigidbody& rb = BodyOf(body);
    // x and z are locked, y is free. The spin is given about all three axes so that a missing lock
    // would show as a large tilt.
    rb.SetFreezeRotation(true, false, true);
    rb.SetAngularVelocity({3, 2, 3});
    RunFrames(30);
    Vec3 euler = body.transform().eulerAngles();
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    EXPECT_GT(euler.y, 10.0f);  // about 2 rad/s for half a second: 57 degrees
}

TEST_F(PhysicsBodies, ForcesAndImpulsesChangeVelocityByMass) {
    SceneObject& body = Ball("Body", {0, 0, 0});
    Rigidbody& rb = BodyOf(body);
    rb.SetMass(2);
    // An impulse changes the velocity in the call itself, 4 / 2 = 2 m/s, with no frame in between;
    // a force waits for the next step.
    rb.AddImpulse({4, 0, 0});
    ExpectNear(rb.velocity(), {2, 0, 0});
    rb.AddForce({0, 120, 0});  // one step of 1/60 s: 120 / 2 / 60 = 1 m/s
    RunFrames(1);
    ExpectNear(rb.velocity(), {2, 1, 0});
    rb.SetKinematic(true);
    rb.AddImpulse({4, 0, 0});
    rb.SetVelocity({1, 1, 1});
    ExpectNear(rb.velocity(), {}, 0);
}

TEST_F(PhysicsBodies, DragSlowsABody) {
    SceneObject& body = Ball("Body", {0, 0, 0});
    Rigidbody& rb = BodyOf(body);
    rb.SetDrag(1);
    rb.SetVelocity({10, 0, 0});
    RunFrames(60);
    EXPECT_NEAR(rb.velocity().x, 10 * std::exp(-1.0f), 0.1f);
}

TEST_F(PhysicsBodies, KinematicMovePositionPushesWhatIsInTheWay) {
    Ground();
    SceneObject& pusher = Inactive("Pusher", {-2, 0.5f, 0});
    process().AddComponent<BoxCollider>(pusher);
    process().AddComponent<Rigidbody>(pusher).SetKinematic(true);
    Activate(pusher);
    SceneObject& ball = Ball("Ball", {0, 0.5f, 0}, /*gravity=*/true);
    for (int i = 0; i < 60; ++i) {
        Vec3 p = pusher.transform().position();
        // The target is built from the position read back, so a frame must run between two calls
        // for the moves to add up: 60 x 0.05 = 3, from -2 to 1.
        BodyOf(pusher).MovePosition(p + Vec3{0.05f, 0, 0});
        RunFrames(1);
    }
    ExpectNear(pusher.transform().position(), {1, 0.5f, 0});
    EXPECT_GT(ball.transform().position().x, 1.4f);
}

struct RayCase {
    // Becomes part of the test's name, where GoogleTest takes letters, digits and underscores, and
    // must be unique in the table.
    const char* name;
    Vec3 origin;
    Vec3 direction;
    float maxDistance;
    uint32_t mask;
    bool hitTriggers;
    const char* hit;  // "" for no hit
    float distance;
};

// GoogleTest finds this through the namespace of RayCase and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

// PhysicsBodies is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RayTable : public PhysicsBodies, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayTable, FindsTheNearestAcceptedCollider) {
    Ground(/*layer=*/2);
    Box("Zone", {0, 2, 0}, {2, 2, 2}, /*trigger=*/true, /*layer=*/2);
    Box("Tall", {5, 1, 0}, {1, 2, 1}, false, /*layer=*/4);
    SceneObject& car = Inactive("Car", {-5, 2, 0});
    // The scale reaches the child's collider. The roof is placed in world space with its centre at
    // y = 3, so its scaled height of 1 puts the top at 3.5.
    car.transform().SetLocalScale({2, 2, 2});
    process().AddComponent<Rigidbody>(car).SetKinematic(true);
    SceneObject& roof = Inactive("Roof", {-5, 3, 0}, &car);
    roof.SetActive(true);
    process().AddComponent<BoxCollider>(roof).SetSize({1, 0.5f, 1});  // 2 x 1 x 2 once scaled
    Activate(car);
    const RayCase& c = GetParam();
    RaycastHit hit;
    bool got = Physics::Raycast(process(), c.origin, c.direction, c.maxDistance, c.mask, hit,
                                c.hitTriggers);
    if (std::string(c.hit).empty()) {
        EXPECT_FALSE(got);
        return;
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(hit.collider->gameObject().name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // The point is checked along the normalised direction, which matters for the case that aims
    // with {0, -2, 0}: distances are in world units, not in lengths of the direction.
    ExpectNear(hit.point, c.origin + c.direction.Normalized() * c.distance);
}

// Distances down from y = 10: the ground's top at 0 gives 10, the zone's at 3 gives 7, the tall
// box's at 2 gives 8 and the roof's at 3.5 gives 6.5. TooShort ends one short of the ground.
// Sideways runs at y = 1, below the roof, and meets the tall box at x = 4.5, which is 14.5 from x
// = -10.
INSTANTIATE_TEST_SUITE_P(
    Physics, RayTable,
    ::testing::Values(
        RayCase{"DownOntoTheGround",
                {2, 10, 2},
                {0, -1, 0},
                20,
                PhysicsWorld::kAllLayers,
                false,
                "Ground",
                10},
        RayCase{"TriggersArePassedThrough",
                {0, 10, 0},
                {0, -2, 0},
                20,
                PhysicsWorld::kAllLayers,
                false,
                "Ground",
                10},
        RayCase{"TriggersWhenAsked",
                {0, 10, 0},
                {0, -1, 0},
                20,
                PhysicsWorld::kAllLayers,
                true,
                "Zone",
                7},
        RayCase{"TooShort", {2, 10, 2}, {0, -1, 0}, 9, PhysicsWorld::kAllLayers, false, "", 0},
        RayCase{
            "LayerMaskSkipsTheTallBox", {5, 10, 0}, {0, -1, 0}, 20, 1u << 2, false, "Ground", 10},
        RayCase{"LayerMaskTakesTheTallBox", {5, 10, 0}, {0, -1, 0}, 20, 1u << 4, false, "Tall", 8},
        RayCase{"MaskOfNoLayer", {5, 10, 0}, {0, -1, 0}, 20, 0, false, "", 0},
        RayCase{"ScaledChildOfABody",
                {-5, 10, 0},
                {0, -1, 0},
                20,
                PhysicsWorld::kAllLayers,
                false,
                "Roof",
                6.5f},
        RayCase{"Sideways",
                {-10, 1, 0.25f},
                {1, 0, 0},
                30,
                PhysicsWorld::kAllLayers,
                false,
                "Tall",
                14.5f}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsBodies, KinematicQueryNeedsABody) {
    SceneObject& plain = Box("Plain", {0, 0, 0}, {1, 1, 1});
    EXPECT_THROW(driver::IsKinematic(plain, "/Plain"), std::runtime_error);
    SceneObject& ball = Ball("Ball", {3, 0, 0});
    EXPECT_FALSE(driver::IsKinematic(ball, "/Ball"));
    BodyOf(ball).SetKinematic(true);
    EXPECT_TRUE(driver::IsKinematic(ball, "/Ball"));
}

}  // namespace
}  // namespace fd::test
