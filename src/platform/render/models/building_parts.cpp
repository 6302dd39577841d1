// Parts of houses and yards: roofs, windows, doors, stairs, fences, gates and signs.

#include <cmath>
#include <iterator>

#include "platform/render/models/model_set.h"

namespace fd::models {

namespace {

// A slab lying on a roof slope that falls towards +z (tilt > 0) or -z, running along x.
void RoofSlab(MeshBuilder& b, Vec3 center, Vec3 size, float tilt) {
    b.Box(center, size, Quat::AngleAxis(tilt, Vec3::Right()));
}

}  // namespace

// Gable roof, ridge along x, eaves at y = 0: color the tiles, color2 the gable ends and chimney.
void RoofGable(MeshBuilder& b) {
    const float width = 10, depth = 8, rise = 2.6f, thick = 0.18f, overhang = 0.35f;
    const float run = depth * 0.5f - overhang;
    const float slope = std::atan2(rise, run);
    const float tilt = slope * kRadToDeg;
    const float length = std::hypot(run, rise) + overhang;
    const Vec3 up{0, std::cos(slope), std::sin(slope)};  // the front slab's outward normal
    const Vec3 down{0, -std::sin(slope), std::cos(slope)};
    b.SetPaint(Paint::Second);
    b.Push({0, 0, 0}, Quat::AngleAxis(90, Vec3::Up()));
    b.Prism({0, 0, 0}, 2 * run, rise, width - 2 * overhang);
    b.Pop();
    b.Box({2.4f, rise * 0.75f, -1.2f}, {0.7f, rise * 0.9f, 0.7f});
    b.SetPaint(Paint::Fixed, kDarkWood).Box({2.4f, rise * 1.21f, -1.2f}, {0.8f, 0.12f, 0.8f});
    for (float side : {1.0f, -1.0f}) {
        const Vec3 n{0, up.y, up.z * side}, along{0, down.y, down.z * side};
        const Vec3 mid = Vec3{0, rise * 0.5f, run * 0.5f * side} + n * (thick * 0.5f);
        b.SetPaint(Paint::Main);
        RoofSlab(b, mid + along * (overhang * 0.5f), {width, thick, length}, tilt * side);
        // Rows of tiles: low steps across the slope.
        b.SetPaint(Paint::Main, Shade(0.82f));
        for (float t : {-0.3f, 0.0f, 0.3f}) {
            RoofSlab(b, mid + along * (t * length) + n * (thick * 0.5f),
                     {width - 0.02f, 0.05f, 0.14f}, tilt * side);
        }
    }
    b.SetPaint(Paint::Main, Shade(0.7f));
    b.Box({0, rise + thick * 0.9f, 0}, {width, 0.16f, 0.34f});
}

// Flat roof slab: color the roof deck, color2 the parapet; a vent unit and a hatch fixed grey.
void RoofFlat(MeshBuilder& b) {
    const float width = 10, depth = 8, wall = 0.25f;
    b.SetPaint(Paint::Main).Box({0, 0.15f, 0}, {width - 2 * wall, 0.3f, depth - 2 * wall});
    b.SetPaint(Paint::Second);
    b.Box({0, 0.35f, depth * 0.5f - wall * 0.5f}, {width, 0.7f, wall});
    b.Box({0, 0.35f, -depth * 0.5f + wall * 0.5f}, {width, 0.7f, wall});
    b.Box({width * 0.5f - wall * 0.5f, 0.35f, 0}, {wall, 0.7f, depth - 2 * wall});
    b.Box({-width * 0.5f + wall * 0.5f, 0.35f, 0}, {wall, 0.7f, depth - 2 * wall});
    b.SetPaint(Paint::Fixed, kMetal).Box({2.5f, 0.65f, -1.5f}, {1.4f, 0.7f, 1.0f});
    b.SetPaint(Paint::Fixed, kBlack).Cylinder({2.5f, 1.01f, -1.5f}, 0.35f, 0.02f, 10);
    b.SetPaint(Paint::Main, Shade(0.75f)).Box({-2.8f, 0.4f, 1.4f}, {1.0f, 0.2f, 1.0f});
}

// Window for a wall, front +z: color the sill and lintel, color2 the frame, glass fixed light blue.
// Its back stands against the wall, the lintel and sill cover the frame's top and bottom and their
// own short ends show only along the wall: the sides left are 48 triangles.
void Window(MeshBuilder& b) {
    using S = MeshBuilder::BoxSide;
    const float w = 1.2f, h = 1.4f, bar = 0.08f, d = 0.12f;
    b.SetPaint(Paint::Fixed, kGlass).BoxSides({0, 0, 0}, {w - bar, h - bar, 0.02f}, S::kFront);
    b.SetPaint(Paint::Fixed, kLinen)
        .BoxSides({-0.25f, 0.3f, 0.012f}, {0.06f, 0.45f, 0.005f}, S::kFront,
                  Quat::AngleAxis(-35, Vec3::Forward()));
    b.SetPaint(Paint::Second);
    // The frame: its face, the reveals round the glass and one outer side each way.
    b.BoxSides({0, (h - bar) * 0.5f, 0}, {w, bar, d}, S::kFront | S::kBottom);
    b.BoxSides({0, -(h - bar) * 0.5f, 0}, {w, bar, d}, S::kFront | S::kTop);
    b.BoxSides({(w - bar) * 0.5f, 0, 0}, {bar, h - 2 * bar, d}, S::kFront | S::kLeft);
    b.BoxSides({-(w - bar) * 0.5f, 0, 0}, {bar, h - 2 * bar, d}, S::kFront | S::kRight);
    for (const float side : {1.0f, -1.0f}) {
        const float x = side * w * 0.5f, y = h * 0.5f, z = d * 0.5f;
        b.Quad({x, -y, -z}, {x, y, -z}, {x, y, z}, {x, -y, z}, {side, 0, 0});
    }
    // Glazing bars, their ends lost in the frame.
    b.BoxSides({0, 0, 0}, {0.05f, h - 2 * bar, d * 0.7f}, S::kFront | S::kLeft | S::kRight);
    b.BoxSides({0, 0.2f, 0}, {w - 2 * bar, 0.05f, d * 0.7f}, S::kFront | S::kTop | S::kBottom);
    // Sill and lintel: their short ends show only along the wall.
    b.SetPaint(Paint::Main);
    const uint8_t shown = S::kFront | S::kTop | S::kBottom;
    b.BoxSides({0, -h * 0.5f - 0.03f, 0.05f}, {w + 0.16f, 0.06f, 0.22f}, shown);
    b.BoxSides({0, h * 0.5f + 0.04f, 0.01f}, {w + 0.1f, 0.08f, 0.14f}, shown);
}

// Front door in its frame, front +z: color the panel, color2 the frame, knob fixed brass.
void Door(MeshBuilder& b) {
    const float w = 0.9f, h = 2.1f, jamb = 0.1f;
    b.SetPaint(Paint::Main).Box({0, h * 0.5f, 0}, {w, h, 0.05f});
    b.SetPaint(Paint::Main, Shade(0.86f));
    b.Box({-0.2f, 0.55f, 0.03f}, {0.32f, 0.7f, 0.02f});
    b.Box({0.2f, 0.55f, 0.03f}, {0.32f, 0.7f, 0.02f});
    b.SetPaint(Paint::Fixed, kGlass).Box({0, 1.55f, 0.03f}, {0.6f, 0.6f, 0.02f});
    b.SetPaint(Paint::Second);
    b.Box({0, h + jamb * 0.5f, 0}, {w + 2 * jamb, jamb, 0.14f});
    b.Box({(w + jamb) * 0.5f, h * 0.5f, 0}, {jamb, h, 0.14f});
    b.Box({-(w + jamb) * 0.5f, h * 0.5f, 0}, {jamb, h, 0.14f});
    b.Box({0, 1.55f, 0.04f}, {0.66f, 0.05f, 0.03f});
    b.SetPaint(Paint::Fixed, kBrass);
    b.Box({0.34f, 1.0f, 0.03f}, {0.05f, 0.16f, 0.02f});
    b.Sphere({0.34f, 1.0f, 0.07f}, {0.035f, 0.035f, 0.035f}, 4, 6);
}

// A flight of ten steps rising one storey towards +z (the first step at -z): color the steps,
// color2 the side stringers.
void Stairs(MeshBuilder& b) {
    const int steps = 10;
    const float rise = 0.3f, tread = 0.3f, width = 1.0f, z0 = -1.5f;
    for (int i = 0; i < steps; ++i) {
        const float top = rise * static_cast<float>(i + 1);
        b.SetPaint(Paint::Main, Shade(i % 2 == 0 ? 1.0f : 0.9f));
        b.Box({0, top * 0.5f, z0 + tread * (static_cast<float>(i) + 0.5f)}, {width, top, tread});
    }
    // The stringer's side outline in (z, y): a band just under the nosings, so the steps' saw
    // edge still shows from the side.
    const Vec2 stringer[] = {{-1.5f, 0},   {-1.15f, 0},   {1.5f, 2.65f},
                             {1.5f, 3.0f}, {1.45f, 3.0f}, {-1.5f, 0.05f}};
    b.SetPaint(Paint::Second);
    for (float side : {1.0f, -1.0f}) {
        b.Push({side * (width * 0.5f + 0.03f), 0, 0}, Quat::AngleAxis(-90, Vec3::Up()));
        b.Extrusion(stringer, 0.06f);
        b.Pop();
    }
}

// One 2 m section of picket fence, front +z: color the pickets, color2 the posts and rails.
void Fence(MeshBuilder& b) {
    const float length = 2.0f;
    b.SetPaint(Paint::Second);
    b.Box({-length * 0.5f + 0.05f, 0.5f, 0}, {0.1f, 1.0f, 0.1f});
    b.Box({length * 0.5f - 0.05f, 0.5f, 0}, {0.1f, 1.0f, 0.1f});
    b.Box({0, 0.3f, -0.02f}, {length - 0.2f, 0.08f, 0.04f});
    b.Box({0, 0.72f, -0.02f}, {length - 0.2f, 0.08f, 0.04f});
    b.SetPaint(Paint::Main);
    const int pickets = 7;
    for (int i = 0; i < pickets; ++i) {
        const float x = -0.72f + 0.24f * static_cast<float>(i);
        b.Box({x, 0.43f, 0.02f}, {0.12f, 0.82f, 0.03f});
        b.Prism({x, 0.84f, 0.02f}, 0.12f, 0.1f, 0.03f);
    }
}

// A garden gate leaf that swings or slides on its own (posts belong to the fence), front +z:
// color the pickets and frame, color2 the brace and hinges, latch fixed metal.
void Gate(MeshBuilder& b) {
    const float w = 1.2f, h = 1.1f;
    b.SetPaint(Paint::Main);
    b.Box({0, 0.2f, 0}, {w, 0.1f, 0.05f});
    b.Box({0, h - 0.15f, 0}, {w, 0.1f, 0.05f});
    b.Box({-w * 0.5f + 0.05f, h * 0.5f, 0}, {0.1f, h, 0.06f});
    b.Box({w * 0.5f - 0.05f, h * 0.5f, 0}, {0.1f, h, 0.06f});
    for (int i = 0; i < 4; ++i) {
        const float x = -0.36f + 0.24f * static_cast<float>(i);
        b.Box({x, h * 0.5f, 0.03f}, {0.1f, h - 0.1f, 0.03f});
    }
    b.SetPaint(Paint::Second);
    const float brace = std::atan2(h - 0.45f, w - 0.2f) * kRadToDeg;
    b.Box({0, 0.575f, -0.03f}, {std::hypot(w - 0.2f, h - 0.45f), 0.08f, 0.03f},
          Quat::AngleAxis(brace, Vec3::Forward()));
    b.Box({-w * 0.5f + 0.1f, 0.25f, 0.04f}, {0.2f, 0.04f, 0.02f});
    b.Box({-w * 0.5f + 0.1f, h - 0.2f, 0.04f}, {0.2f, 0.04f, 0.02f});
    b.SetPaint(Paint::Fixed, kMetal).Box({w * 0.5f - 0.08f, 0.75f, 0.05f}, {0.1f, 0.06f, 0.04f});
}

// Free-standing board on two posts, front +z: color the board, color2 the posts and border.
void Sign(MeshBuilder& b) {
    const float w = 1.9f, h = 0.8f, top = 2.2f;
    b.SetPaint(Paint::Main).Box({0, top - h * 0.5f - 0.05f, 0}, {w, h, 0.08f});
    b.SetPaint(Paint::Second);
    b.Box({-0.75f, top * 0.5f, -0.07f}, {0.1f, top, 0.1f});
    b.Box({0.75f, top * 0.5f, -0.07f}, {0.1f, top, 0.1f});
    const float cy = top - h * 0.5f - 0.05f;
    b.Box({0, cy + h * 0.5f, 0.01f}, {w + 0.1f, 0.06f, 0.1f});
    b.Box({0, cy - h * 0.5f, 0.01f}, {w + 0.1f, 0.06f, 0.1f});
    b.Box({w * 0.5f, cy, 0.01f}, {0.06f, h, 0.1f});
    b.Box({-w * 0.5f, cy, 0.01f}, {0.06f, h, 0.1f});
    b.SetPaint(Paint::Main, Shade(0.8f));
    b.Prism({0, top - 0.03f, 0}, w + 0.2f, 0.12f, 0.2f);
}

}  // namespace fd::models
