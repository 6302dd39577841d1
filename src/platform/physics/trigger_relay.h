#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {

class Behaviour;

/// Forwards the trigger reports of its object (enter and exit, as its own behaviours get them)
/// to the behaviour of type `behaviour` on `target`. Scene data must name both; a target that
/// lacks the behaviour is a load error when the target is in the same data, and otherwise is
/// logged once at the first report (which is then dropped).
class TriggerRelay : public Component {
public:
    static constexpr const char* kTypeName = "TriggerRelay";
    /// Fields: target, behaviour.
    static void Describe(TypeBuilder<TriggerRelay>& t);

    /// The object whose behaviour gets the reports.
    const ObjectRef& target() const { return target_; }
    /// The type name of that behaviour.
    const std::string& behaviour() const { return behaviour_; }
    /// Points the relay at a behaviour type on another object.
    void SetTarget(ObjectRef target, std::string behaviour);

    /// The behaviour the reports go to now; null when it is switched off, or missing (logged
    /// once).
    Behaviour* Receiver();

    /// An empty or unknown behaviour name, a missing target, or a target without that
    /// behaviour.
    Expected<void> CheckFields() const override;

private:
    Behaviour* Find() const;

    ObjectRef target_;
    std::string behaviour_;
    bool reported_ = false;
};

}  // namespace fd
