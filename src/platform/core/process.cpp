/*
 * Runs the life of game objects from creation to freeing, and the frame that drives them. A tree
 * is built first, then GoLive indexes it and wakes its active part; from then on RunFrame calls
 * the hooks in a fixed order. Destruction is only queued during a frame and carried out in
 * EndOfFrame, so pointers held by running hooks stay usable until then. The update lists, the type
 * index and the tag index all refer to live components or objects, so code that adds or frees one
 * must keep them in step. A missing reference inside a hook ends that hook alone and is logged
 * through ReportFault.
 */
#include "platform/core/process.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/scene_builder.h"
#include "platform/core/slot_list.h"

namespace fd {

namespace {

// Depth first, each object before its children. The child count is read again on each step, so
// `fn` may append children and they are visited too; it must not remove or reorder children, since
// the walk goes by index.
template <class F>
void ForEachInTree(SceneObject& object, F&& fn) {
    fn(object);
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        ForEachInTree(t.GetChild(i).gameObject(), fn);
    }
}

}  // namespace

Process::Process(Environment& env) : env_(env), scenes_(*this) {
    // Process-wide handles name their field in messages, as instance fields do.
    for (const auto& type : env_.types().All()) {
        // Only static fields that have a labelling function are touched, and staticAccess is given
        // this process, so the label lands on this process's own copy of the handle.
        for (const FieldInfo& f : type->fields) {
            if (f.isStatic && f.label) {
                f.label(f.staticAccess(*this), f.qualifiedName.c_str());
            }
        }
    }
    // Installers run before the autoload prefabs because GoLive calls Awake and OnEnable on the
    // spot, and those hooks may already look for a system or a service.
    for (const auto& install : env_.installers()) {
        install(*this);
    }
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
    updateList_.Clear();
    lateUpdateList_.Clear();
    scenes_.FreeAll();
}

// The returned reference stays valid when more systems are added: growing the vector moves the
// owning pointers, not the systems.
FrameSystem& Process::AddSystem(std::unique_ptr<FrameSystem> system) {
    systems_.push_back(std::move(system));
    return *systems_.back();
}

// Frame -------------------------------------------------------------------------------------

void Process::RunFrame(double unscaledDelta) {
    // The clock moves first, so every later step of the frame reads the same time. StartPending
    // comes before UpdateAll so that a behaviour has had Start before its first Update, and
    // EndOfFrame comes last so that whatever a step destroyed still exists for the remaining
    // steps.
    time_.BeginFrame(unscaledDelta);
    for (auto& s : systems_) {
        s->Physics(*this);
    }
    for (auto& s : systems_) {
        s->Input(*this);
    }
    StartPending();
    UpdateAll();
    delayedCalls_.FireDue(time_.time(), *this);
    sequencer_.ResumeDue(*this);
    LateUpdateAll();
    for (auto& s : systems_) {
        s->LateFrame(*this);
    }
    EndOfFrame();
}

void Process::Render() {
    for (auto& s : systems_) {
        s->Render(*this);
    }
}

namespace {
// Catches MissingReference only; any other exception leaves the frame. Callers set their state
// flag before calling this, so a hook that was cut short counts as done and is not run again for
// the same event.
template <class F>
void RunHook(Process& p, Behaviour& b, const char* hook, F&& fn) {
    try {
        fn();
    } catch (const MissingReference& e) {
        p.ReportFault(b.Type().name + "." + hook, e);
    }
}
}  // namespace

void Process::StartPending() {
    // What a Start wakes starts next frame, as what any other hook wakes does.
    std::vector<SlotId> queue = std::move(startQueue_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the Start
    // hooks push new ids into it.
    startQueue_.clear();
    for (SlotId id : queue) {
        // The queue holds ids, not pointers, because a component may be freed between being queued
        // and being started. The cast holds because Enable, which fills the queue, pushes
        // behaviours only.
        auto* b = static_cast<Behaviour*>(store_.components.Get(id));
        // A behaviour that was enabled, disabled and enabled again before this point is in the
        // queue twice; started_ drops the second entry. One that is disabled now is dropped too,
        // and Enable queues it again later because started_ is still false.
        if (b == nullptr || b->started_ || !b->enableNotified_) {
            continue;
        }
        b->started_ = true;
        RunHook(*this, *b, "Start", [b] { b->Start(); });
    }
}

void Process::UpdateAll() {
    // The size is taken once, so entries added by an Update are left out of this pass. They could
    // not run anyway: started_ is set only in StartPending, which is already over for this frame.
    const size_t count = updateList_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = updateList_[i];
        if (b != nullptr && b->started_ && b->enableNotified_) {
            RunHook(*this, *b, "Update", [b] { b->Update(); });
        }
    }
}

void Process::LateUpdateAll() {
    // The started_ test also keeps out behaviours created during Update, the delayed calls or the
    // sequences; their first LateUpdate follows their Start in a later frame.
    const size_t count = lateUpdateList_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = lateUpdateList_[i];
        if (b != nullptr && b->started_ && b->enableNotified_) {
            RunHook(*this, *b, "LateUpdate", [b] { b->LateUpdate(); });
        }
    }
}

void Process::EndOfFrame() {
    // Goes by index and re-reads the size because OnDisable and OnDestroy may queue more
    // components, which are then handled in this same pass. Objects they queue are picked up by
    // the loop further down.
    for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
        // Destroy(Component&) does not filter repeats, so one component can be queued twice; the
        // second entry resolves to null once the first has erased its id.
        Component* c = componentDestroyQueue_[i].Get();
        if (c == nullptr) {
            continue;
        }
        SceneObject& owner = c->gameObject();
        // On an inactive object the component has already been disabled by DeactivateTree, or was
        // never enabled.
        if (owner.activeInHierarchy()) {
            Disable(*c);
        }
        // OnDestroy pairs with Awake: a behaviour that never woke gets neither.
        if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && b->awoken_) {
            RunHook(*this, *b, "OnDestroy", [b] { b->OnDestroy(); });
        }
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            b->StopAllSequences();
            RemoveFromUpdateLists(*b);
        }
        auto& list = owner.components_;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == c) {
                // The type index holds components of live objects only, and the entry must go
                // before the component is freed or a later search would follow a dangling pointer.
                if (owner.live_) {
                    UnindexComponent(*c);
                }
                store_.components.Erase(c->id_);
                // This frees the component, so neither `c` nor the iterator may be used
                // afterwards; the break leaves the loop at once.
                list.erase(it);
                break;
            }
        }
    }
    componentDestroyQueue_.clear();
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        if (SceneObject* o = destroyQueue_[i].Get()) {
            DestroyNow(*o);
        }
    }
    destroyQueue_.clear();
    scenes_.EndOfFrame();
    // Compacting waits until here because UpdateAll and LateUpdateAll walk these lists by index,
    // and moving entries during a pass would skip or repeat some.
    updateList_.Compact();
    lateUpdateList_.Compact();
}

void Process::AddToUpdateLists(Behaviour& b) {
    if (b.Type().hasUpdate) {
        updateList_.Add(b);
    }
    if (b.Type().hasLateUpdate) {
        lateUpdateList_.Add(b);
    }
}

// Called for every behaviour, whether or not its type has these hooks, and also for trees that
// never went live, so a behaviour may well be in neither list.
void Process::RemoveFromUpdateLists(Behaviour& b) {
    updateList_.Remove(b);
    lateUpdateList_.Remove(b);
}

// Objects -----------------------------------------------------------------------------------

SceneObject& Process::CreateObject(std::string name, SceneObject* parent, Scene* scene) {
    // With no scene given, a parent decides: the child joins the parent's scene, and only a root
    // falls back to the active scene.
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
    // Under a parent that is not live yet the child stays dormant too, and is woken when GoLive
    // runs over the tree that holds it.
    if (scene->isLive() && (parent == nullptr || parent->live_)) {
        GoLive(object);
    }
    return object;
}

Component& Process::AddComponent(SceneObject& object, const TypeInfo& type) {
    std::unique_ptr<Component> c = type.create();
    // Owner, type and id are set before the component is attached, since indexing and the hooks
    // below read them.
    c->owner_ = &object;
    c->type_ = &type;
    c->id_ = store_.components.Insert(c.get());
    type.LabelHandles(*c);
    Component& ref = *c;
    object.components_.push_back(std::move(c));
    // On an object that is not live nothing more happens here; GoLive does the indexing and waking
    // for the whole tree later.
    if (object.live_) {
        IndexComponent(ref);
        if (auto* b = dynamic_cast<Behaviour*>(&ref)) {
            AddToUpdateLists(*b);
        }
        if (object.activeInHierarchy_) {
            // Awake and OnEnable run inside this call, so fields the caller sets on the returned
            // component are not yet visible to them. On an inactive object both wait for
            // activation.
            Enable(ref);
        }
    }
    return ref;
}

ObjectRef Process::Instantiate(std::string_view prefab, SceneObject* parent) {
    std::string name(prefab);
    Scene& scene = parent != nullptr ? parent->scene() : scenes_.activeScene();
    SceneBuilder builder(*this, scene, env_.PrefabFileName(name));
    SceneObject& root = builder.BuildPrefab(name, parent);
    // The prefab is complete before any hook runs, so an Awake can reach the whole tree. In a
    // scene that is not live the tree stays dormant.
    if (scene.isLive()) {
        GoLive(root);
    }
    return root.Self();
}

void Process::Destroy(SceneObject& object) {
    if (object.destroyPending_) {
        return;
    }
    // Keeps the object from being queued twice, and also stops ActivateTree from waking it again
    // before the end of the frame.
    object.destroyPending_ = true;
    destroyQueue_.push_back(object.Self());
}

void Process::Destroy(Component& component) {
    componentDestroyQueue_.push_back(Ref<Component>::FromComponent(&store_, component.Id()));
}

void Process::ForEachLiveComponent(const std::function<void(Component&)>& fn) {
    auto visit = [&](Scene& scene) {
        // Works on a copy of the root list, because `fn` may create root objects and so change the
        // original.
        std::vector<SceneObject*> roots = scene.roots();
        for (SceneObject* root : roots) {
            ForEachInTree(*root, [&](SceneObject& o) {
                if (!o.live_) {
                    // Skips this object only; the walk still goes on to its children.
                    return;
                }
                for (size_t i = 0; i < o.components_.size(); ++i) {
                    fn(*o.components_[i]);
                }
            });
        }
    };
    visit(scenes_.persistentScene());
    visit(scenes_.activeScene());
}

namespace {

// Where an object stands in a depth-first walk of its scene: its root's place among the roots,
// then its place among its siblings at each level down.
std::vector<int> TreeOrder(const SceneObject& object) {
    // Built from the object upwards and then reversed. For the first child of the third child of
    // the second root, the climb collects 0 and 2, the root adds 1, and the result is {1, 2, 0}.
    std::vector<int> order;
    const Transform* t = &object.transform();
    for (; t->parent() != nullptr; t = t->parent()) {
        order.push_back(t->GetSiblingIndex());
    }
    const auto& roots = t->gameObject().scene().roots();
    order.push_back(
        static_cast<int>(std::find(roots.begin(), roots.end(), &t->gameObject()) - roots.begin()));
    std::reverse(order.begin(), order.end());
    return order;
}

// Sorts `items` by `keyOf(item)`, each key made once.
template <class T, class KeyOf>
void SortByKey(std::vector<T*>& items, KeyOf&& keyOf) {
    if (items.size() < 2) {
        return;
    }
    // Making a key means climbing the tree and searching lists, so keys are made before the sort
    // rather than in each comparison. Vectors compare element by element and a prefix sorts first,
    // which puts a parent {1, 2} ahead of its child {1, 2, 0}.
    std::vector<std::pair<std::vector<int>, T*>> keyed;
    keyed.reserve(items.size());
    for (T* item : items) {
        keyed.emplace_back(keyOf(*item), item);
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) {
        items[i] = keyed[i].second;
    }
}

}  // namespace

bool Process::IsSearched(const SceneObject& object) {
    return &object.scene() == &scenes_.persistentScene() ||
           &object.scene() == &scenes_.activeScene();
}

std::vector<int> Process::SceneOrderKey(const SceneObject& object) {
    std::vector<int> key = TreeOrder(object);
    // The leading number separates the scenes: {1, 2, 0} becomes {0, 1, 2, 0} in the persistent
    // scene and {1, 1, 2, 0} in the active one, so persistent objects come first.
    key.insert(key.begin(), &object.scene() == &scenes_.persistentScene() ? 0 : 1);
    return key;
}

void Process::SortInSceneOrder(std::vector<SceneObject*>& objects) {
    SortByKey(objects, [&](const SceneObject& o) { return SceneOrderKey(o); });
}

void Process::IndexComponent(Component& c) {
    // The component itself carries its position in the list, in typeSlot_; the accessor returns a
    // reference so the list helpers can keep it up to date.
    SlotListAdd(liveByType_[c.type_], &c, [](Component& k) -> size_t& { return k.typeSlot_; });
}

void Process::UnindexComponent(Component& c) {
    if (auto it = liveByType_.find(c.type_); it != liveByType_.end()) {
        SlotListRemove(it->second, &c, [](Component& k) -> size_t& { return k.typeSlot_; });
    }
}

std::vector<Component*> Process::ComponentsOfKind(
    const std::function<bool(const Component&)>& isKind, bool shownOnly) {
    std::vector<Component*> found;
    // The map has no useful order, hence the sort at the end. A list can be empty once the last
    // component of its type is gone, so it is tested before front() is used.
    for (const auto& [type, list] : liveByType_) {
        // One type, one answer: every component in a list is of the same class.
        if (list.empty() || !isKind(*list.front())) {
            continue;
        }
        for (Component* c : list) {
            const SceneObject& o = c->gameObject();
            const bool shown = c->enabled() && o.activeInHierarchy();
            if ((shown || !shownOnly) && IsSearched(o)) {
                found.push_back(c);
            }
        }
    }
    // Scene order, then the order of the components on one object.
    SortByKey(found, [&](const Component& c) {
        const SceneObject& o = c.gameObject();
        std::vector<int> key = SceneOrderKey(o);
        const auto& own = o.components();
        key.push_back(static_cast<int>(
            std::find_if(own.begin(), own.end(), [&](const auto& p) { return p.get() == &c; }) -
            own.begin()));
        return key;
    });
    return found;
}

std::vector<SceneObject*> Process::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    // The index covers inactive objects as well, so they are filtered out here.
    for (SceneObject* o : tags_.With(tag)) {
        if (o->activeInHierarchy() && IsSearched(*o)) {
            out.push_back(o);
        }
    }
    SortInSceneOrder(out);
    return out;
}

SceneObject* Process::FindWithTag(std::string_view tag) {
    // Sorts every match to find the first, because the tag index is not relied on for scene order.
    std::vector<SceneObject*> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

// Activation --------------------------------------------------------------------------------

void Process::GoLive(SceneObject& root) {
    // The whole tree is marked live and indexed before the first hook runs. Objects already live
    // are passed over, so nothing is indexed twice.
    ForEachInTree(root, [&](SceneObject& o) {
        if (o.live_) {
            return;
        }
        o.live_ = true;
        tags_.Add(o);
        for (auto& c : o.components_) {
            IndexComponent(*c);
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                AddToUpdateLists(*b);
            }
        }
    });
    Transform* parent = root.transform().parent();
    // Below an inactive parent the tree is live but asleep: no hook runs until it is activated.
    bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy_;
    if (root.activeSelf_ && parentActive) {
        ActivateTree(root);
    }
}

void Process::ActivateTree(SceneObject& object) {
    if (!object.activeSelf_ || object.activeInHierarchy_ || object.destroyPending_) {
        return;
    }
    // Set before the hooks, so a component that a hook adds is enabled by AddComponent at once.
    // The loop reaches it again afterwards, and Enable then does nothing because enableNotified_
    // is set.
    object.activeInHierarchy_ = true;
    // Hooks may add components or children, so indices are re-read each step.
    for (size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) {
        Enable(*object.components_[i]);
    }
    Transform& t = object.transform();
    // If a hook deactivates this object, the loop stops and the remaining children are not woken.
    for (int i = 0; i < t.childCount() && object.activeInHierarchy_; ++i) {
        ActivateTree(t.GetChild(i).gameObject());
    }
}

void Process::DeactivateTree(SceneObject& object) {
    if (!object.activeInHierarchy_) {
        return;
    }
    // activeSelf_ is left alone here and in the children, so activating the object again brings
    // back just those children that were switched on themselves.
    object.activeInHierarchy_ = false;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (auto* b = dynamic_cast<Behaviour*>(&c)) {
            // Done apart from Disable, which returns early for a behaviour that is already
            // disabled and would leave its sequences running.
            b->StopAllSequences();
        }
        Disable(c);
    }
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        DeactivateTree(t.GetChild(i).gameObject());
    }
}

void Process::Enable(Component& c) {
    SceneObject& o = c.gameObject();
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (b == nullptr) {
        if (c.enabled_ && !c.activated_) {
            c.activated_ = true;
            c.OnActivated();
        }
        return;
    }
    // Awake depends on the object being active, not on the component being enabled: a disabled
    // behaviour still gets it, once in its life.
    if (!b->awoken_) {
        b->awoken_ = true;
        RunHook(*this, *b, "Awake", [b] { b->Awake(); });
    }
    // Checked after Awake, since Awake may have disabled the component or deactivated the object,
    // or already led to a nested Enable.
    if (!c.enabled_ || !o.activeInHierarchy_ || b->enableNotified_) {
        return;
    }
    b->enableNotified_ = true;
    if (!b->started_) {
        startQueue_.push_back(b->Id());
    }
    RunHook(*this, *b, "OnEnable", [b] { b->OnEnable(); });
}

void Process::Disable(Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (b == nullptr) {
        if (c.activated_) {
            c.activated_ = false;
            c.OnDeactivated();
        }
        return;
    }
    // OnDisable answers an earlier OnEnable; without one there is nothing to undo. Clearing the
    // flag before the hook keeps a nested Disable from running it twice.
    if (!b->enableNotified_) {
        return;
    }
    b->enableNotified_ = false;
    RunHook(*this, *b, "OnDisable", [b] { b->OnDisable(); });
}

void Process::DestroyNow(SceneObject& object) {
    if (object.live_) {
        // The whole tree gets its OnDisable calls before the first OnDestroy, so each OnDestroy
        // sees a tree that is already switched off.
        DeactivateTree(object);
        ForEachInTree(object, [&](SceneObject& o) {
            for (size_t i = 0; i < o.components_.size(); ++i) {
                if (auto* b = dynamic_cast<Behaviour*>(o.components_[i].get())) {
                    b->StopAllSequences();
                    if (b->awoken_) {
                        RunHook(*this, *b, "OnDestroy", [b] { b->OnDestroy(); });
                    }
                }
            }
        });
    }
    Discard(object);
}

void Process::Discard(SceneObject& object) {
    // The parent must forget this object before FreeTree frees it, or its child list would keep a
    // dangling pointer. The erase relies on a child always being in its parent's list.
    if (Transform* parent = object.transform().parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &object.transform()));
        object.transform().parent_ = nullptr;
    }
    FreeTree(object);
}

void Process::FreeTree(SceneObject& object) {
    // Children are freed before their parent. The list is copied and each child unlinked first, so
    // freeing one cannot disturb the loop or reach back to the parent.
    std::vector<Transform*> children = object.transform().children_;
    for (Transform* child : children) {
        child->parent_ = nullptr;
        FreeTree(child->gameObject());
    }
    object.transform().children_.clear();
    for (auto& c : object.components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            // Trees that come through Discard directly have not had their sequences stopped by
            // DestroyNow, so any left are ended here before their owner goes.
            if (b->sequenceCount_ > 0) {
                sequencer_.StopOwnedBy(*b);
            }
            RemoveFromUpdateLists(*b);
        }
    }
    object.scene().Release(object);  // the released pointer frees the object here
}

void Process::MoveToScene(SceneObject& root, Scene& scene) {
    if (&root.scene() == &scene) {
        return;
    }
    Scene& from = root.scene();
    // The tree is collected before anything moves, so the walk does not run while objects change
    // scene. Each object passes straight from one owner to the other and keeps its address, so
    // pointers to it stay valid.
    std::vector<SceneObject*> tree;
    ForEachInTree(root, [&](SceneObject& o) { tree.push_back(&o); });
    for (SceneObject* o : tree) {
        scene.Adopt(from.Release(*o));
    }
    // Only an object without a parent belongs in a scene's root list; a child is reached through
    // its parent.
    if (root.transform().parent() == nullptr) {
        scene.AddRoot(root);
    }
}

// Faults ------------------------------------------------------------------------------------

void Process::ReportFault(std::string_view site, const MissingReference& fault) {
    // The key joins site and field, so a hook that misses the same field every frame logs one
    // line, while another field in that hook gets its own. The set belongs to the process, so a
    // new process reports afresh.
    std::string key = std::string(site) + "|" + fault.Field();
    if (!reportedFaults_.insert(key).second) {
        return;
    }
    log().Error(std::string(fault.what()) + " (in " + std::string(site) + "; that call was ended)");
}

void Process::CallMethod(Component& target, const MethodInfo& method, const MethodArg& arg,
                         std::string_view via) {
    // Thrown outside the try block: calling a method through the wrong overload is a programming
    // error and reaches the caller instead of being logged as a fault.
    if (!method.call) {
        throw std::logic_error(method.qualifiedName + " takes " + method.ArgumentsText() +
                               ": call it with its arguments in a list");
    }
    try {
        method.call(target, arg);
    } catch (const MissingReference& e) {
        ReportFault(std::string(via) + " " + method.qualifiedName, e);
    }
}

void Process::CallMethod(Component* target, const MethodInfo& method, const MethodArgs& args,
                         std::string_view via) {
    try {
        // The process is passed along because a class-level method has a null target and so no
        // object through which to reach it.
        method.callWith(target, *this, args);
    } catch (const MissingReference& e) {
        ReportFault(std::string(via) + " " + method.qualifiedName, e);
    }
}

}  // namespace fd
