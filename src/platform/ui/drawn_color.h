#pragma once
// The colour a UI graphic is drawn with: its own colour tinted by the Button on its object (the
// button's normal, pressed or disabled colour, multiplied in). The renderer and the game driver
// both read it from here, so a test of the colour checks what is drawn.

#include "platform/core/math.h"

namespace fd {

class Image;
class SceneObject;
class Text;

/// The tint a Button on `object` gives its graphics now; white when it has no enabled Button.
Color ButtonTint(const SceneObject& object);
/// The image's colour as drawn.
Color DrawnColor(const Image& image);
/// The text's colour as drawn.
Color DrawnColor(const Text& text);

}  // namespace fd
