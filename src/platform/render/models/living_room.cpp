// Living room and study furniture, at true scale, front +z (where a person sits or looks from).

#include "platform/render/models/model_set.h"

namespace fd::models {

// Dining table: color the top, color2 the legs and apron.
void Table(MeshBuilder& b) {
    const float w = 1.4f, h = 0.75f, d = 0.9f;
    b.SetPaint(Paint::Main).Box({0, h - 0.025f, 0}, {w, 0.05f, d});
    b.SetPaint(Paint::Second).Box({0, h - 0.09f, 0}, {w - 0.14f, 0.08f, d - 0.14f});
    for (float x : {-0.62f, 0.62f}) {
        for (float z : {-0.37f, 0.37f}) {
            b.Box({x, (h - 0.05f) * 0.5f, z}, {0.07f, h - 0.05f, 0.07f});
        }
    }
}

// Dining chair, back at -z: color the seat and back cushion, color2 the legs and frame.
void Chair(MeshBuilder& b) {
    b.SetPaint(Paint::Second);
    for (float x : {-0.19f, 0.19f}) {
        b.Box({x, 0.21f, 0.19f}, {0.04f, 0.42f, 0.04f});
        b.Box({x, 0.45f, -0.19f}, {0.04f, 0.9f, 0.04f});
    }
    b.Box({0, 0.88f, -0.19f}, {0.42f, 0.05f, 0.04f});
    b.SetPaint(Paint::Main).Box({0, 0.45f, 0.01f}, {0.45f, 0.07f, 0.46f});
    b.SetPaint(Paint::Main, Shade(0.9f)).Box({0, 0.7f, -0.19f}, {0.36f, 0.24f, 0.05f});
}

// Three-seat sofa: color the body and cushions, color2 the throw pillows; feet fixed dark wood.
void Sofa(MeshBuilder& b) {
    const float w = 2.0f, d = 0.9f;
    b.SetPaint(Paint::Fixed, kDarkWood);
    for (float x : {-0.9f, 0.9f}) {
        for (float z : {-0.36f, 0.36f}) {
            b.Box({x, 0.04f, z}, {0.06f, 0.08f, 0.06f});
        }
    }
    b.SetPaint(Paint::Main, Shade(0.82f)).Box({0, 0.21f, 0}, {w - 0.3f, 0.26f, d - 0.04f});
    b.SetPaint(Paint::Main, Shade(0.9f)).Box({0, 0.58f, -0.33f}, {w - 0.3f, 0.54f, 0.24f});
    b.SetPaint(Paint::Main);
    for (float side : {-1.0f, 1.0f}) {
        b.Box({side * (w * 0.5f - 0.12f), 0.36f, 0}, {0.24f, 0.56f, d});
        b.Push({side * (w * 0.5f - 0.12f), 0.64f, 0}, Quat::AngleAxis(90, Vec3::Right()));
        b.Cylinder({0, 0, 0}, 0.13f, d, 8);
        b.Pop();
        b.Box({side * 0.42f, 0.41f, 0.08f}, {0.83f, 0.14f, 0.66f});
        b.Box({side * 0.42f, 0.66f, -0.17f}, {0.82f, 0.38f, 0.14f},
              Quat::AngleAxis(-12, Vec3::Right()));
    }
    b.SetPaint(Paint::Second);
    b.Box({-0.62f, 0.66f, -0.05f}, {0.34f, 0.32f, 0.12f},
          Quat::AngleAxis(-15, Vec3::Right()) * Quat::AngleAxis(12, Vec3::Forward()));
    b.Box({0.62f, 0.66f, -0.05f}, {0.34f, 0.32f, 0.12f},
          Quat::AngleAxis(-15, Vec3::Right()) * Quat::AngleAxis(-12, Vec3::Forward()));
}

// Flat television on its foot: color the bezel and back, color2 the stand; screen fixed dark.
void Television(MeshBuilder& b) {
    const float w = 1.1f, h = 0.64f, y = 0.12f + h * 0.5f;
    b.SetPaint(Paint::Main).Box({0, y, 0}, {w, h, 0.05f});
    b.SetPaint(Paint::Main, Shade(0.8f)).Box({0, y - 0.04f, -0.05f}, {0.7f, 0.38f, 0.06f});
    b.SetPaint(Paint::Fixed, kScreen).Box({0, y + 0.01f, 0.026f}, {w - 0.06f, h - 0.08f, 0.01f});
    b.SetPaint(Paint::Fixed, {0.2f, 0.25f, 0.34f, 1});
    b.Box({-0.25f, y + 0.12f, 0.032f}, {0.08f, 0.42f, 0.003f},
          Quat::AngleAxis(-35, Vec3::Forward()));
    b.SetPaint(Paint::Fixed, kRed)
        .Box({0.45f, y - h * 0.5f + 0.02f, 0.026f}, {0.015f, 0.01f, 0.01f});
    b.SetPaint(Paint::Second);
    b.Box({0, 0.08f, -0.02f}, {0.08f, 0.14f, 0.04f});
    b.Box({0, 0.01f, 0}, {0.45f, 0.02f, 0.25f});
}

// Home desk with a drawer pedestal: color the top and drawers, color2 the legs and back panel.
void Desk(MeshBuilder& b) {
    const float w = 1.2f, h = 0.75f, d = 0.6f;
    b.SetPaint(Paint::Main).Box({0, h - 0.02f, 0}, {w, 0.04f, d});
    b.SetPaint(Paint::Main, Shade(0.9f))
        .Box({0.38f, (h - 0.04f) * 0.5f, 0}, {0.4f, h - 0.04f, d - 0.04f});
    b.SetPaint(Paint::Main, Shade(0.97f));
    for (int i = 0; i < 3; ++i) {
        const float y = 0.14f + 0.22f * static_cast<float>(i);
        b.Box({0.38f, y, d * 0.5f - 0.01f}, {0.36f, 0.19f, 0.02f});
    }
    b.SetPaint(Paint::Fixed, kMetal);
    for (int i = 0; i < 3; ++i) {
        b.Box({0.38f, 0.19f + 0.22f * static_cast<float>(i), d * 0.5f + 0.01f},
              {0.12f, 0.02f, 0.02f});
    }
    b.SetPaint(Paint::Second);
    b.Box({-0.56f, (h - 0.04f) * 0.5f, 0.24f}, {0.05f, h - 0.04f, 0.05f});
    b.Box({-0.56f, (h - 0.04f) * 0.5f, -0.24f}, {0.05f, h - 0.04f, 0.05f});
    b.Box({-0.2f, 0.5f, -0.26f}, {0.72f, 0.42f, 0.02f});
    b.SetPaint(Paint::Fixed, kGoods[2]).Box({-0.3f, h + 0.015f, 0.05f}, {0.24f, 0.03f, 0.18f});
    b.SetPaint(Paint::Fixed, kGoods[1])
        .Box({-0.29f, h + 0.04f, 0.05f}, {0.22f, 0.02f, 0.16f}, Quat::AngleAxis(8, Vec3::Up()));
}

// Bookshelf: color the case, color2 the back panel; books fixed in varied colours.
void Bookshelf(MeshBuilder& b) {
    const float w = 0.9f, h = 1.8f, d = 0.32f;
    b.SetPaint(Paint::Main);
    b.Box({-(w - 0.03f) * 0.5f, h * 0.5f, 0}, {0.03f, h, d});
    b.Box({(w - 0.03f) * 0.5f, h * 0.5f, 0}, {0.03f, h, d});
    for (int i = 0; i < 5; ++i) {
        const float y = 0.05f + 0.4275f * static_cast<float>(i);
        b.Box({0, y, 0}, {w - 0.06f, i == 0 ? 0.1f : 0.03f, d});
    }
    b.SetPaint(Paint::Second).Box({0, h * 0.5f, -d * 0.5f + 0.005f}, {w - 0.06f, h - 0.02f, 0.01f});
    // Five books a shelf; widths and heights from a small fixed sequence so each row differs.
    static constexpr float kWidths[] = {0.07f, 0.05f, 0.09f, 0.06f, 0.08f, 0.05f, 0.07f};
    static constexpr float kHeights[] = {0.3f, 0.26f, 0.32f, 0.24f, 0.28f, 0.31f, 0.27f};
    int k = 0;
    for (int shelf = 0; shelf < 4; ++shelf) {
        const float floor = (shelf == 0 ? 0.1f : 0.065f) + 0.4275f * static_cast<float>(shelf);
        float x = -w * 0.5f + 0.05f + 0.02f * static_cast<float>(shelf % 2);
        for (int i = 0; i < 5; ++i, ++k) {
            const float bw = kWidths[k % 7], bh = kHeights[(k * 3) % 7];
            b.SetPaint(Paint::Fixed, kGoods[(k * 5) % 8]);
            if (i == 4) {
                // The last book leans on its neighbour.
                b.Box({x + 0.1f, floor + bh * 0.45f, 0.02f}, {bw, bh, 0.22f},
                      Quat::AngleAxis(-22, Vec3::Forward()));
            } else {
                b.Box({x + bw * 0.5f, floor + bh * 0.5f, 0.02f}, {bw, bh, 0.22f});
            }
            x += bw + 0.005f;
        }
    }
}

// Rectangular rug: color the field, color2 the border and centre diamond; fringes fixed white.
void Rug(MeshBuilder& b) {
    const float w = 2.0f, d = 1.4f;
    b.SetPaint(Paint::Second).Box({0, 0.005f, 0}, {w, 0.01f, d});
    b.SetPaint(Paint::Main).Box({0, 0.006f, 0}, {w - 0.2f, 0.012f, d - 0.2f});
    b.SetPaint(Paint::Second);
    const Vec3 diamond[] = {
        {0, 0.0125f, 0.4f}, {0.6f, 0.0125f, 0}, {0, 0.0125f, -0.4f}, {-0.6f, 0.0125f, 0}};
    b.Polygon(diamond, Vec3::Up());
    b.SetPaint(Paint::Fixed, kLinen);
    b.Box({w * 0.5f + 0.03f, 0.003f, 0}, {0.06f, 0.006f, d - 0.1f});
    b.Box({-w * 0.5f - 0.03f, 0.003f, 0}, {0.06f, 0.006f, d - 0.1f});
}

// Floor lamp: color the shade, color2 the base and pole; the shade's underside fixed warm light.
void Lamp(MeshBuilder& b) {
    b.SetPaint(Paint::Second);
    b.Frustum({0, 0.02f, 0}, 0.17f, 0.15f, 0.04f, 10);
    b.Cylinder({0, 0.7f, 0}, 0.016f, 1.32f, 6);
    b.SetPaint(Paint::Main).Frustum({0, 1.46f, 0}, 0.22f, 0.14f, 0.28f, 12);
    b.SetPaint(Paint::Fixed, kLampLight).Cylinder({0, 1.318f, 0}, 0.2f, 0.006f, 12);
}

}  // namespace fd::models
