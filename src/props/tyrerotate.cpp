/*
 * Spins a wheel by a fixed step, 300 degrees a second at 60 frames a second.
 */
#include "props/tyrerotate.h"

#include "platform/core/transform.h"

namespace fd::game {

void tyrerotate::Update() {
    transform().Rotate({kDegreesPerFrame, 0, 0});
}

}  // namespace fd::game
