#pragma once
// One way to reach a component the scene data must put on a referenced object: when it is not
// there, the one call ends like any missing reference and the log names the field it came from.

#include <string>
#include <string_view>

#include "platform/core/missing_reference.h"
#include "platform/core/object_ref.h"
#include "platform/core/scene_object.h"

namespace fd {

/// The `C` on `object`. Without one it throws MissingReference (not set) naming `label` and the
/// type: "PlayerHandler.Mother (Animator)".
template <class C>
C& Require(const SceneObject& object, std::string_view label) {
    if (C* c = object.GetComponent<C>()) {
        return *c;
    }
    throw MissingReference(std::string(label) + " (" + C::kTypeName + ")",
                           MissingReference::Why::NotSet);
}

/// The `C` on the object `ref` names; an empty `ref` throws its own MissingReference first.
template <class C>
C& Require(const ObjectRef& ref, std::string_view label) {
    return Require<C>(*ref, label);
}

/// The first `C` on the object `ref` names or under it, reported as Require reports.
template <class C>
C& RequireUnder(const ObjectRef& ref, std::string_view label) {
    if (C* c = ref->GetComponentInChildren<C>()) {
        return *c;
    }
    throw MissingReference(std::string(label) + " (" + C::kTypeName + ")",
                           MissingReference::Why::NotSet);
}

}  // namespace fd
