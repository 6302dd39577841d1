// Trees, park furniture, street furniture and the lie of the land, at true scale.

#include <cmath>
#include <span>
#include <vector>

#include "platform/render/models/model_set.h"

namespace fd::models {

namespace {

constexpr float kPi = 3.14159265f;

// A leafy clump: a low-poly ball in a shade of the main colour.
struct Clump {
    Vec3 center;
    Vec3 radii;
    float shade;
};

void AddClumps(MeshBuilder& b, std::span<const Clump> clumps) {
    for (const Clump& c : clumps) {
        b.SetPaint(Paint::Main, Shade(c.shade)).Sphere(c.center, c.radii, 4, 7);
    }
}

}  // namespace

// Broadleaf tree: color the leaves (clumps in three shades), trunk fixed brown.
void Tree(MeshBuilder& b) {
    b.SetPaint(Paint::Fixed, kTrunk);
    b.Frustum({0, 1.2f, 0}, 0.24f, 0.14f, 2.4f, 6);
    b.Rod({0, 1.9f, 0}, {0.7f, 2.7f, 0.2f}, 0.08f, 4);
    b.Rod({0, 2.1f, 0}, {-0.6f, 2.9f, -0.3f}, 0.07f, 4);
    static constexpr Clump kClumps[] = {
        {{0, 3.3f, 0}, {1.5f, 1.25f, 1.5f}, 1.0f},
        {{0.95f, 2.9f, 0.35f}, {0.9f, 0.8f, 0.9f}, 0.86f},
        {{-0.85f, 3.0f, -0.4f}, {0.95f, 0.85f, 0.95f}, 0.9f},
        {{0.15f, 4.15f, -0.2f}, {1.0f, 0.85f, 1.0f}, 0.95f},
        {{-0.35f, 2.8f, 0.85f}, {0.8f, 0.7f, 0.8f}, 0.82f},
    };
    AddClumps(b, kClumps);
}

// Fir tree of stacked cones: color the needles, darker low down; trunk fixed brown.
void PineTree(MeshBuilder& b) {
    b.SetPaint(Paint::Fixed, kTrunk).Cylinder({0, 0.6f, 0}, 0.18f, 1.2f, 6);
    const float radii[] = {1.7f, 1.4f, 1.05f, 0.7f};
    for (int i = 0; i < 4; ++i) {
        const float base = 0.9f + 1.15f * static_cast<float>(i);
        const float height = 2.2f - 0.15f * static_cast<float>(i);
        b.SetPaint(Paint::Main, Shade(0.78f + 0.07f * static_cast<float>(i)));
        b.Frustum({0, base + height * 0.5f, 0}, radii[i], 0, height, 9);
    }
}

// Round garden bush of a few clumps: color the leaves.
void Bush(MeshBuilder& b) {
    static constexpr Clump kClumps[] = {
        {{0, 0.45f, 0}, {0.6f, 0.45f, 0.55f}, 1.0f},
        {{0.42f, 0.36f, 0.18f}, {0.38f, 0.36f, 0.38f}, 0.86f},
        {{-0.42f, 0.38f, -0.1f}, {0.4f, 0.38f, 0.4f}, 0.9f},
        {{0.05f, 0.72f, -0.12f}, {0.38f, 0.3f, 0.36f}, 0.94f},
    };
    AddClumps(b, kClumps);
}

// Street lamp whose head reaches out over the road at +z: color the head, color2 the pole and
// arm; the light fixed warm.
void StreetLamp(MeshBuilder& b) {
    b.SetPaint(Paint::Second);
    b.Frustum({0, 0.25f, 0}, 0.18f, 0.11f, 0.5f, 8);
    b.Cylinder({0, 2.6f, 0}, 0.07f, 4.3f, 8);
    b.Rod({0, 4.6f, 0}, {0, 4.9f, 0.7f}, 0.05f, 6);
    b.Sphere({0, 4.8f, 0}, {0.1f, 0.1f, 0.1f}, 3, 6);
    b.SetPaint(Paint::Main);
    b.Box({0, 4.93f, 0.9f}, {0.34f, 0.14f, 0.6f});
    b.Prism({0, 5.0f, 0.9f}, 0.34f, 0.08f, 0.6f);
    b.SetPaint(Paint::Fixed, kLampLight).Box({0, 4.85f, 0.9f}, {0.28f, 0.03f, 0.5f});
}

// Park bench facing +z: color the wooden slats, color2 the iron ends.
void Bench(MeshBuilder& b) {
    b.SetPaint(Paint::Second);
    for (float x : {-0.75f, 0.75f}) {
        b.Box({x, 0.21f, 0.22f}, {0.06f, 0.42f, 0.06f});
        b.Rod({x, 0, -0.2f}, {x, 0.86f, -0.3f}, 0.035f, 4);
        b.Box({x, 0.42f, 0}, {0.06f, 0.05f, 0.56f});
        b.Box({x, 0.64f, 0.02f}, {0.07f, 0.04f, 0.5f});
        b.Box({x, 0.53f, 0.22f}, {0.05f, 0.22f, 0.05f});
    }
    for (int i = 0; i < 3; ++i) {
        b.SetPaint(Paint::Main, Shade(i % 2 == 0 ? 1.0f : 0.88f));
        b.Box({0, 0.46f, 0.17f - 0.17f * static_cast<float>(i)}, {1.8f, 0.04f, 0.14f});
    }
    for (int i = 0; i < 2; ++i) {
        b.SetPaint(Paint::Main, Shade(i == 0 ? 0.92f : 1.0f));
        const float y = 0.6f + 0.18f * static_cast<float>(i);
        b.Box({0, y, -0.25f - 0.02f * static_cast<float>(i)}, {1.8f, 0.12f, 0.03f},
              Quat::AngleAxis(-8, Vec3::Right()));
    }
}

// Playground slide, ladder at -z, chute down to +z: color the chute, color2 the ladder, platform
// and frame.
void Slide(MeshBuilder& b) {
    const float top = 1.5f, low = 0.3f, zTop = -0.6f, zLow = 2.3f;
    const float drop = top - low, run = zLow - zTop;
    const float length = std::hypot(run, drop), tilt = std::atan2(drop, run) * kRadToDeg;
    const Vec3 mid{0, (top + low) * 0.5f, (zTop + zLow) * 0.5f};
    const Quat slope = Quat::AngleAxis(tilt, Vec3::Right());
    b.SetPaint(Paint::Main);
    b.Box(mid, {0.5f, 0.05f, length}, slope);
    b.Box({0, low, zLow + 0.22f}, {0.5f, 0.05f, 0.46f});
    b.SetPaint(Paint::Main, Shade(0.85f));
    for (float x : {-0.27f, 0.27f}) {
        b.Box(mid + slope * Vec3{x, 0.08f, 0}, {0.05f, 0.2f, length}, slope);
        b.Box({x, low + 0.08f, zLow + 0.22f}, {0.05f, 0.2f, 0.46f});
    }
    b.SetPaint(Paint::Second);
    for (float x : {-0.22f, 0.22f}) {
        b.Rod({x, 0, zLow + 0.2f}, {x, low, zLow + 0.2f}, 0.04f, 6);
    }
    b.Box({0, top - 0.03f, zTop - 0.3f}, {0.7f, 0.06f, 0.6f});
    const float zBack = zTop - 0.58f, zFront = zTop - 0.02f;
    for (float x : {-0.33f, 0.33f}) {
        b.Rod({x, 0, zBack}, {x, 2.2f, zBack}, 0.035f, 6);
        b.Rod({x, 0, zFront}, {x, 2.2f, zFront}, 0.035f, 6);
        b.Box({x, 2.0f, (zBack + zFront) * 0.5f}, {0.04f, 0.04f, 0.6f});
    }
    for (int i = 0; i < 4; ++i) {
        const float y = 0.35f * static_cast<float>(i + 1);
        b.Rod({-0.33f, y, zBack}, {0.33f, y, zBack}, 0.025f, 4);
    }
}

// Double swing on an A-frame along x: color the seats, color2 the frame; chains fixed steel.
void Swing(MeshBuilder& b) {
    const float half = 1.25f, top = 2.25f;
    b.SetPaint(Paint::Second);
    for (float x : {-half, half}) {
        b.Rod({x, 0, 0.75f}, {x, top, 0}, 0.05f, 6);
        b.Rod({x, 0, -0.75f}, {x, top, 0}, 0.05f, 6);
    }
    b.CylinderX({0, top, 0}, 0.06f, 2 * half + 0.1f, 8);
    for (float seat : {-0.55f, 0.55f}) {
        b.SetPaint(Paint::Fixed, kMetal);
        b.Rod({seat - 0.2f, top, 0}, {seat - 0.2f, 0.5f, 0}, 0.012f, 4);
        b.Rod({seat + 0.2f, top, 0}, {seat + 0.2f, 0.5f, 0}, 0.012f, 4);
        b.SetPaint(Paint::Main).Box({seat, 0.48f, 0}, {0.48f, 0.05f, 0.22f});
    }
}

// Flag pole with the flag flying towards +x: color the flag, color2 the pole and base; the top
// ball fixed gold.
void FlagPole(MeshBuilder& b) {
    const float height = 6.0f;
    b.SetPaint(Paint::Second);
    b.Box({0, 0.1f, 0}, {0.5f, 0.2f, 0.5f});
    b.Cylinder({0, height * 0.5f, 0}, 0.05f, height - 0.2f, 8);
    b.SetPaint(Paint::Fixed, kBrass).Sphere({0, height - 0.05f, 0}, {0.1f, 0.1f, 0.1f}, 3, 6);
    // The flag in three panels that zig-zag as if in the wind.
    const float zs[] = {0, 0.12f, -0.02f, 0.1f};
    const float panel = 0.5f, flagTop = height - 0.25f, flagH = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const Vec3 a{0.05f + panel * static_cast<float>(i), 0, zs[i]};
        const Vec3 c{0.05f + panel * static_cast<float>(i + 1), 0, zs[i + 1]};
        const float angle = std::atan2(-(c.z - a.z), c.x - a.x) * kRadToDeg;
        b.SetPaint(Paint::Main, Shade(i == 1 ? 0.85f : 1.0f));
        b.Box({(a.x + c.x) * 0.5f, flagTop - flagH * 0.5f, (a.z + c.z) * 0.5f},
              {Vec3::Distance(a, c) + 0.02f, flagH, 0.02f}, Quat::AngleAxis(angle, Vec3::Up()));
    }
}

// Round clock face for a wall, facing +z: color the rim, color2 the centre cap; face fixed cream,
// hands and hour marks fixed black (ten past ten).
void Clock(MeshBuilder& b) {
    const float r = 0.5f;
    b.Push({0, 0, 0}, Quat::AngleAxis(90, Vec3::Right()));
    b.SetPaint(Paint::Main).Frustum({0, 0, 0}, r, r - 0.04f, 0.1f, 20);
    b.Pop();
    std::vector<Vec3> face;
    for (int i = 0; i < 20; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 20.0f;
        face.push_back({(r - 0.07f) * std::sin(a), (r - 0.07f) * std::cos(a), 0.051f});
    }
    b.SetPaint(Paint::Fixed, {0.98f, 0.96f, 0.88f, 1}).Polygon(face, Vec3::Forward());
    b.SetPaint(Paint::Fixed, kBlack);
    for (int i = 0; i < 12; ++i) {
        const float deg = 30.0f * static_cast<float>(i);
        const bool major = i % 3 == 0;
        const float len = major ? 0.09f : 0.05f;
        const Quat turn = Quat::AngleAxis(-deg, Vec3::Forward());
        b.Box(turn * Vec3{0, r - 0.1f - len * 0.5f, 0.056f}, {major ? 0.04f : 0.022f, len, 0.01f},
              turn);
    }
    const Quat hour = Quat::AngleAxis(-305, Vec3::Forward());
    const Quat minute = Quat::AngleAxis(-60, Vec3::Forward());
    b.Box(hour * Vec3{0, 0.1f, 0.062f}, {0.045f, 0.24f, 0.01f}, hour);
    b.Box(minute * Vec3{0, 0.15f, 0.07f}, {0.03f, 0.34f, 0.01f}, minute);
    b.SetPaint(Paint::Second);
    b.Push({0, 0, 0.075f}, Quat::AngleAxis(90, Vec3::Right()));
    b.Cylinder({0, 0, 0}, 0.03f, 0.02f, 6);
    b.Pop();
}

// A soft low grassy mound: color the grass, banded a little darker towards the foot.
void Hill(MeshBuilder& b) {
    const float radius = 10, height = 2.5f;
    const int segments = 16;
    const float rings[] = {0, 0.3f, 0.55f, 0.8f, 1.0f};
    auto point = [&](int ring, int seg) {
        const float a = 2 * kPi * static_cast<float>(seg) / static_cast<float>(segments);
        const float t = rings[ring];
        // A gentle wobble round the edge keeps it from looking turned on a lathe.
        const float r = radius * t * (1.0f + 0.05f * std::sin(3 * a) * t);
        const float y = height * 0.5f * (1 + std::cos(kPi * t));
        return Vec3{r * std::sin(a), y, r * std::cos(a)};
    };
    const Vec3 below{0, -radius, 0};
    for (int ring = 0; ring < 4; ++ring) {
        b.SetPaint(Paint::Main, Shade(1.0f - 0.04f * static_cast<float>(ring)));
        for (int seg = 0; seg < segments; ++seg) {
            const Vec3 p00 = point(ring, seg), p01 = point(ring, seg + 1);
            const Vec3 p10 = point(ring + 1, seg), p11 = point(ring + 1, seg + 1);
            if (ring == 0) {
                b.Triangle(p00, p10, p11, (p10 + p11) * 0.5f - below);
            } else {
                b.Quad(p00, p10, p11, p01, (p00 + p11) * 0.5f - below);
            }
        }
    }
    std::vector<Vec3> foot;
    for (int seg = 0; seg < segments; ++seg) {
        foot.push_back(point(4, seg));
    }
    b.Polygon(foot, {0, -1, 0});
}

}  // namespace fd::models
