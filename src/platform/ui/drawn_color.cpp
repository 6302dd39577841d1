/*
 * Multiplies a graphic's own colour, component by component, by the tint of the Button on the same
 * object; a Button on a parent has no effect.
 */
#include "platform/ui/drawn_color.h"

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fd {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

Color ButtonTint(const SceneObject& object) {
    const Button* button = object.GetComponent<Button>();
    if (button == nullptr || !button->enabled()) {
        // The default Color is white, so multiplying by it changes nothing.
        return {};
    }
    return button->graphicColor();
}

Color DrawnColor(const Image& image) {
    return Multiply(image.color(), ButtonTint(image.gameObject()));
}

Color DrawnColor(const Text& text) {
    return Multiply(text.color(), ButtonTint(text.gameObject()));
}

}  // namespace fd
