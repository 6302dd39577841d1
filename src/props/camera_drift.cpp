/*
 * Start records the camera's offset from the pivot, its aim and the clock; Update rebuilds the
 * pose from those each frame, so rounding errors do not build up.
 */
#include "props/camera_drift.h"

#include <cmath>

#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_builder.h"

namespace fd::game {

void CameraDrift::Describe(TypeBuilder<CameraDrift>& t) {
    t.Field("pivot", &CameraDrift::pivot)
        .Field("swayDegrees", &CameraDrift::swayDegrees)
        .Field("periodSeconds", &CameraDrift::periodSeconds);
}

void CameraDrift::Start() {
    const Vec3 centre = pivot ? pivot->transform().position() : Vec3{};
    offset_ = transform().position() - centre;
    aim_ = transform().rotation();
    started_ = process().time().unscaledTime();
}

void CameraDrift::Update() {
    // Without a pivot, or with a period that would divide by zero below, the camera stays put.
    if (!pivot || periodSeconds <= 0) {
        return;
    }
    constexpr double kTwoPi = 6.283185307179586;
    const double t = process().time().unscaledTime() - started_;
    // With 6 degrees and 40 s: +6 at 10 s, 0 at 20 s, -6 at 30 s.
    const auto angle = static_cast<float>(swayDegrees * std::sin(kTwoPi * t / periodSeconds));
    const Quat turn = Quat::AngleAxis(angle, Vec3::Up());
    transform().SetPosition(pivot->transform().position() + turn * offset_);
    transform().SetRotation(turn * aim_);
}

}  // namespace fd::game
