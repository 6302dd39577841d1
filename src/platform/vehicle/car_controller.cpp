/*
 * Runs the car as a step handler that reads the body's velocity, reshapes it and writes it back.
 * Awake registers the handler, and OnDestroy removes it and restores the friction that the first
 * working Step saved. Each Step eases the steer, splits the horizontal velocity into a part along
 * the car and a part across it, changes the two by separate rules, then joins them along the
 * turned heading. Only the eased steer and the saved friction carry from one step into the next;
 * the speeds and the grounded flag are results for readers, measured afresh from the body.
 */
#include "platform/vehicle/car_controller.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <sstream>

#include "platform/core/math.h"
#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace fd {

namespace {

// A contact closer than this counts as touching (metres).
constexpr float kContactDistance = 0.05f;
// A contact normal at least this close to straight up is ground, not a wall.
constexpr float kGroundNormal = 0.6f;

// Lands exactly on the target once it is within one step, so callers never overshoot or jitter
// around it: from 0.9 towards 1 with a step of 0.2 gives 1, not 1.1.
float MoveTowards(float from, float to, float maxStep) {
    if (std::fabs(to - from) <= maxStep) {
        return to;
    }
    return from + (to > from ? maxStep : -maxStep);
}

// The body's local +Z axis with its height dropped, so a car on a slope is still measured by its
// horizontal speed. A nose pointing straight up or down leaves no heading, which Step guards
// against by testing the length.
Vec3 CarForward(const btRigidBody& body) {
    const btVector3 f = body.getWorldTransform().getBasis() * btVector3(0, 0, 1);
    return Vec3{static_cast<float>(f.x()), 0, static_cast<float>(f.z())}.Normalized();
}

}  // namespace

void CarController::Describe(TypeBuilder<CarController>& t) {
    t.Field("controls", &CarController::controls_)
        .Field("maxSpeed", &CarController::maxSpeed_)
        .Field("reverseSpeed", &CarController::reverseSpeed_)
        .Field("acceleration", &CarController::acceleration_)
        .Field("brakeDeceleration", &CarController::brakeDeceleration_)
        .Field("coastDeceleration", &CarController::coastDeceleration_)
        .Field("grip", &CarController::grip_)
        .Field("steeringRate", &CarController::steeringRate_)
        .Field("turnRate", &CarController::turnRate_);
}

Expected<void> CarController::CheckFields() const {
    const Rigidbody* rb = gameObject().GetComponent<Rigidbody>();
    if (rb == nullptr) {
        return Fail("needs a Rigidbody on its object");
    }
    if (rb->freezeRotationY()) {
        return Fail("its Rigidbody must not freeze rotation about Y, or the car cannot turn");
    }
    const std::pair<const char*, float> tuning[] = {{"maxSpeed", maxSpeed_},
                                                    {"reverseSpeed", reverseSpeed_},
                                                    {"acceleration", acceleration_},
                                                    {"brakeDeceleration", brakeDeceleration_},
                                                    {"coastDeceleration", coastDeceleration_},
                                                    {"grip", grip_},
                                                    {"steeringRate", steeringRate_},
                                                    {"turnRate", turnRate_}};
    for (const auto& [name, value] : tuning) {
        // Written as a negated comparison so that NaN, which fails every comparison, is rejected
        // too.
        if (!(value >= 0)) {
            std::ostringstream out;
            out << name << " must not be negative, got " << value;
            return Fail(out.str());
        }
    }
    return Ok();
}

void CarController::Awake() {
    // The model runs from the first activation to destruction, enabled or not: a disabled
    // controller still holds the brake.
    world_ = PhysicsWorld::Of(process());
    // Without a physics world handler_ stays 0, which OnDestroy reads as nothing to remove.
    if (world_ == nullptr) {
        return;
    }
    // The handle goes stale with the component, so a step never reaches a freed controller.
    Ref<CarController> self = SelfRef<CarController>();
    handler_ = world_->AddStepHandler([self](double dt) {
        if (CarController* car = self.Get()) {
            car->Step(dt);
        }
    });
}

void CarController::OnDestroy() {
    if (world_ != nullptr && handler_ != 0) {
        world_->RemoveStepHandler(handler_);
    }
    handler_ = 0;
    if (frictionTaken_) {
        frictionTaken_ = false;
        if (Rigidbody* rb = gameObject().GetComponent<Rigidbody>()) {
            if (btRigidBody* body = rb->bulletBody()) {
                body->setFriction(savedFriction_);
            }
        }
    }
}

// Searches the contacts Bullet already holds, so it reports the last collision pass rather than
// running a new one. Manifolds can keep points that are slightly apart, hence the distance test.
// The 0.6 limit on the normal's height accepts slopes up to about 53 degrees.
bool CarController::OnGround(Rigidbody& rb) const {
    const btRigidBody* body = rb.bulletBody();
    btDispatcher* dispatcher = world_->bulletWorld().getDispatcher();
    const int count = dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const bool first = m->getBody0() == body;
        if (!first && m->getBody1() != body) {
            continue;
        }
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            // The normal is on body 1 and points towards body 0.
            const btScalar up = first ? pt.m_normalWorldOnB.y() : -pt.m_normalWorldOnB.y();
            if (pt.getDistance() <= kContactDistance && up >= kGroundNormal) {
                return true;
            }
        }
    }
    return false;
}

void CarController::Step(double dtSeconds) {
    Rigidbody* rb = gameObject().GetComponent<Rigidbody>();
    // A body the model cannot drive reports itself as standing and off the ground; the eased steer
    // keeps its last value.
    if (rb == nullptr || !rb->inWorld() || rb->isKinematic() || rb->bulletBody() == nullptr) {
        forwardSpeed_ = 0;
        sidewaysSpeed_ = 0;
        grounded_ = false;
        return;
    }
    const float dt = static_cast<float>(dtSeconds);
    btRigidBody& body = *rb->bulletBody();
    // Saved once only: a later read could pick up the zero set below and lose the real friction.
    if (!frictionTaken_) {
        savedFriction_ = static_cast<float>(body.getFriction());
        frictionTaken_ = true;
    }
    // Set every step: the body is rebuilt when it re-enters the world.
    body.setFriction(0);

    const DrivingControls* controls = controls_.Get();
    DriveInput in{0, 1, 0};  // disabled: the brake is held
    if (enabled()) {
        in = controls != nullptr ? controls->Read() : DriveInput{};
    }
    // Eased before the ground test, so the wheels keep turning in the air. At the default rate of
    // 3, a 0.02 s step moves the steer by at most 0.06.
    steer_ = MoveTowards(steer_, in.steer, steeringRate_ * dt);

    const Vec3 forward = CarForward(body);
    const Vec3 right{forward.z, 0, -forward.x};
    const Vec3 v = rb->velocity();
    float along = Vec3::Dot(v, forward);
    float across = Vec3::Dot(v, right);
    sidewaysSpeed_ = across;
    grounded_ = forward.Length() > 0 && OnGround(*rb);
    // Off the ground neither velocity nor spin is written, so a jump keeps the motion it started
    // with.
    if (!grounded_) {
        forwardSpeed_ = along;
        return;
    }

    // Along the car.
    const float pedal = in.throttle;
    // A pedal against the roll brakes first and stops at zero; the 0.01 margin lets a car almost
    // at rest go straight to accelerating the other way.
    if (pedal > 0 && along < -0.01f) {
        along = MoveTowards(along, 0, pedal * brakeDeceleration_ * dt);
    } else if (pedal < 0 && along > 0.01f) {
        along = MoveTowards(along, 0, -pedal * brakeDeceleration_ * dt);
    } else if (pedal > 0) {
        // Above top speed, say after a downhill, the car eases back at the coasting rate instead
        // of snapping to the limit: 20 m/s becomes 19.97 after 0.02 s with the defaults.
        along = along < maxSpeed_ ? std::fmin(along + pedal * acceleration_ * dt, maxSpeed_)
                                  : MoveTowards(along, maxSpeed_, coastDeceleration_ * dt);
    } else if (pedal < 0) {
        along = along > -reverseSpeed_
                    ? std::fmax(along + pedal * acceleration_ * dt, -reverseSpeed_)
                    : MoveTowards(along, -reverseSpeed_, coastDeceleration_ * dt);
    } else if (!(in.brake > 0)) {
        along = MoveTowards(along, 0, coastDeceleration_ * dt);
    }
    // Applied after the throttle, so with both held the brake wins at the default rates: from
    // rest, 0.02 s adds 0.12 m/s and the brake takes it all away.
    if (in.brake > 0) {
        along = MoveTowards(along, 0, in.brake * brakeDeceleration_ * dt);
    }
    // Turning: positive yaw about +Y swings the nose to the right.
    const float crawl = Clamp01(std::fabs(along) / kFullTurnSpeed);
    // Scaled by speed, so a standing car cannot spin on the spot. At 1.5 m/s and full lock the
    // default 70 degrees per second becomes 35.
    const float yaw = steer_ * turnRate_ * kDegToRad * crawl * (along < 0 ? -1.0f : 1.0f);
    const Vec3 w = rb->angularVelocity();
    rb->SetAngularVelocity({w.x, yaw, w.z});
    // The new velocity is laid along the heading the car will have after this step, so a
    // steady turn does not drift; grip takes away what sideways speed there was.
    const float c = std::cos(yaw * dt), s = std::sin(yaw * dt);
    const Vec3 ahead{forward.x * c + forward.z * s, 0, -forward.x * s + forward.z * c};
    const Vec3 side{ahead.z, 0, -ahead.x};
    // The exponential makes the loss of sideways speed independent of the step length. With grip
    // 10 and a 0.02 s step about 82% remains.
    const Vec3 flat = ahead * along + side * (across * std::exp(-grip_ * dt));
    rb->SetVelocity({flat.x, v.y, flat.z});
    forwardSpeed_ = along;
}

}  // namespace fd
