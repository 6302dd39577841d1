#pragma once
// Drives a car: an arcade model on its object's Bullet rigid body, run before every fixed
// physics step, from the controller's first activation to its destruction. The body's contact
// friction is taken away meanwhile; the model supplies the tyres instead:
//  - along the car, the throttle accelerates at `acceleration` up to `maxSpeed` (reverse up to
//    `reverseSpeed`); pushing against the way the car rolls, or the brake, slows it at
//    `brakeDeceleration`; with neither it coasts down at `coastDeceleration`;
//  - across the car, `grip` takes away that share of the sideways speed per second
//    (1 - e^-grip), so the car goes where it points;
//  - the steer follows the controls at `steeringRate` (centre to full lock, times per second)
//    and turns the car at up to `turnRate` degrees per second at full lock, less below
//    kFullTurnSpeed, the other way round in reverse;
//  - the vertical speed is left to gravity and contacts, and nothing is done while the car
//    touches no ground (no contact facing up under it).
// Why arcade rather than a raycast vehicle: the game's cars are driven by a touch pad along
// town roads, and the autoplay bot must reach its stops in predictable game time; a handful of
// speeds and rates does that on any box-shaped car, where suspension and tyre curves would
// need tuning per car.
//
// Disabling the controller (its enabled flag) takes the car from the driver: input is ignored
// and the brake is held, so a rolling car stops and a standing one stays parked. A kinematic
// car stays where it stands whatever the controls say. Pausing (time scale 0) runs no steps,
// so the car stands still.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"
#include "platform/vehicle/driving_controls.h"

namespace fd {

class PhysicsWorld;
class Rigidbody;

/// Turns DrivingControls into the motion of its object's Rigidbody.
class CarController : public Behaviour {
public:
    static constexpr const char* kTypeName = "CarController";
    /// Fields: controls, maxSpeed, reverseSpeed, acceleration, brakeDeceleration,
    /// coastDeceleration, grip, steeringRate, turnRate.
    static void Describe(TypeBuilder<CarController>& t);

    /// Below this forward speed (m/s) the car turns proportionally less.
    static constexpr float kFullTurnSpeed = 3;

    /// Starts running the model before every physics step.
    void Awake() override;
    /// Stops the model and gives the body its contact friction back.
    void OnDestroy() override;

    /// The controls it drives by (empty: it never drives).
    const Ref<DrivingControls>& controls() const { return controls_; }
    /// Drives by other controls.
    void SetControls(Ref<DrivingControls> controls) { controls_ = controls; }
    /// Top forward speed, metres per second.
    float maxSpeed() const { return maxSpeed_; }
    /// Top reverse speed, metres per second.
    float reverseSpeed() const { return reverseSpeed_; }

    /// Speed along the car (negative when reversing) at the last step, metres per second.
    float forwardSpeed() const { return forwardSpeed_; }
    /// Speed across the car (positive to its right) at the last step, before grip took its
    /// share: a skid when large.
    float sidewaysSpeed() const { return sidewaysSpeed_; }
    /// The steer at the last step, -1..1.
    float steer() const { return steer_; }
    /// True when the car touched the ground at the last step.
    bool grounded() const { return grounded_; }

    /// Needs a Rigidbody on its object that may turn about Y; rates and speeds must not be
    /// negative.
    Expected<void> CheckFields() const override;

private:
    void Step(double dt);
    bool OnGround(Rigidbody& rb) const;

    Ref<DrivingControls> controls_;
    float maxSpeed_ = 16;
    float reverseSpeed_ = 5;
    float acceleration_ = 6;
    float brakeDeceleration_ = 14;
    float coastDeceleration_ = 1.5f;
    float grip_ = 10;
    float steeringRate_ = 3;
    float turnRate_ = 70;

    PhysicsWorld* world_ = nullptr;
    int handler_ = 0;
    float steer_ = 0;
    float forwardSpeed_ = 0;
    float sidewaysSpeed_ = 0;
    bool grounded_ = false;
    bool frictionTaken_ = false;
    float savedFriction_ = 0;
};

}  // namespace fd
