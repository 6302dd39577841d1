/*
 * Moves a body or a car along a route by feeding the same controls a player uses, the joystick or
 * the driving controls. WalkTo and DriveTo reset the state through Begin and fetch a route; after
 * that Tick has to be called again and again, each call passing reached points, testing for
 * arrival and for lack of progress, and setting the next input. The status stays Moving until the
 * move arrives, fails with its reason in problem_, or is stopped. PlaceAt stands apart and sets a
 * position directly.
 */
#include "app/autoplay/bot_mover.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/binding.h"
#include "platform/core/process.h"
#include "platform/physics/rigidbody.h"
#include "platform/touch/walk_controller.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/road_network.h"

namespace fd::autoplay {

namespace {

// A drive passes a point of its route once this close to it (metres); a walk sooner.
constexpr float kWaypointRadius = 4;
// Also the distance below which WalkTo regards two points as the same.
constexpr float kWalkWaypointRadius = 0.4f;
// Speeds the bot drives at (metres per second): on a straight, through a right-angled bend, and
// while it points well away from its way.
constexpr float kCruiseSpeed = 12;
// Reached in full at 90 degrees; gentler bends are blended between this and the cruising speed.
constexpr float kBendSpeed = 4.5f;
constexpr float kTurningSpeed = 4;
// The deceleration it plans with, well inside what the brake gives (m/s^2).
constexpr float kPlannedBraking = 4;
// Heading error (degrees) that takes full lock.
constexpr float kFullLockAngle = 30;
// How far ahead along the route it steers for: at least this far (metres), and further at
// speed (metres per m/s).
constexpr float kLookAhead = 5;
// At 12 m/s the car steers for a point 5 + 0.5 * 12 = 11 m ahead.
constexpr float kLookAheadPerSpeed = 0.5f;

// Height is left out, so a target on a slope or at another body height can still be reached.
float FlatDistance(Vec3 a, Vec3 b) {
    return Vec3{a.x - b.x, 0, a.z - b.z}.Length();
}

// Degrees from `forward` round to `to` about +Y; positive when `to` is to the right.
float SignedAngle(Vec3 forward, Vec3 to) {
    // With forward (0, 0, 1) the right is (1, 0, 0), so a target towards +X gives +90. The length
    // of `to` does not matter, since atan2 uses just the ratio of the two products.
    const Vec3 right{forward.z, 0, -forward.x};
    return std::atan2(Vec3::Dot(to, right), Vec3::Dot(to, forward)) * kRadToDeg;
}

// The angle (degrees, 0..180) a route turns through at point i.
float BendAt(const std::vector<Vec3>& route, size_t i, Vec3 from) {
    // The last point has no way onward and so no bend; the stop there is planned separately in
    // TickDrive.
    if (i + 1 >= route.size()) {
        return 0;
    }
    const Vec3 in = FlatDirection(route[i] - (i == 0 ? from : route[i - 1]));
    const Vec3 out = FlatDirection(route[i + 1] - route[i]);
    // Two points on the same spot give a leg without direction, which counts as straight on.
    if (in.Length() == 0 || out.Length() == 0) {
        return 0;
    }
    return std::fabs(SignedAngle(in, out));
}

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

// The point `ahead` metres on from where `at` projects onto the leg from `from` to route[next],
// carried on into the next leg when the first ends sooner.
Vec3 PointAhead(const std::vector<Vec3>& route, size_t next, Vec3 from, Vec3 at, float ahead) {
    // Take a 10 m leg with the car 7 m along it and 5 m to look ahead: 12 m overshoots, so 3 m are
    // used up here and the point lies 2 m into the next leg. It goes no further than that leg's
    // end, and on the last leg it is the goal itself.
    const Vec3 a = Flat(from);
    const Vec3 b = Flat(route[next]);
    const Vec3 leg = b - a;
    const float length = leg.Length();
    Vec3 p = b;
    if (length > 1e-3f) {
        const Vec3 dir = leg / length;
        // Clamped so that a car behind the leg's start is measured from the start, and one past
        // its end from the end.
        const float along = std::clamp(Vec3::Dot(Flat(at) - a, dir), 0.0f, length);
        if (along + ahead <= length) {
            return a + dir * (along + ahead);
        }
        ahead -= length - along;
    }
    if (next + 1 < route.size()) {
        const Vec3 onward = Flat(route[next + 1]) - b;
        const float l2 = onward.Length();
        if (l2 > 1e-3f) {
            p = b + onward * (std::min(ahead, l2) / l2);
        }
    }
    return p;
}

}  // namespace

const char* MoveStatusName(MoveStatus status) {
    switch (status) {
        case MoveStatus::Idle:
            return "idle";
        case MoveStatus::Moving:
            return "moving";
        case MoveStatus::Arrived:
            return "arrived";
        case MoveStatus::Stuck:
            return "stuck";
    }
    return "?";
}

// Coarser than a walk needs: a car counts as there within 3 m, and is stuck when it fails to get
// more than 0.5 m closer for over 4 s.
MoveOptions BotMover::DriveOptions() {
    MoveOptions o;
    o.arriveRadius = 3;
    o.stuckSeconds = 4;
    o.progress = 0.5f;
    return o;
}

// Shared start of both kinds of move. Release comes first, while stick_ and pedals_ still point at
// the previous move's controls, so that a body left behind does not keep its last input.
void BotMover::Begin(SceneObject& body, Mode mode, MoveOptions options) {
    Release();
    mode_ = mode;
    status_ = MoveStatus::Moving;
    options_ = options;
    body_ = body.Self();
    problem_.clear();
    route_.clear();
    next_ = 0;
    legStart_ = body.transform().position();
    lastAt_ = legStart_;
    travelled_ = 0;
    // Infinity makes the first distance measured count as progress, whatever it is.
    bestDistance_ = std::numeric_limits<float>::infinity();
    lastProgress_ = body.process().time().time();
}

void BotMover::WalkTo(SceneObject& body, Vec3 target, MoveOptions options) {
    WalkTo(body, target, RoadNetwork{}, options);
}

void BotMover::WalkTo(SceneObject& body, Vec3 target, const RoadNetwork& paths,
                      MoveOptions options) {
    // Begin has already set the status to Moving, so a Fail further down turns it into Stuck at
    // once and the caller's next Tick reports that.
    Begin(body, Mode::Walk, options);
    const Vec3 start = body.transform().position();
    auto route = paths.Route(start, target);
    if (!route) {
        Fail("no walking path leads from " + ObjectPath(body) + " to the target");
        return;
    }
    route_ = std::move(*route);
    if (!paths.empty()) {
        // Walking to where the paths are joined first keeps the walk from cutting from a room
        // straight to a node behind a wall.
        const Vec3 join = paths.JoinPoint(start);
        // The join is added just when it is more than 0.4 m from both the start and the first
        // route point; closer than that it would be a leg of almost no length.
        if (FlatDistance(join, start) > kWalkWaypointRadius &&
            FlatDistance(join, route_.front()) > kWalkWaypointRadius) {
            route_.insert(route_.begin(), join);
        }
    }
    const WalkController* walk = body.GetComponent<WalkController>();
    if (walk == nullptr) {
        Fail(ObjectPath(body) + " has no WalkController");
        return;
    }
    stick_ = walk->joystick();
    if (!stick_.IsValid()) {
        Fail(ObjectPath(body) + ": its WalkController has no joystick");
    }
}

void BotMover::DriveTo(SceneObject& car, Vec3 target, const RoadNetwork& roads,
                       MoveOptions options) {
    Begin(car, Mode::Drive, options);
    const CarController* controller = car.GetComponent<CarController>();
    if (controller == nullptr) {
        Fail(ObjectPath(car) + " has no CarController");
        return;
    }
    pedals_ = controller->controls();
    if (!pedals_.IsValid()) {
        Fail(ObjectPath(car) + ": its CarController has no driving controls");
        return;
    }
    auto route = roads.Route(car.transform().position(), target);
    if (!route) {
        Fail("no road leads from " + ObjectPath(car) + " to the target");
        return;
    }
    route_ = std::move(*route);
}

void BotMover::PlaceAt(SceneObject& body, Vec3 target) {
    PlaceAt(body, target, body.transform().rotation());
}

void BotMover::PlaceAt(SceneObject& body, Vec3 target, Quat rotation) {
    // A body with a Rigidbody is moved through it, so that physics and transform agree on the new
    // place; without one the transform is set directly. Neither way touches the route or the
    // status of a move in progress.
    if (Rigidbody* rb = body.GetComponent<Rigidbody>()) {
        rb->Teleport(target, rotation);
        return;
    }
    body.transform().SetPosition(target);
    body.transform().SetRotation(rotation);
}

MoveStatus BotMover::Tick() {
    // Once a move has ended, further calls just repeat its result and leave the controls alone.
    if (status_ != MoveStatus::Moving) {
        return status_;
    }
    SceneObject* body = body_.Get();
    if (body == nullptr) {
        return Fail("the body that was moving is gone");
    }
    return mode_ == Mode::Walk ? TickWalk(*body) : TickDrive(*body);
}

// Steers in a straight line for the next route point. Arrival is tested before lack of progress,
// so a body that gets there at the last moment is not reported as stuck.
MoveStatus BotMover::TickWalk(SceneObject& body) {
    Joystick* stick = stick_.Get();
    const WalkController* walk = body.GetComponent<WalkController>();
    if (stick == nullptr || walk == nullptr) {
        return Fail(ObjectPath(body) + ": its walking controls are gone");
    }
    PassReached(body, kWalkWaypointRadius);
    const Vec3 at = body.transform().position();
    const Vec3 aim = route_[next_];
    const float distance = FlatDistance(at, aim);
    // The arrival radius applies to the last point alone; earlier ones are passed by PassReached
    // with its own radius.
    if (next_ + 1 == route_.size() && distance <= options_.arriveRadius) {
        stick->ClearAutoDirection();
        status_ = MoveStatus::Arrived;
        return status_;
    }
    if (NoProgress(body, distance)) {
        return Fail(ObjectPath(body) + " made no way towards " +
                    (next_ + 1 == route_.size() ? std::string("the target")
                                                : "path point " + std::to_string(next_)) +
                    " for " + std::to_string(static_cast<int>(options_.stuckSeconds)) + " s");
    }
    stick->SetAutoDirection(walk->StickFor(aim - at));
    return status_;
}

// Expects one call per tick and a route with at least one point: the distance since the previous
// call is added to travelled_, and the last index is taken as size minus one.
void BotMover::PassReached(SceneObject& body, float radius) {
    const Vec3 at = body.transform().position();
    travelled_ += FlatDistance(at, lastAt_);
    lastAt_ = at;
    const size_t last = route_.size() - 1;
    // Points already reached, or left behind on the way, are passed.
    while (next_ < last) {
        const Vec3 aim = route_[next_];
        const Vec3 leg = aim - legStart_;
        const bool reached = FlatDistance(at, aim) <= radius;
        // Positive once the body has crossed the line through the point at right angles to the
        // leg. On a leg from x = 0 to x = 10, a body at x = 11 and 3 m to the side is beyond it,
        // so it does not turn back for a point it missed.
        const bool beyond = Vec3::Dot(Vec3{at.x - aim.x, 0, at.z - aim.z}, {leg.x, 0, leg.z}) > 0;
        if (!reached && !beyond) {
            break;
        }
        legStart_ = aim;
        ++next_;
        // The next point is usually further off than the one just reached. Kept at 0.3 m, the old
        // best could not be beaten from 20 m away, and the move would soon count as stuck.
        bestDistance_ = std::numeric_limits<float>::infinity();
        lastProgress_ = body.process().time().time();
    }
}

// Each tick works out a steering angle from a point ahead on the route and a wanted speed from the
// next bend and the goal, then turns the gap to that speed into throttle or brake.
MoveStatus BotMover::TickDrive(SceneObject& car) {
    DrivingControls* pedals = pedals_.Get();
    const CarController* controller = car.GetComponent<CarController>();
    if (pedals == nullptr || controller == nullptr) {
        return Fail(ObjectPath(car) + ": its driving controls are gone");
    }
    PassReached(car, kWaypointRadius);
    const Vec3 at = car.transform().position();
    const size_t last = route_.size() - 1;
    const float toGoal = FlatDistance(at, route_[last]);
    // Measured to the goal itself, whatever point is next, so a car that comes near the goal early
    // stops there.
    if (toGoal <= options_.arriveRadius) {
        // Unlike the walk, which clears its stick, this leaves an input set after arrival; it
        // holds until Release, through Stop or the next Begin, clears it.
        pedals->SetAutoInput({0, 1, 0});
        status_ = MoveStatus::Arrived;
        return status_;
    }
    const Vec3 aim = route_[next_];
    const float toAim = FlatDistance(at, aim);
    if (NoProgress(car, toAim)) {
        return Fail(ObjectPath(car) + " made no way towards its next road point for " +
                    std::to_string(options_.stuckSeconds) + " s");
    }

    const Rigidbody* rb = car.GetComponent<Rigidbody>();
    const Vec3 forward = FlatDirection(car.transform().forward());
    // Speed along the car's nose, so rolling backwards is negative and leads to throttle below.
    const float speed =
        rb != nullptr ? Vec3::Dot(rb->velocity(), forward) : controller->forwardSpeed();
    // Steering for a point a little ahead on the route keeps the car on the road's line.
    const Vec3 carrot = PointAhead(route_, next_, legStart_, at,
                                   kLookAhead + kLookAheadPerSpeed * std::fabs(speed));
    const float heading = SignedAngle(forward, carrot - Flat(at));
    // A heading error of 15 degrees gives half lock, 30 or more gives full lock.
    const float steer = Clamp(heading / kFullLockAngle, -1, 1);

    // The speed it may go: slow for the bend ahead and the stop at the end, in time to brake.
    const float cruise = std::min(kCruiseSpeed, controller->maxSpeed());
    const float bend = BendAt(route_, next_, legStart_);
    // With a cruise of 12, a 45 degree bend gives 12 - 7.5 * 0.5 = 8.25 m/s and a right angle 4.5.
    const float bendSpeed = cruise + (kBendSpeed - cruise) * Clamp01(bend / 90);
    // The speed from which the planned braking still gets down to bendSpeed by the next point,
    // from v² = u² + 2as. For 4.5 m/s at 10 m that is the root of 20.25 + 80, about 10 m/s.
    float wanted = std::min(cruise, std::sqrt(bendSpeed * bendSpeed + 2 * kPlannedBraking * toAim));
    // The same sum for a full stop: 8 m before the goal at most 8 m/s.
    wanted = std::min(wanted, std::sqrt(2 * kPlannedBraking * toGoal));
    if (std::fabs(heading) > 60) {
        wanted = std::min(wanted, kTurningSpeed);
    }
    // Close to the goal the formula tends to zero; the floor keeps the car rolling until it
    // arrives.
    wanted = std::max(wanted, 1.0f);

    DriveInput input;
    input.steer = steer;
    // At 10 m/s with 12 wanted the throttle is full; at 11.8 it would be 0.1 and is raised to 0.3.
    // Up to 0.5 m/s too fast the car just coasts, which keeps it from switching between pedals,
    // and 1.5 too fast gives half brake.
    if (speed < wanted) {
        input.throttle = Clamp((wanted - speed) / 2, 0.3f, 1);
    } else if (speed > wanted + 0.5f) {
        input.brake = Clamp01((speed - wanted) / 3);
    }
    pedals->SetAutoInput(input);
    return status_;
}

// Only a gain larger than options_.progress resets the clock, so jitter on the spot does not
// count. The best distance stays put until then, so slow gains add up: from a best of 20 m and a
// progress of 0.5, 19.6 changes nothing and 19.4 does.
bool BotMover::NoProgress(SceneObject& body, float distance) {
    const double now = body.process().time().time();
    if (distance < bestDistance_ - options_.progress) {
        bestDistance_ = distance;
        lastProgress_ = now;
        return false;
    }
    return now - lastProgress_ > options_.stuckSeconds + kTimeEpsilon;
}

// Lets go of the controls as well, so the body does not push on after giving up, and returns Stuck
// so that callers can return it directly.
MoveStatus BotMover::Fail(const std::string& problem) {
    problem_ = problem;
    status_ = MoveStatus::Stuck;
    Release();
    return status_;
}

// Turns just a running move into Idle; Arrived or Stuck stays readable afterwards.
void BotMover::Stop() {
    Release();
    mode_ = Mode::None;
    if (status_ == MoveStatus::Moving) {
        status_ = MoveStatus::Idle;
    }
}

// Controls that have vanished are skipped, and with both references emptied a second call does
// nothing.
void BotMover::Release() {
    if (Joystick* stick = stick_.Get()) {
        stick->ClearAutoDirection();
    }
    if (DrivingControls* pedals = pedals_.Get()) {
        pedals->ClearAutoInput();
    }
    stick_ = nullptr;
    pedals_ = nullptr;
}

}  // namespace fd::autoplay
