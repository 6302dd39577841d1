/*
 * Climbs from an object towards its root and copies the state and true booleans of the first
 * Animator it meets, looking no further up.
 */
#include "platform/render/frame_figure.h"

#include "platform/core/scene_object.h"
#include "platform/media/animator.h"

namespace fd {

void ReadFigureAnimator(const SceneObject& object, FigureInput& in) {
    in.state.clear();
    size_t bools = 0;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        const auto* animator = t->gameObject().GetComponent<Animator>();
        if (animator == nullptr) {
            continue;
        }
        in.state = animator->currentState();
        for (const AnimatorParameter& p : animator->parameters()) {
            if (animator->GetBool(p.name)) {
                if (bools == in.bools.size()) {
                    in.bools.emplace_back();
                }
                in.bools[bools++] = p.name;
            }
        }
        break;
    }
    // If 3 names were kept and 1 is true now, the first string is overwritten and the other two
    // are dropped here.
    in.bools.resize(bools);
}

}  // namespace fd
