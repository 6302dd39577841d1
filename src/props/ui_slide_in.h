#pragma once
// A panel that slides into place from one screen away each time it becomes active, easing by a
// fixed share of the remaining distance each frame; CloseWindow sends it up off the screen.

#include <utility>

#include "platform/core/behaviour.h"
#include "platform/core/field_codec.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class RectTransform;
}

namespace fd::game {

/// Slides its panel in from a side of the screen.
class UI_SlideIn : public Behaviour {
public:
    static constexpr const char* kTypeName = "UI_SlideIn";
    /// The side the panel enters from.
    enum class SlideType { FromBottom = 0, FromTop = 1, FromLeft = 2, FromRight = 3 };
    /// CloseWindow's target height, in screen heights.
    static constexpr float kClosedHeights = 1.25f;

    /// The fields below. Methods: OpenWindow, CloseWindow.
    static void Describe(TypeBuilder<UI_SlideIn>& t);
    /// from + (to - from) x (3t² - 2t³), t clamped to 0..1.
    static float SmoothStep(float from, float to, float t);

    /// Records the resting position.
    void Awake() override;
    /// Opens the window.
    void OnEnable() override;
    /// Advances the slide.
    void Update() override;

    /// Jumps one screen away on the entry side (from where the panel is now), then slides in.
    void OpenWindow();
    /// Retargets the slide to above the screen.
    void CloseWindow();

    SlideType slideType = SlideType::FromBottom;
    /// The panel's own layout rectangle, fetched on creation.
    Ref<RectTransform> rectObject;
    /// The target position.
    Vec2 anchoredPosition;
    /// The current animated position.
    Vec2 startingPosition;
    /// The share of the smooth step taken each frame, 0..1.
    float smooth = 0;
    /// Not used.
    Vec2 tempPosition;

private:
    void Place();
};

}  // namespace fd::game

namespace fd {

/// Scene-data names of UI_SlideIn::SlideType.
template <>
struct EnumNames<game::UI_SlideIn::SlideType> {
    using S = game::UI_SlideIn::SlideType;
    static constexpr std::pair<S, const char*> values[] = {{S::FromBottom, "FromBottom"},
                                                           {S::FromTop, "FromTop"},
                                                           {S::FromLeft, "FromLeft"},
                                                           {S::FromRight, "FromRight"}};
};

}  // namespace fd
