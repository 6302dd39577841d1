#include "props/gate.h"

#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "platform/media/animator.h"

namespace fd::game {

void Gate::Describe(TypeBuilder<Gate>& t) {
    t.Field("anm", &Gate::anm)
        .Field("closedLeaves", &Gate::closedLeaves)
        .Field("openLeaves", &Gate::openLeaves);
}

void Gate::Show(bool open) {
    // The leaves turn first, so a gate without its animator still opens for the car.
    if (SceneObject* shut = closedLeaves.Get()) {
        shut->SetActive(!open);
    }
    if (SceneObject* swung = openLeaves.Get()) {
        swung->SetActive(open);
    }
}

void Gate::OnTriggerEnter(Collider&) {
    Show(true);
    anm->SetBool("IsOpen", true);
}

void Gate::OnTriggerExit(Collider&) {
    Show(false);
    anm->SetBool("IsOpen", false);
}

}  // namespace fd::game
