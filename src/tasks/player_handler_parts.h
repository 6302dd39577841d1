#pragma once
// What the PlayerHandler files share and nobody else needs: a component the scene data must put
// on a referenced object, reported like a missing reference naming the field when it is absent.

#include <string>

#include "platform/core/missing_reference.h"
#include "platform/core/object_ref.h"
#include "platform/core/scene_object.h"

namespace fd::game {

/// The `C` on `object`; `field` names the reference in the report when there is none.
template <class C>
C& ComponentOf(const ObjectRef& object, const char* field) {
    C* c = object->GetComponent<C>();
    if (c == nullptr) {
        throw MissingReference(std::string(field) + " (" + C::kTypeName + ")",
                               MissingReference::Why::NotSet);
    }
    return *c;
}

/// The first `C` on `object` or under it.
template <class C>
C& ComponentUnder(const ObjectRef& object, const char* field) {
    C* c = object->GetComponentInChildren<C>();
    if (c == nullptr) {
        throw MissingReference(std::string(field) + " (" + C::kTypeName + ")",
                               MissingReference::Why::NotSet);
    }
    return *c;
}

}  // namespace fd::game
