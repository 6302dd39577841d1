/*
 * Drives components from going live to being freed, calling behaviour hooks through one guard.
 * GoLive registers a whole tree before ActivateTree wakes it; Enable then queues a Start, which
 * StartPending runs later. Destroy only queues, and DestroyPending does the work, so objects stay
 * valid until that phase. Per-component flags (awoken_, enableNotified_, started_, activated_)
 * decide which hooks are still due and are set before the hook runs, so a nested call or a failing
 * hook does not repeat it.
 */
#include "platform/core/object_lifecycle.h"

#include <algorithm>

#include "platform/core/fault_report.h"
#include "platform/core/process.h"
#include "platform/core/scene_tree.h"
#include "platform/core/world_index.h"

namespace fd {

template <class F>
void ObjectLifecycle::RunHook(Behaviour& b, const char* hook, F&& fn) {
    // The site name joins type and hook: a type named "Door" in its Start gives "Door.Start".
    faults_.Guard([&] { return b.Type().name + "." + hook; }, fn);
}

void ObjectLifecycle::Clear() {
    updateList_.Clear();
    lateUpdateList_.Clear();
}

// Frame phases ------------------------------------------------------------------------------

void ObjectLifecycle::StartPending() {
    // What a Start wakes starts next frame, as what any other hook wakes does.
    std::vector<SlotId> queue = std::move(startQueue_);
    startQueue_.clear();
    // A behaviour enabled, disabled and enabled again before this phase is queued twice; the first
    // entry sets started_ and the second is skipped. One that is disabled when its turn comes is
    // dropped unstarted, and Enable queues it again later.
    for (SlotId id : queue) {
        auto* b = static_cast<Behaviour*>(process_.store().components.Get(id));
        if (b == nullptr || b->started_ || !b->enableNotified_) {
            continue;
        }
        b->started_ = true;
        RunHook(*b, "Start", [b] { b->Start(); });
    }
}

void ObjectLifecycle::UpdateAll() {
    // The count is fixed before the loop, so entries that a hook adds beyond it wait for the next
    // pass. Removed behaviours show up as null until CompactUpdateLists.
    const size_t count = updateList_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = updateList_[i];
        if (b != nullptr && b->started_ && b->enableNotified_) {
            RunHook(*b, "Update", [b] { b->Update(); });
        }
    }
}

void ObjectLifecycle::LateUpdateAll() {
    const size_t count = lateUpdateList_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = lateUpdateList_[i];
        if (b != nullptr && b->started_ && b->enableNotified_) {
            RunHook(*b, "LateUpdate", [b] { b->LateUpdate(); });
        }
    }
}

void ObjectLifecycle::DestroyComponentNow(Component& c) {
    SceneObject& owner = c.gameObject();
    // Disabling comes first so that OnDisable precedes OnDestroy. A behaviour that never woke gets
    // no OnDestroy.
    if (owner.activeInHierarchy()) {
        Disable(c);
    }
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (b->awoken_) {
            RunHook(*b, "OnDestroy", [b] { b->OnDestroy(); });
        }
        b->StopAllSequences();
        RemoveFromUpdateLists(*b);
    }
    auto& list = owner.components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            if (owner.live_) {
                index_.RemoveComponent(c);
            }
            // The id leaves the store while the component still exists, because the list erase
            // below drops its owning pointer. After that neither `c` nor the iterator may be used,
            // hence the break.
            process_.store().components.Erase(c.id_);
            list.erase(it);
            break;
        }
    }
}

void ObjectLifecycle::DestroyPending() {
    // Hooks run here may queue more; those go in this same pass.
    for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
        // Entries are looked up again on their turn, since an earlier hook or a second request for
        // the same component may have removed it already.
        if (Component* c = componentDestroyQueue_[i].Get()) {
            DestroyComponentNow(*c);
        }
    }
    componentDestroyQueue_.clear();
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        if (SceneObject* o = destroyQueue_[i].Get()) {
            DestroyNow(*o);
        }
    }
    destroyQueue_.clear();
}

void ObjectLifecycle::CompactUpdateLists() {
    updateList_.Compact();
    lateUpdateList_.Compact();
}

void ObjectLifecycle::AddToUpdateLists(Behaviour& b) {
    if (b.Type().hasUpdate) {
        updateList_.Add(b);
    }
    if (b.Type().hasLateUpdate) {
        lateUpdateList_.Add(b);
    }
}

void ObjectLifecycle::RemoveFromUpdateLists(Behaviour& b) {
    updateList_.Remove(b);
    lateUpdateList_.Remove(b);
}

// Going live and activation -----------------------------------------------------------------

void ObjectLifecycle::Attach(Component& c) {
    SceneObject& object = c.gameObject();
    if (!object.live_) {
        return;
    }
    index_.AddComponent(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        AddToUpdateLists(*b);
    }
    if (object.activeInHierarchy_) {
        Enable(c);
    }
}

void ObjectLifecycle::GoLive(SceneObject& root) {
    // The whole tree is indexed and listed before any Awake runs, so a hook on the first object
    // can already find the last one.
    ForEachInTree(root, [&](SceneObject& o) {
        if (o.live_) {
            return;
        }
        o.live_ = true;
        index_.AddObject(o);
        for (auto& c : o.components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                AddToUpdateLists(*b);
            }
        }
    });
    Transform* parent = root.transform().parent();
    bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy_;
    if (root.activeSelf_ && parentActive) {
        ActivateTree(root);
    }
}

void ObjectLifecycle::ActivateTree(SceneObject& object) {
    if (!object.activeSelf_ || object.activeInHierarchy_ || object.destroyPending_) {
        return;
    }
    // Set before the hooks, so a nested activation returns at once. If a hook deactivates the
    // object, both loops stop and the remaining components and children are left alone.
    object.activeInHierarchy_ = true;
    // Hooks may add components or children, so indices are re-read each step.
    for (size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) {
        Enable(*object.components_[i]);
    }
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount() && object.activeInHierarchy_; ++i) {
        ActivateTree(t.GetChild(i).gameObject());
    }
}

void ObjectLifecycle::DeactivateTree(SceneObject& object) {
    if (!object.activeInHierarchy_) {
        return;
    }
    // Cleared first, so hooks see the object as inactive. Children of an object that is already
    // inactive need no visit, which is why the early return skips the subtree.
    object.activeInHierarchy_ = false;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (auto* b = dynamic_cast<Behaviour*>(&c)) {
            b->StopAllSequences();
        }
        Disable(c);
    }
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        DeactivateTree(t.GetChild(i).gameObject());
    }
}

void ObjectLifecycle::Enable(Component& c) {
    SceneObject& o = c.gameObject();
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (b == nullptr) {
        if (c.enabled_ && !c.activated_) {
            c.activated_ = true;
            c.OnActivated();
        }
        return;
    }
    // Awake runs once on an active object even when the component itself is disabled; only
    // OnEnable and Start wait for enabled_.
    if (!b->awoken_) {
        b->awoken_ = true;
        RunHook(*b, "Awake", [b] { b->Awake(); });
    }
    // Checked after Awake because that hook may have disabled the component, deactivated the
    // object or already enabled it through a nested call.
    if (!c.enabled_ || !o.activeInHierarchy_ || b->enableNotified_) {
        return;
    }
    b->enableNotified_ = true;
    if (!b->started_) {
        startQueue_.push_back(b->Id());
    }
    RunHook(*b, "OnEnable", [b] { b->OnEnable(); });
}

void ObjectLifecycle::Disable(Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (b == nullptr) {
        if (c.activated_) {
            c.activated_ = false;
            c.OnDeactivated();
        }
        return;
    }
    if (!b->enableNotified_) {
        return;
    }
    b->enableNotified_ = false;
    RunHook(*b, "OnDisable", [b] { b->OnDisable(); });
}

// Destruction -------------------------------------------------------------------------------

void ObjectLifecycle::Destroy(SceneObject& object) {
    if (object.destroyPending_) {
        return;
    }
    // The mark keeps the object from being queued twice and makes ActivateTree refuse it from now
    // on.
    object.destroyPending_ = true;
    destroyQueue_.push_back(object.Self());
}

void ObjectLifecycle::Destroy(Component& component) {
    componentDestroyQueue_.push_back(
        Ref<Component>::FromComponent(&process_.store(), component.Id()));
}

void ObjectLifecycle::DestroyNow(SceneObject& object) {
    if (object.live_) {
        // Every OnDisable in the tree runs before the first OnDestroy.
        DeactivateTree(object);
        ForEachInTree(object, [&](SceneObject& o) {
            for (size_t i = 0; i < o.components_.size(); ++i) {
                if (auto* b = dynamic_cast<Behaviour*>(o.components_[i].get())) {
                    // Needed again here because DeactivateTree skips objects that were already
                    // inactive.
                    b->StopAllSequences();
                    if (b->awoken_) {
                        RunHook(*b, "OnDestroy", [b] { b->OnDestroy(); });
                    }
                }
            }
        });
    }
    Discard(object);
}

void ObjectLifecycle::Discard(SceneObject& object) {
    if (Transform* parent = object.transform().parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &object.transform()));
        object.transform().parent_ = nullptr;
    }
    FreeTree(object);
}

void ObjectLifecycle::FreeTree(SceneObject& object) {
    // A copy, as the links are taken apart during the walk. Children are freed before their
    // parent, whose own list then holds dangling pointers and is cleared.
    std::vector<Transform*> children = object.transform().children_;
    for (Transform* child : children) {
        child->parent_ = nullptr;
        FreeTree(child->gameObject());
    }
    object.transform().children_.clear();
    for (auto& c : object.components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            // Catches sequences that an OnDestroy hook started after the earlier stop.
            if (b->sequenceCount_ > 0) {
                process_.sequencer().StopOwnedBy(*b);
            }
            RemoveFromUpdateLists(*b);
        }
    }
    object.scene().Release(object);  // the released pointer frees the object here
}

void ObjectLifecycle::MoveToScene(SceneObject& root, Scene& scene) {
    if (&root.scene() == &scene) {
        return;
    }
    Scene& from = root.scene();
    // The tree is collected before anything changes owner, so the walk never runs over objects in
    // mid-move. Parent and child links stay as they are; only ownership passes from one scene to
    // the other.
    std::vector<SceneObject*> tree;
    ForEachInTree(root, [&](SceneObject& o) { tree.push_back(&o); });
    for (SceneObject* o : tree) {
        scene.Adopt(from.Release(*o));
    }
    if (root.transform().parent() == nullptr) {
        scene.AddRoot(root);
    }
}

}  // namespace fd
