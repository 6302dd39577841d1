/*
 * Merges on-screen buttons, keyboard and a programmed input into one throttle, brake and steer
 * reading. The button flags and the programmed input are kept between calls, while keys are
 * sampled inside Read, which CarController calls on each step it runs enabled.
 */
#include "platform/vehicle/driving_controls.h"

#include "platform/core/math.h"
#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/device/input.h"

namespace fd {

// Throttle and steer are held to -1..1 and the brake to 0..1, so {2, -0.5, -3} becomes {1, 0, -1}.
DriveInput ClampInput(DriveInput input) {
    return {Clamp(input.throttle, -1, 1), Clamp01(input.brake), Clamp(input.steer, -1, 1)};
}

void DrivingControls::Describe(TypeBuilder<DrivingControls>& t) {
    t.Field("keyboard", &DrivingControls::keyboard_)
        .Method("ThrottleDown", &DrivingControls::ThrottleDown)
        .Method("ThrottleUp", &DrivingControls::ThrottleUp)
        .Method("ReverseDown", &DrivingControls::ReverseDown)
        .Method("ReverseUp", &DrivingControls::ReverseUp)
        .Method("BrakeDown", &DrivingControls::BrakeDown)
        .Method("BrakeUp", &DrivingControls::BrakeUp)
        .Method("LeftDown", &DrivingControls::LeftDown)
        .Method("LeftUp", &DrivingControls::LeftUp)
        .Method("RightDown", &DrivingControls::RightDown)
        .Method("RightUp", &DrivingControls::RightUp);
}

// The programmed input is not cleared, so it applies again once the component is enabled.
void DrivingControls::OnDisable() {
    // A button hidden while held never sees its pointer go up.
    throttle_ = reverse_ = brake_ = left_ = right_ = false;
}

void DrivingControls::SetAutoInput(DriveInput input) {
    auto_ = ClampInput(input);
}

DriveInput DrivingControls::Read() const {
    if (!isActiveAndEnabled()) {
        return {};
    }
    // Replaces buttons and keys outright, and returns before steering is noted, so the direction
    // keys stay free to move the UI focus.
    if (auto_) {
        return *auto_;
    }
    bool forward = throttle_, back = reverse_, brake = brake_, left = left_, right = right_;
    if (keyboard_) {
        Input& in = Input::Of(process());
        // The direction keys drive here; the UI leaves its focus alone.
        in.NoteSteering(process().time().frameCount());
        forward = forward || in.GetKey(Key::W) || in.GetKey(Key::UpArrow);
        back = back || in.GetKey(Key::S) || in.GetKey(Key::DownArrow);
        left = left || in.GetKey(Key::A) || in.GetKey(Key::LeftArrow);
        right = right || in.GetKey(Key::D) || in.GetKey(Key::RightArrow);
        brake = brake || in.GetKey(Key::LeftShift);
    }
    // Opposite directions held together cancel to 0, while a button and a key for the same
    // direction still give 1.
    auto axis = [](bool plus, bool minus) { return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f); };
    return {axis(forward, back), brake ? 1.0f : 0.0f, axis(right, left)};
}

}  // namespace fd
