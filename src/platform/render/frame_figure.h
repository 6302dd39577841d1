#pragma once
// What a figure's animator says this frame, read for its pose.

#include "platform/render/figure.h"

namespace fd {

class SceneObject;

/// Sets `in.state` and `in.bools` from the nearest Animator on `object` or above it (none: an
/// empty state and no booleans). The strings keep their storage from call to call.
void ReadFigureAnimator(const SceneObject& object, FigureInput& in);

}  // namespace fd
