/*
 * Climbs from the object through its parents, putting each name in front, so the root comes first.
 */
#include "platform/core/object_path.h"

#include "platform/core/scene_object.h"

namespace fd {

std::string ObjectPath(const SceneObject& object) {
    std::string path;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        path.insert(0, "/" + t->gameObject().name());
    }
    return path;
}

}  // namespace fd
