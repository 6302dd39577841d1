#pragma once
// A running game: its objects, its frame loop, its time, delayed calls and sequences, and its
// process-wide state. The object life cycle, the world index and fault reporting are units of
// their own behind it. A new Process is a fresh application start; the saves, the log and the
// settings belong to the Environment it runs in and outlive it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/delayed_calls.h"
#include "platform/core/environment.h"
#include "platform/core/fault_report.h"
#include "platform/core/frame_system.h"
#include "platform/core/object_lifecycle.h"
#include "platform/core/object_store.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/sequencer.h"
#include "platform/core/services.h"
#include "platform/core/time.h"
#include "platform/core/world_index.h"

namespace fd {

class Process {
public:
    /// Starts a process in `env`: its installers add their systems, then the autoload prefabs are
    /// instantiated (and woken) into the persistent scene. No scene is loaded yet.
    explicit Process(Environment& env);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    /// Frees every object without running hooks, as a killed application would.
    ~Process();

    Environment& env() const { return env_; }
    Log& log() const { return env_.log(); }
    Prefs& prefs() const { return env_.prefs(); }
    const TypeCatalog& types() const { return env_.types(); }
    ObjectStore& store() { return store_; }
    const ObjectStore& store() const { return store_; }
    Time& time() { return time_; }
    SceneManager& scenes() { return scenes_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    Sequencer& sequencer() { return sequencer_; }
    /// Services of this process (screen, input, physics world...).
    ServiceMap& services() { return services_; }
    /// The process-wide state S (task flags, singletons), created on first use.
    template <class S>
    S& Statics() {
        return statics_.GetOrCreate<S>();
    }
    /// Adds a system; systems run in the order they were added.
    FrameSystem& AddSystem(std::unique_ptr<FrameSystem> system);
    template <class S>
    S* FindSystem() const {
        for (const auto& s : systems_) {
            if (auto* t = dynamic_cast<S*>(s.get())) {
                return t;
            }
        }
        return nullptr;
    }

    /// Runs one frame of `unscaledDelta` real seconds, in the fixed frame order.
    void RunFrame(double unscaledDelta);

    // Objects -------------------------------------------------------------------------------

    /// A new object in `scene` (the active scene when null) under `parent` (a root when null).
    /// It goes live at once when its scene is live.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr,
                              Scene* scene = nullptr);
    /// Adds a registered component type to an object.
    Component& AddComponent(SceneObject& object, const TypeInfo& type);
    template <class T>
    T& AddComponent(SceneObject& object) {
        const TypeInfo* type = types().Of<T>();
        if (type == nullptr) {
            throw std::logic_error("component type not registered");
        }
        return static_cast<T&>(AddComponent(object, *type));
    }
    /// Instantiates a prefab of assets/prefabs under `parent` in the active scene.
    ObjectRef Instantiate(std::string_view prefab, SceneObject* parent = nullptr);
    /// Marks an object (with its children) or a component for destruction at the end of the frame.
    void Destroy(SceneObject& object) { lifecycle_.Destroy(object); }
    void Destroy(Component& component) { lifecycle_.Destroy(component); }

    /// The first live object with the tag, in scene order (persistent scene first).
    SceneObject* FindWithTag(std::string_view tag) { return index_.FindWithTag(tag); }
    /// Every live object with the tag, in scene order.
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
        return index_.FindAllWithTag(tag);
    }
    /// Every live, enabled T on an active object, in scene order.
    template <class T>
    std::vector<T*> FindObjectsOfType() {
        std::vector<T*> out;
        for (Component* c : index_.ComponentsOfKind(
                 [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                 /*shownOnly=*/true, &typeid(T))) {
            out.push_back(dynamic_cast<T*>(c));
        }
        return out;
    }
    template <class T>
    T* FindObjectOfType() {
        auto all = FindObjectsOfType<T>();
        return all.empty() ? nullptr : all.front();
    }
    /// Every live component of the persistent and the active scene whose type passes `isKind`
    /// (asked once per component type), in scene order; with `shownOnly`, only enabled ones on
    /// objects active in the hierarchy.
    std::vector<Component*> ComponentsOfKind(const std::function<bool(const Component&)>& isKind,
                                             bool shownOnly) {
        return index_.ComponentsOfKind(isKind, shownOnly);
    }
    /// Puts objects of the persistent and the active scene in scene order: the persistent scene
    /// first, then depth first through each scene's roots.
    void SortInSceneOrder(std::vector<SceneObject*>& objects) { index_.SortInSceneOrder(objects); }
    /// Calls `fn` for every component of every live object, in scene order.
    void ForEachLiveComponent(const std::function<void(Component&)>& fn) {
        index_.ForEachLiveComponent(fn);
    }

    // Faults --------------------------------------------------------------------------------

    /// Logs a missing reference once per site ("Type.Hook", "delayed call Type.Method", ...).
    void ReportFault(std::string_view site, const MissingReference& fault) {
        faults_.Report(site, fault);
    }
    /// Runs `fn`; a MissingReference ends it and is reported for `site` (text, or a function that
    /// makes it). True when it ran through.
    template <class Site, class F>
    bool Guard(const Site& site, F&& fn) {
        return faults_.Guard(site, std::forward<F>(fn));
    }
    /// Calls a registered method of `target` by its info, guarded.
    void CallMethod(Component& target, const MethodInfo& method, const MethodArg& arg,
                    std::string_view via);
    /// Calls a registered method of several arguments on `target` (nullptr for a class-level
    /// one), the arguments converted for it already, guarded.
    void CallMethod(Component* target, const MethodInfo& method, const MethodArgs& args,
                    std::string_view via);

    // Used by the loader and the scene manager ----------------------------------------------

    /// Makes a built object tree live: its scene's update order, then Awake/OnEnable where active.
    void GoLive(SceneObject& root) { lifecycle_.GoLive(root); }
    /// Destroys an object tree now (hooks when it was live).
    void DestroyNow(SceneObject& object) { lifecycle_.DestroyNow(object); }
    /// Frees an object tree that never went live; no hooks run.
    void Discard(SceneObject& object) { lifecycle_.Discard(object); }
    /// Moves a root object (and its children) to another scene.
    void MoveToScene(SceneObject& root, Scene& scene) { lifecycle_.MoveToScene(root, scene); }

private:
    friend class SceneObject;
    friend class Behaviour;
    friend class Component;

    ObjectLifecycle& lifecycle() { return lifecycle_; }
    WorldIndex& index() { return index_; }

    Environment& env_;
    ObjectStore store_;
    Time time_;
    DelayedCalls delayedCalls_;
    Sequencer sequencer_;
    ServiceMap statics_;
    ServiceMap services_;
    std::vector<std::unique_ptr<FrameSystem>> systems_;
    FaultReport faults_;
    WorldIndex index_;
    ObjectLifecycle lifecycle_;
    SceneManager scenes_;  // last: its scenes own objects that refer to everything above
};

template <class S>
S& ProcessStatics(Process& process) {
    return process.Statics<S>();
}

}  // namespace fd
