#include "platform/ui/ui_input.h"

#include <algorithm>
#include <optional>

#include "platform/core/process.h"
#include "platform/core/transform.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_focus.h"

namespace fd {

void UiInput::Queue(ObjectRef button, PointerKind kind) {
    queue_.push_back({button, kind});
}

void UiInput::Input(Process& process) {
    DeliverQueue(process);
    DeliverTouches(process);
    DeliverFocusKeys(process);
    DeliverKeys(process);
    UiFocus& focus = UiFocus::Of(process);
    if (focus.shown()) {
        // This frame's presses may have opened or closed a modal: the ring follows at once.
        focus.Refresh(process);
    }
}

namespace {

// Keys press like fingers with ids of their own, well away from any finger's.
constexpr int kKeyFingerBase = -1000000;

// Where an object's rect sits on the screen: its centre in pixels, or nullopt off any canvas.
std::optional<Vec2> ScreenCenter(Process& process, const SceneObject& object) {
    const Canvas* canvas = NearestCanvas(object);
    if (canvas == nullptr || object.GetComponent<RectTransform>() == nullptr) {
        return std::nullopt;
    }
    const Screen& screen = Screen::Of(process);
    const float scale = canvas->ScaleFor(screen.width(), screen.height());
    const Rect rect = ComputeRectIn(object, canvas->BoxOn(screen));
    return Vec2{rect.center().x * scale, rect.center().y * scale};
}

Button* ButtonWithShortcut(Process& process, std::string_view key) {
    std::vector<Button*> candidates;
    ForEachComponentOnCanvases(process, [&](Component& c) {
        auto* button = dynamic_cast<Button*>(&c);
        if (button != nullptr && button->HasShortcut(key) && button->IsShown()) {
            candidates.push_back(button);
        }
    });
    // A shortcut reaches only a button the player can see: of those, the topmost.
    Button* best = nullptr;
    int bestOrder = 0;
    for (Button* button : candidates) {
        const Canvas* canvas = NearestCanvas(button->gameObject());
        const int order = canvas != nullptr ? canvas->sortOrder() : 0;
        if ((best == nullptr || order >= bestOrder) && UiInput::Reachable(process, *button)) {
            best = button;
            bestOrder = order;
        }
    }
    return best;
}

// Return and Space press the focused control.
bool IsActivateKey(Key key) {
    return key == Key::Return || key == Key::Space;
}

struct DirectionKeys {
    FocusDirection direction;
    Key arrow;
    Key letter;
};
constexpr std::array<DirectionKeys, 4> kDirectionKeys{{
    {FocusDirection::Up, Key::UpArrow, Key::W},
    {FocusDirection::Down, Key::DownArrow, Key::S},
    {FocusDirection::Left, Key::LeftArrow, Key::A},
    {FocusDirection::Right, Key::RightArrow, Key::D},
}};
// A held direction moves focus once, then again after a pause, then steadily.
constexpr double kRepeatDelay = 0.4;
constexpr double kRepeatInterval = 0.12;

// Buttons take presses; images that show stop them reaching what lies below.
bool TakesPresses(const Component& c) {
    if (const auto* button = dynamic_cast<const Button*>(&c)) {
        return button->IsShown();
    }
    const auto* image = dynamic_cast<const Image*>(&c);
    return image != nullptr && image->enabled() && image->color().a > 0 &&
           IsVisible(c.gameObject());
}

void PressDown(Button& b) {
    b.PointerDown();
}

void ReleaseAndClick(Button& b) {
    b.PointerUp();
    b.Click();
}

void Release(Button& b) {
    b.PointerUp();
}

}  // namespace

bool UiInput::Reachable(Process& process, Button& button) {
    const std::optional<Vec2> center = ScreenCenter(process, button.gameObject());
    return !center || ButtonAt(process, *center) == &button;
}

bool UiInput::Swallowing(Process& process) const {
    return process.time().frameCount() <= swallowThrough_;
}

void UiInput::Deliver(Process& process, Button& button, void (*effect)(Button&)) {
    const std::vector<ObjectRef> before = ModalLayers(process);
    effect(button);
    if (ModalLayers(process) != before) {
        swallowThrough_ = process.time().frameCount() + 1;
    }
}

Button* UiInput::FocusedPress(Process& process) {
    Button* focused = UiFocus::Of(process).ring();
    return focused != nullptr && focused->CanPress() && Reachable(process, *focused) ? focused
                                                                                     : nullptr;
}

void UiInput::DeliverFocusKeys(Process& process) {
    const fd::Input& input = fd::Input::Of(process);
    UiFocus& focus = UiFocus::Of(process);
    const double now = process.time().unscaledTime();
    std::optional<bool> steering;  // worked out only when a direction key asks
    for (size_t i = 0; i < kDirectionKeys.size(); ++i) {
        const DirectionKeys& keys = kDirectionKeys[i];
        const bool went = input.GetKeyDown(keys.arrow) || input.GetKeyDown(keys.letter);
        const bool held = input.GetKey(keys.arrow) || input.GetKey(keys.letter);
        if (!held && !went) {
            nextRepeat_[i] = kNotHeld;
            continue;
        }
        if (!went && now < nextRepeat_[i]) {
            continue;
        }
        if (!steering) {
            // In play the keys walk or drive; with play stopped (paused) or a modal over the
            // controls they move the focus again.
            steering = input.Steering(process.time().frameCount()) &&
                       process.time().timeScale() > 0 && ModalLayers(process).empty();
        }
        if (*steering) {
            nextRepeat_[i] = kNotHeld;
            if (went) {
                focus.Hide();
            }
            continue;
        }
        nextRepeat_[i] = now + (went ? kRepeatDelay : kRepeatInterval);
        if (!focus.shown()) {
            focus.Show(process);
        } else {
            focus.Move(process, keys.direction);
        }
    }
    const bool tab = input.GetKeyDown(Key::Tab);
    const bool back = input.GetKeyDown(Key::LeftShoulder) || (tab && input.GetKey(Key::LeftShift));
    if (back || tab || input.GetKeyDown(Key::RightShoulder)) {
        if (!focus.shown()) {
            focus.Show(process);
        } else {
            focus.Step(process, back);
        }
    }
}

void UiInput::DeliverKeys(Process& process) {
    const fd::Input& input = fd::Input::Of(process);
    for (int k = 0; k < static_cast<int>(Key::kCount); ++k) {
        const Key key = static_cast<Key>(k);
        const int finger = kKeyFingerBase - k;
        if (input.GetKeyDown(key)) {
            Button* b = nullptr;
            if (!Swallowing(process)) {
                // The focused control owns the press; without one the key is a shortcut.
                b = IsActivateKey(key) ? FocusedPress(process) : nullptr;
                b = b != nullptr ? b : ButtonWithShortcut(process, KeyName(key));
                UiFocus& focus = UiFocus::Of(process);
                if (b == nullptr && IsActivateKey(key) && !focus.shown()) {
                    focus.Show(process);
                }
            }
            if (b != nullptr) {
                presses_.push_back({finger, b->SelfRef<Button>()});
                Deliver(process, *b, PressDown);
            }
        }
        if (input.GetKeyUp(key)) {
            auto it = std::find_if(presses_.begin(), presses_.end(),
                                   [&](const Press& p) { return p.fingerId == finger; });
            if (it != presses_.end()) {
                Ref<Button> pressed = it->button;
                presses_.erase(it);
                if (Button* b = pressed.Get()) {
                    Deliver(process, *b, ReleaseAndClick);
                }
            }
        }
    }
}

void UiInput::DeliverQueue(Process& process) {
    // Actions queued by the bindings run here wait for the next frame.
    std::vector<PointerAction> actions;
    // Swapping also keeps the loop below off queue_, which a binding may grow while it runs.
    actions.swap(queue_);
    for (const PointerAction& a : actions) {
        SceneObject* object = a.button.Get();
        if (object == nullptr) {
            process.log().Warn("ui: a queued pointer action was dropped: its object is gone");
            continue;
        }
        auto* button = object->GetComponent<Button>();
        if (button == nullptr) {
            process.log().Warn("ui: a queued pointer action was dropped: " + ObjectPath(*object) +
                               " has no Button");
            continue;
        }
        switch (a.kind) {
            case PointerKind::Click:
                button->Press();
                break;
            // Down and Up leave no entry in presses_, so whoever queues a Down must queue the Up
            // as well.
            case PointerKind::Down:
                button->PointerDown();
                break;
            case PointerKind::Up:
                button->PointerUp();
                break;
        }
    }
}

void UiInput::DeliverTouches(Process& process) {
    fd::Input& input = fd::Input::Of(process);
    // The device's system may come after this one; the first caller in a frame advances it.
    input.BeginFrame(process.time().frameCount());
    const std::vector<Touch> touches = input.touches();
    for (const Touch& t : touches) {
        if (t.phase == TouchPhase::Began) {
            // A touch player needs no focus ring.
            UiFocus::Of(process).Hide();
            // A finger on a button is the UI's from down to up; one that lands just as a modal
            // opens or closes is nobody's.
            const bool swallowed = Swallowing(process);
            Button* hit = swallowed ? nullptr : ButtonAt(process, t.position);
            if (swallowed || hit != nullptr) {
                input.ClaimTouch(t.fingerId);
            }
            presses_.push_back(
                {t.fingerId, hit != nullptr ? hit->SelfRef<Button>() : Ref<Button>{}});
            if (hit != nullptr) {
                Deliver(process, *hit, PressDown);
            }
            continue;
        }
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            continue;
        }
        auto it = std::find_if(presses_.begin(), presses_.end(),
                               [&](const Press& p) { return p.fingerId == t.fingerId; });
        if (it == presses_.end()) {
            continue;
        }
        Ref<Button> pressed = it->button;
        presses_.erase(it);
        // Destroys wait for the end of the frame, so the button outlives its own bindings.
        if (Button* b = pressed.Get()) {
            const bool over = t.phase == TouchPhase::Ended && ButtonAt(process, t.position) == b;
            Deliver(process, *b, over ? ReleaseAndClick : Release);
        }
    }
}

const SceneObject* UiInput::TopAt(Process& process, Vec2 screenPoint) {
    const Screen& screen = Screen::Of(process);
    const SceneObject* top = nullptr;
    int topOrder = 0;
    ForEachComponentOnCanvases(process, [&](Component& c) {
        if (!TakesPresses(c)) {
            return;
        }
        const SceneObject& object = c.gameObject();
        const Canvas* canvas = NearestCanvas(object);
        if (canvas == nullptr || object.GetComponent<RectTransform>() == nullptr) {
            return;
        }
        float scale = canvas->ScaleFor(screen.width(), screen.height());
        Vec2 point{screenPoint.x / scale, screenPoint.y / scale};
        Rect rect = ComputeRectIn(object, canvas->BoxOn(screen));
        if (!rect.Contains(point)) {
            return;
        }
        // Later in scene order is drawn later, so over earlier ones of the same order.
        if (top == nullptr || canvas->sortOrder() >= topOrder) {
            top = &object;
            topOrder = canvas->sortOrder();
        }
    });
    return top;
}

Button* UiInput::ButtonAt(Process& process, Vec2 screenPoint) {
    // The press goes to the button of what was hit: its own, or the nearest one above it (a
    // button's icon and label press the button).
    for (const SceneObject* o = TopAt(process, screenPoint); o != nullptr;) {
        if (Button* b = o->GetComponent<Button>(); b != nullptr && b->IsShown()) {
            return b;
        }
        if (o->GetComponent<Canvas>() != nullptr) {
            break;
        }
        const Transform* parent = o->transform().parent();
        o = parent != nullptr ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

std::vector<ObjectRef> UiInput::ModalLayers(Process& process) {
    const Screen& screen = Screen::Of(process);
    std::vector<ObjectRef> layers;
    ForEachComponentOnCanvases(process, [&](Component& c) {
        const SceneObject& object = c.gameObject();
        const Canvas* canvas = NearestCanvas(object);
        if (!TakesPresses(c) || canvas == nullptr ||
            object.GetComponent<RectTransform>() == nullptr) {
            return;
        }
        const Vec2 size = canvas->SizeOn(screen.width(), screen.height());
        const Rect rect = ComputeRect(object, size);
        // A layout unit of slack: a panel drawn edge to edge covers the screen.
        constexpr float kSlack = 1;
        if (rect.xMin() <= kSlack && rect.yMin() <= kSlack && rect.xMax() >= size.x - kSlack &&
            rect.yMax() >= size.y - kSlack &&
            (layers.empty() || !(layers.back() == object.Self()))) {
            layers.push_back(object.Self());
        }
    });
    return layers;
}

}  // namespace fd
