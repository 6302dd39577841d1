#pragma once

#include "platform/core/slot_map.h"

namespace fd {

class SceneObject;
class Component;

/// Where every live scene object and component of a process is registered, so handles can tell a
/// live target from a destroyed one. Ownership stays with the objects' scenes.
class ObjectStore {
public:
    SlotMap<SceneObject> objects;
    SlotMap<Component> components;
};

}  // namespace fd
