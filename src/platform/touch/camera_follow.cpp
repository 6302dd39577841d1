#include "platform/touch/camera_follow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "platform/core/process.h"
#include "platform/core/type_builder.h"

namespace fd {

namespace {

// A heading further than this from the view's (cos 150 degrees) is the target walking towards
// the camera: the view holds rather than swinging round through the target.
constexpr float kTowardsCamera = -0.866f;
// Below this ground speed (m/s) the view turns slower, so a body turning on the spot does not
// spin the world.
constexpr float kFullTurnSpeed = 2.0f;
constexpr float kStillTurnShare = 0.2f;

Vec3 Flat(Vec3 v) {
    return Vec3{v.x, 0, v.z}.Normalized();
}

}  // namespace

float FollowShare(float rate, float dt) {
    if (!(rate > 0)) {
        return 1;
    }
    return 1 - std::exp(-rate * dt);
}

Vec3 TurnTowards(Vec3 from, Vec3 to, float share) {
    const float a0 = std::atan2(from.x, from.z);
    const float a1 = std::atan2(to.x, to.z);
    const float turn = std::remainder(a1 - a0, 2 * std::numbers::pi_v<float>);
    const float a = a0 + turn * std::clamp(share, 0.0f, 1.0f);
    return {std::sin(a), 0, std::cos(a)};
}

void CameraFollow::Describe(TypeBuilder<CameraFollow>& t) {
    t.Field("target", &CameraFollow::target_)
        .Field("offset", &CameraFollow::offset_)
        .Field("followRate", &CameraFollow::followRate_)
        .Field("lookAt", &CameraFollow::lookAt_)
        .Field("lookHeight", &CameraFollow::lookHeight_)
        .Field("followHeading", &CameraFollow::followHeading_)
        .Field("turnRate", &CameraFollow::turnRate_)
        .Field("aim", &CameraFollow::aim_)
        .Field("headHeight", &CameraFollow::headHeight_)
        .Field("castRadius", &CameraFollow::castRadius_)
        .Field("places", &CameraFollow::places_)
        .Field("placeRange", &CameraFollow::placeRange_)
        .Method("Snap", &CameraFollow::Snap);
}

Expected<void> CameraFollow::CheckFields() const {
    const std::pair<const char*, float> values[] = {{"followRate", followRate_},
                                                    {"turnRate", turnRate_},
                                                    {"headHeight", headHeight_},
                                                    {"castRadius", castRadius_},
                                                    {"placeRange", placeRange_}};
    for (const auto& [name, value] : values) {
        if (!(value >= 0)) {
            std::ostringstream out;
            out << name << " must not be negative, got " << value;
            return Fail(out.str());
        }
    }
    return Ok();
}

void CameraFollow::SetTarget(ObjectRef target) {
    target_ = target;
    snap_ = true;
}

Vec3 CameraFollow::InFrame(Vec3 v) const {
    const Vec3 right{heading_.z, 0, -heading_.x};
    return right * v.x + Vec3::Up() * v.y + heading_ * v.z;
}

Vec3 CameraFollow::WantedHeading(Vec3 at, Vec3 targetForward) const {
    float nearest = placeRange_;
    Vec3 toPlace;
    for (const ObjectRef& ref : places_) {
        const SceneObject* place = ref.Get();
        if (place == nullptr || !place->activeInHierarchy()) {
            continue;
        }
        const Vec3 way = place->transform().position() - at;
        const float d = Vec3{way.x, 0, way.z}.Length();
        if (d < nearest && d > 0.5f) {
            nearest = d;
            toPlace = Flat(way);
        }
    }
    if (toPlace.Length() > 0) {
        return toPlace;
    }
    const Vec3 forward = Flat(targetForward);
    if (forward.Length() == 0 || (!snap_ && Vec3::Dot(forward, heading_) < kTowardsCamera)) {
        return heading_;
    }
    return forward;
}

void CameraFollow::LateUpdate() {
    const SceneObject* target = target_.Get();
    if (target == nullptr) {
        return;
    }
    const Vec3 at = target->transform().position();
    const float dt = time().deltaTime();
    if (snap_) {
        obstacles_.Reset();
        lastAt_ = at;
    }
    if (followHeading_) {
        const Vec3 wanted = WantedHeading(at, target->transform().forward());
        const float speed = dt > 0 ? Vec3{at.x - lastAt_.x, 0, at.z - lastAt_.z}.Length() / dt : 0;
        const float pace = std::clamp(speed / kFullTurnSpeed, kStillTurnShare, 1.0f);
        heading_ =
            snap_ ? wanted : TurnTowards(heading_, wanted, FollowShare(turnRate_ * pace, dt));
    } else {
        heading_ = Vec3::Forward();
    }
    lastAt_ = at;
    const Vec3 wanted = at + InFrame(offset_);
    const float share = snap_ ? 1.0f : FollowShare(followRate_, dt);
    free_ = snap_ ? wanted : Vec3::Lerp(free_, wanted, share);
    snap_ = false;
    obstacles_.radius = castRadius_;
    const Vec3 head = at + Vec3::Up() * headHeight_;
    transform().SetPosition(obstacles_.Clear(process(), head, free_, at, share));
    if (lookAt_) {
        transform().LookAt(at + Vec3::Up() * lookHeight_ + InFrame(aim_));
    }
}

}  // namespace fd
