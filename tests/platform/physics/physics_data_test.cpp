// Physics components from scene data, the messages for bad data, the "physics" settings, and
// the game driver's enter / exit / place commands.

#include <string>
#include <vector>

#include "app/driver/driver_error.h"
#include "app/driver/driver_platform.h"
#include "physics_fixture.h"
#include "platform/core/scene_builder.h"
#include "platform/core/scene_data_error.h"
#include "platform/physics/physics_settings.h"

namespace fd::test {
namespace {

using Lines = std::vector<std::string>;

const char* kFile = "Stage.scene.json";

class PhysicsData : public PhysicsTest {
public:
    /// Builds `objects` into the active scene and makes them live; throws SceneDataError.
    void Build(const nlohmann::json& objects) {
        Scene& scene = process().scenes().activeScene();
        // The scene may already hold roots, so the count taken here marks where the new ones begin
        // and keeps older objects from going live twice.
        size_t before = scene.roots().size();
        SceneBuilder builder(process(), scene, kFile);
        // If the data is bad this throws before the loop below, so nothing from a failed build
        // goes live.
        builder.BuildScene({{"objects", objects}});
        // The loop walks its own copy of the list, so a component that creates an object while
        // going live cannot upset it.
        std::vector<SceneObject*> roots = scene.roots();
        for (size_t i = before; i < roots.size(); ++i) {
            process().GoLive(*roots[i]);
        }
    }
    /// The messages building `objects` gives, without the file name.
    Lines Errors(const nlohmann::json& objects) {
        try {
            Build(objects);
        } catch (const SceneDataError& e) {
            Lines out;
            for (const std::string& m : e.Messages()) {
                // rfind with position 0 tests for the prefix. The extra 1 drops the separator
                // after the file name, so the result starts with the object path, as in "/A: ...";
                // a message without the prefix is kept whole.
                out.push_back(m.rfind(kFile, 0) == 0 ? m.substr(std::string(kFile).size() + 1) : m);
            }
            return out;
        }
        return {};
    }
    SceneObject& At(const std::string& path) {
        SceneObject* o = process().scenes().activeScene().FindByPath(path);
        // Throwing puts the path into the failure; a null pointer would crash the test run at its
        // first use.
        if (o == nullptr) {
            throw std::runtime_error("no object at " + path);
        }
        return *o;
    }
};

TEST_F(PhysicsData, ReadsEveryPhysicsComponent) {
    // "#boss" names an id that comes later in the list, so a reference may point forward. The
    // capsule direction is given once as a name and once as a number, where 2 means Z.
    Build(nlohmann::json::parse(R"([
        {"name": "Zone", "position": [0, 0, 0], "components": [
            {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [4, 2, 6]},
            {"type": "Listener"},
            {"type": "TriggerRelay", "target": "#boss", "behaviour": "Listener"}]},
        {"name": "Boss", "id": "boss", "components": [{"type": "Listener"}]},
        {"name": "Mother", "layer": 8, "position": [10, 0, 0], "components": [
            {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8,
             "direction": "Y"},
            {"type": "Rigidbody", "mass": 60, "drag": 0.5, "angularDrag": 1, "useGravity": false,
             "isKinematic": true, "freezeRotationX": true, "freezeRotationY": false,
             "freezeRotationZ": true},
            {"type": "Listener"}],
         "children": [{"name": "Hand", "position": [0.5, 1, 0], "components": [
            {"type": "SphereCollider", "radius": 0.1, "isTrigger": true}]}]},
        {"name": "Log", "components": [
            {"type": "CapsuleCollider", "direction": 2, "height": 3}]}
    ])"));
    auto& zone = *At("/Zone").GetComponent<BoxCollider>();
    EXPECT_TRUE(zone.isTrigger());
    ExpectNear(zone.center(), {0, 1, 0}, 0);
    ExpectNear(zone.size(), {4, 2, 6}, 0);
    EXPECT_TRUE(zone.inWorld());
    EXPECT_EQ(At("/Zone").GetComponent<TriggerRelay>()->behaviour(), "Listener");
    auto& capsule = *At("/Mother").GetComponent<CapsuleCollider>();
    EXPECT_FLOAT_EQ(capsule.radius(), 0.3f);
    EXPECT_FLOAT_EQ(capsule.height(), 1.8f);
    EXPECT_EQ(capsule.direction(), CapsuleDirection::Y);
    auto& rb = BodyOf(At("/Mother"));
    EXPECT_FLOAT_EQ(rb.mass(), 60);
    EXPECT_FLOAT_EQ(rb.drag(), 0.5f);
    EXPECT_FLOAT_EQ(rb.angularDrag(), 1);
    EXPECT_FALSE(rb.useGravity());
    EXPECT_TRUE(rb.isKinematic());
    EXPECT_TRUE(rb.freezeRotationX());
    EXPECT_FALSE(rb.freezeRotationY());
    EXPECT_TRUE(rb.freezeRotationZ());
    EXPECT_EQ(capsule.attachedRigidbody(), &rb);
    // The hand has no body of its own, so its collider joins the one on its parent. The zone has
    // no body and stays static.
    EXPECT_EQ(ColliderOf(At("/Mother/Hand")).attachedRigidbody(), &rb);
    EXPECT_EQ(At("/Log").GetComponent<CapsuleCollider>()->direction(), CapsuleDirection::Z);
    EXPECT_EQ(zone.attachedRigidbody(), nullptr);
    // The capsule stands 1.8 high from the feet.
    RaycastHit hit;
    // A centre at 0.9 with height 1.8 spans 0 to 1.8 in y. The hand is at x = 10.5, clear of the
    // ray.
    ASSERT_TRUE(world().Raycast({10, 5, 0}, {0, -1, 0}, 10, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.collider.Get(), &capsule);
    EXPECT_NEAR(hit.point.y, 1.8f, 1e-3f);
    // The hand trigger moves with the body and reports the zone it reaches; the kinematic body
    // passes the static log without a collision report.
    At("/Mother").transform().SetPosition({0, 0, 0});
    // At the origin the capsule and the hand at (0.5, 1, 0) both lie in the zone, which spans 0 to
    // 2 in y.
    RunFrames(1);
    // The order is fixed: for both colliders first the zone, then Boss through the relay, then the
    // other side. "Mother.Enter(Zone)" comes twice because her Listener also hears for the hand's
    // collider on her body. Boss needs no collider, as the relay passes the report on.
    EXPECT_EQ(Heard(), (Lines{"Zone.Enter(Mother)", "Boss.Enter(Mother)", "Mother.Enter(Zone)",
                              "Zone.Enter(Hand)", "Boss.Enter(Hand)", "Mother.Enter(Zone)"}));
}

struct BadCase {
    const char* name;
    const char* objects;
    // The complete list in the order reported, so a case fails on an additional message too.
    Lines errors;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class BadData : public PhysicsData, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadData, IsALoaderErrorWithFileObjectAndField) {
    EXPECT_EQ(Errors(nlohmann::json::parse(GetParam().objects)), GetParam().errors);
    // A failed build must not leave half-built roots in the active scene. The check relies on the
    // Empty scene from SetUp, which starts with none.
    EXPECT_TRUE(process().scenes().activeScene().roots().empty());
}

// Several faults in one component give several messages: NegativeCapsule expects height before
// radius although the data has them the other way round. A nested object is named by its whole
// path, as in /A/B. The relay cases cover no behaviour named, a type that is a component but no
// behaviour, no target, and a target holding a different behaviour. Pusher and Listener work here
// because SetUp registers them.
INSTANTIATE_TEST_SUITE_P(
    Physics, BadData,
    ::testing::Values(
        BadCase{"NegativeSize",
                R"([{"name": "A", "components": [{"type": "BoxCollider", "size": [1, -1, 1]}]}])",
                {"/A: BoxCollider.size: must not be negative, got [1,-1,1]"}},
        BadCase{"NegativeRadius",
                R"([{"name": "A", "components": [{"type": "SphereCollider", "radius": -0.5}]}])",
                {"/A: SphereCollider.radius: must not be negative, got -0.5"}},
        BadCase{"NegativeCapsule",
                R"([{"name": "A", "components": [
                    {"type": "CapsuleCollider", "radius": -1, "height": -2}]}])",
                {"/A: CapsuleCollider.height: must not be negative, got -2",
                 "/A: CapsuleCollider.radius: must not be negative, got -1"}},
        BadCase{"NegativeMass",
                R"([{"name": "A", "children": [{"name": "B", "components": [
                    {"type": "Rigidbody", "mass": -3}]}]}])",
                {"/A/B: Rigidbody.mass: must not be negative, got -3"}},
        BadCase{"NegativeDrag",
                R"([{"name": "A", "components": [{"type": "Rigidbody", "drag": -1}]}])",
                {"/A: Rigidbody.drag: must not be negative, got -1"}},
        BadCase{"UnknownDirection",
                R"([{"name": "A", "components": [{"type": "CapsuleCollider", "direction": 3}]}])",
                {"/A: CapsuleCollider.direction: unknown value 3 (one of X, Y, Z)"}},
        BadCase{"SizeOfTheWrongShape",
                R"([{"name": "A", "components": [{"type": "BoxCollider", "size": 2}]}])",
                {"/A: BoxCollider.size: expected [x, y, z], got the whole number 2"}},
        BadCase{"UnknownShape",
                R"([{"name": "A", "components": [{"type": "ConeCollider"}]}])",
                {"/A: components[0]: unknown component type \"ConeCollider\""}},
        BadCase{"RelayNamingNoBehaviour",
                R"([{"name": "A", "id": "a", "components": [
                    {"type": "TriggerRelay", "target": "#a"}]}])",
                {"/A: TriggerRelay: behaviour: names no behaviour (the type of the behaviour on "
                 "target that gets the reports)"}},
        BadCase{"RelayNamingAComponentThatIsNoBehaviour",
                R"([{"name": "A", "id": "a", "components": [
                    {"type": "TriggerRelay", "target": "#a", "behaviour": "BoxCollider"}]}])",
                {"/A: TriggerRelay: behaviour: \"BoxCollider\" is not a behaviour type"}},
        BadCase{"RelayWithoutTarget",
                R"([{"name": "A", "components": [
                    {"type": "TriggerRelay", "behaviour": "Listener"}]}])",
                {"/A: TriggerRelay: target: not set"}},
        BadCase{"RelayTargetLacksTheBehaviour",
                R"([{"name": "A", "components": [
                    {"type": "TriggerRelay", "target": "#b", "behaviour": "Listener"}]},
                    {"name": "B", "id": "b", "components": [{"type": "Pusher"}]}])",
                {"/A: TriggerRelay: target: \"B\" has no behaviour \"Listener\""}}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

struct SettingsCase {
    const char* name;
    const char* section;
    Lines errors;
};

void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.name;
}

// Reading settings needs no environment or process, so these cases do without the PhysicsTest
// fixture and its temporary folder.
class BadSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(BadSettings, NameTheFileAndTheKey) {
    try {
        PhysicsSettings::FromJson(nlohmann::json::parse(GetParam().section),
                                  "assets/settings.json");
        // Without this a call that throws nothing would pass unnoticed, since the comparison is in
        // the catch block. A different exception type is not caught here and is reported by
        // GoogleTest.
        ADD_FAILURE() << "no error";
    } catch (const SceneDataError& e) {
        EXPECT_EQ(e.Messages(), GetParam().errors);
    }
}

// List positions in the messages count from 0, so the bad second pair is ignoreLayerPairs[1].
// Layers run from 0 to 31, which makes 32 the first one refused. UnknownKey expects the full list
// of known settings, so adding a setting changes its text.
INSTANTIATE_TEST_SUITE_P(
    Physics, BadSettings,
    ::testing::Values(
        SettingsCase{"FloorNotANumber",
                     R"({"floor": "low"})",
                     {"assets/settings.json: physics.floor: expected a number"}},
        SettingsCase{"GravityOfTwo",
                     R"({"gravity": [0, -9]})",
                     {"assets/settings.json: physics.gravity: expected [x, y, z]"}},
        SettingsCase{"PairsNotAList",
                     R"({"ignoreLayerPairs": 8})",
                     {"assets/settings.json: physics.ignoreLayerPairs: expected a list of "
                      "[layer, layer] pairs"}},
        SettingsCase{"PairOfOne",
                     R"({"ignoreLayerPairs": [[8, 8], [8]]})",
                     {"assets/settings.json: physics.ignoreLayerPairs[1]: expected [layer, "
                      "layer] with layers 0 to 31, got [8]"}},
        SettingsCase{"LayerOutOfRange",
                     R"({"ignoreLayerPairs": [[8, 32]]})",
                     {"assets/settings.json: physics.ignoreLayerPairs[0]: expected [layer, "
                      "layer] with layers 0 to 31, got [8,32]"}},
        SettingsCase{"UnknownKey",
                     R"({"flor": -50})",
                     {"assets/settings.json: physics.flor: unknown setting (known: floor, "
                      "gravity, ignoreLayerPairs)"}},
        SettingsCase{
            "NotAnObject", R"([1])", {"assets/settings.json: physics: expected an object"}}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) {
        return std::string(info.param.name);
    });

TEST(PhysicsSettingsRead, DefaultsWhenAbsent) {
    // nullptr becomes a JSON null, which stands for a missing section and gives the defaults; a
    // value of another kind, such as the list in NotAnObject, is an error.
    PhysicsSettings s = PhysicsSettings::FromJson(nullptr, "assets/settings.json");
    EXPECT_FLOAT_EQ(s.floor, -100);
    EXPECT_FLOAT_EQ(s.gravity.y, -9.81f);
    EXPECT_FALSE(s.IgnoresLayers(8, 8));
    s = PhysicsSettings::FromJson(
        nlohmann::json::parse(R"({"floor": -50, "ignoreLayerPairs": [[8, 8]]})"),
        "assets/settings.json");
    EXPECT_FLOAT_EQ(s.floor, -50);
    EXPECT_TRUE(s.IgnoresLayers(8, 8));
    EXPECT_FALSE(s.IgnoresLayers(8, 0));
}

// The game driver ---------------------------------------------------------------------------

class PhysicsDriver : public PhysicsTest {};

TEST_F(PhysicsDriver, EnterAndExitAreDeliveredNextFrameAsRealReports) {
    SceneObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, /*trigger=*/true);
    // The body is 20 away from the zone and has no gravity, so no real overlap can add reports of
    // its own.
    SceneObject& body = Inactive("Body", {20, 0, 0});
    process().AddComponent<Rigidbody>(body).SetUseGravity(false);
    process().AddComponent<Listener>(body);
    SceneObject& feet = Inactive("Feet", {20, 0, 0}, &body);
    feet.SetActive(true);
    process().AddComponent<SphereCollider>(feet);
    Activate(body);
    RunFrames(1);
    // The call just queues the report: the journal stays empty until the next frame.
    driver::EnterTrigger(process(), zone, body);
    EXPECT_EQ(Heard(), Lines{});
    RunFrames(1);
    // The zone is told the collider's object, Feet, which the driver found below the body it was
    // given; the Listener on the body hears for its child.
    EXPECT_EQ(Heard(), (Lines{"Zone.Enter(Feet)", "Body.Enter(Zone)"}));
    // The body is not really there: no exit follows of itself.
    RunFrames(10);
    EXPECT_EQ(Heard(), Lines{});
    driver::ExitTrigger(process(), zone, body);
    RunFrames(1);
    EXPECT_EQ(Heard(), (Lines{"Zone.Exit(Feet)", "Body.Exit(Zone)"}));
    // Even a paused game hears them.
    process().time().SetTimeScale(0);
    // No fixed step runs at scale 0, so the delivery cannot depend on one.
    driver::EnterTrigger(process(), zone, body);
    RunFrames(1);
    EXPECT_EQ(Heard(), (Lines{"Zone.Enter(Feet)", "Body.Enter(Zone)"}));
}

TEST_F(PhysicsDriver, EnterNeedsCollidersOnBothSides) {
    SceneObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, /*trigger=*/true);
    SceneObject& bare = Activate(Inactive("Bare", {0, 0, 0}));
    // With neither side usable, the trigger's error is the one shown.
    for (SceneObject* body : {&zone, &bare}) {
        try {
            // The first round has a usable body and the second has none, and both give the
            // trigger's message: the trigger is checked first.
            driver::EnterTrigger(process(), bare, *body);
            ADD_FAILURE() << "no error";
        } catch (const driver::DriverError& e) {
            EXPECT_STREQ(e.what(), "enter: \"Bare\" has no collider");
        }
    }
    try {
        driver::ExitTrigger(process(), zone, bare);
        ADD_FAILURE() << "no error";
    } catch (const driver::DriverError& e) {
        // Here the trigger is fine and the body is not. The message speaks of children too,
        // because a body may carry its colliders below itself.
        EXPECT_STREQ(e.what(), "exit: \"Bare\" has no collider (on itself or below it)");
    }
}

TEST_F(PhysicsDriver, PlaceMovesAnObjectWithoutABody) {
    SceneObject& post = Box("Post", {0, 0, 0}, {1, 1, 1});
    driver::PlaceBody(process(), post, {3, 0, 0});
    RaycastHit hit;
    // No frame runs between the move and the ray, so the collider must be moved at once. The post
    // is 1 wide, so at its old place the ray at x = 3 would miss it.
    ASSERT_TRUE(world().Raycast({3, 5, 0}, {0, -1, 0}, 10, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(&hit.collider->gameObject(), &post);
}

}  // namespace
}  // namespace fd::test
