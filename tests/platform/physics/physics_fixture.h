#pragma once
// The base of the physics tests: a process with the core and physics types, a PhysicsWorld, and
// listeners that journal what they hear ("Trigger.Enter(Ball)", "Ball.Hit(Ground@5)"). Objects
// are made in code, at rest and without gravity unless a test says otherwise.

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/environment.h"
#include "platform/core/process.h"
#include "platform/core/reflection.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/trigger_relay.h"

namespace fd::test {

/// What the listeners heard, in order.
struct PhysicsJournal {
    std::vector<std::string> lines;
};

/// Journals trigger and collision reports as "Object.Enter(Other)", "Object.Exit(Other)" and
/// "Object.Hit(Other@layer)".
class Listener : public Behaviour {
public:
    static constexpr const char* kTypeName = "Listener";
    static void Describe(TypeBuilder<Listener>&) {}
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(Collision& collision) override;
    /// The last collision heard.
    Collision last;
};

/// Sets its body's velocity every frame, as a walking controller does.
class Pusher : public Behaviour {
public:
    static constexpr const char* kTypeName = "Pusher";
    static void Describe(TypeBuilder<Pusher>&) {}
    void Update() override;
    Vec3 velocity{2, 0, 0};
};

/// Stops colliding with layer-8 objects after the first touch (as a prop of the game does).
class LayerEightIgnorer : public Behaviour {
public:
    static constexpr const char* kTypeName = "LayerEightIgnorer";
    static void Describe(TypeBuilder<LayerEightIgnorer>&) {}
    void OnCollisionEnter(Collision& collision) override;
};

/// A fresh environment (temporary data and assets folders; settings with a physics section
/// from PhysicsSection()) and a process with a PhysicsWorld.
class PhysicsTest : public ::testing::Test {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;
    /// The "physics" section the settings are written with.
    virtual nlohmann::json PhysicsSection() const;

    Process& process() { return *process_; }
    Environment& env() { return *env_; }
    PhysicsWorld& world() { return *PhysicsWorld::Of(*process_); }
    void RunFrames(int n);

    /// An object made inactive, so components can be set up before they enter the world;
    /// `Activate` puts it in.
    SceneObject& Inactive(std::string name, Vec3 position, SceneObject* parent = nullptr);
    SceneObject& Activate(SceneObject& o);
    /// A static box (solid or trigger) with a Listener.
    SceneObject& Box(std::string name, Vec3 position, Vec3 size, bool trigger = false,
                     int layer = 0);
    /// A dynamic ball of radius 0.5 with a Listener, without gravity unless `gravity`.
    SceneObject& Ball(std::string name, Vec3 position, bool gravity = false, int layer = 0);
    /// The Rigidbody of an object (fails the test when it has none).
    static Rigidbody& BodyOf(SceneObject& o);
    static Collider& ColliderOf(SceneObject& o);

    /// Journal lines written since the last call.
    std::vector<std::string> Heard();
    /// How many log lines contain `part`.
    int CountLog(std::string_view part) const;

private:
    TypeCatalog catalog_;
    std::filesystem::path root_;
    std::unique_ptr<Environment> env_;
    std::unique_ptr<Process> process_;
    size_t heard_ = 0;
};

void ExpectNear(Vec3 got, Vec3 want, float tolerance = 1e-3f);

}  // namespace fd::test
