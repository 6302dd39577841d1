#include "platform/core/shown_with.h"

#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"

namespace fd {

void ShownWith::Describe(TypeBuilder<ShownWith>& t) {
    t.Field("objects", &ShownWith::objects);
}

Expected<void> ShownWith::CheckFields() const {
    if (objects.empty()) {
        return Fail("objects: name at least one object, or the renderer never draws this one");
    }
    return Ok();
}

bool ShownWith::Shown() const {
    for (const ObjectRef& ref : objects) {
        if (const SceneObject* o = ref.Get(); o != nullptr && o->activeInHierarchy()) {
            return true;
        }
    }
    return false;
}

}  // namespace fd
