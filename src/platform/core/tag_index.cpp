/*
 * Groups objects by tag in unordered lists, with each object's place kept in its own tagSlot_, so
 * removal needs no search. There is one tagSlot_ per object, so an object may be in only one list
 * at a time.
 */
#include "platform/core/tag_index.h"

#include "platform/core/scene_object.h"
#include "platform/core/slot_list.h"

namespace fd {

void TagIndex::Add(SceneObject& object) {
    auto it = byTag_.find(std::string_view(object.tag()));
    if (it == byTag_.end()) {
        it = byTag_.emplace(object.tag(), std::vector<SceneObject*>{}).first;
    }
    SlotListAdd(it->second, &object, [](SceneObject& o) -> size_t& { return o.tagSlot_; });
}

void TagIndex::Remove(SceneObject& object) {
    RemoveFrom(object.tag(), object);
}

// The object must already carry its new tag: Add reads it from the object, while oldTag finds the
// list to leave.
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
    SlotListRemove(it->second, &object, [](SceneObject& o) -> size_t& { return o.tagSlot_; });
}

}  // namespace fd
