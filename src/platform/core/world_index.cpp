/*
 * Answers searches for live objects and components from a tag index and from component lists kept
 * per type. AddObject and RemoveObject keep both in step, and the searches narrow the candidates
 * to the persistent and the active scene. Neither index keeps a useful order, so results are
 * sorted by keys built from each object's place in the tree. ListsOfKind remembers which type
 * lists answer to a kind, and relies on those lists staying in the map once made.
 */
#include "platform/core/world_index.h"

#include <algorithm>

#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/scene_tree.h"
#include "platform/core/slot_list.h"

namespace fd {

namespace {

// Where an object stands in a depth-first walk of its scene: its root's place among the roots,
// then its place among its siblings at each level down.
std::vector<int> TreeOrder(const SceneObject& object) {
    std::vector<int> order;
    const Transform* t = &object.transform();
    // The walk goes from the object upwards, so the places are gathered backwards. For child 4 of
    // child 0 of root 2 it collects 4 and 0, then 2 for the root, and the reverse turns them into
    // {2, 0, 4}.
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
    std::vector<std::pair<std::vector<int>, T*>> keyed;
    keyed.reserve(items.size());
    for (T* item : items) {
        keyed.emplace_back(keyOf(*item), item);
    }
    // Vectors compare element by element and a prefix comes first, so a parent {2} sorts before
    // its child {2, 0}, and both before root {3}.
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) {
        items[i] = keyed[i].second;
    }
}

}  // namespace

void WorldIndex::AddObject(SceneObject& object) {
    tags_.Add(object);
    for (auto& c : object.components_) {
        AddComponent(*c);
    }
}

void WorldIndex::RemoveObject(SceneObject& object) {
    tags_.Remove(object);
    for (auto& c : object.components_) {
        RemoveComponent(*c);
    }
}

void WorldIndex::AddComponent(Component& c) {
    // Adding a component twice would overwrite its remembered slot, and its first entry could no
    // longer be removed.
    SlotListAdd(liveByType_[c.type_], &c, [](Component& k) -> size_t& { return k.typeSlot_; });
}

void WorldIndex::RemoveComponent(Component& c) {
    // An emptied list keeps its map entry, because kinds_ may point at it.
    if (auto it = liveByType_.find(c.type_); it != liveByType_.end()) {
        SlotListRemove(it->second, &c, [](Component& k) -> size_t& { return k.typeSlot_; });
    }
}

bool WorldIndex::IsSearched(const SceneObject& object) const {
    return &object.scene() == &scenes_.persistentScene() ||
           &object.scene() == &scenes_.activeScene();
}

std::vector<int> WorldIndex::SceneOrderKey(const SceneObject& object) const {
    std::vector<int> key = TreeOrder(object);
    // The leading 0 or 1 puts all of the persistent scene ahead of the active one.
    key.insert(key.begin(), &object.scene() == &scenes_.persistentScene() ? 0 : 1);
    return key;
}

void WorldIndex::SortInSceneOrder(std::vector<SceneObject*>& objects) const {
    SortByKey(objects, [&](const SceneObject& o) { return SceneOrderKey(o); });
}

const WorldIndex::KindLists& WorldIndex::ListsOfKind(
    const std::function<bool(const Component&)>& isKind, const void* kindKey) const {
    // The cached answer is reused for the key, so a key must come with the same isKind test each
    // time.
    KindLists& kind = kinds_[kindKey];
    if (kind.typesSeen != liveByType_.size()) {
        // New types went live since: ask again from the start (type lists are never dropped,
        // so the pointers into the map stay good).
        kind = KindLists{};
        kind.typesSeen = liveByType_.size();
        // isKind needs an instance to look at, so a type with no live component waits in unasked
        // until it has one.
        for (const auto& [type, list] : liveByType_) {
            (list.empty() ? kind.unasked : kind.of).push_back(&list);
        }
        std::erase_if(kind.of, [&](const auto* list) { return !isKind(*list->front()); });
    }
    // One type, one answer: every component in a list is of the same class.
    std::erase_if(kind.unasked, [&](const auto* list) {
        if (list->empty()) {
            return false;
        }
        if (isKind(*list->front())) {
            kind.of.push_back(list);
        }
        return true;
    });
    return kind;
}

std::vector<Component*> WorldIndex::ComponentsOfKind(
    const std::function<bool(const Component&)>& isKind, bool shownOnly,
    const void* kindKey) const {
    std::vector<const std::vector<Component*>*> lists;
    // Without a key nothing is cached, and each call asks every non-empty type list.
    if (kindKey != nullptr) {
        lists = ListsOfKind(isKind, kindKey).of;
    } else {
        for (const auto& [type, list] : liveByType_) {
            if (!list.empty() && isKind(*list.front())) {
                lists.push_back(&list);
            }
        }
    }
    std::vector<Component*> found;
    for (const auto* list : lists) {
        for (Component* c : *list) {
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

std::vector<SceneObject*> WorldIndex::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (SceneObject* o : tags_.With(tag)) {
        if (o->activeInHierarchy() && IsSearched(*o)) {
            out.push_back(o);
        }
    }
    // The tag index gives no particular order, so this sort decides which object FindWithTag
    // returns.
    SortInSceneOrder(out);
    return out;
}

SceneObject* WorldIndex::FindWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

void WorldIndex::ForEachLiveComponent(const std::function<void(Component&)>& fn) const {
    auto visit = [&](Scene& scene) {
        // A copy, so the loop does not depend on the root list staying unchanged while fn runs.
        std::vector<SceneObject*> roots = scene.roots();
        for (SceneObject* root : roots) {
            ForEachInTree(*root, [&](SceneObject& o) {
                if (!o.live_) {
                    // Skips this object's components only; ForEachInTree still goes on to its
                    // children.
                    return;
                }
                // By index with the size read anew, so components that fn appends are visited too.
                for (size_t i = 0; i < o.components_.size(); ++i) {
                    fn(*o.components_[i]);
                }
            });
        }
    };
    visit(scenes_.persistentScene());
    visit(scenes_.activeScene());
}

}  // namespace fd
