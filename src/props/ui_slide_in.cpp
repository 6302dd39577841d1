/*
 * Slides a panel by moving one animated position toward a target and writing it to the layout
 * rectangle. Awake must run before OnEnable, since it fetches the rectangle and records the
 * position that OpenWindow offsets; Update then closes the gap along the axis slideType picks.
 */
#include "props/ui_slide_in.h"

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/device/screen.h"
#include "platform/ui/rect_transform.h"

namespace fd::game {

void UI_SlideIn::Describe(TypeBuilder<UI_SlideIn>& t) {
    t.Field("slideType", &UI_SlideIn::slideType)
        .Field("rectObject", &UI_SlideIn::rectObject)
        .Field("anchoredPosition", &UI_SlideIn::anchoredPosition)
        .Field("startingPosition", &UI_SlideIn::startingPosition)
        .Field("smooth", &UI_SlideIn::smooth)
        .Field("tempPosition", &UI_SlideIn::tempPosition)
        .Method("OpenWindow", &UI_SlideIn::OpenWindow)
        .Method("CloseWindow", &UI_SlideIn::CloseWindow);
}

float UI_SlideIn::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The smooth step curve flattens small shares: t 0.1 becomes 0.028, so a smooth of 0.1 covers
    // 2.8% of the remaining gap each frame.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return from + (to - from) * t;
}

void UI_SlideIn::Awake() {
    rectObject = gameObject().GetRef<RectTransform>();
    startingPosition = anchoredPosition = rectObject->anchoredPosition();
}

void UI_SlideIn::OnEnable() {
    OpenWindow();
}

void UI_SlideIn::OpenWindow() {
    const Screen& screen = Screen::Of(process());
    const auto width = static_cast<float>(screen.width());
    const auto height = static_cast<float>(screen.height());
    // Only the animated position moves, not the target: from y 0 on a 1080-high screen, FromBottom
    // starts at -1080.
    switch (slideType) {
        case SlideType::FromBottom:
            startingPosition.y -= height;
            break;
        case SlideType::FromTop:
            startingPosition.y += height;
            break;
        case SlideType::FromLeft:
            startingPosition.x -= width;
            break;
        case SlideType::FromRight:
            startingPosition.x += width;
            break;
    }
    // Applies the jump at once instead of leaving it to the next Update.
    Place();
}

void UI_SlideIn::CloseWindow() {
    anchoredPosition.y = kClosedHeights * static_cast<float>(Screen::Of(process()).height());
}

void UI_SlideIn::Update() {
    // Only the entry axis is eased, the same one OpenWindow displaces.
    if (slideType == SlideType::FromLeft || slideType == SlideType::FromRight) {
        startingPosition.x = SmoothStep(startingPosition.x, anchoredPosition.x, smooth);
    } else {
        startingPosition.y = SmoothStep(startingPosition.y, anchoredPosition.y, smooth);
    }
    Place();
}

void UI_SlideIn::Place() {
    rectObject->SetAnchoredPosition(startingPosition);
}

}  // namespace fd::game
