#pragma once
// The UI of one frame as the GL back end draws it: quads in screen pixels (y down), back to front,
// each a shape the fragment shader draws with a smooth edge, or a glyph of the font atlas.

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace fd {

enum class UiShape : uint8_t { Rect, RoundedRect, Ellipse, Ring, Triangle, Glyph };

/// How a quad is cut by its fill amount.
enum class UiFill : uint8_t { None, Horizontal, Vertical, Radial };

struct UiQuad {
    Vec2 center;         // pixels from the top left
    Vec2 halfSize;       // pixels
    float rotation = 0;  // radians, clockwise on screen
    UiShape shape = UiShape::Rect;
    float radius = 0;  // corner radius (rounded rect) or thickness (ring), pixels
    UiFill fill = UiFill::None;
    float fillAmount = 1;
    Color color{1, 1, 1, 1};  // sRGB
    // Glyphs: the atlas cell in 0..1, the distance field's pixels per texel, and an outline.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float pixelsPerTexel = 1;
    float outline = 0;  // outline width in pixels, drawn in outlineColor
    Color outlineColor{0, 0, 0, 1};
};

struct UiFrame {
    std::vector<UiQuad> quads;
    int width = 0, height = 0;  // the drawable, pixels
};

}  // namespace fd
