#pragma once
// An automatic gate: whatever enters its trigger volume opens it, whatever leaves closes it.
// There is no tag or count test, so the first body to leave closes the gate on any still inside.
// The closed leaves are solid: while the gate is shut they stand in the way (their object is
// active), and while it is open they give way to the swung-back leaves, which are only drawn.

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class Animator;
}

namespace fd::game {

/// Drives the "IsOpen" parameter of the gate's animator from its trigger volume.
class Gate : public Behaviour {
public:
    static constexpr const char* kTypeName = "Gate";
    /// Fields: anm, closedLeaves, openLeaves.
    static void Describe(TypeBuilder<Gate>& t);

    /// Opens the gate.
    void OnTriggerEnter(Collider& other) override;
    /// Closes the gate.
    void OnTriggerExit(Collider& other) override;

    /// The gate's animator, with an "IsOpen" boolean.
    Ref<Animator> anm;
    /// Shown (and solid) while the gate is shut; may be null.
    ObjectRef closedLeaves;
    /// Shown while the gate is open; may be null.
    ObjectRef openLeaves;

private:
    void Show(bool open);
};

}  // namespace fd::game
