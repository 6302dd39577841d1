#include "platform/touch/camera_follow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "platform/core/process.h"
#include "platform/core/type_builder.h"

namespace fd {

namespace {

// A walk further than this from the view's heading (cos 120 degrees) is towards the camera: the
// view holds rather than swinging round through the target.
constexpr float kTowardsCamera = -0.5f;
// Slower than this (m/s) the target stands: the view keeps its heading.
constexpr float kWalking = 0.3f;
// Below this ground speed (m/s) the view turns slower, so a body turning on the spot does not
// spin the world.
constexpr float kFullTurnSpeed = 2.0f;
constexpr float kStillTurnShare = 0.2f;
// Shares of an eye's way that must be clear to take it, and to keep it.
constexpr float kTakeOption = 0.85f;
constexpr float kKeepOption = 0.7f;
constexpr int kOptions = 7;

Vec3 Flat(Vec3 v) {
    return Vec3{v.x, 0, v.z}.Normalized();
}

}  // namespace

// The exponential makes the result independent of frame rate: rate 2 over 0.5 s closes 1 - e^-1 =
// 0.63, in one step or several.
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

Vec3 CameraFollow::WantedHeading(Vec3 at, Vec3 targetForward, Vec3 moved) const {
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
    if (snap_) {
        const Vec3 forward = Flat(targetForward);
        return forward.Length() > 0 ? forward : heading_;
    }
    // The way the target walks, not the way it faces: a body turning round to walk back
    // towards the camera is not followed round.
    const Vec3 way = Flat(moved);
    if (way.Length() == 0 || Vec3::Dot(way, heading_) < kTowardsCamera) {
        return heading_;
    }
    return way;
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
        const Vec3 moved{at.x - lastAt_.x, 0, at.z - lastAt_.z};
        const float speed = dt > 0 ? moved.Length() / dt : 0;
        const Vec3 wanted =
            WantedHeading(at, target->transform().forward(), speed > kWalking ? moved : Vec3{});
        const float pace = std::clamp(speed / kFullTurnSpeed, kStillTurnShare, 1.0f);
        heading_ =
            snap_ ? wanted : TurnTowards(heading_, wanted, FollowShare(turnRate_ * pace, dt));
    } else {
        heading_ = Vec3::Forward();
    }
    lastAt_ = at;
    obstacles_.radius = castRadius_;
    const Vec3 head = at + Vec3::Up() * headHeight_;
    const Vec3 wanted = at + InFrame(ChooseOffset(at, head));
    const float share = snap_ ? 1.0f : FollowShare(followRate_, dt);
    free_ = snap_ ? wanted : Vec3::Lerp(free_, wanted, share);
    snap_ = false;
    const Vec3 eye = obstacles_.Clear(process(), head, free_, at, share);
    transform().SetPosition(eye);
    if (lookAt_) {
        // Pulled in close, the view looks at the target rather than past it.
        const float reach = Vec3{offset_.x, 0, offset_.z}.Length();
        const float near = Vec3{eye.x - at.x, 0, eye.z - at.z}.Length();
        const float ahead = reach > 0 ? std::clamp(near / reach, 0.0f, 1.0f) : 1.0f;
        transform().LookAt(at + Vec3::Up() * lookHeight_ + InFrame(aim_ * ahead));
    }
}

Vec3 CameraFollow::ChooseOffset(Vec3 at, Vec3 head) {
    // Walled in (a wash room, a shop aisle, a corner), the eye swings to one side, then further,
    // then climbs and comes closer, instead of ending up in the back of the target's head.
    const Vec3 o = offset_;
    const auto swing = [o](float degrees) {
        const float a = degrees * std::numbers::pi_v<float> / 180;
        const float c = std::cos(a), s = std::sin(a);
        return Vec3{o.x * c + o.z * s, o.y, o.z * c - o.x * s};
    };
    const Vec3 options[] = {o,
                            swing(40),
                            swing(-40),
                            swing(80),
                            swing(-80),
                            {o.x * 0.6f, o.y + 1.2f, o.z * 0.55f},
                            {0, o.y + 2.0f, o.z * 0.25f}};
    int fallback = 0;
    float longest = -1;
    for (int i = 0; i < kOptions; ++i) {
        const Vec3 eye = at + InFrame(options[i]);
        const float length = Vec3::Distance(eye, head);
        const float clear = obstacles_.ClearLength(process(), head, eye, at);
        // The option in use keeps its place until it is clearly walled in (no flicker).
        const float enough = i == option_ ? kKeepOption : kTakeOption;
        if (length <= 0 || clear >= enough * length) {
            option_ = i;
            return options[i];
        }
        if (clear > longest) {
            longest = clear;
            fallback = i;
        }
    }
    option_ = fallback;
    return options[fallback];
}

}  // namespace fd
