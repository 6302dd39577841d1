// One physics step of a town-sized scene (500 static boxes, 30 trigger volumes, 3 moving
// bodies) through the framework, next to Bullet stepping an empty world and the same shapes
// with nothing of ours around them.

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/environment.h"
#include "platform/core/platform_types.h"
#include "platform/core/process.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace fd::bench {

namespace {

// At 25 to a row these make 20 rows, so the grid of StaticAt covers x from 0 to 96 and z from 0 to
// 76.
constexpr int kStatic = 500;
constexpr int kTriggers = 30;
constexpr int kBodies = 3;
constexpr double kFrame = 1.0 / 60;

// Where the i-th static box stands: a grid of houses and fences with streets between.
Vec3 StaticAt(int i) {
    // The remainder picks the column and the integer division picks the row, so i = 27 gives
    // column 2, row 1 and the point (8, 0.5, 4). The boxes are 2 wide on a pitch of 4, which
    // leaves streets 2 wide, and with a height of 1 they stand on y = 0.
    return {static_cast<float>(i % 25) * 4.0f, 0.5f, static_cast<float>(i / 25) * 4.0f};
}
Vec3 TriggerAt(int i) {
    // The offset of 2 is half the grid pitch, so each trigger is centred on a crossing of two
    // streets; i = 7 stands at (18, 1, 18).
    return {static_cast<float>(i % 6) * 16.0f + 2, 1, static_cast<float>(i / 6) * 16.0f + 2};
}
Vec3 BodyAt(int i) {
    // Body 0 starts at the centre of trigger 0; the others start 30 and 60 further along the same
    // street.
    return {2.0f + 30.0f * static_cast<float>(i), 1, 2};
}
// The bodies drive round in circles, through streets and triggers alike.
Vec3 BodyVelocity(int i, int64_t frame) {
    // The angle grows by one radian per 60 frames at a speed of 3, so an undisturbed body goes
    // round a circle of radius 3 in about 377 frames. Adding i keeps the bodies a radian apart.
    // Both benchmarks take their motion from here, which keeps their loads comparable.
    float t = static_cast<float>(frame) / 60.0f + static_cast<float>(i);
    return {3 * std::cos(t), 0, 3 * std::sin(t)};
}

/// A process with the physics world and the scene above, in a temporary folder.
class PhysicsScene {
public:
    PhysicsScene() {
        // A benchmark function can be entered several times in one process, so the process id
        // alone would not tell the folders apart; the random number does.
        root_ = std::filesystem::temp_directory_path() /
                ("familyday-physics-bench-" + std::to_string(::getpid()) + "-" +
                 std::to_string(std::random_device{}()));
        std::filesystem::create_directories(root_ / "assets" / "scenes");
        // The temporary streams close at the end of their statements, so both files are fully
        // written before the Environment is given the folder.
        std::ofstream(root_ / "assets" / "scenes" / "Empty.scene.json") << R"({"objects": []})";
        std::ofstream(root_ / "assets" / "settings.json") << R"({"scenes": ["Empty"]})";
        RegisterCoreTypes(catalog_);
        RegisterPhysicsTypes(catalog_);
        EnvironmentOptions options;
        options.assetsDir = root_ / "assets";
        options.dataDir = root_ / "data";
        options.logToConsole = false;
        options.logToFile = false;
        options.logLevel = LogLevel::Warn;
        env_ = std::make_unique<Environment>(catalog_, options);
        // Physics goes into the environment before the process is built on it and before any
        // collider or body is added.
        InstallPhysics(*env_);
        process_ = std::make_unique<Process>(*env_);
        Process& p = *process_;
        for (int i = 0; i < kStatic; ++i) {
            SceneObject& o = p.CreateObject("Static" + std::to_string(i));
            o.transform().SetPosition(StaticAt(i));
            // SetSize takes full edge lengths here, while BareWorld gives Bullet half of them; a
            // change to one must be made in the other.
            p.AddComponent<BoxCollider>(o).SetSize({2, 1, 2});
        }
        for (int i = 0; i < kTriggers; ++i) {
            SceneObject& o = p.CreateObject("Trigger" + std::to_string(i));
            o.transform().SetPosition(TriggerAt(i));
            auto& box = p.AddComponent<BoxCollider>(o);
            box.SetSize({3, 2, 3});
            box.SetTrigger(true);
        }
        for (int i = 0; i < kBodies; ++i) {
            SceneObject& o = p.CreateObject("Body" + std::to_string(i));
            o.transform().SetPosition(BodyAt(i));
            p.AddComponent<SphereCollider>(o);
            Rigidbody& rb = p.AddComponent<Rigidbody>(o);
            // With no gravity the bodies keep to the horizontal motion that BodyVelocity sets;
            // BareWorld does the same for its own.
            rb.SetUseGravity(false);
            bodies_.push_back(&rb);
        }
    }
    // The process refers to the environment and so goes first, and both are gone before their
    // folder is deleted. The error_code overload keeps a failed delete from throwing out of the
    // destructor.
    ~PhysicsScene() {
        process_.reset();
        env_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    Process& process() { return *process_; }
    const std::vector<Rigidbody*>& bodies() const { return bodies_; }

private:
    std::filesystem::path root_;
    // Declared ahead of env_ and process_, since each is built on the one before; if the
    // constructor throws, members are destroyed in reverse, which keeps that order too.
    TypeCatalog catalog_;
    std::unique_ptr<Environment> env_;
    std::unique_ptr<Process> process_;
    // Borrowed pointers to components of process_, usable only while it lives.
    std::vector<Rigidbody*> bodies_;
};

/// A bare Bullet world, optionally holding the same shapes as PhysicsScene.
struct BareWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // The world keeps plain pointers to the four parts above it, so they must be declared first
    // and outlive it.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // Bullet boxes take half extents: (1, 0.5, 1) is the 2 by 1 by 2 box of PhysicsScene.
    btBoxShape staticBox{btVector3(1, 0.5f, 1)};
    btBoxShape triggerBox{btVector3(1.5f, 1, 1.5f)};
    btSphereShape ball{0.5f};
    // Declared after the world, so these are destroyed before it; that is why the destructor has
    // to take them out of the world by hand.
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    explicit BareWorld(bool populated) {
        world.setGravity(btVector3(0, -9.81f, 0));
        if (!populated) {
            return;
        }
        auto add = [&](btCollisionShape* shape, Vec3 at, int flags) {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shape);
            o->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
            o->setCollisionFlags(flags);
            // Everything added here is in the static group and its mask leaves that group out, so
            // houses and triggers form no pairs among themselves. Only pairs with a moving body
            // reach the narrow phase.
            world.addCollisionObject(
                o.get(), btBroadphaseProxy::StaticFilter,
                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            // The world already holds the raw pointer; moving the unique_ptr does not move the
            // object, so that pointer stays good.
            objects.push_back(std::move(o));
        };
        for (int i = 0; i < kStatic; ++i) {
            add(&staticBox, StaticAt(i), btCollisionObject::CF_STATIC_OBJECT);
        }
        for (int i = 0; i < kTriggers; ++i) {
            // Without contact response an overlap is still detected, but it pushes nothing.
            add(&triggerBox, TriggerAt(i),
                btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        for (int i = 0; i < kBodies; ++i) {
            btVector3 inertia;
            // For a solid sphere of mass 1 and radius 0.5 this gives 0.4 * 1 * 0.25 = 0.1 on each
            // axis.
            ball.calculateLocalInertia(1, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &ball, inertia);
            auto b = std::make_unique<btRigidBody>(info);
            Vec3 at = BodyAt(i);
            b->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
            // The flag must be set before addRigidBody, which otherwise copies the world's gravity
            // into the body.
            b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            world.addRigidBody(b.get());
            b->setGravity(btVector3(0, 0, 0));
            bodies.push_back(std::move(b));
        }
    }
    // The world's own destructor walks the objects still in it, so any left behind would be read
    // after being freed.
    ~BareWorld() {
        for (auto& b : bodies) {
            world.removeRigidBody(b.get());
        }
        for (auto& o : objects) {
            world.removeCollisionObject(o.get());
        }
    }
};

// One frame of the scene: transform sync, one fixed step, write-back, trigger pair tests and
// report delivery (the other phases of the frame have nothing to do here).
void BM_PhysicsFrame_500Static_30Triggers_3Bodies(benchmark::State& state) {
    PhysicsScene scene;
    Process& p = scene.process();
    // The first frame carries one-time start work, so it runs before timing begins.
    p.RunFrame(kFrame);
    int64_t frame = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < scene.bodies().size(); ++i) {
            // Set anew each frame, so a contact with a house cannot slow a body for the rest of
            // the run. These calls are inside the timed loop.
            scene.bodies()[i]->SetVelocity(BodyVelocity(static_cast<int>(i), frame));
        }
        p.RunFrame(kFrame);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsFrame_500Static_30Triggers_3Bodies);

// Bullet alone with the same shapes and motion, triggers left to its own narrow phase.
void BM_BulletStep_SameShapes(benchmark::State& state) {
    BareWorld bare(/*populated=*/true);
    int64_t frame = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < bare.bodies.size(); ++i) {
            Vec3 v = BodyVelocity(static_cast<int>(i), frame);
            bare.bodies[i]->setLinearVelocity(btVector3(v.x, v.y, v.z));
            // Bullet puts slow bodies to sleep and setting a velocity does not wake them; a
            // sleeping body would make the step look too cheap.
            bare.bodies[i]->activate(true);
        }
        // With zero substeps Bullet takes exactly one step of the given length. Its fixed-step
        // mode carries remainders over, and rounding could then give an iteration no step or two.
        bare.world.stepSimulation(static_cast<btScalar>(kFrame), 0, static_cast<btScalar>(kFrame));
        ++frame;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BulletStep_SameShapes);

// Bullet stepping a world with nothing in it: the floor of any step.
void BM_BulletStep_Empty(benchmark::State& state) {
    BareWorld bare(/*populated=*/false);
    for (auto _ : state) {
        bare.world.stepSimulation(static_cast<btScalar>(kFrame), 0, static_cast<btScalar>(kFrame));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BulletStep_Empty);

}  // namespace

}  // namespace fd::bench
