/*
 * Turns queued actions, touches and keys, in that order, into pointer calls on buttons in each
 * input phase. A touch or key press is stored in presses_ under a finger id, and the release finds
 * it there, so the button that was pressed gets the release wherever the finger has moved since.
 * Touches find their button by position through ButtonAt, keys by shortcut through
 * ButtonWithShortcut. Both rank by canvas sort order and let a later component win a tie. Buttons
 * are held as refs and resolved when needed, because bindings run in between.
 */
#include "platform/ui/ui_input.h"

#include <algorithm>

#include "platform/core/process.h"
#include "platform/core/transform.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace fd {

void UiInput::Queue(ObjectRef button, PointerKind kind) {
    queue_.push_back({button, kind});
}

void UiInput::Input(Process& process) {
    DeliverQueue(process);
    DeliverTouches(process);
    DeliverKeys(process);
}

namespace {

// Keys press like fingers with ids of their own, well away from any finger's.
constexpr int kKeyFingerBase = -1000000;

// Keeps the best match while walking the components. With sort orders 1, 2, 2 the third button
// wins, as >= lets a later one replace an equal. Returns nullptr when no shown button has the key.
Button* ButtonWithShortcut(Process& process, std::string_view key) {
    Button* best = nullptr;
    int bestOrder = 0;
    ForEachComponentOnCanvases(process, [&](Component& c) {
        auto* button = dynamic_cast<Button*>(&c);
        if (button == nullptr || !button->HasShortcut(key) || !button->IsShown()) {
            return;
        }
        const Canvas* canvas = NearestCanvas(button->gameObject());
        const int order = canvas != nullptr ? canvas->sortOrder() : 0;
        if (best == nullptr || order >= bestOrder) {
            best = button;
            bestOrder = order;
        }
    });
    return best;
}

}  // namespace

void UiInput::DeliverKeys(Process& process) {
    const fd::Input& input = fd::Input::Of(process);
    for (int k = 0; k < static_cast<int>(Key::kCount); ++k) {
        const Key key = static_cast<Key>(k);
        // Each key gets its own id (index 5 becomes -1000005), so several keys can be held at once
        // and each release finds its own press.
        const int finger = kKeyFingerBase - k;
        if (input.GetKeyDown(key)) {
            if (Button* b = ButtonWithShortcut(process, KeyName(key))) {
                // Stored before the button's bindings run. A key that finds no button leaves no
                // entry, so its release does nothing.
                presses_.push_back({finger, b->SelfRef<Button>()});
                b->PointerDown();
            }
        }
        // Not an else: a key reported both down and up in one frame is pressed and clicked in the
        // same pass.
        if (input.GetKeyUp(key)) {
            auto it = std::find_if(presses_.begin(), presses_.end(),
                                   [&](const Press& p) { return p.fingerId == finger; });
            if (it != presses_.end()) {
                // The ref is copied out first, since erasing the entry invalidates the iterator.
                Ref<Button> pressed = it->button;
                presses_.erase(it);
                if (Button* b = pressed.Get()) {
                    b->PointerUp();
                    // A key has no position to test, so its release clicks without the second hit
                    // test a finger gets.
                    b->Click();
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
            Button* hit = ButtonAt(process, t.position);
            // A finger that lands on no button is stored too, with an empty ref: sliding onto a
            // button and lifting there clicks nothing.
            presses_.push_back(
                {t.fingerId, hit != nullptr ? hit->SelfRef<Button>() : Ref<Button>{}});
            if (hit != nullptr) {
                hit->PointerDown();
            }
            continue;
        }
        // Moving or resting fingers change nothing; the position matters again only when the touch
        // ends.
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
            b->PointerUp();
            // A cancelled touch releases without a click. The hit test comes after PointerUp, so a
            // button that its own release hides or covers is not clicked.
            if (t.phase == TouchPhase::Ended && ButtonAt(process, t.position) == b) {
                b->Click();
            }
        }
    }
}

// Works in two passes: find the topmost object under the point, then climb from it to a button. A
// panel image on order 1 over a button on order 0 becomes the top object, and if no button sits
// above it in the hierarchy the result is nullptr.
Button* UiInput::ButtonAt(Process& process, Vec2 screenPoint) {
    const Screen& screen = Screen::Of(process);
    const SceneObject* top = nullptr;
    int topOrder = 0;
    ForEachComponentOnCanvases(process, [&](Component& c) {
        // Buttons take presses; images that show stop them reaching what lies below.
        const auto* button = dynamic_cast<const Button*>(&c);
        const auto* image = button == nullptr ? dynamic_cast<const Image*>(&c) : nullptr;
        // Anything that is neither a Button nor an Image has a null image here and is skipped, as
        // is an image with alpha 0.
        if (button != nullptr ? !button->IsShown()
                              : image == nullptr || !image->enabled() || image->color().a <= 0 ||
                                    !IsVisible(c.gameObject())) {
            return;
        }
        const SceneObject& object = c.gameObject();
        const Canvas* canvas = NearestCanvas(object);
        if (canvas == nullptr || object.GetComponent<RectTransform>() == nullptr) {
            return;
        }
        // Brings the pixel position into the canvas's own units, in which the rect is computed: at
        // scale 2, pixel (300, 100) is tested as (150, 50).
        float scale = canvas->ScaleFor(screen.width(), screen.height());
        Vec2 point{screenPoint.x / scale, screenPoint.y / scale};
        Rect rect = ComputeRect(object, canvas->SizeOn(screen.width(), screen.height()));
        if (!rect.Contains(point)) {
            return;
        }
        // Later in scene order is drawn later, so over earlier ones of the same order.
        if (top == nullptr || canvas->sortOrder() >= topOrder) {
            top = &object;
            topOrder = canvas->sortOrder();
        }
    });
    // The press goes to the button of what was hit: its own, or the nearest one above it (a
    // button's icon and label press the button).
    for (const SceneObject* o = top; o != nullptr;) {
        // A hidden button does not end the climb; a shown one further up can still take the press.
        if (Button* b = o->GetComponent<Button>(); b != nullptr && b->IsShown()) {
            return b;
        }
        // The climb ends at the nearest canvas, after that object's own Button has been tried.
        if (o->GetComponent<Canvas>() != nullptr) {
            break;
        }
        const Transform* parent = o->transform().parent();
        o = parent != nullptr ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

}  // namespace fd
