/*
 * Fixes an orbit centre once in Start, then circles it in Update.
 */
#include "props/rotate.h"

#include "platform/core/process.h"
#include "platform/core/type_builder.h"

namespace fd::game {

void Rotate::Describe(TypeBuilder<Rotate>& t) {
    t.Field("target", &Rotate::target)
        .Field("speedMod", &Rotate::speedMod)
        .Field("point", &Rotate::point);
}

void Rotate::Start() {
    point = target->transform().position();
    transform().LookAt(point);
}

void Rotate::Update() {
    // At speedMod 0.9 the rate is 63 degrees a second, about 1.05 a frame at 60 frames a second.
    transform().RotateAround(point, Vec3::Up(),
                             process().time().deltaTime() * kDegreesPerSecond * speedMod);
}

}  // namespace fd::game
