// Shop, showroom, pet shop and office fittings, at true scale, front +z (the customer's side).

#include <cmath>
#include <vector>

#include "platform/render/models/model_set.h"

namespace fd::models {

// Supermarket shelving, one-sided: color2 the shelving, color the header strip on top; goods
// fixed in varied colours.
void Shelf(MeshBuilder& b) {
    const float w = 2.0f, h = 1.8f, d = 0.5f;
    b.SetPaint(Paint::Second);
    b.Box({-w * 0.5f + 0.025f, h * 0.5f, 0}, {0.05f, h, d});
    b.Box({w * 0.5f - 0.025f, h * 0.5f, 0}, {0.05f, h, d});
    b.Box({0, 0.06f, 0}, {w - 0.1f, 0.12f, d});
    b.SetPaint(Paint::Second, Shade(0.8f))
        .Box({0, 0.9f, -d * 0.5f + 0.01f}, {w - 0.1f, 1.56f, 0.02f});
    b.SetPaint(Paint::Second);
    const float levels[] = {0.12f, 0.52f, 0.92f, 1.32f};
    for (float y : levels) {
        if (y > 0.2f) {
            b.Box({0, y - 0.015f, 0}, {w - 0.1f, 0.03f, d - 0.04f});
        }
    }
    b.SetPaint(Paint::Main).Box({0, h - 0.1f, d * 0.5f - 0.03f}, {w, 0.2f, 0.06f});
    int k = 0;
    // Bottom: big packs; then cans; then boxes; then bottles.
    for (int i = 0; i < 3; ++i, ++k) {
        b.SetPaint(Paint::Fixed, kGoods[k % 8]);
        b.Box({-0.6f + 0.6f * static_cast<float>(i), 0.12f + 0.16f, 0.02f}, {0.5f, 0.32f, 0.36f});
    }
    for (int i = 0; i < 6; ++i, ++k) {
        b.SetPaint(Paint::Fixed, kGoods[(k * 3) % 8]);
        b.Cylinder({-0.75f + 0.3f * static_cast<float>(i), 0.52f + 0.08f, 0.05f}, 0.08f, 0.16f, 5);
    }
    for (int i = 0; i < 4; ++i, ++k) {
        b.SetPaint(Paint::Fixed, kGoods[(k * 5) % 8]);
        b.Box({-0.66f + 0.44f * static_cast<float>(i), 0.92f + 0.15f, 0.03f}, {0.34f, 0.3f, 0.12f});
    }
    for (int i = 0; i < 5; ++i, ++k) {
        b.SetPaint(Paint::Fixed, kGoods[(k * 7) % 8]);
        b.Cylinder({-0.72f + 0.36f * static_cast<float>(i), 1.32f + 0.13f, 0.05f}, 0.05f, 0.26f, 5);
    }
}

// Checkout lane, belt along x towards the till at +x: color the counter, color2 the top trim and
// the lane lamp; belt, till and scanner fixed.
void Checkout(MeshBuilder& b) {
    const float l = 2.0f, h = 0.9f, d = 0.7f;
    b.SetPaint(Paint::Main).Box({0, (h + 0.06f) * 0.5f - 0.02f, 0}, {l, h - 0.1f, d});
    b.SetPaint(Paint::Fixed, kBlack).Box({0, 0.04f, 0}, {l - 0.04f, 0.08f, d - 0.06f});
    b.SetPaint(Paint::Second).Box({0, h - 0.02f, 0}, {l + 0.04f, 0.04f, d + 0.04f});
    b.SetPaint(Paint::Fixed, kRubber).Box({-0.3f, h + 0.01f, 0}, {1.3f, 0.02f, 0.46f});
    b.SetPaint(Paint::Fixed, kMetal);
    b.Box({-0.3f, h + 0.03f, 0.25f}, {1.3f, 0.06f, 0.03f});
    b.Box({-0.3f, h + 0.03f, -0.25f}, {1.3f, 0.06f, 0.03f});
    b.SetPaint(Paint::Fixed, kDarkGlass).Box({0.5f, h + 0.005f, 0.05f}, {0.3f, 0.01f, 0.3f});
    b.SetPaint(Paint::Fixed, {0.62f, 0.64f, 0.68f, 1})
        .Box({0.8f, h + 0.07f, -0.15f}, {0.34f, 0.14f, 0.34f});
    b.SetPaint(Paint::Fixed, kBlack).Box({0.8f, h + 0.22f, -0.2f}, {0.06f, 0.16f, 0.04f});
    b.SetPaint(Paint::Fixed, {0.3f, 0.3f, 0.33f, 1})
        .Box({0.8f, h + 0.36f, -0.17f}, {0.34f, 0.24f, 0.03f}, Quat::AngleAxis(-15, Vec3::Right()));
    b.SetPaint(Paint::Fixed, kScreenLit)
        .Box({0.8f, h + 0.36f, -0.152f}, {0.28f, 0.18f, 0.01f},
             Quat::AngleAxis(-15, Vec3::Right()));
    b.SetPaint(Paint::Fixed, kGoods[1]).Box({-0.6f, h + 0.08f, 0.05f}, {0.2f, 0.12f, 0.14f});
    b.SetPaint(Paint::Fixed, kGoods[3]).Box({-0.2f, h + 0.06f, -0.06f}, {0.14f, 0.08f, 0.2f});
    b.SetPaint(Paint::Fixed, kMetal)
        .Cylinder({l * 0.5f - 0.06f, h + 0.55f, -d * 0.5f + 0.06f}, 0.025f, 1.1f, 6);
    b.SetPaint(Paint::Second)
        .Box({l * 0.5f - 0.06f, h + 1.15f, -d * 0.5f + 0.06f}, {0.24f, 0.2f, 0.08f});
}

// Shopping trolley, pushed from its handle at -z, the basket flaring out to the front: color the
// basket, color2 the rim and handle; chassis fixed steel, castors black.
void Trolley(MeshBuilder& b) {
    const float w = 0.55f, y0 = 0.45f, y1 = 0.88f;
    // The basket's side in (z, y): a short floor, a front that leans out.
    const Vec2 side[] = {{-0.38f, y0}, {0.28f, y0}, {0.42f, y1}, {-0.42f, y1}};
    b.SetPaint(Paint::Main);
    for (float x : {-w * 0.5f, w * 0.5f}) {
        b.Push({x, 0, 0}, Quat::AngleAxis(-90, Vec3::Up()));
        b.Extrusion(side, 0.02f);
        b.Pop();
    }
    b.Box({0, y0, -0.05f}, {w - 0.02f, 0.02f, 0.66f});
    const float front = std::atan2(0.14f, y1 - y0) * kRadToDeg;
    b.Box({0, (y0 + y1) * 0.5f, 0.35f}, {w, std::hypot(0.14f, y1 - y0), 0.02f},
          Quat::AngleAxis(front, Vec3::Right()));
    b.Box({0, (y0 + y1) * 0.5f, -0.4f}, {w, y1 - y0, 0.02f});
    b.SetPaint(Paint::Main, Shade(0.7f));
    for (float x : {-w * 0.5f - 0.01f, w * 0.5f + 0.01f}) {
        for (float z : {-0.2f, 0.05f}) {
            b.Box({x, (y0 + y1) * 0.5f, z}, {0.008f, y1 - y0 - 0.04f, 0.025f});
        }
        b.Box({x, (y0 + y1) * 0.5f, 0}, {0.008f, 0.025f, 0.7f});
    }
    b.SetPaint(Paint::Second);
    b.Box({-w * 0.5f, y1, 0}, {0.035f, 0.035f, 0.86f});
    b.Box({w * 0.5f, y1, 0}, {0.035f, 0.035f, 0.86f});
    b.Box({0, y1, 0.42f}, {w + 0.02f, 0.035f, 0.035f});
    b.Box({0, y1, -0.42f}, {w + 0.02f, 0.035f, 0.035f});
    b.CylinderX({0, 1.0f, -0.52f}, 0.022f, w + 0.04f, 8);
    b.SetPaint(Paint::Fixed, kMetal);
    b.Box({-w * 0.5f + 0.02f, 0.95f, -0.47f}, {0.02f, 0.14f, 0.12f});
    b.Box({w * 0.5f - 0.02f, 0.95f, -0.47f}, {0.02f, 0.14f, 0.12f});
    b.Box({-0.2f, 0.11f, 0.02f}, {0.03f, 0.03f, 0.8f});
    b.Box({0.2f, 0.11f, 0.02f}, {0.03f, 0.03f, 0.8f});
    b.Box({-0.2f, 0.28f, -0.35f}, {0.03f, 0.34f, 0.03f});
    b.Box({0.2f, 0.28f, -0.35f}, {0.03f, 0.34f, 0.03f});
    b.Box({0, 0.14f, 0.02f}, {0.44f, 0.015f, 0.6f});
    b.SetPaint(Paint::Fixed, kRubber);
    for (float x : {-0.2f, 0.2f}) {
        for (float z : {-0.35f, 0.38f}) {
            b.CylinderX({x, 0.05f, z}, 0.05f, 0.035f, 6);
        }
    }
}

// Free-standing cash machine: color the cabinet, color2 the fascia and hood; screen lit blue,
// keypad grey, card and cash slots black.
void CashMachine(MeshBuilder& b) {
    const float w = 0.8f, h = 1.8f, d = 0.5f;
    b.SetPaint(Paint::Main).Box({0, h * 0.5f, -0.05f}, {w, h, d});
    b.SetPaint(Paint::Main, Shade(0.75f)).Box({0, h - 0.12f, d * 0.5f - 0.04f}, {w, 0.16f, 0.02f});
    b.SetPaint(Paint::Fixed, kBlack).Box({0, 0.03f, 0}, {w + 0.02f, 0.06f, d + 0.1f});
    b.SetPaint(Paint::Second);
    b.Box({0, 1.18f, d * 0.5f - 0.02f}, {w - 0.1f, 0.86f, 0.04f});
    b.Box({0, 1.58f, d * 0.5f + 0.08f}, {w - 0.06f, 0.05f, 0.22f});
    b.Box({-w * 0.5f + 0.05f, 1.45f, d * 0.5f + 0.08f}, {0.03f, 0.26f, 0.2f});
    b.Box({w * 0.5f - 0.05f, 1.45f, d * 0.5f + 0.08f}, {0.03f, 0.26f, 0.2f});
    b.SetPaint(Paint::Fixed, kBlack)
        .Box({0, 1.38f, d * 0.5f + 0.01f}, {0.44f, 0.32f, 0.02f},
             Quat::AngleAxis(-8, Vec3::Right()));
    b.SetPaint(Paint::Fixed, kScreenLit)
        .Box({0, 1.38f, d * 0.5f + 0.022f}, {0.36f, 0.25f, 0.01f},
             Quat::AngleAxis(-8, Vec3::Right()));
    b.SetPaint(Paint::Fixed, {0.7f, 0.72f, 0.75f, 1})
        .Box({-0.06f, 1.08f, d * 0.5f + 0.08f}, {0.26f, 0.04f, 0.16f},
             Quat::AngleAxis(20, Vec3::Right()));
    b.SetPaint(Paint::Fixed, {0.4f, 0.42f, 0.45f, 1});
    for (int row = 0; row < 3; ++row) {
        b.Box({-0.06f, 1.1f + 0.012f * static_cast<float>(row),
               d * 0.5f + 0.04f + 0.04f * static_cast<float>(row)},
              {0.2f, 0.02f, 0.025f}, Quat::AngleAxis(20, Vec3::Right()));
    }
    b.SetPaint(Paint::Fixed, kHole);
    b.Box({0.24f, 1.12f, d * 0.5f + 0.005f}, {0.1f, 0.02f, 0.02f});
    b.Box({0, 0.92f, d * 0.5f + 0.005f}, {0.4f, 0.04f, 0.02f});
    b.SetPaint(Paint::Fixed, kChrome).Box({0, 0.89f, d * 0.5f + 0.02f}, {0.44f, 0.015f, 0.05f});
}

// Dog kennel, door at +z: color the walls, color2 the roof and name board; door hole fixed dark.
void Kennel(MeshBuilder& b) {
    const float w = 0.9f, d = 1.1f, wall = 0.65f, rise = 0.38f;
    b.SetPaint(Paint::Main).Box({0, wall * 0.5f + 0.02f, 0}, {w, wall - 0.04f, d});
    b.Prism({0, wall, 0}, w, rise, d);
    b.SetPaint(Paint::Main, Shade(0.8f)).Box({0, 0.03f, 0}, {w + 0.04f, 0.06f, d + 0.04f});
    const float slope = std::atan2(rise, w * 0.5f);
    const float len = std::hypot(w * 0.5f, rise) + 0.12f;
    b.SetPaint(Paint::Second);
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 out{side * std::sin(slope), std::cos(slope), 0};
        const Vec3 along{side * std::cos(slope), -std::sin(slope), 0};
        const Vec3 mid =
            Vec3{side * w * 0.25f, wall + rise * 0.5f, 0} + out * 0.03f + along * 0.06f;
        b.Box(mid, {len, 0.06f, d + 0.2f},
              Quat::AngleAxis(-side * slope * kRadToDeg, Vec3::Forward()));
    }
    b.Box({0, wall + rise + 0.02f, 0}, {0.08f, 0.06f, d + 0.2f});
    b.Box({0, wall + 0.14f, d * 0.5f + 0.01f}, {0.3f, 0.09f, 0.02f});
    // The door: a round-topped hole.
    std::vector<Vec3> hole;
    const float r = 0.2f, spring = 0.38f, z = d * 0.5f + 0.004f;
    hole.push_back({-r, 0.06f, z});
    hole.push_back({r, 0.06f, z});
    for (int i = 0; i <= 8; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / 8.0f;
        hole.push_back({r * std::cos(a), spring + r * std::sin(a), z});
    }
    b.SetPaint(Paint::Fixed, kHole).Polygon(hole, Vec3::Forward());
}

// Round showroom plinth: color the turntable top, color2 the band; little lights fixed warm.
void Plinth(MeshBuilder& b) {
    b.SetPaint(Paint::Second).Cylinder({0, 0.13f, 0}, 2.5f, 0.26f, 20);
    b.SetPaint(Paint::Main).Cylinder({0, 0.31f, 0}, 2.4f, 0.1f, 20);
    b.SetPaint(Paint::Fixed, kLampLight);
    for (int i = 0; i < 8; ++i) {
        const float a = 6.2831853f * (static_cast<float>(i) + 0.5f) / 8.0f;
        b.Box({2.49f * std::sin(a), 0.13f, 2.49f * std::cos(a)}, {0.16f, 0.06f, 0.04f},
              Quat::AngleAxis(a * kRadToDeg, Vec3::Up()));
    }
}

// Office desk with a monitor facing the worker at +z: color the top, color2 the side panels and
// modesty panel; monitor, keyboard, papers and mug fixed.
void OfficeDesk(MeshBuilder& b) {
    const float w = 1.6f, h = 0.75f, d = 0.8f;
    b.SetPaint(Paint::Main).Box({0, h - 0.02f, 0}, {w, 0.04f, d});
    b.SetPaint(Paint::Second);
    b.Box({-w * 0.5f + 0.04f, (h - 0.04f) * 0.5f, 0}, {0.04f, h - 0.04f, d - 0.1f});
    b.Box({w * 0.5f - 0.04f, (h - 0.04f) * 0.5f, 0}, {0.04f, h - 0.04f, d - 0.1f});
    b.Box({0, 0.5f, -d * 0.5f + 0.1f}, {w - 0.12f, 0.42f, 0.02f});
    b.SetPaint(Paint::Fixed, kBlack);
    b.Box({0, h + 0.01f, -0.2f}, {0.24f, 0.02f, 0.16f});
    b.Box({0, h + 0.13f, -0.24f}, {0.05f, 0.24f, 0.03f});
    b.Box({0, h + 0.3f, -0.22f}, {0.58f, 0.36f, 0.03f});
    b.SetPaint(Paint::Fixed, kScreenLit).Box({0, h + 0.31f, -0.204f}, {0.52f, 0.3f, 0.005f});
    b.SetPaint(Paint::Fixed, {0.85f, 0.86f, 0.88f, 1})
        .Box({0, h + 0.01f, 0.12f}, {0.46f, 0.02f, 0.15f});
    b.Box({0.34f, h + 0.01f, 0.13f}, {0.06f, 0.02f, 0.1f});
    b.SetPaint(Paint::Fixed, kLinen)
        .Box({-0.55f, h + 0.02f, 0.05f}, {0.22f, 0.04f, 0.3f}, Quat::AngleAxis(10, Vec3::Up()));
    b.SetPaint(Paint::Fixed, kGoods[0]).Cylinder({0.6f, h + 0.05f, -0.1f}, 0.04f, 0.1f, 6);
}

// Swivel office chair, facing +z: color the seat and back, color2 the column and star base;
// castors and arm rests fixed black.
void OfficeChair(MeshBuilder& b) {
    b.SetPaint(Paint::Second);
    b.Cylinder({0, 0.28f, 0}, 0.03f, 0.34f, 8);
    for (int i = 0; i < 5; ++i) {
        const float a = 72.0f * static_cast<float>(i);
        const Quat turn = Quat::AngleAxis(a, Vec3::Up());
        b.Box(turn * Vec3{0, 0.09f, 0.15f}, {0.05f, 0.04f, 0.3f}, turn);
    }
    b.SetPaint(Paint::Fixed, kBlack);
    for (int i = 0; i < 5; ++i) {
        const Quat turn = Quat::AngleAxis(72.0f * static_cast<float>(i), Vec3::Up());
        b.Box(turn * Vec3{0, 0.035f, 0.29f}, {0.04f, 0.07f, 0.06f}, turn);
    }
    b.Box({0, 0.62f, -0.24f}, {0.06f, 0.34f, 0.04f});
    for (float x : {-0.27f, 0.27f}) {
        b.Box({x, 0.56f, 0}, {0.03f, 0.18f, 0.04f});
        b.Box({x, 0.66f, 0.02f}, {0.06f, 0.03f, 0.26f});
    }
    b.SetPaint(Paint::Main);
    b.Box({0, 0.49f, 0.02f}, {0.5f, 0.08f, 0.48f});
    b.Box({0, 0.88f, -0.26f}, {0.46f, 0.5f, 0.07f}, Quat::AngleAxis(-8, Vec3::Right()));
}

// Reception desk, visitors at +z: color the front panels, color2 the counter tops; a monitor and
// a bell fixed.
void Reception(MeshBuilder& b) {
    const float w = 2.4f, h = 1.1f, d = 0.8f;
    b.SetPaint(Paint::Main);
    b.Box({0, (h - 0.05f) * 0.5f, d * 0.5f - 0.04f}, {w, h - 0.05f, 0.08f});
    b.Box({-w * 0.5f + 0.04f, (h - 0.05f) * 0.5f, 0}, {0.08f, h - 0.05f, d});
    b.Box({w * 0.5f - 0.04f, (h - 0.05f) * 0.5f, 0}, {0.08f, h - 0.05f, d});
    b.SetPaint(Paint::Main, Shade(0.78f)).Box({0, 0.55f, d * 0.5f + 0.005f}, {w, 0.14f, 0.01f});
    b.SetPaint(Paint::Fixed, kBlack).Box({0, 0.03f, d * 0.5f - 0.02f}, {w - 0.04f, 0.06f, 0.06f});
    b.SetPaint(Paint::Second);
    b.Box({0, h - 0.025f, d * 0.5f - 0.1f}, {w + 0.1f, 0.05f, 0.34f});
    b.Box({0, 0.74f, -0.05f}, {w - 0.16f, 0.04f, d - 0.2f});
    b.SetPaint(Paint::Fixed, kBlack);
    b.Box({0.5f, 0.77f, -0.25f}, {0.2f, 0.02f, 0.14f});
    b.Box({0.5f, 0.98f, -0.2f}, {0.5f, 0.32f, 0.03f});
    b.SetPaint(Paint::Fixed, kScreenLit).Box({0.5f, 0.99f, -0.216f}, {0.44f, 0.26f, 0.005f});
    b.SetPaint(Paint::Fixed, kBrass)
        .Sphere({-0.6f, h, d * 0.5f - 0.1f}, {0.06f, 0.05f, 0.06f}, 3, 6);
}

}  // namespace fd::models
