/*
 * Turns touches, keys or a direction set by code into one walking direction per frame, and moves a
 * knob to show it. Update and direction() both go through Poll, which works once per frame number,
 * so whichever runs first settles the value for that frame. finger_ carries a drag from frame to
 * frame until its touch ends, the canvas is no longer shown or the component is disabled.
 */
#include "platform/touch/joystick.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/process.h"
#include "platform/core/transform.h"
#include "platform/core/type_builder.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_input.h"

namespace fd {

namespace {

// True when nothing takes presses there, or what does is the stick or its knob.
bool IsSelfOrBelow(const SceneObject* hit, const SceneObject& stick) {
    for (const SceneObject* o = hit; o != nullptr;) {
        if (o == &stick) {
            return true;
        }
        const Transform* parent = o->transform().parent();
        o = parent != nullptr ? &parent->gameObject() : nullptr;
    }
    // A control outside the stick's subtree has climbed past its root by now and gives false.
    return hit == nullptr;
}

}  // namespace

Vec2 ClampUnit(Vec2 v) {
    float len = std::sqrt(v.x * v.x + v.y * v.y);
    // (1, 1) becomes about (0.71, 0.71); shorter vectors, zero included, are never divided.
    return len > 1 ? v * (1 / len) : v;
}

void Joystick::Describe(TypeBuilder<Joystick>& t) {
    t.Field("radius", &Joystick::radius_)
        .Field("deadZone", &Joystick::deadZone_)
        .Field("keyboard", &Joystick::keyboard_)
        .Field("knob", &Joystick::knob_);
}

Expected<void> Joystick::CheckFields() const {
    std::ostringstream out;
    // Written as a negated test so that NaN is refused too.
    if (!(radius_ >= 0)) {
        out << "radius must not be negative, got " << radius_;
    } else if (!(deadZone_ >= 0 && deadZone_ < 1)) {
        out << "deadZone must be from 0 up to (not including) 1, got " << deadZone_;
    }
    if (out.tellp() > 0) {
        return Fail(out.str());
    }
    return Ok();
}

void Joystick::Update() {
    Poll();
}

void Joystick::OnDisable() {
    // A finger held while the controls vanish must not steer when they come back.
    finger_.reset();
    direction_ = {};
    // Lets a stick enabled again within the same frame poll afresh. A direction set by code is
    // kept.
    polledFrame_ = -1;
    MoveKnob({});
}

Vec2 Joystick::direction() {
    if (!isActiveAndEnabled()) {
        return {};
    }
    Poll();
    return direction_;
}

void Joystick::SetAutoDirection(Vec2 direction) {
    auto_ = ClampUnit(direction);
}

void Joystick::Poll() {
    const int64_t frame = process().time().frameCount();
    // A direction set by code after the frame's first poll therefore counts from the next frame.
    if (frame == polledFrame_) {
        return;
    }
    polledFrame_ = frame;
    // Touches are tracked even while code steers, so a finger lifted meanwhile is let go.
    std::optional<Vec2> touch = TouchDirection();
    Vec2 d;
    if (auto_) {
        d = *auto_;
    } else if (touch) {
        d = *touch;
    } else if (keyboard_) {
        d = KeyDirection();
        // The direction keys walk here; the UI leaves its focus alone.
        Input::Of(process()).NoteSteering(frame);
    }
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // A cut, not a rescale: with a dead zone of 0.1, a push of 0.09 gives zero and 0.2 stays 0.2.
    // Directions set by code pass through it too.
    direction_ = len < deadZone_ ? Vec2{} : d;
    MoveKnob(direction_);
}

std::optional<Vec2> Joystick::TouchDirection() {
    const Input& input = Input::Of(process());
    const Canvas* canvas = NearestCanvas(gameObject());
    if (canvas == nullptr || gameObject().GetComponent<RectTransform>() == nullptr ||
        !OnShownCanvas(gameObject())) {
        finger_.reset();
        return std::nullopt;
    }
    const Screen& screen = Screen::Of(process());
    const float scale = canvas->ScaleFor(screen.width(), screen.height());
    const Rect rect = ComputeRectIn(gameObject(), canvas->BoxOn(screen));
    // Touch positions are divided by the canvas scale to compare with the rect: at scale 2, 300
    // becomes 150.
    auto toCanvas = [scale](Vec2 p) { return Vec2{p.x / scale, p.y / scale}; };

    if (finger_) {
        const Touch* held = nullptr;
        for (const Touch& t : input.touches()) {
            if (t.fingerId == *finger_) {
                held = &t;
            }
        }
        // A touch missing from the list counts as lifted, and another finger may take over in this
        // same frame.
        if (held == nullptr || held->phase == TouchPhase::Ended ||
            held->phase == TouchPhase::Canceled) {
            finger_.reset();
        }
    }
    if (!finger_) {
        for (const Touch& t : input.touches()) {
            // Only a finger the stick is the top-most control under: never one that pressed a
            // button, landed on a panel or ad drawn over the stick, or was swallowed by a modal.
            if (t.phase == TouchPhase::Began && !t.claimed && rect.Contains(toCanvas(t.position)) &&
                IsSelfOrBelow(UiInput::TopAt(process(), t.position), gameObject())) {
                // The first match wins; further fingers are ignored while this one is held.
                finger_ = t.fingerId;
                break;
            }
        }
    }
    if (!finger_) {
        return std::nullopt;
    }
    Vec2 at;
    for (const Touch& t : input.touches()) {
        if (t.fingerId == *finger_) {
            at = toCanvas(t.position);
        }
    }
    float reach = radius_ > 0 ? radius_ : std::min(rect.width, rect.height) / 2;
    if (!(reach > 0)) {
        // Zero rather than nullopt: the finger still holds the stick, so the keys stay unread.
        return Vec2{};
    }
    // With a reach of 50, a finger 30 right of the centre gives 0.6, and one 80 right gives 1.6,
    // cut to 1.
    return ClampUnit((at - rect.center()) * (1 / reach));
}

Vec2 Joystick::KeyDirection() const {
    const Input& in = Input::Of(process());
    auto axis = [&](Key plus, Key plusArrow, Key minus, Key minusArrow) {
        float v = 0;
        // Opposite keys held together cancel to 0.
        v += in.GetKey(plus) || in.GetKey(plusArrow) ? 1.0f : 0.0f;
        v -= in.GetKey(minus) || in.GetKey(minusArrow) ? 1.0f : 0.0f;
        return v;
    };
    Vec2 d{axis(Key::D, Key::RightArrow, Key::A, Key::LeftArrow),
           axis(Key::W, Key::UpArrow, Key::S, Key::DownArrow)};
    // Diagonals are no faster than straight on.
    return ClampUnit(d);
}

void Joystick::MoveKnob(Vec2 direction) {
    SceneObject* knob = knob_.Get();
    if (knob == nullptr) {
        return;
    }
    if (auto* rt = knob->GetComponent<RectTransform>()) {
        const Rect rect = ComputeRect(gameObject());
        float reach = radius_ > 0 ? radius_ : std::min(rect.width, rect.height) / 2;
        // Uses the same reach as TouchDirection, so a push of 0.6 at radius 50 shifts the knob 30
        // units.
        rt->SetAnchoredPosition(direction * reach);
    }
}

}  // namespace fd
