/*
 * Writes the animator's IsOpen flag straight from trigger events, keeping no count or state of its
 * own.
 */
#include "props/gate.h"

#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "platform/media/animator.h"

namespace fd::game {

void Gate::Describe(TypeBuilder<Gate>& t) {
    t.Field("anm", &Gate::anm);
}

void Gate::OnTriggerEnter(Collider&) {
    anm->SetBool("IsOpen", true);
}

void Gate::OnTriggerExit(Collider&) {
    anm->SetBool("IsOpen", false);
}

}  // namespace fd::game
