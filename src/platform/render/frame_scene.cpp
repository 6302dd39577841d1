#include "platform/render/frame_scene.h"

#include <cmath>
#include <vector>

#include "platform/core/camera.h"
#include "platform/core/hand_hold.h"
#include "platform/core/interior.h"
#include "platform/core/lighting.h"
#include "platform/core/mesh_renderer.h"
#include "platform/core/process.h"
#include "platform/core/shown_with.h"
#include "platform/vehicle/vehicle_camera.h"

namespace fd {

namespace {

// The walk composes a pose for every active object: the same products as math.cpp's, written
// here so they inline.
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline Vec3 Rotate(Quat q, Vec3 v) {
    const Vec3 u{q.x, q.y, q.z};
    const Vec3 t = Cross(u, v) * 2.0f;
    return v + t * q.w + Cross(u, t);
}

inline Quat Compose(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

}  // namespace

WorldPose WorldPose::Then(Vec3 localPosition, Quat localRotation, Vec3 localScale) const {
    // As Transform composes them: position through the parent's scale and turn, scales multiply.
    return {position + Rotate(rotation, Vec3::Scale(scale, localPosition)),
            Compose(rotation, localRotation), Vec3::Scale(scale, localScale)};
}

Vec3 WorldPose::ToWorld(Vec3 local) const {
    return position + Rotate(rotation, Vec3::Scale(scale, local));
}

Vec3 WorldPose::ToLocal(Vec3 world) const {
    const Vec3 v = Rotate(rotation.Inverse(), world - position);
    auto safe = [](float a, float b) { return std::fabs(b) < 1e-9f ? 0.0f : a / b; };
    return {safe(v.x, scale.x), safe(v.y, scale.y), safe(v.z, scale.z)};
}

// Exact types by their catalog entries: a pointer compare per component, where a dynamic_cast
// over every component of thousands of objects would cost most of the frame's budget.
struct SceneGather::Types {
    const TypeInfo* renderer;
    const TypeInfo* camera;
    const TypeInfo* lighting;
    const TypeInfo* building;
    const TypeInfo* shownWith;
    const TypeInfo* handHold;
    const TypeInfo* interior;
};

void SceneGather::Gather(Process& process) {
    renderers_.clear();
    buildings_.clear();
    interiors_.clear();
    camera_ = nullptr;
    lighting_ = nullptr;
    player_ = nullptr;
    playerPosition_ = {};
    const TypeCatalog& catalog = process.types();
    const Types types{catalog.Of<MeshRenderer>(), catalog.Of<Camera>(),    catalog.Of<Lighting>(),
                      catalog.Of<Building>(),     catalog.Of<ShownWith>(), catalog.Of<HandHold>(),
                      catalog.Of<Interior>()};
    const WorldPose root;
    for (Scene* scene : {&process.scenes().persistentScene(), &process.scenes().activeScene()}) {
        if (!scene->isLive()) {
            continue;
        }
        for (const SceneObject* object : scene->roots()) {
            Walk(*object, root, types, nullptr, nullptr);
        }
    }
    // The view is known only once the walk is done: what belongs to other views goes now.
    const SceneObject* view = camera_ != nullptr ? &camera_->gameObject() : nullptr;
    std::erase_if(renderers_, [view](const SceneRenderer& r) {
        return r.from != nullptr && !r.from->ShownFrom(view);
    });
    // While driving the body is put away: what the chase camera follows is kept in sight.
    if (player_ == nullptr && camera_ != nullptr) {
        const auto* chase = camera_->gameObject().GetComponent<VehicleCamera>();
        const SceneObject* car = chase != nullptr ? chase->target().Get() : nullptr;
        if (car != nullptr && car->activeInHierarchy()) {
            player_ = car;
            playerPosition_ = car->transform().position();
        }
    }
}

void SceneGather::Walk(const SceneObject& object, const WorldPose& parent, const Types& types,
                       const HandHold* hold, const ShownWith* from) {
    // An inactive object's children are inactive too, so the whole subtree is skipped.
    if (!object.activeInHierarchy()) {
        return;
    }
    const Transform& t = object.transform();
    bool held = false;
    for (const auto& c : object.components()) {
        const TypeInfo* type = &c->Type();
        if (!c->enabled()) {
            continue;
        }
        if (type == types.shownWith) {
            const auto* shown = static_cast<const ShownWith*>(c.get());
            if (!shown->Shown()) {
                return;
            }
            if (!shown->cameras.empty()) {
                from = shown;
            }
        }
        if (type == types.handHold) {
            hold = static_cast<const HandHold*>(c.get());
            held = true;
        }
    }
    // A held object's place is the hand's: its subtree is posed from it.
    const WorldPose pose = held ? WorldPose{{}, Quat::Identity(), t.localScale()}
                                : parent.Then(t.localPosition(), t.localRotation(), t.localScale());
    for (const auto& c : object.components()) {
        if (!c->enabled()) {
            continue;
        }
        const TypeInfo* type = &c->Type();
        if (type == types.renderer) {
            renderers_.push_back(
                {static_cast<const MeshRenderer*>(c.get()), &object, pose, hold, from});
        } else if (type == types.camera) {
            const auto* camera = static_cast<const Camera*>(c.get());
            if (camera_ == nullptr || camera->depth > camera_->depth) {
                camera_ = camera;
            }
        } else if (type == types.lighting) {
            const auto* lighting = static_cast<const Lighting*>(c.get());
            if (lighting_ == nullptr || lighting->priority > lighting_->priority) {
                lighting_ = lighting;
            }
        } else if (type == types.building) {
            buildings_.push_back({static_cast<const Building*>(c.get()), pose});
        } else if (type == types.interior) {
            interiors_.push_back({static_cast<const Interior*>(c.get()), pose});
        }
    }
    if (player_ == nullptr && object.CompareTag("Player")) {
        player_ = &object;
        playerPosition_ = pose.position;
    }
    const int children = t.childCount();
    for (int i = 0; i < children; ++i) {
        Walk(t.GetChild(i).gameObject(), pose, types, hold, from);
    }
}

}  // namespace fd
