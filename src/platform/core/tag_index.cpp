#include "platform/core/tag_index.h"

#include "platform/core/scene_object.h"

namespace fd {

void TagIndex::Add(SceneObject& object) {
    auto it = byTag_.find(std::string_view(object.tag()));
    if (it == byTag_.end()) {
        it = byTag_.emplace(object.tag(), std::vector<SceneObject*>{}).first;
    }
    object.tagSlot_ = it->second.size();
    it->second.push_back(&object);
}

void TagIndex::Remove(SceneObject& object) {
    RemoveFrom(object.tag(), object);
}

void TagIndex::Retag(SceneObject& object, std::string_view oldTag) {
    RemoveFrom(oldTag, object);
    Add(object);
}

const std::vector<SceneObject*>& TagIndex::With(std::string_view tag) const {
    static const std::vector<SceneObject*> kNone;
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? kNone : it->second;
}

void TagIndex::RemoveFrom(std::string_view tag, SceneObject& object) {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) {
        return;
    }
    std::vector<SceneObject*>& list = it->second;
    const size_t slot = object.tagSlot_;
    if (slot >= list.size() || list[slot] != &object) {
        return;
    }
    list[slot] = list.back();
    list[slot]->tagSlot_ = slot;
    list.pop_back();
}

}  // namespace fd
