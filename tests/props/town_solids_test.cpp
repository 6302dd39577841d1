// The generated town is solid where it looks solid: the walking body walks into every piece of
// furniture, counter, shelf, tub and tree and is stopped at its side; the family car stops at
// the shut drive gate and drives through it once it opens; from top speed it stops within its
// own length on the brake; and a drive along every road, on past its end, keeps the car on the
// ground.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/type_registration.h"
#include "platform/core/mesh_renderer.h"
#include "platform/core/object_path.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/canvas.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/driving_controls.h"
#include "platform/vehicle/road_node.h"
#include "props/gate.h"
#include "shell/saved_progress.h"
#include "support/gameplay_town.h"

namespace fd::game {
namespace {

constexpr float kBodyRadius = 0.35f;
constexpr float kWalkSpeed = 4;
// How far the body may sink into a piece while it pushes on (metres).
constexpr float kGive = 0.08f;

class SolidTown : public test::GameplayTown {
public:
    using GameplayTown::GameplayTown;
    PhysicsWorld& physics() { return *PhysicsWorld::Of(process()); }
};

// A solid box drawn as a model: furniture, counters, shelves, tubs, trees, lamps, fences.
bool IsFurniture(PhysicsWorld& physics, const BoxCollider& box) {
    if (box.isTrigger() || physics.AttachedBody(box) != nullptr) {
        return false;
    }
    const SceneObject& o = box.gameObject();
    auto drawnAsModel = [](const SceneObject& s) {
        const MeshRenderer* m = s.GetComponent<MeshRenderer>();
        return m != nullptr && m->model != Model::None;
    };
    if (drawnAsModel(o)) {
        return true;
    }
    const Transform* model = o.transform().Find("Model");
    return model != nullptr && drawnAsModel(model->gameObject());
}

struct Approach {
    Vec3 start;  // feet
    Vec3 way;    // flat, towards the piece
};

// A side of the piece the body can stand by (floor under it) and walk straight into it from.
bool FindApproach(PhysicsWorld& physics, const BoxCollider& box, Approach& out) {
    const Transform& t = box.gameObject().transform();
    const Vec3 size = box.size();
    const Vec3 centre = t.TransformPoint(box.center());
    const float base = centre.y - size.y / 2;
    const Vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& local : axes) {
        const Vec3 way = t.rotation() * local;
        const float half = std::fabs(local.x) * size.x / 2 + std::fabs(local.z) * size.z / 2;
        const Vec3 start = Vec3{centre.x, base, centre.z} + way * (half + kBodyRadius + 0.5f);
        RaycastHit floor;
        if (!physics.Raycast(start + Vec3{0, 0.6f, 0}, {0, -1, 0}, 0.9f, PhysicsWorld::kAllLayers,
                             floor)) {
            continue;
        }
        const float height = std::min(size.y / 2, 0.5f);
        RaycastHit first;
        const Vec3 eye = start + Vec3{0, height, 0};
        if (!physics.Raycast(eye, way * -1.0f, half + kBodyRadius + 1.0f, PhysicsWorld::kAllLayers,
                             first) ||
            first.collider.Get() != &box) {
            continue;
        }
        // Room for the body where it starts: nothing within its radius either side.
        const Vec3 side{way.z, 0, -way.x};
        RaycastHit near;
        if (physics.Raycast(eye, side, kBodyRadius + 0.05f, PhysicsWorld::kAllLayers, near) ||
            physics.Raycast(eye, side * -1.0f, kBodyRadius + 0.05f, PhysicsWorld::kAllLayers,
                            near) ||
            physics.Raycast(eye, way, kBodyRadius + 0.05f, PhysicsWorld::kAllLayers, near)) {
            continue;
        }
        out = {Vec3{start.x, floor.point.y, start.z}, way * -1.0f};
        return true;
    }
    return false;
}

TEST(TownSolids, WalkingIntoEachPieceOfFurnitureStopsTheBody) {
    SolidTown town(0);
    SceneObject& body = town.Object("mother");
    body.SetActive(true);
    for (const auto& c : body.components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            b->SetEnabled(false);  // the test walks the body itself
        }
    }
    Rigidbody& rb = *body.GetComponent<Rigidbody>();

    std::vector<BoxCollider*> pieces;
    for (BoxCollider* box : town.process().FindObjectsOfType<BoxCollider>()) {
        if (IsFurniture(town.physics(), *box)) {
            pieces.push_back(box);
        }
    }
    ASSERT_GT(pieces.size(), 100u) << "the town's furniture, trees and lamps";
    std::vector<std::string> untried;
    int tried = 0;
    for (BoxCollider* box : pieces) {
        const std::string name = ObjectPath(box->gameObject());
        Approach a;
        if (!FindApproach(town.physics(), *box, a)) {
            untried.push_back(name);
            continue;
        }
        ++tried;
        body.transform().SetPosition(a.start);
        rb.SetVelocity({0, 0, 0});
        town.Frames(1);
        const Transform& t = box->gameObject().transform();
        const Vec3 centre = t.TransformPoint(box->center());
        float deepest = 0;
        for (int f = 0; f < 75; ++f) {
            const Vec3 v = rb.velocity();
            rb.SetVelocity(Vec3{a.way.x * kWalkSpeed, v.y, a.way.z * kWalkSpeed});
            town.Frames(1);
            const Vec3 feet = body.transform().position();
            if (feet.y > centre.y + box->size().y / 2 - 0.05f) {
                continue;  // stepped up onto a low piece: not through it
            }
            // How far the body's axis is from the piece's footprint, less its radius.
            const Vec3 local = t.rotation().Inverse() * (feet - centre);
            const float dx = std::max(0.0f, std::fabs(local.x) - box->size().x / 2);
            const float dz = std::max(0.0f, std::fabs(local.z) - box->size().z / 2);
            deepest = std::max(deepest, kBodyRadius - std::hypot(dx, dz));
        }
        EXPECT_LT(deepest, kGive) << name << ": the body went " << deepest << " m into it";
    }
    EXPECT_GE(tried, static_cast<int>(pieces.size() * 9 / 10))
        << "pieces with no side to walk into them from: " << ::testing::PrintToString(untried);
}

TEST(TownSolids, TheStairsRailKeepsABodyPushingSidewaysOnTheStairs) {
    SolidTown town(0);
    SceneObject& body = town.Object("mother");
    body.SetActive(true);
    for (const auto& c : body.components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            b->SetEnabled(false);
        }
    }
    Rigidbody& rb = *body.GetComponent<Rigidbody>();
    // Half way up, walking at the rail over the lounge, then along the stairs' edge.
    body.transform().SetPosition({-5, 2.6f, 5});
    town.Frames(10);
    const float onStairs = body.transform().position().y;
    ASSERT_GT(onStairs, 2) << "stands on the stairs";
    for (const Vec3 way : {Vec3{0, 0, -1}, Vec3{0.7f, 0, -0.7f}, Vec3{-0.7f, 0, -0.7f}}) {
        for (int f = 0; f < 90; ++f) {
            rb.SetVelocity({way.x * kWalkSpeed, rb.velocity().y, way.z * kWalkSpeed});
            town.Frames(1);
        }
        EXPECT_GT(body.transform().position().z, 3.9f) << "held by the rail";
        EXPECT_GT(body.transform().position().y, 1.0f) << "not dropped into the lounge";
    }
}

// The canvas an object draws on: the nearest Canvas at or above it.
const Canvas* CanvasOf(const SceneObject& o) {
    for (const Transform* t = &o.transform(); t != nullptr; t = t->parent()) {
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) {
            return c;
        }
    }
    return nullptr;
}

TEST(TownSolids, ThePedalsDrawUnderTheFailurePanelItsDimmerAndPause) {
    SolidTown town(1);
    const Canvas* pedals = CanvasOf(town.Object("DrivoCanvas"));
    ASSERT_NE(pedals, nullptr);
    for (const char* modal : {"fail", "pause", "pauseButton"}) {
        const Canvas* over = CanvasOf(town.Object(modal));
        ASSERT_NE(over, nullptr) << modal;
        EXPECT_LT(pedals->sortOrder(), over->sortOrder()) << modal << " draws over the pedals";
    }
}

// The family car, let go and driven by `input` for `seconds`.
class FamilyCar {
public:
    explicit FamilyCar(SolidTown& town) : town_(town), car_(town.Object("PlayerCar")) {
        car_.SetActive(true);
        rb().SetKinematic(false);
        controller().SetEnabled(true);
        pedals().gameObject().SetActive(true);
    }
    Rigidbody& rb() { return *car_.GetComponent<Rigidbody>(); }
    CarController& controller() { return *car_.GetComponent<CarController>(); }
    DrivingControls& pedals() { return *controller().controls().Get(); }
    Transform& transform() { return car_.transform(); }
    void Place(Vec3 at, float yaw) {
        transform().SetPosition(at);
        transform().SetEulerAngles({0, yaw, 0});
        rb().SetVelocity({0, 0, 0});
        rb().SetAngularVelocity({0, 0, 0});
        town_.Frames(1);
    }
    // Frames until `done` holds or `seconds` pass; false on a time-out.
    template <class Done>
    bool DriveUntil(DriveInput input, double seconds, Done done) {
        pedals().SetAutoInput(input);
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            town_.Frames(1);
            if (done()) {
                return true;
            }
        }
        return false;
    }

private:
    SolidTown& town_;
    SceneObject& car_;
};

TEST(TownSolids, TheCarStopsAtTheShutGateAndDrivesThroughItOpen) {
    SolidTown town(1);
    FamilyCar car(town);
    constexpr float kGateZ = 16.5f;
    constexpr float kHalfLength = 2.2f;

    // Held shut: nothing opens it.
    town.Object("driveGate").GetComponent<Gate>()->SetEnabled(false);
    car.Place({18, 0.05f, 9}, 0);
    float furthest = 0;
    car.DriveUntil({1, 0, 0}, 4, [&] {
        furthest = std::max(furthest, car.transform().position().z);
        return false;
    });
    EXPECT_LT(furthest + kHalfLength, kGateZ) << "the car's nose stays behind the shut gate";
    EXPECT_TRUE(town.Object("driveGateShut").activeInHierarchy());

    // Working: the car opens it on its way, drives out, and it shuts behind the car.
    town.Object("driveGate").GetComponent<Gate>()->SetEnabled(true);
    car.Place({18, 0.05f, 9}, 0);
    ASSERT_TRUE(car.DriveUntil({1, 0, 0}, 6, [&] { return car.transform().position().z > kGateZ; }))
        << "stuck at z " << car.transform().position().z;
    EXPECT_FALSE(town.Object("driveGateShut").activeInHierarchy());
    EXPECT_TRUE(town.Object("driveGateOpen").activeInHierarchy());
    EXPECT_TRUE(
        car.DriveUntil({1, 0, 0}, 6, [&] { return car.transform().position().z > kGateZ + 6; }));
    car.DriveUntil({0, 1, 0}, 0.2, [] { return false; });
    EXPECT_TRUE(town.Object("driveGateShut").activeInHierarchy());
}

TEST(TownSolids, FromTopSpeedTheBrakeStopsTheCarWithinItsLengthAndCoastingWithinTwo) {
    SolidTown town(1);
    FamilyCar car(town);
    struct Case {
        const char* what;
        DriveInput stop;
        float most;  // metres
    };
    // Along the road north of the house, straight and clear.
    for (const Case& c : {Case{"braking", {0, 1, 0}, 4.4f}, Case{"coasting", {0, 0, 0}, 11}}) {
        car.Place({-60, 0.05f, 60}, 90);
        ASSERT_TRUE(car.DriveUntil({1, 0, 0}, 10, [&] {
            return car.controller().forwardSpeed() >= car.controller().maxSpeed() - 0.01f;
        })) << c.what;
        const float from = car.transform().position().x;
        ASSERT_TRUE(car.DriveUntil(c.stop, 10, [&] {
            return std::fabs(car.controller().forwardSpeed()) < 0.01f;
        })) << c.what;
        const float distance = car.transform().position().x - from;
        EXPECT_LT(distance, c.most) << c.what;
        EXPECT_GT(distance, 1) << c.what << ": it still rolls a little";
    }
}

TEST(TownSolids, ADriveAlongEveryRoadAndOnPastItsEndKeepsTheCarInTheWorld) {
    SolidTown town(1);
    FamilyCar car(town);
    std::vector<std::pair<Vec3, Vec3>> roads;
    for (RoadNode* node : town.process().FindObjectsOfType<RoadNode>()) {
        for (const auto& link : node->links()) {
            if (const RoadNode* to = link.Get()) {
                const Vec3 a = node->transform().position();
                const Vec3 b = to->transform().position();
                roads.emplace_back(a, b);
                roads.emplace_back(b, a);
            }
        }
    }
    ASSERT_GE(roads.size(), 20u);
    for (const auto& [a, b] : roads) {
        const Vec3 way = Vec3{b.x - a.x, 0, b.z - a.z}.Normalized();
        car.Place({a.x, 0.05f, a.z}, std::atan2(way.x, way.z) * kRadToDeg);
        float lowest = 1e9f;
        // Full throttle along the road and 20 s on past its end, into whatever stands there.
        const double seconds = Vec3::Distance(a, b) / car.controller().maxSpeed() + 20;
        car.DriveUntil({1, 0, 0}, seconds, [&] {
            lowest = std::min(lowest, car.transform().position().y);
            return false;
        });
        EXPECT_GT(lowest, -0.5f) << "from (" << a.x << ", " << a.z << ") to (" << b.x << ", " << b.z
                                 << ")";
    }
}

}  // namespace
}  // namespace fd::game
