/*
 * Resolves a target object and a behaviour type name to the live behaviour that should get trigger
 * reports. CheckFields tests the names up front, while Receiver looks the behaviour up afresh on
 * each call, so nothing is cached that could go stale. Both rely on Find for the search.
 */
#include "platform/physics/trigger_relay.h"

#include "platform/core/object_path.h"
#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/physics/physics_internal.h"

namespace fd {

void TriggerRelay::Describe(TypeBuilder<TriggerRelay>& t) {
    t.Field("target", &TriggerRelay::target_).Field("behaviour", &TriggerRelay::behaviour_);
}

void TriggerRelay::SetTarget(ObjectRef target, std::string behaviour) {
    target_ = target;
    behaviour_ = std::move(behaviour);
    // A new target may log its own failure once, even if the previous one already did.
    reported_ = false;
}

// Returns the first component whose type name matches exactly, switched on or not; Receiver tests
// that separately.
Behaviour* TriggerRelay::Find() const {
    SceneObject* o = target_.Get();
    if (o == nullptr) {
        return nullptr;
    }
    for (const auto& c : o->components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get());
            b != nullptr && b->Type().name == behaviour_) {
            return b;
        }
    }
    return nullptr;
}

Behaviour* TriggerRelay::Receiver() {
    Behaviour* b = Find();
    if (b == nullptr) {
        if (!reported_) {
            reported_ = true;
            std::string where = "TriggerRelay on " + ObjectPath(gameObject());
            if (target_.Get() == nullptr) {
                process().log().Error(where + ": its target is gone; trigger reports are dropped");
            } else {
                process().log().Error(where + ": \"" + target_->name() + "\" has no behaviour \"" +
                                      behaviour_ + "\"; trigger reports are dropped");
            }
        }
        return nullptr;
    }
    // A behaviour that is merely switched off gives null without an error, as this is a normal
    // state.
    return b->isActiveAndEnabled() ? b : nullptr;
}

Expected<void> TriggerRelay::CheckFields() const {
    if (behaviour_.empty()) {
        return Fail(
            "behaviour: names no behaviour (the type of the behaviour on target that gets the "
            "reports)");
    }
    const TypeInfo* type = process().types().Find(behaviour_);
    if (type == nullptr || !type->isBehaviour) {
        return Fail("behaviour: \"" + behaviour_ + "\" is not a behaviour type");
    }
    if (target_.IsNull()) {
        return Fail("target: not set");
    }
    // A reference that is set but does not resolve yet passes; Receiver reports it if it is still
    // gone when needed.
    if (SceneObject* o = target_.Get(); o != nullptr && Find() == nullptr) {
        return Fail("target: \"" + o->name() + "\" has no behaviour \"" + behaviour_ + "\"");
    }
    return Ok();
}

}  // namespace fd
