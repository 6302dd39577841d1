/*
 * Presses buttons by one of two routes, chosen anew for each press. TouchPoint works out whether a
 * touch at the button's centre would land on it; if so, the press is fed to Input as finger
 * events, otherwise it goes through Queue. Hold remembers its route so that Release ends the press
 * the same way.
 */
#include "app/autoplay/autoplay_hands.h"

#include "platform/core/process.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_input.h"

namespace fd::autoplay {

namespace {

// Without a UiInput the binding runs at once, inside this call; an object with no Button is then
// silently ignored.
void Queue(Process& process, SceneObject& button, PointerKind kind) {
    if (UiInput* input = process.FindSystem<UiInput>()) {
        input->Queue(button.Self(), kind);
        return;
    }
    // No UI input installed: the bindings run as the queue would run them.
    if (Button* b = button.GetComponent<Button>()) {
        switch (kind) {
            case PointerKind::Click:
                b->Press();
                break;
            case PointerKind::Down:
                b->PointerDown();
                break;
            case PointerKind::Up:
                b->PointerUp();
                break;
        }
    }
}

}  // namespace

bool Hands::TouchPoint(Process& process, SceneObject& button, Vec2& point) {
    const Canvas* canvas = NearestCanvas(button);
    const Button* b = button.GetComponent<Button>();
    if (canvas == nullptr || b == nullptr || button.GetComponent<RectTransform>() == nullptr) {
        return false;
    }
    const Screen& screen = Screen::Of(process);
    const float scale = canvas->ScaleFor(screen.width(), screen.height());
    const Rect rect = ComputeRectIn(button, canvas->BoxOn(screen));
    // The rectangle is in canvas units and touches are in pixels: with x 100, width 50 and scale
    // 2, the touch lands at x 250.
    point = {(rect.x + rect.width / 2) * scale, (rect.y + rect.height / 2) * scale};
    // Another button on top fails this test, although `point` has been written by then.
    return UiInput::ButtonAt(process, point) == b;
}

PressPath Hands::Tap(SceneObject& button) {
    Vec2 point;
    if (!TouchPoint(process_, button, point)) {
        Queue(process_, button, PointerKind::Click);
        return PressPath::Queue;
    }
    Input& input = Input::Of(process_);
    input.FeedTouch(kTapFinger, TouchEvent::Down, point);
    input.FeedTouch(kTapFinger, TouchEvent::Up, point);
    return PressPath::Touch;
}

PressPath Hands::Hold(SceneObject& button) {
    // There is one hold finger, so an earlier hold must be lifted first or its button would never
    // get its up event.
    Release();
    holding_ = true;
    held_ = button.Self();
    holdFrames_ = 0;
    if (TouchPoint(process_, button, holdPoint_)) {
        holdPath_ = PressPath::Touch;
        Input::Of(process_).FeedTouch(kHoldFinger, TouchEvent::Down, holdPoint_);
    } else {
        holdPath_ = PressPath::Queue;
        Queue(process_, button, PointerKind::Down);
    }
    return holdPath_;
}

void Hands::Release() {
    if (!holding_) {
        return;
    }
    if (holdPath_ == PressPath::Touch) {
        // Lifts at the point stored by Hold, so it works even when the button has moved or gone.
        Input::Of(process_).FeedTouch(kHoldFinger, TouchEvent::Up, holdPoint_);
    } else if (SceneObject* button = held_.Get()) {
        Queue(process_, *button, PointerKind::Up);
    }
    holding_ = false;
    held_ = ObjectRef{};
    holdFrames_ = 0;
}

}  // namespace fd::autoplay
