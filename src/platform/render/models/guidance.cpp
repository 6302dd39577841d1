// Guidance marks: footprints leading to a task, the ring round it and the objective arrow.

#include <cmath>
#include <span>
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

// A flat convex outline lying in the ground plane (model x, z), `thick` deep and centred on `y`.
void FlatSlab(MeshBuilder& b, std::span<const Vec2> outline, float y, float thick) {
    // The extrusion's plane is xy; a quarter turn about x lays it down with its +y towards +z.
    b.Push({0, y, 0}, Quat::AngleAxis(90, Vec3::Right()));
    b.Extrusion(outline, thick);
    b.Pop();
}

// A flat band `width` wide round a flat oval, beside it rather than under it (no two faces
// share the ground).
void OvalRim(MeshBuilder& b, Vec3 center, float rx, float rz, float width, int points) {
    for (int i = 0; i < points; ++i) {
        auto at = [&](int k, float grow) {
            const float a = 2 * kPi * static_cast<float>(k % points) / static_cast<float>(points);
            return center + Vec3{(rx + grow) * std::sin(a), 0, (rz + grow) * std::cos(a)};
        };
        b.Quad(at(i, 0), at(i, width), at(i + 1, width), at(i + 1, 0), Vec3::Up());
    }
}

// A footprint's sole, heel and toes as ovals (`rim` 0), or the bands round sole and heel.
void Print(MeshBuilder& b, float rim) {
    auto oval = [&](Vec3 c, float rx, float rz, int points) {
        if (rim > 0) {
            OvalRim(b, c, rx, rz, rim, points);
        } else {
            FlatOval(b, c, rx, rz, points);
        }
    };
    oval({0, 0, 0.04f}, 0.05f, 0.085f, 12);
    oval({-0.008f, 0, -0.09f}, 0.038f, 0.05f, 10);
    const Vec3 toes[] = {{0.03f, 0, 0.15f},
                         {0.0f, 0, 0.158f},
                         {-0.022f, 0, 0.152f},
                         {-0.04f, 0, 0.138f},
                         {-0.054f, 0, 0.118f}};
    const float sizes[] = {0.02f, 0.014f, 0.012f, 0.011f, 0.01f};
    // The toes are too small for a rim of their own: a trail has many prints to draw.
    for (int i = 0; i < 5 && rim == 0; ++i) {
        oval(toes[i], sizes[i], sizes[i] * 1.2f, 6);
    }
}

}  // namespace

// One footprint lying flat, toes towards +z (zero thickness): color the print, color2 the darker
// rim round its sole and heel, so that a print reads as a foot on a floor of any colour,
// and in grey too.
void Footprint(MeshBuilder& b) {
    b.SetPaint(Paint::Main);
    Print(b, 0);
    b.SetPaint(Paint::Second);
    Print(b, 0.01f);
}

// The soft ring round an active task, flat on the ground (zero thickness), with four pointers
// between its two rings aiming at its middle: a target to stand in, not a blob. Color the rings
// (the inner one a shade fainter), color2 the pointers.
void GlowRing(MeshBuilder& b) {
    b.SetPaint(Paint::Main).Ring({0, 0, 0}, 0.42f, 0.5f, 0, 32);
    b.SetPaint(Paint::Main, Shade(0.8f)).Ring({0, 0, 0}, 0.2f, 0.23f, 0, 32);
    b.SetPaint(Paint::Second);
    for (int k = 0; k < 4; ++k) {
        const float a = kPi / 2 * static_cast<float>(k) + kPi / 4;
        const Vec3 out{std::sin(a), 0, std::cos(a)};
        const Vec3 side{out.z, 0, -out.x};
        b.Triangle(out * 0.26f, out * 0.4f + side * 0.08f, out * 0.4f - side * 0.08f, Vec3::Up());
    }
}

// The objective arrow: a flat, thick arrow pointing along +z, its owner turning +z towards the
// objective. Bright faces on a darker, wider slab give it an outline and shaded sides, so from
// behind (the usual camera, above or below it) it reads as an arrow, not a blob. Color the
// faces, color2 the rim.
void Arrow(MeshBuilder& b) {
    // Head and tail as two convex parts (the extrusion takes convex outlines only).
    const Vec2 head[] = {{-0.5f, 0.05f}, {0.5f, 0.05f}, {0, 0.6f}};
    const Vec2 tail[] = {{-0.2f, -0.6f}, {0.2f, -0.6f}, {0.2f, 0.06f}, {-0.2f, 0.06f}};
    constexpr float kRim = 0.09f;
    const Vec2 headRim[] = {{-0.5f - kRim * 2.2f, 0.05f - kRim},
                            {0.5f + kRim * 2.2f, 0.05f - kRim},
                            {0, 0.6f + kRim * 2.2f}};
    const Vec2 tailRim[] = {{-0.2f - kRim, -0.6f - kRim},
                            {0.2f + kRim, -0.6f - kRim},
                            {0.2f + kRim, 0.06f},
                            {-0.2f - kRim, 0.06f}};
    b.SetPaint(Paint::Second);
    FlatSlab(b, headRim, 0, 0.12f);
    FlatSlab(b, tailRim, 0, 0.12f);
    // The face on both sides: the camera looks down at it outdoors and up at it under a ceiling.
    b.SetPaint(Paint::Main);
    for (float y : {0.075f, -0.075f}) {
        FlatSlab(b, head, y, 0.04f);
        FlatSlab(b, tail, y, 0.04f);
    }
}

}  // namespace fd::models
