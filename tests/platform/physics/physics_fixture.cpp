/*
 * Sets up a process with physics over a temporary assets folder and builds the bodies the physics
 * tests need. Small behaviours on those bodies write each trigger or collision event as a line in
 * a process-wide journal. A test creates objects with Box or Ball, advances time with RunFrames,
 * then reads the new lines through Heard.
 */
#include "physics_fixture.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

#include "platform/core/platform_types.h"
#include "platform/core/type_builder.h"
#include "platform/physics/physics_types.h"
#include "support/game_lookups.h"

namespace fd::test {

namespace {

// The listening object's name comes first: when A hits B on layer 8, A's listener writes
// "A.Hit(B@8)".
void Journal(Behaviour& b, const std::string& line) {
    b.process().Statics<PhysicsJournal>().lines.push_back(b.gameObject().name() + "." + line);
}

}  // namespace

void Listener::OnTriggerEnter(Collider& other) {
    Journal(*this, "Enter(" + other.gameObject().name() + ")");
}

void Listener::OnTriggerExit(Collider& other) {
    Journal(*this, "Exit(" + other.gameObject().name() + ")");
}

void Listener::OnCollisionEnter(Collision& collision) {
    last = collision;
    Journal(*this,
            "Hit(" + collision.gameObject->name() + "@" + std::to_string(collision.layer) + ")");
}

void Pusher::Update() {
    if (Rigidbody* rb = gameObject().GetComponent<Rigidbody>()) {
        // Set again each frame, so whatever the simulation did to the velocity in between is
        // overridden.
        rb->SetVelocity(velocity);
    }
}

void LayerEightIgnorer::OnCollisionEnter(Collision& collision) {
    if (collision.layer == 8) {
        // Turns off collisions for just this pair of colliders, from inside the callback that
        // reported their contact.
        Physics::IgnoreCollision(*collision.collider, *collision.thisCollider);
    }
}

void PhysicsTest::SetUp() {
    RegisterCoreTypes(catalog_);
    RegisterPhysicsTypes(catalog_);
    catalog_.Register<Listener>();
    catalog_.Register<Pusher>();
    catalog_.Register<LayerEightIgnorer>();
    std::string pattern = (std::filesystem::temp_directory_path() / "fd-physics-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so afterwards the string holds the real folder name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    }
    root_ = pattern;
    std::filesystem::create_directories(root_ / "assets" / "scenes");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // environment is created.
    std::ofstream(root_ / "assets" / "scenes" / "Empty.scene.json") << R"({"objects": []})";
    nlohmann::json settings = {{"scenes", {"Empty"}}, {"physics", PhysicsSection()}};
    std::ofstream(root_ / "assets" / "settings.json") << settings.dump();
    EnvironmentOptions options;
    options.assetsDir = root_ / "assets";
    options.dataDir = root_ / "data";
    options.logToConsole = false;
    options.logToFile = false;
    env_ = std::make_unique<Environment>(catalog_, options);
    InstallPhysics(*env_);
    process_ = std::make_unique<Process>(*env_);
}

void PhysicsTest::TearDown() {
    // The process was built on the environment, so it goes first, and the folder both were given
    // goes last.
    process_.reset();
    env_.reset();
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing.
    std::filesystem::remove_all(root_, ignored);
}

nlohmann::json PhysicsTest::PhysicsSection() const {
    return {{"floor", -50}};
}

void PhysicsTest::RunFrames(int n) {
    for (int i = 0; i < n; ++i) {
        process_->RunFrame(kFrameTime);
    }
}

SceneObject& PhysicsTest::Inactive(std::string name, Vec3 position, SceneObject* parent) {
    SceneObject& o = process_->CreateObject(std::move(name), parent);
    // Deactivated before anything is added, so components can be configured before they take
    // effect. The caller must finish with Activate.
    o.SetActive(false);
    o.transform().SetPosition(position);
    return o;
}

SceneObject& PhysicsTest::Activate(SceneObject& o) {
    o.SetActive(true);
    return o;
}

SceneObject& PhysicsTest::Box(std::string name, Vec3 position, Vec3 size, bool trigger, int layer) {
    SceneObject& o = Inactive(std::move(name), position);
    o.SetLayer(layer);
    // No Rigidbody is added, unlike in Ball.
    auto& box = process_->AddComponent<BoxCollider>(o);
    box.SetSize(size);
    box.SetTrigger(trigger);
    process_->AddComponent<Listener>(o);
    return Activate(o);
}

SceneObject& PhysicsTest::Ball(std::string name, Vec3 position, bool gravity, int layer) {
    SceneObject& o = Inactive(std::move(name), position);
    o.SetLayer(layer);
    process_->AddComponent<SphereCollider>(o);
    process_->AddComponent<Rigidbody>(o).SetUseGravity(gravity);
    process_->AddComponent<Listener>(o);
    return Activate(o);
}

Rigidbody& PhysicsTest::BodyOf(SceneObject& o) {
    Rigidbody* rb = o.GetComponent<Rigidbody>();
    if (rb == nullptr) {
        throw std::runtime_error(o.name() + " has no Rigidbody");
    }
    return *rb;
}

Collider& PhysicsTest::ColliderOf(SceneObject& o) {
    // Also searches the children, so an object whose collider sits on a child works too; BodyOf
    // looks only at the object itself.
    Collider* c = o.GetComponentInChildren<Collider>();
    if (c == nullptr) {
        throw std::runtime_error(o.name() + " has no collider");
    }
    return *c;
}

std::vector<std::string> PhysicsTest::Heard() {
    const auto& lines = process_->Statics<PhysicsJournal>().lines;
    // Returns only what came since the last call. With 3 lines already heard and 5 in the journal,
    // it gives the last 2 and moves the mark to 5.
    std::vector<std::string> out(lines.begin() + static_cast<long>(heard_), lines.end());
    heard_ = lines.size();
    return out;
}

int PhysicsTest::CountLog(std::string_view part) const {
    return test::CountLines(env_->log().Lines(), part);
}

void ExpectNear(Vec3 got, Vec3 want, float tolerance) {
    // The tolerance applies to each axis separately, not to the distance between the points.
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

}  // namespace fd::test
