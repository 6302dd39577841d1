/*
 * Reads an object's Animator for the scenario's checks, turning a missing component or parameter
 * into a DriverError that carries the target as the scenario wrote it.
 */
#include "app/driver/driver_error.h"
#include "app/driver/driver_platform.h"
#include "platform/core/scene_object.h"
#include "platform/media/animator.h"

namespace fd::driver {

namespace {

const Animator& AnimatorOf(const SceneObject& object, const std::string& written) {
    const Animator* animator = object.GetComponent<Animator>();
    if (animator == nullptr) {
        throw DriverError(written + " has no Animator");
    }
    return *animator;
}

// Joins the names for a message: Walk and Run give "Walk, Run", and an empty list gives "none" so
// the sentence still reads.
std::string NameList(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        out += (out.empty() ? "" : ", ") + n;
    }
    return out.empty() ? "none" : out;
}

}  // namespace

bool AnimatorBool(const SceneObject& object, const std::string& parameter,
                  const std::string& written) {
    const Animator& animator = AnimatorOf(object, written);
    // Checked before GetBool, so a misspelt parameter stops the run with the known names listed
    // instead of being compared as if it had a value.
    if (!animator.HasParameter(parameter)) {
        std::vector<std::string> names;
        for (const AnimatorParameter& p : animator.parameters()) {
            names.push_back(p.name);
        }
        throw DriverError(written + ": the Animator has no parameter \"" + parameter +
                          "\" (it has " + NameList(names) + ")");
    }
    return animator.GetBool(parameter);
}

std::string AnimatorState(const SceneObject& object, const std::string& written) {
    return AnimatorOf(object, written).currentState();
}

}  // namespace fd::driver
