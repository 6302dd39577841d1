// The family car and the things people carry or clear away.

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/render/models/model_set.h"

namespace fd::models {

namespace {

constexpr float kPi = 3.14159265f;

// A point of the car's side outline, (z, y) in metres, on the side at `x`.
Vec3 Side(float x, Vec2 zy) {
    return {x, zy.y, zy.x};
}

// Pushes a frame in which an outline drawn in (z, y) extrudes across x.
void SideProfileFrame(MeshBuilder& b) {
    b.Push({0, 0, 0}, Quat::AngleAxis(-90, Vec3::Up()));
}

// The cabin leans in as it rises (tumblehome): its half width at height y.
float CabinHalf(float y) {
    return 0.78f - 0.2f * (y - 0.9f);
}

// A point on the cabin's side at `side` (+1 or -1), `inset` in from its face.
Vec3 CabinSide(float side, Vec2 zy, float inset = 0) {
    return Side(side * (CabinHalf(zy.y) - inset), zy);
}

// The cabin: a convex solid between two leaning side outlines (z, y), counter-clockwise.
void Cabin(MeshBuilder& b, std::span<const Vec2> outline) {
    std::vector<Vec3> left, right;
    for (Vec2 p : outline) {
        left.push_back(CabinSide(-1, p));
        right.push_back(CabinSide(1, p));
    }
    b.Polygon(left, {-1, 0.2f, 0});
    b.Polygon(right, {1, 0.2f, 0});
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t j = (i + 1) % outline.size();
        const Vec2 d = outline[j] - outline[i];
        // Outward is to the right of each edge round a counter-clockwise outline.
        b.Quad(left[i], left[j], right[j], right[i], {0, -d.x, d.y});
    }
}

// A window lying on a sloped face of the cabin between outline points `a` and `c` (z, y).
void SlopedGlass(MeshBuilder& b, Vec2 a, Vec2 c) {
    const Vec2 d = c - a;
    const float len = std::hypot(d.x, d.y);
    const Vec3 n{0, -d.x / len, d.y / len};
    const Vec2 p = a + d * 0.12f, q = a + d * 0.9f;
    const Vec3 lift = n * 0.006f;
    b.Quad(CabinSide(-1, p, 0.07f) + lift, CabinSide(1, p, 0.07f) + lift,
           CabinSide(1, q, 0.07f) + lift, CabinSide(-1, q, 0.07f) + lift, n);
}

// A side window: its outline (z, y) just proud of the cabin's leaning side.
void SideGlass(MeshBuilder& b, float side, std::span<const Vec2> outline) {
    std::vector<Vec3> p;
    for (Vec2 zy : outline) {
        p.push_back(CabinSide(side, zy, -0.004f));
    }
    b.Polygon(p, {side, 0.2f, 0});
}

}  // namespace

// Family car, front +z, without its wheels (drawn as "car_wheel" parts): color the body, color2
// the bumpers, skirts and door handles; glass fixed dark, headlights and tail lights fixed.
void Car(MeshBuilder& b) {
    const float bodyHalf = 0.87f;
    // Side outlines, counter-clockwise in (z, y): the body from bumper to bumper, then the cabin.
    const Vec2 body[] = {{-2.04f, 0.25f}, {2.0f, 0.25f},   {2.06f, 0.42f},  {2.04f, 0.7f},
                         {1.0f, 0.9f},    {-1.75f, 0.95f}, {-2.05f, 0.85f}, {-2.06f, 0.45f}};
    const Vec2 cabin[] = {{-1.7f, 0.93f}, {1.05f, 0.89f}, {0.2f, 1.47f}, {-1.25f, 1.5f}};
    b.SetPaint(Paint::Main);
    SideProfileFrame(b);
    b.Extrusion(body, 2 * bodyHalf);
    b.Pop();
    Cabin(b, cabin);
    // Mirrors reach out from the door to the car's full width.
    for (float side : {-1.0f, 1.0f}) {
        b.Box({side * (kCarHalfWidth - 0.09f), 1.0f, 0.85f}, {0.18f, 0.09f, 0.12f});
    }
    b.SetPaint(Paint::Fixed, kDarkGlass);
    SlopedGlass(b, cabin[1], cabin[2]);
    SlopedGlass(b, cabin[3], cabin[0]);
    const Vec2 front[] = {{0.79f, 1.0f}, {0.2f, 1.4f}, {-0.35f, 1.4f}, {-0.35f, 1.0f}};
    const Vec2 rear[] = {{-0.45f, 1.0f}, {-0.45f, 1.4f}, {-1.23f, 1.4f}, {-1.53f, 1.0f}};
    for (float side : {-1.0f, 1.0f}) {
        SideGlass(b, side, front);
        SideGlass(b, side, rear);
    }
    // Dark wheel wells behind the wheels; they reach the ground so the body's box does too.
    b.SetPaint(Paint::Fixed, kRubber);
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {kCarWheelZ, -kCarWheelZ}) {
            std::vector<Vec3> well;
            for (int i = 0; i < 10; ++i) {
                const float a = 2 * kPi * static_cast<float>(i) / 10.0f;
                const float y = std::max(0.0f, kCarWheelRadius + 0.4f * std::cos(a));
                well.push_back({side * (bodyHalf + 0.004f), y, z + 0.4f * std::sin(a)});
            }
            b.Polygon(well, {side, 0, 0});
        }
    }
    b.SetPaint(Paint::Fixed, kLampLight);
    b.Box({-0.6f, 0.62f, 2.03f}, {0.34f, 0.1f, 0.06f});
    b.Box({0.6f, 0.62f, 2.03f}, {0.34f, 0.1f, 0.06f});
    b.SetPaint(Paint::Fixed, kBlack).Box({0, 0.56f, 2.04f}, {0.7f, 0.14f, 0.04f});
    b.SetPaint(Paint::Fixed, kRed);
    b.Box({-0.64f, 0.76f, -2.04f}, {0.3f, 0.1f, 0.06f});
    b.Box({0.64f, 0.76f, -2.04f}, {0.3f, 0.1f, 0.06f});
    b.SetPaint(Paint::Fixed, kHole);
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {0.92f, -0.4f}) {
            b.Box({side * bodyHalf, 0.62f, z}, {0.012f, 0.56f, 0.012f});
        }
    }
    b.SetPaint(Paint::Second);
    b.Box({0, 0.38f, kCarHalfLength - 0.07f}, {1.78f, 0.2f, 0.14f});
    b.Box({0, 0.38f, -kCarHalfLength + 0.07f}, {1.78f, 0.2f, 0.14f});
    for (float side : {-1.0f, 1.0f}) {
        b.Box({side * bodyHalf, 0.3f, 0}, {0.03f, 0.09f, 1.7f});
        b.Box({side * bodyHalf, 0.82f, 0.6f}, {0.03f, 0.03f, 0.14f});
        b.Box({side * bodyHalf, 0.82f, -0.7f}, {0.03f, 0.03f, 0.14f});
    }
}

// A car wheel, its axle along x: tyre fixed near black, hub painted color2 with dark slots so a
// turning wheel shows it turns.
void CarWheel(MeshBuilder& b) {
    b.SetPaint(Paint::Fixed, kRubber)
        .CylinderX({0, 0, 0}, kCarWheelRadius, kCarWheelWidth - 0.02f, 12);
    b.SetPaint(Paint::Second).CylinderX({0, 0, 0}, 0.2f, kCarWheelWidth - 0.01f, 10);
    b.SetPaint(Paint::Fixed, {0.25f, 0.25f, 0.27f, 1});
    for (int i = 0; i < 3; ++i) {
        b.Box({0, 0, 0}, {kCarWheelWidth - 0.004f, 0.04f, 0.34f},
              Quat::AngleAxis(60.0f * static_cast<float>(i), Vec3::Right()));
    }
    b.SetPaint(Paint::Fixed, kChrome).CylinderX({0, 0, 0}, 0.06f, kCarWheelWidth, 6);
}

// Upright vacuum cleaner, nozzle at +z: color the body, color2 the nozzle, pole and grip; wheels
// fixed black.
void Vacuum(MeshBuilder& b) {
    b.SetPaint(Paint::Second).Box({0, 0.04f, 0.06f}, {0.32f, 0.08f, 0.24f});
    b.SetPaint(Paint::Fixed, kRubber);
    b.Box({0, 0.03f, 0.185f}, {0.33f, 0.04f, 0.02f});
    b.CylinderX({-0.15f, 0.055f, -0.08f}, 0.055f, 0.03f, 8);
    b.CylinderX({0.15f, 0.055f, -0.08f}, 0.055f, 0.03f, 8);
    b.Push({0, 0.08f, -0.06f}, Quat::AngleAxis(-10, Vec3::Right()));
    b.SetPaint(Paint::Main).Box({0, 0.26f, 0}, {0.22f, 0.44f, 0.16f});
    b.SetPaint(Paint::Fixed, {0.7f, 0.75f, 0.8f, 1}).Box({0, 0.22f, 0.085f}, {0.14f, 0.22f, 0.02f});
    b.SetPaint(Paint::Second);
    b.Cylinder({0, 0.7f, 0}, 0.018f, 0.46f, 6);
    b.Box({0, 0.94f, 0}, {0.05f, 0.06f, 0.05f});
    b.Box({0, 0.98f, 0.04f}, {0.03f, 0.03f, 0.14f});
    b.Pop();
}

// Breakfast tray: color the tray, color2 the rim and handles; plate, toast, egg, cup and juice
// fixed.
void Tray(MeshBuilder& b) {
    const float w = 0.5f, d = 0.35f;
    b.SetPaint(Paint::Main).Box({0, 0.0075f, 0}, {w, 0.015f, d});
    b.SetPaint(Paint::Second);
    b.Box({0, 0.025f, (d - 0.015f) * 0.5f}, {w, 0.035f, 0.015f});
    b.Box({0, 0.025f, -(d - 0.015f) * 0.5f}, {w, 0.035f, 0.015f});
    b.Box({(w - 0.015f) * 0.5f, 0.025f, 0}, {0.015f, 0.035f, d - 0.03f});
    b.Box({-(w - 0.015f) * 0.5f, 0.025f, 0}, {0.015f, 0.035f, d - 0.03f});
    b.Box({w * 0.5f + 0.02f, 0.035f, 0}, {0.04f, 0.02f, 0.12f});
    b.Box({-w * 0.5f - 0.02f, 0.035f, 0}, {0.04f, 0.02f, 0.12f});
    b.SetPaint(Paint::Fixed, kLinen).Cylinder({-0.08f, 0.022f, 0}, 0.11f, 0.014f, 10);
    b.SetPaint(Paint::Fixed, {0.82f, 0.6f, 0.32f, 1})
        .Box({-0.12f, 0.036f, 0.02f}, {0.08f, 0.015f, 0.08f});
    b.SetPaint(Paint::Fixed, {1.0f, 0.82f, 0.2f, 1})
        .Cylinder({-0.03f, 0.034f, -0.03f}, 0.025f, 0.012f, 6);
    b.SetPaint(Paint::Fixed, kLinen).Cylinder({0.15f, 0.05f, -0.07f}, 0.04f, 0.07f, 8);
    b.SetPaint(Paint::Fixed, {0.35f, 0.2f, 0.1f, 1})
        .Cylinder({0.15f, 0.085f, -0.07f}, 0.034f, 0.002f, 8);
    b.SetPaint(Paint::Fixed, {1.0f, 0.62f, 0.15f, 1})
        .Cylinder({0.16f, 0.06f, 0.08f}, 0.03f, 0.09f, 8);
}

// A stack of plates with a bowl on top: color the plates, color2 the bowl.
void Dish(MeshBuilder& b) {
    for (int i = 0; i < 3; ++i) {
        b.SetPaint(Paint::Main, Shade(i % 2 == 0 ? 1.0f : 0.9f));
        b.Frustum({0, 0.0075f + 0.017f * static_cast<float>(i), 0}, 0.09f, 0.12f, 0.015f, 10);
    }
    b.SetPaint(Paint::Second).Frustum({0, 0.072f, 0}, 0.045f, 0.08f, 0.045f, 10);
}

// A full rubbish bag tied at the top: color the bag, color2 the tie.
void TrashBag(MeshBuilder& b) {
    b.SetPaint(Paint::Main).Sphere({0, 0.25f, 0}, {0.22f, 0.25f, 0.2f}, 5, 8);
    b.SetPaint(Paint::Main, Shade(0.85f))
        .Sphere({0.06f, 0.18f, 0.06f}, {0.18f, 0.18f, 0.17f}, 4, 7);
    b.SetPaint(Paint::Main, Shade(0.92f));
    b.Frustum({0, 0.52f, 0}, 0.1f, 0.035f, 0.1f, 6);
    b.Sphere({-0.045f, 0.585f, 0}, {0.05f, 0.022f, 0.03f}, 3, 5);
    b.Sphere({0.045f, 0.59f, 0.01f}, {0.05f, 0.022f, 0.03f}, 3, 5);
    b.SetPaint(Paint::Second).Cylinder({0, 0.56f, 0}, 0.042f, 0.03f, 6);
}

// Litter on the floor: color the crumpled paper, color2 the squashed can; a peel and a wrapper
// fixed.
void Garbage(MeshBuilder& b) {
    b.SetPaint(Paint::Main);
    b.Sphere({-0.1f, 0.04f, 0.05f}, {0.05f, 0.04f, 0.045f}, 3, 5);
    b.SetPaint(Paint::Main, Shade(0.88f));
    b.Sphere({0.02f, 0.035f, 0.1f}, {0.04f, 0.035f, 0.04f}, 3, 5);
    b.Sphere({-0.14f, 0.03f, -0.06f}, {0.035f, 0.03f, 0.04f}, 3, 5);
    b.SetPaint(Paint::Second);
    b.Push({0.1f, 0.03f, -0.06f}, Quat::AngleAxis(25, Vec3::Up()));
    b.CylinderX({0, 0, 0}, 0.03f, 0.11f, 8);
    b.Pop();
    b.SetPaint(Paint::Fixed, {0.98f, 0.85f, 0.25f, 1});
    for (int i = 0; i < 3; ++i) {
        const Quat turn = Quat::AngleAxis(-40.0f + 40.0f * static_cast<float>(i), Vec3::Up());
        b.Box(Vec3{0.1f, 0.008f, 0.12f} + turn * Vec3{0, 0, 0.04f}, {0.03f, 0.012f, 0.08f}, turn);
    }
    b.SetPaint(Paint::Fixed, kRed)
        .Box({-0.02f, 0.005f, -0.1f}, {0.09f, 0.01f, 0.06f}, Quat::AngleAxis(15, Vec3::Up()));
}

// Toothbrush along z, head at +z with the bristles up: color the handle, color2 the grip;
// bristles fixed white and blue.
void Toothbrush(MeshBuilder& b) {
    b.SetPaint(Paint::Main);
    b.Box({0, 0, -0.03f}, {0.014f, 0.012f, 0.13f});
    b.Box({0, 0, 0.055f}, {0.008f, 0.008f, 0.05f});
    b.Box({0, 0, 0.09f}, {0.012f, 0.009f, 0.03f});
    b.SetPaint(Paint::Second).Box({0, 0, -0.05f}, {0.017f, 0.015f, 0.06f});
    b.SetPaint(Paint::Fixed, kLinen).Box({0, 0.01f, 0.085f}, {0.011f, 0.013f, 0.02f});
    b.SetPaint(Paint::Fixed, kWater).Box({0, 0.01f, 0.1f}, {0.011f, 0.013f, 0.01f});
}

}  // namespace fd::models
