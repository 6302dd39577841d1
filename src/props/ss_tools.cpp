/*
 * Builds a toast from the template prefab in one call: copy it, start its removal timer, then fill
 * in text and placement. The timer is a ToastTimer component on the copy itself, so toasts share
 * no state and several can be up at once.
 */
#include "props/ss_tools.h"

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace fd::game {

void SSTools::Describe(TypeBuilder<SSTools>& t) {
    t.ClassMethod("ShowMessage", &SSTools::ShowMessage);
}

ObjectRef SSTools::ShowMessage(Process& process, const std::string& msg, Position position,
                               Time time) {
    ObjectRef clone = process.Instantiate(kTemplate);
    // The timer goes first, so a template without its panel or text still disappears on time.
    RemoveClone(*clone, time);
    Transform& panel = clone->transform().GetChild(0);
    Transform& label = panel.GetChild(0).GetChild(0);
    // A missing text or layout component skips only its own step; the toast still expires.
    if (Text* text = label.gameObject().GetComponent<Text>()) {
        text->SetText(msg);
    }
    if (RectTransform* rect = panel.gameObject().GetComponent<RectTransform>()) {
        SetPosition(*rect, position);
    }
    return clone;
}

void SSTools::SetPosition(RectTransform& rect, Position position) {
    // Anchoring to the edge's midpoint makes the offset count from that edge: y -100 lies below
    // the top, +100 above the bottom.
    if (position == Position::top) {
        rect.SetAnchorMin({0.5f, 1});
        rect.SetAnchorMax({0.5f, 1});
        rect.SetAnchoredPosition({0.5f, -100});
    } else {
        rect.SetAnchorMin({0.5f, 0});
        rect.SetAnchorMax({0.5f, 0});
        rect.SetAnchoredPosition({0.5f, 100});
    }
}

double SSTools::Seconds(Time time) {
    switch (time) {
        case Time::oneSecond:
            return 1;
        case Time::twoSecond:
            return 2;
        // threeSecond takes this path too.
        default:
            return 3;
    }
}

void SSTools::RemoveClone(SceneObject& clone, Time time) {
    auto& timer = clone.process().AddComponent<ToastTimer>(clone);
    // The method is found by name, so this string must match the one ToastTimer::Describe
    // registers.
    timer.Invoke("Remove", Seconds(time));
}

void ToastTimer::Describe(TypeBuilder<ToastTimer>& t) {
    t.Method("Remove", &ToastTimer::Remove);
}

void ToastTimer::Remove() {
    process().Destroy(gameObject());
}

}  // namespace fd::game
