// The five family cars of the shop. They share one box (out to the mirrors, ground to roof,
// bumper to bumper) so the same wheels, colliders and scene objects fit each of them; they differ
// in outline, cabin, glass and trim.

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/render/models/model_set.h"

namespace fd::models {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kBodyHalf = 0.87f;

// A point of the car's side outline, (z, y) in metres, on the side at `x`.
Vec3 Side(float x, Vec2 zy) {
    return {x, zy.y, zy.x};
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

// What sets one car apart: side outlines counter-clockwise in (z, y), its side windows, and the
// heights of its lamps and door handles.
struct CarLines {
    std::span<const Vec2> body;
    std::span<const Vec2> cabin;
    std::vector<std::span<const Vec2>> windows;
    float headlightY = 0.62f;
    float taillightY = 0.76f;
    float handleY = 0.82f;
    std::vector<float> doorSeams;  // z of each door's edge
};

// Body, cabin, windscreen (cabin edge 1-2) and rear window (the last edge), mirrors, wells, lamps,
// bumpers, skirts and handles.
void Chassis(MeshBuilder& b, const CarLines& car) {
    b.SetPaint(Paint::Main);
    b.Push({0, 0, 0}, Quat::AngleAxis(-90, Vec3::Up()));
    b.Extrusion(car.body, 2 * kBodyHalf);
    b.Pop();
    Cabin(b, car.cabin);
    // Mirrors reach out from the door to the car's full width.
    for (float side : {-1.0f, 1.0f}) {
        b.Box({side * (kCarHalfWidth - 0.09f), car.cabin[1].y + 0.11f, car.cabin[1].x - 0.2f},
              {0.18f, 0.09f, 0.12f});
    }
    b.SetPaint(Paint::Fixed, kDarkGlass);
    SlopedGlass(b, car.cabin[1], car.cabin[2]);
    SlopedGlass(b, car.cabin.back(), car.cabin[0]);
    for (float side : {-1.0f, 1.0f}) {
        for (std::span<const Vec2> window : car.windows) {
            SideGlass(b, side, window);
        }
    }
    // Dark wheel wells behind the wheels; they reach the ground so the body's box does too.
    b.SetPaint(Paint::Fixed, kRubber);
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {kCarWheelZ, -kCarWheelZ}) {
            std::vector<Vec3> well;
            for (int i = 0; i < 10; ++i) {
                const float a = 2 * kPi * static_cast<float>(i) / 10.0f;
                const float y = std::max(0.0f, kCarWheelRadius + 0.4f * std::cos(a));
                well.push_back({side * (kBodyHalf + 0.004f), y, z + 0.4f * std::sin(a)});
            }
            b.Polygon(well, {side, 0, 0});
        }
    }
    b.SetPaint(Paint::Fixed, kLampLight);
    b.Box({-0.6f, car.headlightY, 2.03f}, {0.34f, 0.1f, 0.06f});
    b.Box({0.6f, car.headlightY, 2.03f}, {0.34f, 0.1f, 0.06f});
    b.SetPaint(Paint::Fixed, kBlack).Box({0, car.headlightY - 0.06f, 2.04f}, {0.7f, 0.14f, 0.04f});
    b.SetPaint(Paint::Fixed, kRed);
    b.Box({-0.64f, car.taillightY, -2.04f}, {0.3f, 0.1f, 0.06f});
    b.Box({0.64f, car.taillightY, -2.04f}, {0.3f, 0.1f, 0.06f});
    b.SetPaint(Paint::Fixed, kHole);
    for (float side : {-1.0f, 1.0f}) {
        for (float z : car.doorSeams) {
            b.Box({side * kBodyHalf, car.handleY - 0.2f, z}, {0.012f, 0.56f, 0.012f});
        }
    }
    b.SetPaint(Paint::Second);
    b.Box({0, 0.38f, kCarHalfLength - 0.07f}, {1.78f, 0.2f, 0.14f});
    b.Box({0, 0.38f, -kCarHalfLength + 0.07f}, {1.78f, 0.2f, 0.14f});
    for (float side : {-1.0f, 1.0f}) {
        b.Box({side * kBodyHalf, 0.3f, 0}, {0.03f, 0.09f, 1.7f});
        for (float z : car.doorSeams) {
            b.Box({side * kBodyHalf, car.handleY, z - 0.3f}, {0.03f, 0.03f, 0.14f});
        }
    }
}

}  // namespace

// The hatchback ("Sunny Hatch"), front +z, without its wheels (drawn as "car_wheel" parts): color
// the body, color2 the bumpers, skirts and door handles; glass fixed dark, lamps fixed.
void Car(MeshBuilder& b) {
    const Vec2 body[] = {{-2.04f, 0.25f}, {2.0f, 0.25f},   {2.06f, 0.42f},  {2.04f, 0.7f},
                         {1.0f, 0.9f},    {-1.75f, 0.95f}, {-2.05f, 0.85f}, {-2.06f, 0.45f}};
    const Vec2 cabin[] = {{-1.7f, 0.93f}, {1.05f, 0.89f}, {0.2f, 1.47f}, {-1.25f, 1.5f}};
    const Vec2 front[] = {{0.79f, 1.0f}, {0.2f, 1.4f}, {-0.35f, 1.4f}, {-0.35f, 1.0f}};
    const Vec2 rear[] = {{-0.45f, 1.0f}, {-0.45f, 1.4f}, {-1.23f, 1.4f}, {-1.53f, 1.0f}};
    Chassis(b, {body, cabin, {front, rear}, 0.62f, 0.76f, 0.82f, {0.92f, -0.4f}});
}

// The coupe ("Breeze Coupe"): a long bonnet, two doors and a fastback falling to the boot; a fin
// aerial on the roof.
void CarCoupe(MeshBuilder& b) {
    const Vec2 body[] = {{-2.04f, 0.25f}, {2.0f, 0.25f},  {2.07f, 0.4f},   {2.04f, 0.66f},
                         {0.8f, 0.83f},   {-1.8f, 0.86f}, {-2.05f, 0.78f}, {-2.06f, 0.42f}};
    const Vec2 cabin[] = {{-1.75f, 0.84f}, {0.85f, 0.81f}, {-0.05f, 1.36f}, {-0.85f, 1.38f}};
    const Vec2 window[] = {{0.6f, 0.92f}, {0.0f, 1.3f}, {-0.9f, 1.3f}, {-1.45f, 0.92f}};
    Chassis(b, {body, cabin, {window}, 0.58f, 0.7f, 0.74f, {0.75f}});
    b.SetPaint(Paint::Fixed, kBlack).Box({0, 1.44f, -0.95f}, {0.06f, 0.12f, 0.22f});
    // A lip spoiler on the boot.
    b.SetPaint(Paint::Second).Box({0, 0.9f, -1.95f}, {1.5f, 0.06f, 0.18f});
}

// The van ("Meadow Van"): a tall box with a short nose, three windows a side and a sliding door.
void CarVan(MeshBuilder& b) {
    const Vec2 body[] = {{-2.04f, 0.25f}, {2.0f, 0.25f},  {2.06f, 0.42f},  {2.04f, 0.72f},
                         {1.6f, 0.94f},   {-2.0f, 0.97f}, {-2.06f, 0.85f}, {-2.06f, 0.45f}};
    const Vec2 cabin[] = {{-2.0f, 0.95f}, {1.58f, 0.93f}, {0.95f, 1.5f}, {-1.97f, 1.5f}};
    const Vec2 front[] = {{1.38f, 1.02f}, {0.97f, 1.42f}, {0.45f, 1.42f}, {0.45f, 1.02f}};
    const Vec2 middle[] = {{0.3f, 1.02f}, {0.3f, 1.42f}, {-0.75f, 1.42f}, {-0.75f, 1.02f}};
    const Vec2 rear[] = {{-0.9f, 1.02f}, {-0.9f, 1.42f}, {-1.85f, 1.42f}, {-1.85f, 1.02f}};
    Chassis(b, {body, cabin, {front, middle, rear}, 0.64f, 0.8f, 0.84f, {1.3f, 0.38f, -0.85f}});
    // A band along the side and a roof rail, in the second colour.
    b.SetPaint(Paint::Second);
    for (float side : {-1.0f, 1.0f}) {
        b.Box({side * (kBodyHalf + 0.01f), 0.6f, -0.1f}, {0.02f, 0.1f, 3.3f});
        b.Box({side * 0.55f, 1.47f, -0.5f}, {0.05f, 0.06f, 2.6f});
    }
}

// The pickup ("Trail Pickup"): a high cab up front, an open bed behind with rails and a tailgate.
void CarPickup(MeshBuilder& b) {
    const Vec2 body[] = {{-2.04f, 0.3f}, {2.0f, 0.3f},   {2.06f, 0.46f}, {2.04f, 0.84f},
                         {1.1f, 0.98f},  {-2.05f, 1.0f}, {-2.06f, 0.5f}};
    const Vec2 cabin[] = {{-0.62f, 0.96f}, {1.1f, 0.96f}, {0.45f, 1.5f}, {-0.58f, 1.5f}};
    const Vec2 window[] = {{0.88f, 1.05f}, {0.44f, 1.43f}, {-0.45f, 1.43f}, {-0.45f, 1.05f}};
    Chassis(b, {body, cabin, {window}, 0.72f, 0.86f, 0.88f, {1.0f}});
    // The bed: a dark floor set on the body's top, walls round it and a tailgate handle.
    b.SetPaint(Paint::Fixed, kRubber).Box({0, 1.005f, -1.33f}, {1.56f, 0.01f, 1.3f});
    b.SetPaint(Paint::Main);
    for (float side : {-1.0f, 1.0f}) {
        b.Box({side * 0.81f, 1.1f, -1.33f}, {0.1f, 0.2f, 1.42f});
    }
    b.Box({0, 1.1f, -1.99f}, {1.72f, 0.2f, 0.1f});
    b.SetPaint(Paint::Second);
    for (float side : {-1.0f, 1.0f}) {
        b.Box({side * 0.81f, 1.23f, -1.33f}, {0.12f, 0.05f, 1.44f});
    }
    b.Box({0, 1.23f, -1.99f}, {1.74f, 0.05f, 0.12f});
}

// The sports car ("Comet Sport"): low and wide-eyed, a steep screen, a wing on the boot and a
// whip aerial reaching the shared roof height.
void CarSport(MeshBuilder& b) {
    const Vec2 body[] = {{-2.04f, 0.22f}, {2.0f, 0.22f},   {2.08f, 0.34f},  {2.04f, 0.64f},
                         {0.9f, 0.8f},    {-1.85f, 0.82f}, {-2.06f, 0.74f}, {-2.06f, 0.4f}};
    const Vec2 cabin[] = {{-1.55f, 0.79f}, {0.65f, 0.78f}, {-0.3f, 1.17f}, {-0.95f, 1.18f}};
    const Vec2 window[] = {{0.4f, 0.86f}, {-0.25f, 1.12f}, {-0.95f, 1.12f}, {-1.3f, 0.86f}};
    Chassis(b, {body, cabin, {window}, 0.55f, 0.66f, 0.7f, {0.55f}});
    b.SetPaint(Paint::Second);
    // Racing stripes over the roof and a wing on two struts.
    b.Box({-0.18f, 1.185f, -0.62f}, {0.14f, 0.01f, 0.6f});
    b.Box({0.18f, 1.185f, -0.62f}, {0.14f, 0.01f, 0.6f});
    b.Box({0, 1.02f, -1.9f}, {1.6f, 0.05f, 0.3f});
    b.SetPaint(Paint::Fixed, kBlack);
    for (float side : {-1.0f, 1.0f}) {
        b.Box({side * 0.55f, 0.9f, -1.9f}, {0.05f, 0.2f, 0.1f});
    }
    b.Rod({0.5f, 1.1f, -1.1f}, {0.5f, kCarHeight, -1.1f}, 0.008f, 4);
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

}  // namespace fd::models
