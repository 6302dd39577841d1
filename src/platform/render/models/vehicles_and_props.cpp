// The things people carry or clear away.

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/render/models/model_set.h"

namespace fd::models {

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
