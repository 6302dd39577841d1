#include "platform/ui/ui_focus.h"

#include <algorithm>

#include "platform/core/process.h"
#include "platform/device/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_input.h"

namespace fd {

namespace {

// The modal drawn on top (the highest canvas, then the last in scene order), or none.
ObjectRef TopLayer(const std::vector<ObjectRef>& layers) {
    ObjectRef top;
    int topOrder = 0;
    for (const ObjectRef& layer : layers) {
        const SceneObject* object = layer.Get();
        const Canvas* canvas = object != nullptr ? NearestCanvas(*object) : nullptr;
        const int order = canvas != nullptr ? canvas->sortOrder() : 0;
        if (!top || order >= topOrder) {
            top = layer;
            topOrder = order;
        }
    }
    return top;
}

std::vector<Rect> RectsOf(const std::vector<FocusTarget>& targets) {
    std::vector<Rect> rects;
    rects.reserve(targets.size());
    for (const FocusTarget& t : targets) {
        rects.push_back(t.rect);
    }
    return rects;
}

std::optional<size_t> IndexOf(const std::vector<FocusTarget>& targets, const Button* button) {
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].button == button) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

UiFocus& UiFocus::Of(Process& process) {
    return process.services().GetOrCreate<UiFocus>();
}

std::vector<FocusTarget> UiFocus::Targets(Process& process) {
    const Screen& screen = Screen::Of(process);
    const Rect screenRect{0, 0, static_cast<float>(screen.width()),
                          static_cast<float>(screen.height())};
    std::vector<Button*> buttons;
    ForEachComponentOnCanvases(process, [&](Component& c) {
        if (auto* button = dynamic_cast<Button*>(&c); button != nullptr && button->CanPress()) {
            buttons.push_back(button);
        }
    });
    std::vector<FocusTarget> targets;
    for (Button* button : buttons) {
        const SceneObject& object = button->gameObject();
        const Canvas* canvas = NearestCanvas(object);
        if (canvas == nullptr || object.GetComponent<RectTransform>() == nullptr) {
            continue;
        }
        const float scale = canvas->ScaleFor(screen.width(), screen.height());
        const Rect r = ComputeRect(object, canvas->SizeOn(screen.width(), screen.height()));
        const Rect pixels{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
        // Off the screen (a card scrolled away) or under something drawn over it: out of reach.
        if (!screenRect.Contains(pixels.center()) || !UiInput::Reachable(process, *button)) {
            continue;
        }
        targets.push_back({button, pixels});
    }
    // A button spanning the screen catches stray presses (a full-screen ad); it takes focus
    // only when nothing else can.
    auto spansScreen = [&](const FocusTarget& t) {
        return t.rect.xMin() <= 1 && t.rect.yMin() <= 1 && t.rect.xMax() >= screenRect.xMax() - 1 &&
               t.rect.yMax() >= screenRect.yMax() - 1;
    };
    if (!std::all_of(targets.begin(), targets.end(), spansScreen)) {
        std::erase_if(targets, spansScreen);
    }
    return targets;
}

Button* UiFocus::focused() const {
    return focused_.Get();
}

void UiFocus::Place(Button* button) {
    focused_ = button != nullptr ? button->SelfRef<Button>() : Ref<Button>{};
    if (button == nullptr) {
        return;
    }
    std::erase_if(history_, [&](const Memory& m) {
        const Button* b = m.button.Get();
        return b == nullptr || b == button;
    });
    history_.push_back({layer_, focused_});
    if (history_.size() > kHistory) {
        history_.erase(history_.begin());
    }
}

Button* UiFocus::Recalled(const std::vector<FocusTarget>& targets) const {
    for (auto m = history_.rbegin(); m != history_.rend(); ++m) {
        Button* b = m->button.Get();
        // Controls of a screen that has gone are passed over; the latest one still shown is it,
        // once it can take focus (a panel sliding away may cover it for a few frames).
        if (m->layer == layer_ && b != nullptr && b->CanPress()) {
            return IndexOf(targets, b) ? b : nullptr;
        }
    }
    return nullptr;
}

void UiFocus::Refresh(Process& process) {
    Settle(process);
}

std::vector<FocusTarget> UiFocus::Settle(Process& process) {
    std::vector<FocusTarget> targets = Targets(process);
    std::vector<ObjectRef> layers = UiInput::ModalLayers(process);
    const ObjectRef top = TopLayer(layers);
    if (!(top == layer_)) {
        // A modal opening starts afresh; closing one, or a screen changing within a layer, goes
        // back to the control the layer had last.
        if (top && std::find(openLayers_.begin(), openLayers_.end(), top) == openLayers_.end()) {
            std::erase_if(history_, [&](const Memory& m) { return m.layer == top; });
        }
        layer_ = top;
        started_ = false;
    }
    openLayers_ = std::move(layers);
    if (!started_ && IndexOf(targets, focused())) {
        return targets;
    }
    if (Button* recalled = Recalled(targets)) {
        // Even a few frames late: a panel sliding away uncovers it.
        Place(recalled);
        started_ = false;
        return targets;
    }
    // Until the player moves it, the start is picked again each time (a panel sliding in shows
    // its controls one by one) and kept out of the history.
    std::vector<bool> backsOut;
    for (const FocusTarget& t : targets) {
        backsOut.push_back(t.button->HasShortcut("Escape"));
    }
    std::optional<size_t> start = StartingControl(RectsOf(targets), backsOut);
    // Scene data may name the start; the layout's guess is only for screens that do not.
    for (size_t i : ReadingOrder(RectsOf(targets))) {
        if (targets[i].button->focusFirst()) {
            start = i;
            break;
        }
    }
    focused_ = start ? targets[*start].button->SelfRef<Button>() : Ref<Button>{};
    started_ = true;
    return targets;
}

void UiFocus::Show(Process& process) {
    shown_ = true;
    Refresh(process);
}

bool UiFocus::Move(Process& process, FocusDirection direction) {
    const std::vector<FocusTarget> targets = Settle(process);
    const std::optional<size_t> from = IndexOf(targets, focused());
    if (!from) {
        return false;
    }
    const std::optional<size_t> to = NearestInDirection(RectsOf(targets), *from, direction);
    if (!to) {
        return false;
    }
    started_ = false;
    Place(targets[*to].button);
    return true;
}

bool UiFocus::Step(Process& process, bool backwards) {
    const std::vector<FocusTarget> targets = Settle(process);
    const std::optional<size_t> from = IndexOf(targets, focused());
    if (!from) {
        return false;
    }
    const std::vector<size_t> order = ReadingOrder(RectsOf(targets));
    const auto at =
        static_cast<size_t>(std::find(order.begin(), order.end(), *from) - order.begin());
    const size_t n = order.size();
    started_ = false;
    Place(targets[order[(at + (backwards ? n - 1 : 1)) % n]].button);
    return true;
}

bool UiFocus::Focus(Process& process, Button& button) {
    if (!IndexOf(Settle(process), &button)) {
        return false;
    }
    started_ = false;
    Place(&button);
    return true;
}

}  // namespace fd
