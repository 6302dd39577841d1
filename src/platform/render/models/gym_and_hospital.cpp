// Gym machines and the hospital bed, at true scale; a user faces +z.

#include "platform/render/models/model_set.h"

namespace fd::models {

// Treadmill, console at +z: color the deck and motor hood, color2 the uprights and handles; belt
// and console fixed dark.
void Treadmill(MeshBuilder& b) {
    const float w = 0.8f, l = 1.8f;
    b.SetPaint(Paint::Fixed, kBlack);
    for (float x : {-0.34f, 0.34f}) {
        b.Box({x, 0.025f, -0.8f}, {0.08f, 0.05f, 0.1f});
        b.Box({x, 0.025f, 0.75f}, {0.08f, 0.05f, 0.1f});
    }
    b.SetPaint(Paint::Main).Box({0, 0.14f, 0}, {w, 0.18f, l});
    b.SetPaint(Paint::Main, Shade(0.85f));
    b.Box({0.33f, 0.24f, -0.1f}, {0.13f, 0.03f, l - 0.4f});
    b.Box({-0.33f, 0.24f, -0.1f}, {0.13f, 0.03f, l - 0.4f});
    b.SetPaint(Paint::Main, Shade(0.92f)).Box({0, 0.3f, l * 0.5f - 0.17f}, {w, 0.16f, 0.34f});
    b.SetPaint(Paint::Fixed, kRubber).Box({0, 0.235f, -0.1f}, {0.52f, 0.02f, l - 0.4f});
    b.SetPaint(Paint::Second);
    for (float x : {-0.36f, 0.36f}) {
        b.Rod({x, 0.3f, 0.78f}, {x, 1.3f, 0.7f}, 0.035f, 6);
        b.Rod({x, 1.05f, 0.72f}, {x, 1.05f, 0.3f}, 0.025f, 6);
    }
    b.CylinderX({0, 1.05f, 0.72f}, 0.025f, 0.72f, 6);
    b.SetPaint(Paint::Fixed, kBlack)
        .Box({0, 1.32f, 0.72f}, {0.76f, 0.26f, 0.12f}, Quat::AngleAxis(-35, Vec3::Right()));
    b.SetPaint(Paint::Fixed, kScreenLit)
        .Box({0, 1.34f, 0.69f}, {0.34f, 0.12f, 0.1f}, Quat::AngleAxis(-35, Vec3::Right()));
}

// Flat weight bench under a barbell rack at -z: color the pad, color2 the steel frame; bar fixed
// chrome, plates black.
void WeightBench(MeshBuilder& b) {
    b.SetPaint(Paint::Main).Box({0, 0.46f, 0.05f}, {0.3f, 0.08f, 1.2f});
    b.SetPaint(Paint::Second);
    b.Box({0, 0.36f, 0.05f}, {0.08f, 0.08f, 1.0f});
    b.Box({0, 0.2f, 0.55f}, {0.06f, 0.34f, 0.06f});
    b.Box({0, 0.2f, -0.4f}, {0.06f, 0.34f, 0.06f});
    b.Box({0, 0.025f, 0.55f}, {0.5f, 0.05f, 0.07f});
    b.Box({0, 0.025f, -0.4f}, {0.5f, 0.05f, 0.07f});
    for (float x : {-0.45f, 0.45f}) {
        b.Box({x, 0.6f, -0.6f}, {0.06f, 1.2f, 0.06f});
        b.Box({x, 0.025f, -0.6f}, {0.08f, 0.05f, 0.6f});
        b.Box({x, 1.02f, -0.55f}, {0.06f, 0.04f, 0.12f});
    }
    b.SetPaint(Paint::Fixed, kChrome).CylinderX({0, 1.07f, -0.52f}, 0.015f, 1.8f, 6);
    b.SetPaint(Paint::Fixed, kBlack);
    for (float side : {-1.0f, 1.0f}) {
        b.CylinderX({side * 0.62f, 1.07f, -0.52f}, 0.22f, 0.05f, 12);
        b.CylinderX({side * 0.68f, 1.07f, -0.52f}, 0.15f, 0.05f, 10);
    }
    b.SetPaint(Paint::Fixed, kChrome);
    b.CylinderX({-0.73f, 1.07f, -0.52f}, 0.03f, 0.04f, 6);
    b.CylinderX({0.73f, 1.07f, -0.52f}, 0.03f, 0.04f, 6);
}

// Exercise bike, flywheel at +z: color the frame, color2 the flywheel and feet; saddle, bars and
// pedals fixed black.
void ExerciseBike(MeshBuilder& b) {
    b.SetPaint(Paint::Second);
    b.Box({0, 0.03f, -0.45f}, {0.5f, 0.06f, 0.08f});
    b.Box({0, 0.03f, 0.45f}, {0.5f, 0.06f, 0.08f});
    b.CylinderX({0, 0.36f, 0.25f}, 0.25f, 0.06f, 14);
    b.SetPaint(Paint::Main);
    b.Box({0, 0.08f, 0}, {0.06f, 0.06f, 0.96f});
    b.Rod({0, 0.08f, -0.32f}, {0, 0.86f, -0.4f}, 0.032f, 6);
    b.Rod({0, 0.08f, 0.42f}, {0, 1.0f, 0.32f}, 0.032f, 6);
    b.Rod({0, 0.5f, -0.35f}, {0, 0.62f, 0.36f}, 0.03f, 6);
    b.SetPaint(Paint::Fixed, kBlack);
    b.Box({0, 0.9f, -0.38f}, {0.22f, 0.06f, 0.28f});
    b.Box({0, 0.88f, -0.2f}, {0.08f, 0.04f, 0.12f});
    b.CylinderX({0, 1.02f, 0.32f}, 0.02f, 0.46f, 6);
    b.Rod({-0.23f, 1.02f, 0.32f}, {-0.2f, 1.1f, 0.12f}, 0.022f, 6);
    b.Rod({0.23f, 1.02f, 0.32f}, {0.2f, 1.1f, 0.12f}, 0.022f, 6);
    b.Box({0, 1.08f, 0.36f}, {0.2f, 0.12f, 0.05f}, Quat::AngleAxis(-30, Vec3::Right()));
    b.SetPaint(Paint::Fixed, kMetal);
    b.Box({0.06f, 0.36f, 0.25f}, {0.03f, 0.3f, 0.04f}, Quat::AngleAxis(30, Vec3::Right()));
    b.Box({-0.06f, 0.36f, 0.25f}, {0.03f, 0.3f, 0.04f}, Quat::AngleAxis(30, Vec3::Right()));
    b.SetPaint(Paint::Fixed, kBlack);
    b.Box({0.12f, 0.49f, 0.17f}, {0.1f, 0.03f, 0.06f});
    b.Box({-0.12f, 0.23f, 0.33f}, {0.1f, 0.03f, 0.06f});
}

// Hospital bed with its back raised, head at -z: color the blanket, color2 the frame, head and
// foot boards and side rails; mattress and pillow fixed white, castors black.
void HospitalBed(MeshBuilder& b) {
    const float w = 0.95f, l = 2.1f;
    b.SetPaint(Paint::Second);
    b.Box({0, 0.42f, 0}, {w - 0.05f, 0.1f, l - 0.1f});
    b.Box({0, 0.68f, -l * 0.5f + 0.03f}, {w, 0.62f, 0.05f});
    b.Box({0, 0.6f, l * 0.5f - 0.03f}, {w, 0.46f, 0.05f});
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (w * 0.5f - 0.01f);
        b.Box({x, 0.82f, -0.4f}, {0.03f, 0.03f, 0.8f});
        b.Box({x, 0.7f, -0.4f}, {0.03f, 0.03f, 0.8f});
        b.Box({x, 0.68f, -0.75f}, {0.03f, 0.28f, 0.03f});
        b.Box({x, 0.68f, -0.05f}, {0.03f, 0.28f, 0.03f});
    }
    b.SetPaint(Paint::Fixed, kMetal);
    for (float x : {-0.4f, 0.4f}) {
        for (float z : {-0.95f, 0.95f}) {
            b.Box({x, 0.25f, z}, {0.04f, 0.28f, 0.04f});
        }
    }
    b.SetPaint(Paint::Fixed, kBlack);
    for (float x : {-0.4f, 0.4f}) {
        for (float z : {-0.95f, 0.95f}) {
            b.CylinderX({x, 0.06f, z}, 0.06f, 0.04f, 6);
        }
    }
    b.SetPaint(Paint::Fixed, kLinen);
    b.Box({0, 0.54f, 0.37f}, {w - 0.12f, 0.14f, 1.26f});
    b.Box({0, 0.72f, -0.6f}, {w - 0.12f, 0.14f, 0.8f}, Quat::AngleAxis(30, Vec3::Right()));
    b.SetPaint(Paint::Fixed, {0.92f, 0.93f, 0.96f, 1})
        .Box({0, 0.92f, -0.78f}, {0.55f, 0.1f, 0.3f}, Quat::AngleAxis(30, Vec3::Right()));
    b.SetPaint(Paint::Main).Box({0, 0.6f, 0.42f}, {w - 0.08f, 0.1f, 1.2f});
    b.SetPaint(Paint::Main, Shade(0.85f)).Box({0, 0.62f, -0.16f}, {w - 0.07f, 0.1f, 0.1f});
}

}  // namespace fd::models
