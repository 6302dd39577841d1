/*
 * Decides whether an object is drawn: Shown looks for an active object in one list, ShownFrom for
 * the current view in the other, and an empty list sets no limit.
 */
#include "platform/core/shown_with.h"

#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"

namespace fd {

void ShownWith::Describe(TypeBuilder<ShownWith>& t) {
    t.Field("objects", &ShownWith::objects);
    t.Field("cameras", &ShownWith::cameras);
}

Expected<void> ShownWith::CheckFields() const {
    if (objects.empty() && cameras.empty()) {
        return Fail(
            "objects: name at least one object or camera, or the renderer never draws this one");
    }
    return Ok();
}

bool ShownWith::Shown() const {
    if (objects.empty()) {
        return true;
    }
    for (const ObjectRef& ref : objects) {
        // A reference that resolves to null counts as inactive.
        if (const SceneObject* o = ref.Get(); o != nullptr && o->activeInHierarchy()) {
            return true;
        }
    }
    return false;
}

bool ShownWith::ShownFrom(const SceneObject* view) const {
    if (cameras.empty()) {
        return true;
    }
    for (const ObjectRef& ref : cameras) {
        // The null test keeps an unresolved reference from matching a null view.
        if (view != nullptr && ref.Get() == view) {
            return true;
        }
    }
    return false;
}

}  // namespace fd
