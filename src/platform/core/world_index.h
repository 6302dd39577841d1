#pragma once
// The live world as the searches see it: objects by tag, components by their exact type, and
// scene order (the persistent scene first, then depth first through each scene's roots).

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/tag_index.h"

namespace fd {

class Component;
class SceneManager;
class SceneObject;
struct TypeInfo;

class WorldIndex {
public:
    /// `scenes` may still be under construction; it is only read by the searches.
    explicit WorldIndex(SceneManager& scenes) : scenes_(scenes) {}

    /// An object goes live or leaves the world; its components are indexed with it.
    void AddObject(SceneObject& object);
    void RemoveObject(SceneObject& object);
    void Retag(SceneObject& object, std::string_view oldTag) { tags_.Retag(object, oldTag); }
    void AddComponent(Component& c);
    void RemoveComponent(Component& c);

    /// Every live object with the tag, active in the hierarchy, in scene order.
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    /// Every live component of the searched scenes whose type passes `isKind` (asked once per
    /// component type), in scene order; with `shownOnly`, only enabled ones on active objects.
    /// A `kindKey` (the same for every call with the same `isKind`) keeps the answers per
    /// component type, so a search done every frame does not ask them again.
    std::vector<Component*> ComponentsOfKind(const std::function<bool(const Component&)>& isKind,
                                             bool shownOnly, const void* kindKey = nullptr) const;
    void SortInSceneOrder(std::vector<SceneObject*>& objects) const;
    /// Calls `fn` for every component of every live object of the searched scenes, in scene order.
    void ForEachLiveComponent(const std::function<void(Component&)>& fn) const;

private:
    // Searches look in the persistent and the active scene only.
    bool IsSearched(const SceneObject& object) const;
    // Sorts before another object's key when the object comes first in scene order.
    std::vector<int> SceneOrderKey(const SceneObject& object) const;

    SceneManager& scenes_;
    TagIndex tags_;
    // Live components by their exact type, so a search by type skips the rest of the world.
    std::unordered_map<const TypeInfo*, std::vector<Component*>> liveByType_;
    // For each kind searched with a key: the type lists that are of it, and the types not yet
    // asked (their list was empty, so there was no component to ask).
    struct KindLists {
        size_t typesSeen = 0;
        std::vector<const std::vector<Component*>*> of;
        std::vector<const std::vector<Component*>*> unasked;
    };
    const KindLists& ListsOfKind(const std::function<bool(const Component&)>& isKind,
                                 const void* kindKey) const;
    mutable std::unordered_map<const void*, KindLists> kinds_;
};

}  // namespace fd
