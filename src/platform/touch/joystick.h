#pragma once
// The on-screen walking stick. Its object is the walking controls: while the object is active
// (and the component enabled) the stick gives a direction, otherwise it gives none.
//
// The direction is x (right) and y (forward), each -1..1, with a length of at most 1. It comes
// from, in order of precedence:
//  - a direction set by code (SetAutoDirection; the autoplay bot), while one is set;
//  - a finger that went down inside the stick's rect: its offset from the rect's centre over
//    `radius` canvas units, until it lifts (it may wander outside the rect meanwhile);
//  - the keyboard, with `keyboard` on: W/S or Up/Down for y, D/A or Right/Left for x.
// Touch needs a RectTransform under a Canvas, as buttons do; keys work without one.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {

/// The walking stick of the on-screen controls.
class Joystick : public Behaviour {
public:
    static constexpr const char* kTypeName = "Joystick";
    /// Fields: radius, deadZone, keyboard, knob.
    static void Describe(TypeBuilder<Joystick>& t);

    /// Reads touches and keys for this frame.
    void Update() override;
    /// Lets go of the finger and rests the stick.
    void OnDisable() override;

    /// The direction this frame (zero while inactive); read it from Update or later.
    Vec2 direction();
    /// True while a finger drags the stick.
    bool IsDragged() const { return finger_.has_value(); }

    /// Drives the stick from code until ClearAutoDirection; longer than 1 is cut to 1.
    void SetAutoDirection(Vec2 direction);
    /// Gives the stick back to touches and keys.
    void ClearAutoDirection() { auto_.reset(); }
    /// The direction set by code, if any.
    std::optional<Vec2> autoDirection() const { return auto_; }

    /// Canvas units a finger must move from the centre for a full push; 0 takes half the rect's
    /// narrower side.
    float radius() const { return radius_; }
    /// Pushes shorter than this share of a full one count as none.
    float deadZone() const { return deadZone_; }

    /// A negative radius, or a dead zone outside 0..1.
    Expected<void> CheckFields() const override;

private:
    void Poll();
    std::optional<Vec2> TouchDirection();
    Vec2 KeyDirection() const;
    void MoveKnob(Vec2 direction);

    float radius_ = 0;
    float deadZone_ = 0.1f;
    bool keyboard_ = true;
    ObjectRef knob_;  // a child whose RectTransform shows where the stick is pushed

    std::optional<int> finger_;
    std::optional<Vec2> auto_;
    Vec2 direction_;
    int64_t polledFrame_ = -1;
};

/// Cuts a direction longer than 1 down to length 1.
Vec2 ClampUnit(Vec2 v);

}  // namespace fd
