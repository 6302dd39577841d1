#pragma once
// How objects and components live: going live, activation, enabling, their hooks (Awake,
// OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy) and destruction at the end of the
// frame. Every hook runs guarded: a missing reference ends that one hook.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/update_list.h"

namespace fd {

class Component;
class FaultReport;
class Process;
class Scene;
class SceneObject;
class WorldIndex;

class ObjectLifecycle {
public:
    ObjectLifecycle(Process& process, WorldIndex& index, FaultReport& faults)
        : process_(process), index_(index), faults_(faults) {}
    /// Forgets the update lists without running hooks (the process is going away).
    void Clear();

    /// Makes a built object tree live: indexed, in the update lists, then Awake/OnEnable where
    /// active.
    void GoLive(SceneObject& root);
    /// A component added to an object: live and enabled at once when its object is.
    void Attach(Component& c);
    void ActivateTree(SceneObject& object);
    void DeactivateTree(SceneObject& object);
    void Enable(Component& c);
    void Disable(Component& c);

    /// Marks an object (with its children) or a component for destruction at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    /// Destroys an object tree now (hooks when it was live).
    void DestroyNow(SceneObject& object);
    /// Frees an object tree that never went live; no hooks run.
    void Discard(SceneObject& object);
    /// Moves a root object (and its children) to another scene.
    void MoveToScene(SceneObject& root, Scene& scene);

    /// Frame phases: Start for what was enabled since, Update, LateUpdate, pending destroys.
    void StartPending();
    void UpdateAll();
    void LateUpdateAll();
    void DestroyPending();
    /// Drops the emptied places of the update lists.
    void CompactUpdateLists();

private:
    template <class F>
    void RunHook(Behaviour& b, const char* hook, F&& fn);
    void FreeTree(SceneObject& object);
    void DestroyComponentNow(Component& c);
    void AddToUpdateLists(Behaviour& b);
    void RemoveFromUpdateLists(Behaviour& b);

    Process& process_;
    WorldIndex& index_;
    FaultReport& faults_;
    UpdateList updateList_{&Behaviour::updateIndex_};
    UpdateList lateUpdateList_{&Behaviour::lateUpdateIndex_};
    std::vector<SlotId> startQueue_;
    std::vector<ObjectRef> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
};

}  // namespace fd
