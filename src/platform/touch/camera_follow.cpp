/*
 * Moves an object towards a target's position plus an offset and can turn it to look there.
 * LateUpdate gets its step from FollowShare, unless a pending snap forces the whole way. SetTarget
 * and Snap only set that flag, so nothing moves until the next LateUpdate.
 */
#include "platform/touch/camera_follow.h"

#include <cmath>
#include <sstream>

#include "platform/core/process.h"
#include "platform/core/type_builder.h"

namespace fd {

// The exponential makes the result independent of frame rate: rate 2 over 0.5 s closes 1 - e^-1 =
// 0.63, in one step or several.
float FollowShare(float rate, float dt) {
    if (!(rate > 0)) {
        return 1;
    }
    return 1 - std::exp(-rate * dt);
}

void CameraFollow::Describe(TypeBuilder<CameraFollow>& t) {
    t.Field("target", &CameraFollow::target_)
        .Field("offset", &CameraFollow::offset_)
        .Field("followRate", &CameraFollow::followRate_)
        .Field("lookAt", &CameraFollow::lookAt_)
        .Field("lookHeight", &CameraFollow::lookHeight_)
        .Method("Snap", &CameraFollow::Snap);
}

Expected<void> CameraFollow::CheckFields() const {
    // Written as a negated comparison so that NaN fails too.
    if (!(followRate_ >= 0)) {
        std::ostringstream out;
        out << "followRate must not be negative, got " << followRate_;
        return Fail(out.str());
    }
    return Ok();
}

void CameraFollow::SetTarget(ObjectRef target) {
    target_ = target;
    snap_ = true;
}

void CameraFollow::LateUpdate() {
    const SceneObject* target = target_.Get();
    if (target == nullptr) {
        return;
    }
    const Vec3 at = target->transform().position();
    const Vec3 wanted = at + offset_;
    const float share = snap_ ? 1.0f : FollowShare(followRate_, time().deltaTime());
    // Cleared only once a target was found, so a snap requested while there is none stays pending.
    snap_ = false;
    transform().SetPosition(Vec3::Lerp(transform().position(), wanted, share));
    if (lookAt_) {
        // Aimed after the move, because the angle depends on the new position.
        transform().LookAt(at + Vec3::Up() * lookHeight_);
    }
}

}  // namespace fd
