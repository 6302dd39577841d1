// Bathroom, bedroom and kitchen furniture, at true scale, front +z.

#include "platform/render/models/model_set.h"

namespace fd::models {

namespace {

// A knob or short pin standing out of a front face (+z).
void FrontKnob(MeshBuilder& b, Vec3 center, float radius, float length, int segments = 6) {
    b.Push(center, Quat::AngleAxis(90, Vec3::Right()));
    b.Cylinder({0, 0, 0}, radius, length, segments);
    b.Pop();
}

// A chrome pillar tap with its spout reaching towards +z.
void Tap(MeshBuilder& b, Vec3 base, float height, float reach) {
    b.SetPaint(Paint::Fixed, kChrome);
    b.Cylinder(base + Vec3{0, height * 0.5f, 0}, 0.022f, height, 6);
    b.Box(base + Vec3{0, height - 0.015f, reach * 0.5f}, {0.035f, 0.03f, reach});
    b.Box(base + Vec3{0, height + 0.02f, 0}, {0.09f, 0.02f, 0.02f});
}

}  // namespace

// Pedestal wash basin: color the ceramic, the bowl's hollow a shade darker; tap fixed chrome.
void Basin(MeshBuilder& b) {
    b.SetPaint(Paint::Main);
    b.Frustum({0, 0.36f, 0}, 0.13f, 0.09f, 0.72f, 8);
    b.Frustum({0, 0.8f, 0}, 0.2f, 0.3f, 0.16f, 12);
    b.Ring({0, 0.9f, 0}, 0.23f, 0.3f, 0.04f, 12);
    b.SetPaint(Paint::Main, Shade(0.72f)).Cylinder({0, 0.885f, 0}, 0.235f, 0.01f, 12);
    Tap(b, {0, 0.92f, -0.26f}, 0.12f, 0.12f);
}

// Wall mirror: color the frame, color2 the little shelf under it; glass fixed silver with shine.
void Mirror(MeshBuilder& b) {
    const float w = 0.6f, h = 0.8f, bar = 0.06f;
    b.SetPaint(Paint::Fixed, {0.78f, 0.86f, 0.92f, 1}).Box({0, 0, 0}, {w - bar, h - bar, 0.02f});
    b.SetPaint(Paint::Fixed, kLinen);
    b.Box({-0.1f, 0.12f, 0.011f}, {0.04f, 0.3f, 0.004f}, Quat::AngleAxis(-30, Vec3::Forward()));
    b.Box({0.0f, 0.08f, 0.011f}, {0.02f, 0.22f, 0.004f}, Quat::AngleAxis(-30, Vec3::Forward()));
    b.SetPaint(Paint::Main);
    b.Box({0, (h - bar) * 0.5f, 0}, {w, bar, 0.05f});
    b.Box({0, -(h - bar) * 0.5f, 0}, {w, bar, 0.05f});
    b.Box({(w - bar) * 0.5f, 0, 0}, {bar, h - 2 * bar, 0.05f});
    b.Box({-(w - bar) * 0.5f, 0, 0}, {bar, h - 2 * bar, 0.05f});
    b.SetPaint(Paint::Second).Box({0, -h * 0.5f - 0.06f, 0.03f}, {w - 0.1f, 0.03f, 0.11f});
}

// Bathtub along x: color the tub, color2 its four feet; water fixed light blue, tap fixed chrome.
void Bathtub(MeshBuilder& b) {
    const float l = 1.7f, w = 0.75f, top = 0.58f, rim = 0.08f, lip = 0.06f;
    b.SetPaint(Paint::Main).Box({0, (top - lip + 0.1f) * 0.5f, 0}, {l, top - lip - 0.1f, w});
    b.Box({0, top - lip * 0.5f, (w - rim) * 0.5f}, {l, lip, rim});
    b.Box({0, top - lip * 0.5f, -(w - rim) * 0.5f}, {l, lip, rim});
    b.Box({(l - rim) * 0.5f, top - lip * 0.5f, 0}, {rim, lip, w - 2 * rim});
    b.Box({-(l - rim) * 0.5f, top - lip * 0.5f, 0}, {rim, lip, w - 2 * rim});
    b.SetPaint(Paint::Fixed, kWater).Box({0, top - lip, 0}, {l - 2 * rim, 0.03f, w - 2 * rim});
    b.SetPaint(Paint::Second);
    for (float x : {-0.7f, 0.7f}) {
        for (float z : {-0.28f, 0.28f}) {
            b.Frustum({x, 0.06f, z}, 0.04f, 0.07f, 0.12f, 6);
        }
    }
    b.SetPaint(Paint::Fixed, kChrome);
    b.Cylinder({-l * 0.5f + 0.04f, top + 0.075f, 0}, 0.022f, 0.15f, 6);
    b.Box({-l * 0.5f + 0.1f, top + 0.135f, 0}, {0.14f, 0.03f, 0.035f});
}

// Toilet facing +z, tank at the back: color the bowl and tank, color2 the seat and tank lid.
void Toilet(MeshBuilder& b) {
    b.SetPaint(Paint::Main);
    b.Frustum({0, 0.15f, 0.06f}, 0.16f, 0.12f, 0.3f, 8);
    b.Frustum({0, 0.35f, 0.06f}, 0.13f, 0.2f, 0.1f, 10);
    b.Box({0, 0.6f, -0.24f}, {0.4f, 0.38f, 0.18f});
    b.SetPaint(Paint::Main, Shade(0.55f)).Cylinder({0, 0.405f, 0.06f}, 0.12f, 0.01f, 10);
    b.SetPaint(Paint::Second);
    b.Ring({0, 0.415f, 0.06f}, 0.11f, 0.2f, 0.03f, 10);
    b.Box({0, 0.805f, -0.24f}, {0.43f, 0.03f, 0.2f});
    b.SetPaint(Paint::Fixed, kChrome).Cylinder({0, 0.83f, -0.24f}, 0.03f, 0.02f, 6);
}

// Double bed, head at -z: color the blanket, color2 the frame and headboard; sheets and pillows
// fixed white.
void Bed(MeshBuilder& b) {
    const float w = 1.6f, l = 2.1f;
    b.SetPaint(Paint::Second);
    b.Box({0, 0.28f, 0}, {w, 0.24f, l});
    for (float x : {-0.74f, 0.74f}) {
        for (float z : {-0.98f, 0.98f}) {
            b.Box({x, 0.08f, z}, {0.08f, 0.16f, 0.08f});
        }
    }
    b.Box({0, 0.5f, -l * 0.5f + 0.04f}, {w, 1.0f, 0.08f});
    b.Box({0, 0.3f, l * 0.5f - 0.03f}, {w, 0.6f, 0.06f});
    b.SetPaint(Paint::Main, Shade(0.7f))
        .Box({0, 0.98f, -l * 0.5f + 0.04f}, {w + 0.04f, 0.06f, 0.12f});
    b.SetPaint(Paint::Fixed, kLinen).Box({0, 0.5f, -0.02f}, {w - 0.1f, 0.2f, l - 0.16f});
    b.SetPaint(Paint::Main).Box({0, 0.55f, 0.33f}, {w - 0.04f, 0.26f, 1.3f});
    b.SetPaint(Paint::Fixed, kLinen).Box({0, 0.555f, -0.37f}, {w - 0.03f, 0.27f, 0.18f});
    b.SetPaint(Paint::Fixed, {0.92f, 0.93f, 0.96f, 1});
    b.Sphere({-0.36f, 0.66f, -0.75f}, {0.3f, 0.08f, 0.17f}, 4, 8);
    b.Sphere({0.36f, 0.66f, -0.75f}, {0.3f, 0.08f, 0.17f}, 4, 8);
}

// A sleeper's cover: a soft slab over the mattress with a rounded hump where the body lies and
// a turned-down linen band at the head end, so a sleeper reads as someone under a blanket.
void Duvet(MeshBuilder& b) {
    b.SetPaint(Paint::Main);
    b.Box({0, 0.25f, 0.02f}, {1.0f, 0.5f, 0.96f});
    b.Sphere({0, 0.45f, -0.06f}, {0.4f, 0.55f, 0.52f}, 6, 12);
    // the slab's long edges rounded where they fold over the mattress
    for (float side : {-1.0f, 1.0f}) {
        b.CylinderX({side * 0.5f, 0.25f, 0.02f}, 0.25f, 0.02f, 8);
    }
    b.SetPaint(Paint::Fixed, kLinen).Box({0, 0.27f, -0.47f}, {1.02f, 0.54f, 0.06f});
}

// Two-door wardrobe: color the body and doors, color2 the plinth and cornice; handles fixed metal.
void Wardrobe(MeshBuilder& b) {
    const float w = 1.2f, h = 2.0f, d = 0.6f;
    b.SetPaint(Paint::Main).Box({0, h * 0.5f, 0}, {w, h - 0.16f, d});
    b.SetPaint(Paint::Second);
    b.Box({0, 0.04f, 0}, {w - 0.04f, 0.08f, d - 0.04f});
    b.Box({0, h - 0.04f, 0.01f}, {w + 0.06f, 0.08f, d + 0.04f});
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.3f;
        b.SetPaint(Paint::Main, Shade(0.94f))
            .Box({x, 1.0f, d * 0.5f + 0.01f}, {0.58f, 1.76f, 0.02f});
        b.SetPaint(Paint::Main, Shade(0.84f));
        b.Box({x, 1.45f, d * 0.5f + 0.025f}, {0.42f, 0.62f, 0.01f});
        b.Box({x, 0.58f, d * 0.5f + 0.025f}, {0.42f, 0.74f, 0.01f});
        b.SetPaint(Paint::Fixed, kMetal)
            .Box({side * 0.05f, 1.05f, d * 0.5f + 0.04f}, {0.025f, 0.26f, 0.03f});
    }
    b.SetPaint(Paint::Fixed, kHole).Box({0, 1.0f, d * 0.5f + 0.005f}, {0.012f, 1.76f, 0.012f});
}

// Cooker with oven: color the body, color2 the hob top; burners, knobs and oven glass fixed dark.
void Stove(MeshBuilder& b) {
    const float w = 0.6f, h = 0.9f, d = 0.6f;
    b.SetPaint(Paint::Main).Box({0, (h + 0.05f) * 0.5f, 0}, {w, h - 0.05f, d});
    b.SetPaint(Paint::Fixed, kBlack).Box({0, 0.025f, -0.02f}, {w - 0.04f, 0.05f, d - 0.04f});
    b.SetPaint(Paint::Second);
    b.Box({0, h + 0.015f, 0}, {w, 0.03f, d});
    b.Box({0, h + 0.08f, -d * 0.5f + 0.02f}, {w, 0.16f, 0.04f});
    for (float x : {-0.14f, 0.14f}) {
        for (float z : {-0.13f, 0.14f}) {
            const float r = z < 0 ? 0.09f : 0.075f;
            b.SetPaint(Paint::Fixed, kBlack).Cylinder({x, h + 0.035f, z}, r, 0.012f, 8);
            b.SetPaint(Paint::Fixed, kMetal).Cylinder({x, h + 0.045f, z}, r * 0.4f, 0.01f, 5);
        }
    }
    b.SetPaint(Paint::Main, Shade(0.9f))
        .Box({0, 0.42f, d * 0.5f + 0.01f}, {w - 0.06f, 0.5f, 0.02f});
    b.SetPaint(Paint::Fixed, kDarkGlass).Box({0, 0.42f, d * 0.5f + 0.022f}, {0.38f, 0.24f, 0.01f});
    b.SetPaint(Paint::Fixed, kChrome).CylinderX({0, 0.72f, d * 0.5f + 0.04f}, 0.014f, 0.44f, 6);
    b.SetPaint(Paint::Fixed, kBlack);
    for (int i = 0; i < 4; ++i) {
        FrontKnob(b, {-0.21f + 0.14f * static_cast<float>(i), 0.83f, d * 0.5f + 0.015f}, 0.025f,
                  0.03f);
    }
}

// Sink unit: color the cabinet and doors, color2 the worktop; the bowl and tap fixed steel.
void KitchenSink(MeshBuilder& b) {
    const float w = 1.2f, h = 0.9f, d = 0.6f;
    b.SetPaint(Paint::Main).Box({0, (h + 0.06f) * 0.5f - 0.02f, -0.01f}, {w, h - 0.1f, d - 0.02f});
    b.SetPaint(Paint::Fixed, kBlack).Box({0, 0.04f, -0.04f}, {w - 0.04f, 0.08f, d - 0.1f});
    b.SetPaint(Paint::Second).Box({0, h - 0.02f, 0}, {w + 0.04f, 0.04f, d + 0.02f});
    for (float side : {-1.0f, 1.0f}) {
        b.SetPaint(Paint::Main, Shade(0.9f));
        b.Box({side * 0.3f, 0.47f, d * 0.5f - 0.01f}, {0.58f, 0.72f, 0.02f});
        b.SetPaint(Paint::Fixed, kMetal)
            .Box({side * 0.06f, 0.7f, d * 0.5f + 0.01f}, {0.025f, 0.14f, 0.02f});
    }
    b.SetPaint(Paint::Fixed, kChrome).Box({0, h + 0.003f, 0.02f}, {0.56f, 0.006f, 0.42f});
    b.SetPaint(Paint::Fixed, kMetal).Box({0, h + 0.006f, 0.02f}, {0.48f, 0.006f, 0.34f});
    b.SetPaint(Paint::Fixed, kChrome);
    b.Cylinder({0, h + 0.1f, -0.24f}, 0.02f, 0.2f, 6);
    b.Rod({0, h + 0.19f, -0.24f}, {0, h + 0.2f, -0.06f}, 0.016f, 6);
    b.Box({0, h + 0.18f, -0.06f}, {0.03f, 0.04f, 0.03f});
    b.Box({0.09f, h + 0.04f, -0.24f}, {0.1f, 0.02f, 0.02f});
}

// Fridge with freezer on top: color the body and doors, color2 the long handles.
void Fridge(MeshBuilder& b) {
    const float w = 0.7f, h = 1.8f, d = 0.68f;
    b.SetPaint(Paint::Main).Box({0, h * 0.5f + 0.02f, 0}, {w, h - 0.04f, d});
    b.SetPaint(Paint::Fixed, kBlack).Box({0, 0.02f, 0}, {w - 0.08f, 0.04f, d - 0.1f});
    b.SetPaint(Paint::Main, Shade(0.95f));
    b.Box({0, 1.5f, d * 0.5f + 0.02f}, {w - 0.02f, 0.58f, 0.04f});
    b.Box({0, 0.62f, d * 0.5f + 0.02f}, {w - 0.02f, 1.12f, 0.04f});
    b.SetPaint(Paint::Fixed, kHole).Box({0, 1.195f, d * 0.5f + 0.01f}, {w - 0.02f, 0.02f, 0.03f});
    b.SetPaint(Paint::Second);
    b.Box({0.28f, 1.32f, d * 0.5f + 0.06f}, {0.04f, 0.26f, 0.04f});
    b.Box({0.28f, 0.82f, d * 0.5f + 0.06f}, {0.04f, 0.5f, 0.04f});
    b.SetPaint(Paint::Fixed, kGoods[0])
        .Box({-0.15f, 1.55f, d * 0.5f + 0.045f}, {0.07f, 0.07f, 0.01f});
    b.SetPaint(Paint::Fixed, kGoods[2])
        .Box({-0.05f, 1.45f, d * 0.5f + 0.045f}, {0.05f, 0.08f, 0.01f});
}

// Kitchen counter: color the cabinets, drawers a shade lighter, color2 the worktop.
void Counter(MeshBuilder& b) {
    const float w = 1.2f, h = 0.9f, d = 0.6f;
    b.SetPaint(Paint::Main).Box({0, (h + 0.06f) * 0.5f - 0.02f, -0.01f}, {w, h - 0.1f, d - 0.02f});
    b.SetPaint(Paint::Fixed, kBlack).Box({0, 0.04f, -0.04f}, {w - 0.04f, 0.08f, d - 0.1f});
    b.SetPaint(Paint::Second).Box({0, h - 0.02f, 0}, {w + 0.04f, 0.04f, d + 0.02f});
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.3f;
        b.SetPaint(Paint::Main, Shade(0.96f))
            .Box({x, 0.74f, d * 0.5f - 0.01f}, {0.58f, 0.16f, 0.02f});
        b.SetPaint(Paint::Main, Shade(0.88f))
            .Box({x, 0.38f, d * 0.5f - 0.01f}, {0.58f, 0.54f, 0.02f});
        b.SetPaint(Paint::Fixed, kMetal);
        b.Box({x, 0.74f, d * 0.5f + 0.01f}, {0.16f, 0.025f, 0.02f});
        b.Box({x - side * 0.22f, 0.56f, d * 0.5f + 0.01f}, {0.025f, 0.12f, 0.02f});
    }
}

}  // namespace fd::models
