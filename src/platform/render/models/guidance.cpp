// Guidance marks: footprints leading to a task, the ring round it and the objective arrow.

#include <cmath>
#include <vector>

#include "platform/render/models/model_set.h"

namespace fd::models {

namespace {

constexpr float kPi = 3.14159265f;

// A flat oval lying on the ground, facing up.
void FlatOval(MeshBuilder& b, Vec3 center, float rx, float rz, int points) {
    std::vector<Vec3> p;
    for (int i = 0; i < points; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
        p.push_back(center + Vec3{rx * std::sin(a), 0, rz * std::cos(a)});
    }
    b.Polygon(p, Vec3::Up());
}

}  // namespace

// One footprint lying flat, toes towards +z (zero thickness): color the print.
void Footprint(MeshBuilder& b) {
    b.SetPaint(Paint::Main);
    FlatOval(b, {0, 0, 0.04f}, 0.05f, 0.085f, 12);
    FlatOval(b, {-0.008f, 0, -0.09f}, 0.038f, 0.05f, 10);
    const Vec3 toes[] = {{0.03f, 0, 0.15f},
                         {0.0f, 0, 0.158f},
                         {-0.022f, 0, 0.152f},
                         {-0.04f, 0, 0.138f},
                         {-0.054f, 0, 0.118f}};
    const float sizes[] = {0.02f, 0.014f, 0.012f, 0.011f, 0.01f};
    for (int i = 0; i < 5; ++i) {
        FlatOval(b, toes[i], sizes[i], sizes[i] * 1.2f, 6);
    }
}

// The soft ring round an active task, flat on the ground (zero thickness): color the ring; an
// inner ring a shade fainter.
void GlowRing(MeshBuilder& b) {
    b.SetPaint(Paint::Main).Ring({0, 0, 0}, 0.42f, 0.5f, 0, 32);
    b.SetPaint(Paint::Main, Shade(0.8f)).Ring({0, 0, 0}, 0.3f, 0.33f, 0, 32);
}

// The objective arrow, a chunky flat arrow pointing along +z: its owner turns +z towards the
// objective, so it points forward rather than down. Color the head, color2 the shaft.
void Arrow(MeshBuilder& b) {
    // A cone on a round shaft: it reads as an arrow from every side, and its faces shade.
    b.Push({0, 0, 0}, Quat::AngleAxis(90, Vec3::Right()));
    b.SetPaint(Paint::Main).Frustum({0, 0.3f, 0}, 0.45f, 0, 0.6f, 10);
    b.SetPaint(Paint::Second).Cylinder({0, -0.3f, 0}, 0.2f, 0.6f, 10);
    b.Pop();
}

}  // namespace fd::models
