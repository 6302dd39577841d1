/*
 * Turns a sprite name into a few simple shapes appended back to front, so later shapes cover
 * earlier ones. AppendSprite picks the shapes, and Icon maps their unit coordinates to the image's
 * pixels and derives lighter and darker tones from its one colour. Each call appends at least one
 * quad, as an unknown name gives a plain rect; UiBuilder's partly filled images depend on that.
 */
#include <cmath>
#include <string_view>

#include "platform/render/ui_builder.h"

namespace fd {

namespace {

constexpr float kPi = 3.14159265f;

// Builds icons from shapes in a unit square (-1..1 each way, y down), scaled to the image.
struct Icon {
    // Pixels; `half` is half the image's size, so -1 and 1 in unit coordinates are its edges.
    Vec2 center, half;
    Color color;
    std::vector<UiQuad>& out;

    // x, y is the shape's centre and w, h its half extents before rotation. Extents stretch with
    // the image, but the radius follows the shorter side: with half {50, 20}, a w of 0.1 is 5
    // pixels and a radius of 0.1 is 2. The returned reference holds only until the next Add, which
    // may move the quads.
    UiQuad& Add(UiShape shape, float x, float y, float w, float h, Color c, float radius = 0,
                float rotation = 0) {
        UiQuad q;
        q.shape = shape;
        q.center = {center.x + x * half.x, center.y + y * half.y};
        q.halfSize = {w * half.x, h * half.y};
        const float unit = std::min(half.x, half.y);
        q.radius = radius * unit;
        q.rotation = rotation;
        q.color = c;
        out.push_back(q);
        return out.back();
    }
    Color Shade(float k, float alpha = 1) const {
        return {color.r * k, color.g * k, color.b * k, color.a * alpha};
    }
    // Moves each channel towards white by the share k: 0.2 with k 0.6 becomes 0.68. Alpha is kept.
    Color Light(float k) const {
        return {color.r + (1 - color.r) * k, color.g + (1 - color.g) * k,
                color.b + (1 - color.b) * k, color.a};
    }
};

}  // namespace

void AppendSprite(std::string_view sprite, Vec2 center, Vec2 halfSize, Color color,
                  std::vector<UiQuad>& out) {
    Icon i{center, halfSize, color, out};
    const float unit = std::min(halfSize.x, halfSize.y);
    if (sprite.empty()) {
        i.Add(UiShape::Rect, 0, 0, 1, 1, color);
    } else if (sprite == "rounded") {
        // Set in pixels after Add because the cap is in pixels: a half side of 40 gives 18, and 60
        // gives 22 rather than 27.
        i.Add(UiShape::RoundedRect, 0, 0, 1, 1, color).radius = std::min(unit * 0.45f, 22.0f);
    } else if (sprite == "pill") {
        // A radius of the whole shorter half side makes the ends semicircles.
        i.Add(UiShape::RoundedRect, 0, 0, 1, 1, color).radius = unit;
    } else if (sprite == "circle") {
        i.Add(UiShape::Ellipse, 0, 0, 1, 1, color);
    } else if (sprite == "coin") {
        i.Add(UiShape::Ellipse, 0, 0, 0.9f, 0.9f, i.Shade(0.75f));
        // The face is smaller and set higher than the dark disc, which leaves a rim of 0.13 below
        // and only 0.03 above, like a thick edge.
        i.Add(UiShape::Ellipse, 0, -0.05f, 0.82f, 0.82f, color);
        i.Add(UiShape::Ring, 0, -0.05f, 0.6f, 0.6f, i.Light(0.45f), 0.1f);
        i.Add(UiShape::RoundedRect, 0, -0.05f, 0.1f, 0.32f, i.Light(0.45f), 0.1f);
    } else if (sprite == "diamond") {
        // A square turned by 45 degrees: its corners reach about 0.62 * 1.41 = 0.88 on a square
        // image, still inside the rect.
        i.Add(UiShape::RoundedRect, 0, 0, 0.62f, 0.62f, color, 0.1f, kPi / 4);
        i.Add(UiShape::RoundedRect, -0.12f, -0.12f, 0.22f, 0.22f, i.Light(0.6f), 0.05f, kPi / 4);
    } else if (sprite == "pause") {
        i.Add(UiShape::RoundedRect, -0.3f, 0, 0.17f, 0.62f, color, 0.12f);
        i.Add(UiShape::RoundedRect, 0.3f, 0, 0.17f, 0.62f, color, 0.12f);
    } else if (sprite == "play") {
        // An unrotated triangle points right; the other icons turn it from there, clockwise for
        // positive angles.
        i.Add(UiShape::Triangle, 0.08f, 0, 0.62f, 0.7f, color);
    } else if (sprite == "next") {
        i.Add(UiShape::Triangle, -0.25f, 0, 0.4f, 0.6f, color);
        i.Add(UiShape::Triangle, 0.3f, 0, 0.4f, 0.6f, color);
    } else if (sprite == "arrow") {
        i.Add(UiShape::RoundedRect, -0.25f, 0, 0.45f, 0.16f, color, 0.08f);
        i.Add(UiShape::Triangle, 0.35f, 0, 0.4f, 0.55f, color);
    } else if (sprite == "home") {
        // The roof: a triangle pointing up, so its length runs up and its breadth across.
        i.Add(UiShape::Triangle, 0, -0.38f, 0.32f, 0.8f, color, 0, -kPi / 2);
        // The walls start at -0.1 and the roof ends at -0.06 on a square image, so the overlap
        // leaves no gap.
        i.Add(UiShape::Rect, 0, 0.3f, 0.55f, 0.4f, color);
        i.Add(UiShape::RoundedRect, 0, 0.45f, 0.15f, 0.25f, i.Shade(0.55f), 0.05f);
    } else if (sprite == "restart") {
        i.Add(UiShape::Ring, 0, 0.05f, 0.68f, 0.68f, color, 0.2f);
        // A quarter turn clockwise points the arrowhead down at the ring's upper right.
        i.Add(UiShape::Triangle, 0.5f, -0.45f, 0.3f, 0.3f, color, 0, kPi / 2);
    } else if (sprite == "horn") {
        i.Add(UiShape::RoundedRect, -0.45f, 0, 0.2f, 0.28f, color, 0.06f);
        // Half a turn puts the point at the left, so the wide end opens to the right against the
        // bar.
        i.Add(UiShape::Triangle, 0.1f, 0, 0.45f, 0.6f, color, 0, kPi);
        i.Add(UiShape::RoundedRect, 0.68f, 0, 0.08f, 0.62f, color, 0.08f);
    } else if (sprite == "sound") {
        i.Add(UiShape::Rect, -0.5f, 0, 0.18f, 0.25f, color);
        i.Add(UiShape::Triangle, -0.2f, 0, 0.3f, 0.6f, color, 0, kPi);
        i.Add(UiShape::RoundedRect, 0.3f, 0, 0.07f, 0.3f, color, 0.07f);
        i.Add(UiShape::RoundedRect, 0.58f, 0, 0.07f, 0.55f, color, 0.07f);
    } else if (sprite == "lock") {
        i.Add(UiShape::Ring, 0, -0.3f, 0.4f, 0.45f, color, 0.14f);
        // Drawn over the ring: the body starts at -0.2 and the ring reaches down to 0.15, so only
        // the ring's upper part shows as the shackle.
        i.Add(UiShape::RoundedRect, 0, 0.28f, 0.62f, 0.48f, color, 0.14f);
        i.Add(UiShape::Ellipse, 0, 0.22f, 0.1f, 0.1f, i.Shade(0.45f));
    } else if (sprite == "gift") {
        i.Add(UiShape::RoundedRect, 0, 0.25f, 0.7f, 0.55f, color, 0.08f);
        i.Add(UiShape::RoundedRect, 0, -0.38f, 0.8f, 0.16f, i.Shade(0.85f), 0.06f);
        // The ribbon comes after the box and the lid because it crosses both, from -0.6 to 0.8.
        i.Add(UiShape::Rect, 0, 0.1f, 0.12f, 0.7f, i.Light(0.7f));
        i.Add(UiShape::Ellipse, -0.22f, -0.62f, 0.2f, 0.14f, i.Light(0.7f));
        i.Add(UiShape::Ellipse, 0.22f, -0.62f, 0.2f, 0.14f, i.Light(0.7f));
    } else if (sprite == "car") {
        i.Add(UiShape::RoundedRect, 0, 0.1f, 0.9f, 0.3f, color, 0.15f);
        i.Add(UiShape::RoundedRect, -0.05f, -0.28f, 0.5f, 0.25f, color, 0.15f);
        i.Add(UiShape::RoundedRect, -0.05f, -0.25f, 0.38f, 0.15f, i.Light(0.7f), 0.08f);
        // The wheels keep a fixed dark tone whatever the tint, and take only its alpha so they
        // fade with the icon.
        i.Add(UiShape::Ellipse, -0.5f, 0.42f, 0.2f, 0.2f, {0.15f, 0.15f, 0.18f, color.a});
        i.Add(UiShape::Ellipse, 0.5f, 0.42f, 0.2f, 0.2f, {0.15f, 0.15f, 0.18f, color.a});
    } else if (sprite == "bin") {
        i.Add(UiShape::RoundedRect, 0, -0.7f, 0.2f, 0.08f, color, 0.06f);
        i.Add(UiShape::RoundedRect, 0, -0.55f, 0.62f, 0.09f, color, 0.06f);
        i.Add(UiShape::RoundedRect, 0, 0.15f, 0.48f, 0.6f, color, 0.1f);
        for (float x : {-0.2f, 0.0f, 0.2f}) {
            i.Add(UiShape::RoundedRect, x, 0.15f, 0.05f, 0.42f, i.Shade(0.6f), 0.05f);
        }
    } else if (sprite == "close") {
        i.Add(UiShape::RoundedRect, 0, 0, 0.7f, 0.12f, color, 0.12f, kPi / 4);
        i.Add(UiShape::RoundedRect, 0, 0, 0.7f, 0.12f, color, 0.12f, -kPi / 4);
    } else {
        // A name not listed above still shows, as a plain rect in the image's colour.
        i.Add(UiShape::Rect, 0, 0, 1, 1, color);
    }
}

}  // namespace fd
