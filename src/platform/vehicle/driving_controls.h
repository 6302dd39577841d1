#pragma once
// The on-screen driving controls. Their object is the driving controls: while it is active (and
// the component enabled) they give a throttle, a brake and a steer that the car reads every
// physics step; otherwise all three are 0.
//
// Sources, in order of precedence:
//  - input set by code (SetAutoInput; the autoplay bot), while it is set;
//  - the on-screen buttons, whose onPointerDown and onPointerUp bindings call ThrottleDown /
//    ThrottleUp, ReverseDown / ReverseUp, BrakeDown / BrakeUp, LeftDown / LeftUp and
//    RightDown / RightUp on this component;
//  - the keyboard, with `keyboard` on: W or Up for throttle, S or Down for reverse, A or Left
//    and D or Right to steer, Left Shift to brake (E and Space are the action button).
// A control is on while its button or its key is held.

#include <optional>

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

namespace fd {

/// What a driver asks of the car.
struct DriveInput {
    /// Forward (positive) or reverse (negative) pedal, -1..1.
    float throttle = 0;
    /// Brake, 0..1.
    float brake = 0;
    /// Left (negative) to right (positive), -1..1.
    float steer = 0;
    friend bool operator==(const DriveInput&, const DriveInput&) = default;
};

/// Throttle, brake and steer from buttons, keys or code.
class DrivingControls : public Behaviour {
public:
    static constexpr const char* kTypeName = "DrivingControls";
    /// Fields: keyboard. Methods: ThrottleDown/Up, ReverseDown/Up, BrakeDown/Up, LeftDown/Up,
    /// RightDown/Up.
    static void Describe(TypeBuilder<DrivingControls>& t);

    /// Lets go of every button: a hidden button never sees its pointer go up.
    void OnDisable() override;

    /// What the controls ask for now (all 0 while inactive).
    DriveInput Read() const;

    /// Drives from code until ClearAutoInput; each axis is cut to its range.
    void SetAutoInput(DriveInput input);
    /// Gives the car back to buttons and keys.
    void ClearAutoInput() { auto_.reset(); }
    /// The input set by code, if any.
    std::optional<DriveInput> autoInput() const { return auto_; }

    /// The throttle button went down.
    void ThrottleDown() { throttle_ = true; }
    /// The throttle button went up.
    void ThrottleUp() { throttle_ = false; }
    /// The reverse button went down.
    void ReverseDown() { reverse_ = true; }
    /// The reverse button went up.
    void ReverseUp() { reverse_ = false; }
    /// The brake button went down.
    void BrakeDown() { brake_ = true; }
    /// The brake button went up.
    void BrakeUp() { brake_ = false; }
    /// The steer-left button went down.
    void LeftDown() { left_ = true; }
    /// The steer-left button went up.
    void LeftUp() { left_ = false; }
    /// The steer-right button went down.
    void RightDown() { right_ = true; }
    /// The steer-right button went up.
    void RightUp() { right_ = false; }

private:
    bool keyboard_ = true;
    bool throttle_ = false;
    bool reverse_ = false;
    bool brake_ = false;
    bool left_ = false;
    bool right_ = false;
    std::optional<DriveInput> auto_;
};

/// Each axis of `input` cut to its range.
DriveInput ClampInput(DriveInput input);

}  // namespace fd
