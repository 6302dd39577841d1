#pragma once
// A walk over an object and everything under it, parents before children, in child order.

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"

namespace fd {

template <class F>
void ForEachInTree(SceneObject& object, F&& fn) {
    fn(object);
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        ForEachInTree(t.GetChild(i).gameObject(), fn);
    }
}

}  // namespace fd
