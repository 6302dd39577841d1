/*
 * Sets up a running game, steps it frame by frame and creates its objects and components. An
 * object is first handed to its scene, which owns it, and goes live afterwards through lifecycle_.
 * Registered methods run inside Guard(), so a MissingReference in one is reported and the caller
 * carries on.
 */
#include "platform/core/process.h"

#include <stdexcept>

#include "platform/core/scene_builder.h"

namespace fd {

// Members are built in declaration order, so index_ receives scenes_ before it is constructed and
// may only keep the reference at that point.
Process::Process(Environment& env)
    : env_(env),
      faults_(env.log()),
      index_(scenes_),
      lifecycle_(*this, index_, faults_),
      scenes_(*this) {
    // Process-wide handles name their field in messages, as instance fields do.
    for (const auto& type : env_.types().All()) {
        for (const FieldInfo& f : type->fields) {
            if (f.isStatic && f.label) {
                f.label(f.staticAccess(*this), f.qualifiedName.c_str());
            }
        }
    }
    for (const auto& install : env_.installers()) {
        install(*this);
    }
    // Comes after the installers, so the systems they add are in place when these prefabs wake.
    for (const std::string& prefab : env_.settings().autoload()) {
        SceneBuilder builder(*this, scenes_.persistentScene(), env_.PrefabFileName(prefab));
        SceneObject& root = builder.BuildPrefab(prefab, nullptr);
        GoLive(root);
    }
}

Process::~Process() {
    // Coroutine frames and pending calls go before the objects they belong to.
    sequencer_.Clear();
    delayedCalls_.Clear();
    lifecycle_.Clear();
    scenes_.FreeAll();
}

FrameSystem& Process::AddSystem(std::unique_ptr<FrameSystem> system) {
    // The systems are held by pointer, so the returned reference stays good when the vector grows.
    systems_.push_back(std::move(system));
    return *systems_.back();
}

void Process::RunFrame(double unscaledDelta) {
    time_.BeginFrame(unscaledDelta);
    // Each phase passes through all systems before the next starts: with A and B, both run Physics
    // before A runs Input. A system must not call AddSystem() from these hooks, as growing the
    // vector would break the loop.
    for (auto& s : systems_) {
        s->Physics(*this);
    }
    for (auto& s : systems_) {
        s->Input(*this);
    }
    lifecycle_.StartPending();
    lifecycle_.UpdateAll();
    delayedCalls_.FireDue(time_.time(), *this);
    sequencer_.ResumeDue(*this);
    lifecycle_.LateUpdateAll();
    for (auto& s : systems_) {
        s->LateFrame(*this);
    }
    lifecycle_.DestroyPending();
    scenes_.EndOfFrame();
    lifecycle_.CompactUpdateLists();
}

SceneObject& Process::CreateObject(std::string name, SceneObject* parent, Scene* scene) {
    if (scene == nullptr) {
        scene = parent != nullptr ? &parent->scene() : &scenes_.activeScene();
    }
    auto owned = std::make_unique<SceneObject>(*this, *scene, std::move(name));
    SceneObject& object = *owned;
    scene->Adopt(std::move(owned));
    if (parent != nullptr) {
        object.transform().SetParent(&parent->transform(), false);
    } else {
        scene->AddRoot(object);
    }
    // Under a parent that is not live yet, the child waits too, even in a live scene.
    if (scene->isLive() && (parent == nullptr || parent->live_)) {
        GoLive(object);
    }
    return object;
}

Component& Process::AddComponent(SceneObject& object, const TypeInfo& type) {
    std::unique_ptr<Component> c = type.create();
    c->owner_ = &object;
    c->type_ = &type;
    c->id_ = store_.components.Insert(c.get());
    type.LabelHandles(*c);
    // Taken before the pointer is moved into the object; the component itself stays where it is.
    Component& ref = *c;
    object.components_.push_back(std::move(c));
    lifecycle_.Attach(ref);
    return ref;
}

ObjectRef Process::Instantiate(std::string_view prefab, SceneObject* parent) {
    std::string name(prefab);
    Scene& scene = parent != nullptr ? parent->scene() : scenes_.activeScene();
    SceneBuilder builder(*this, scene, env_.PrefabFileName(name));
    SceneObject& root = builder.BuildPrefab(name, parent);
    if (scene.isLive()) {
        GoLive(root);
    }
    return root.Self();
}

void Process::CallMethod(Component& target, const MethodInfo& method, const MethodArg& arg,
                         std::string_view via) {
    // Thrown outside Guard(), so a wrong call reaches the caller and is not reported as a missing
    // reference.
    if (!method.call) {
        throw std::logic_error(method.qualifiedName + " takes " + method.ArgumentsText() +
                               ": call it with its arguments in a list");
    }
    // The site text joins both parts: "delayed call" and "Type.Method" give "delayed call
    // Type.Method".
    Guard([&] { return std::string(via) + " " + method.qualifiedName; },
          [&] { method.call(target, arg); });
}

void Process::CallMethod(Component* target, const MethodInfo& method, const MethodArgs& args,
                         std::string_view via) {
    Guard([&] { return std::string(via) + " " + method.qualifiedName; },
          [&] { method.callWith(target, *this, args); });
}

}  // namespace fd
