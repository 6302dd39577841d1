#include "platform/render/frame_builder.h"

#include <map>

#include "platform/core/camera.h"
#include "platform/core/lighting.h"
#include "platform/core/process.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera_view.h"

namespace fd {

// Stand-in until the full frame builder lands: no culling, no figures' poses, no cut-aways.
namespace {

void Gather(const SceneObject& o, std::vector<const SceneObject*>& out) {
    if (!o.activeInHierarchy()) {
        return;
    }
    out.push_back(&o);
    for (int i = 0; i < o.transform().childCount(); ++i) {
        Gather(o.transform().GetChild(i).gameObject(), out);
    }
}

}  // namespace

void FrameBuilder::Build(Process& process, float aspect, RenderFrame& frame) {
    frame = RenderFrame{};
    std::vector<const SceneObject*> objects;
    for (Scene* scene : {&process.scenes().activeScene(), &process.scenes().persistentScene()}) {
        for (const SceneObject* root : scene->roots()) {
            Gather(*root, objects);
        }
    }
    const Camera* best = nullptr;
    const Lighting* lighting = nullptr;
    for (const SceneObject* o : objects) {
        if (auto* c = o->GetComponent<Camera>();
            c && c->enabled() && (!best || c->depth > best->depth)) {
            best = c;
        }
        if (auto* l = o->GetComponent<Lighting>(); l && l->enabled() && !lighting) {
            lighting = l;
        }
    }
    Lighting defaults;
    const Lighting& l = lighting ? *lighting : defaults;
    frame.light = {(Quat::FromEuler(l.sunRotation) * Vec3::Forward()).Normalized(),
                   l.sunColor,
                   l.sunIntensity,
                   l.skyAmbient,
                   l.groundAmbient,
                   l.skyTop,
                   l.skyHorizon,
                   l.fogColor,
                   l.fogDensity,
                   l.shadowStrength};
    if (best == nullptr) {
        return;
    }
    frame.view = MakeView(*best, aspect);
    std::map<MeshId, std::vector<DrawInstance>> byMesh;
    for (const SceneObject* o : objects) {
        for (const auto& c : o->components()) {
            auto* r = dynamic_cast<const MeshRenderer*>(c.get());
            if (r == nullptr || !r->enabled()) {
                continue;
            }
            const Transform& t = o->transform();
            const Mat4 world =
                Mat4::TRS(t.position(), t.rotation(), t.lossyScale()) * Mat4::Scale(r->size);
            MeshId mesh = r->model != Model::None && !IsFigure(r->model)
                              ? library_.ModelMesh(r->model)
                              : library_.Primitive(r->shape, r->size);
            if (IsFigure(r->model)) {
                mesh = library_.Find("box");
            }
            byMesh[mesh].push_back({world, r->color, r->color2});
        }
    }
    for (auto& [mesh, list] : byMesh) {
        frame.opaque.push_back({mesh, Material::Lit, static_cast<uint32_t>(frame.instances.size()),
                                static_cast<uint32_t>(list.size())});
        frame.instances.insert(frame.instances.end(), list.begin(), list.end());
    }
}

}  // namespace fd
