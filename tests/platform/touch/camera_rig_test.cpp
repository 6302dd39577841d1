// The walking camera as the gameplay scene sets it up: wherever the body stands in the house,
// the mall or the streets, and whichever way it faces, the camera comes to rest outside every
// solid and outside any building the body is not in.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/type_registration.h"
#include "platform/core/lighting.h"
#include "platform/core/process.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/touch/camera_follow.h"
#include "shell/saved_progress.h"
#include "support/test_game.h"

namespace fd {
namespace {

// Starts at the object itself and climbs to the root, so a collider on a child of a rigidbody
// counts as part of that body.
bool OnABody(const Transform& t) {
    for (const Transform* at = &t; at != nullptr; at = at->parent()) {
        if (at->gameObject().GetComponent<Rigidbody>() != nullptr) {
            return true;
        }
    }
    return false;
}

// A turned box in world space, used for solids and buildings alike. The name only serves failure
// messages.
struct Box {
    Vec3 centre;
    Quat rotation;
    Vec3 half;
    std::string name;
    // Turns the point back into the box's own axes, where each coordinate is compared with a half
    // size. With half (2, 1, 1) turned 90 degrees about up, a point 1.5 along world z from the
    // centre lies 1.5 along the box's x and is inside. A point exactly on a face is outside.
    bool Holds(Vec3 p) const {
        const Vec3 q = rotation.Inverse() * (p - centre);
        return std::fabs(q.x) < half.x && std::fabs(q.y) < half.y && std::fabs(q.z) < half.z;
    }
};

class CameraRig : public ::testing::Test {
protected:
    CameraRig() : game_(FD_SOURCE_ASSETS, app::RegisterAllTypes, app::InstallPlatform) {
        // Written before the load, so anything the scene reads while loading already sees level 0.
        game::SavedProgress(game_.env().prefs()).SetLevels(0);
        game_.process().scenes().LoadNow("Gameplay");
        game_.RunFrames(60 * 13);  // past the opening cut scene: the walking camera is on
        // The boxes are measured once, here. Triggers are left out because they stop nothing, and
        // colliders on bodies because they can move away from the box recorded for them, the
        // walking body's own included.
        for (BoxCollider* c : game_.process().FindObjectsOfType<BoxCollider>()) {
            const Transform& t = c->transform();
            if (c->isTrigger() || OnABody(t)) {
                continue;
            }
            // The collider's centre goes through the whole transform, while its size takes only
            // the scale and is halved: size (2, 3, 1) at scale 2 gives half (2, 3, 1).
            solids_.push_back({t.TransformPoint(c->center()), t.rotation(),
                               Vec3::Scale(c->size(), t.lossyScale()) * 0.5f,
                               c->gameObject().name()});
        }
        // A building's box is centred on its transform, and failures name it by its parent object.
        for (Building* b : game_.process().FindObjectsOfType<Building>()) {
            const Transform& t = b->transform();
            buildings_.push_back({t.position(), t.rotation(),
                                  Vec3::Scale(b->size, t.lossyScale()) * 0.5f,
                                  t.parent() != nullptr ? t.parent()->gameObject().name() : ""});
        }
    }

    // The id must exist in the active scene, since the result is dereferenced unchecked.
    SceneObject& ById(const char* id) {
        return *game_.process().scenes().activeScene().FindById(id);
    }
    // Returns the first box holding the point, or null. The pointer stays good because solids_
    // grows only in the constructor.
    const Box* SolidAt(Vec3 p) const {
        for (const Box& b : solids_) {
            if (b.Holds(p)) {
                return &b;
            }
        }
        return nullptr;
    }

    test::TestGame game_;
    std::vector<Box> solids_;
    std::vector<Box> buildings_;
};

struct Area {
    const char* name;
    Vec3 from, to;  // corners of a grid on one floor
    float step;
};

// Stands the body on a grid over each area, turns it four ways at every free spot, and checks
// where the camera ends up.
TEST_F(CameraRig, NeverRestsInsideASolidOrABuildingTheBodyIsNotIn) {
    const Area areas[] = {
        {"the house's ground floor", {-10, 0.57f, -9}, {14, 0.57f, 5}, 2.5f},
        {"the house's upper floor", {-10, 4.28f, -9}, {14, 4.28f, 3.5f}, 2.5f},
        {"the mall", {-94, 0, 17}, {-56, 0, 35}, 3.5f},
        {"the pet shop", {-251, 0, 107}, {-233, 0, 121}, 2.5f},
        {"the showroom", {86, 0, 69}, {114, 0, 85}, 3.5f},
        {"the garden and the street", {-12, 0, 7}, {30, 0, 40}, 4.5f},
        {"outside the mall", {-100, 0, 37}, {-50, 0, 50}, 5},
    };
    SceneObject& body = ById("mother");
    SceneObject& eye = ById("firstCamera");
    // The sweep needs both objects live, which shows that the opening cut scene has handed over.
    ASSERT_TRUE(body.activeInHierarchy());
    ASSERT_TRUE(eye.activeInHierarchy());
    auto* follow = eye.GetComponent<CameraFollow>();
    ASSERT_NE(follow, nullptr);
    auto* rb = body.GetComponent<Rigidbody>();
    int tried = 0;
    for (const Area& a : areas) {
        // The small margin keeps rounding in the repeated additions from dropping the last column.
        // The showroom's x runs from 86 to 114 in steps of 3.5, nine columns with the last right
        // on 114.
        for (float x = a.from.x; x <= a.to.x + 1e-3f; x += a.step) {
            for (float z = a.from.z; z <= a.to.z + 1e-3f; z += a.step) {
                const Vec3 at{x, a.from.y, z};
                // Only where a body can stand: not in a wall or a piece of furniture.
                if (SolidAt(at + Vec3{0, 0.9f, 0}) || SolidAt(at + Vec3{0, 1.5f, 0})) {
                    continue;
                }
                for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
                    // The body is moved before the camera snaps, and two frames run before either
                    // position is read.
                    rb->Teleport(at, Quat::AngleAxis(yaw, Vec3::Up()));
                    follow->Snap();
                    game_.RunFrames(2);
                    ++tried;
                    const Vec3 cam = eye.transform().position();
                    // Read back after the frames rather than taken from the grid, as the body may
                    // have shifted.
                    const Vec3 feet = body.transform().position();
                    std::ostringstream where;
                    where << a.name << ": body at (" << feet.x << ", " << feet.y << ", " << feet.z
                          << ") facing " << yaw << ", camera at (" << cam.x << ", " << cam.y << ", "
                          << cam.z << ")";
                    if (const Box* s = SolidAt(cam)) {
                        ADD_FAILURE() << where.str() << " is inside " << s->name;
                    }
                    // The feet are lifted by 0.5 because a point on a box's bottom face does not
                    // count as inside, and a body standing on the floor may be right there.
                    for (const Box& b : buildings_) {
                        if (b.Holds(cam) && !b.Holds(feet + Vec3{0, 0.5f, 0})) {
                            ADD_FAILURE() << where.str() << " is in the building of " << b.name
                                          << " without the body";
                        }
                    }
                }
            }
        }
    }
    // Keeps the test from passing on an empty sweep. Each free spot counts four times, so at least
    // 51 spots are needed.
    EXPECT_GT(tried, 200) << "the sweep stood the body somewhere";
}

}  // namespace
}  // namespace fd
