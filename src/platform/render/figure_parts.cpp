#include "platform/render/figure_parts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/core/field_codec.h"
#include "platform/render/mesh_builder.h"

namespace fd {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kEye{0.1f, 0.08f, 0.08f, 1};

/// A cross-section of a loft: an ellipse at height y, centred at z.
struct Ring {
    float y, rx, rz, z = 0;
};

Vec3 RingPoint(const Ring& r, float angle) {
    return {r.rx * std::sin(angle), r.y, r.z + r.rz * std::cos(angle)};
}

/// A tube through the rings (low poly: `sides` flat faces, one face looking straight forward),
/// closed at the ends asked for. `skipFront` leaves the forward face open (an open coat).
void Loft(MeshBuilder& b, std::initializer_list<Ring> rings, int sides, bool capFirst, bool capLast,
          bool skipFront = false) {
    const std::vector<Ring> r(rings);
    const float step = 2 * kPi / static_cast<float>(sides);
    const float offset = -step * 0.5f;  // a face, not an edge, looks forward
    for (size_t k = 0; k + 1 < r.size(); ++k) {
        for (int i = 0; i < sides; ++i) {
            if (skipFront && i == 0) {
                continue;
            }
            const float a0 = offset + step * static_cast<float>(i);
            const float a1 = a0 + step;
            const float mid = a0 + step * 0.5f;
            b.Quad(RingPoint(r[k], a0), RingPoint(r[k], a1), RingPoint(r[k + 1], a1),
                   RingPoint(r[k + 1], a0), {std::sin(mid), 0, std::cos(mid)});
        }
    }
    auto cap = [&](const Ring& ring, float outwardY) {
        std::vector<Vec3> pts;
        for (int i = 0; i < sides; ++i) {
            pts.push_back(RingPoint(ring, offset + step * static_cast<float>(i)));
        }
        b.Polygon(pts, {0, outwardY, 0});
    };
    if (capFirst) {
        cap(r.front(), r.front().y > r[1].y ? 1.0f : -1.0f);
    }
    if (capLast) {
        cap(r.back(), r.back().y > r[r.size() - 2].y ? 1.0f : -1.0f);
    }
}

/// Part of an ellipsoid from its top down to a latitude (radians from the top) that runs from
/// `frontLat` at the face to `backLat` at the nape: hair over a head. From `topLat` down when it
/// is above zero (a ring of hair round a bald crown).
void HairCap(MeshBuilder& b, Vec3 c, Vec3 radii, float frontLat, float backLat, float topLat = 0,
             int rings = 3, int segments = 8) {
    auto point = [&](int ring, int seg) {
        const float lon = 2 * kPi * static_cast<float>(seg) / static_cast<float>(segments);
        const float end = frontLat + (backLat - frontLat) * (1 - std::cos(lon)) * 0.5f;
        const float lat = topLat + (end - topLat) * static_cast<float>(ring) / rings;
        return Vec3{c.x + radii.x * std::sin(lat) * std::sin(lon), c.y + radii.y * std::cos(lat),
                    c.z + radii.z * std::sin(lat) * std::cos(lon)};
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int seg = 0; seg < segments; ++seg) {
            const Vec3 p0 = point(ring, seg), p1 = point(ring, seg + 1);
            const Vec3 p2 = point(ring + 1, seg + 1), p3 = point(ring + 1, seg);
            const Vec3 out = (p0 + p1 + p2 + p3) * 0.25f - c;
            if (ring == 0 && topLat <= 0) {
                b.Triangle(p0, p2, p3, out);
            } else {
                b.Quad(p0, p1, p2, p3, out);
            }
        }
    }
}

Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

Mesh Pelvis(Model model, const FigureBody& body) {
    MeshBuilder b(FigurePartName(model, FigurePart::Pelvis));
    b.SetPaint(Paint::Second);
    const float hips = body.hipHalfWidth + body.thighRadius * 0.9f;
    const float depth = body.chestHalfDepth * 0.9f;
    if (body.garment == Garment::Skirt) {
        // A skirt flares from the waist to above the knee.
        const float hem = -body.thighLength * 0.55f;
        Loft(b, {{0.08f, body.waistHalfWidth, depth}, {hem, hips * 1.35f, depth * 1.6f}}, 6, false,
             true);
    } else {
        Loft(b, {{0.08f, body.waistHalfWidth, depth}, {-0.06f, hips, depth}}, 6, false, true);
    }
    return b.Finish(false);
}

Mesh Torso(Model model, const FigureBody& body) {
    MeshBuilder b(FigurePartName(model, FigurePart::Torso));
    const float l = body.torsoLength, d = body.chestHalfDepth;
    const bool woman = model == Model::Mother;
    b.SetPaint(Paint::Main);
    Loft(b,
         {{0.04f, body.waistHalfWidth, d * 0.85f},
          {l * 0.6f, body.chestHalfWidth, d * (woman ? 1.08f : 1.0f)},
          {l * 0.9f, body.shoulderHalfWidth + body.armRadius * 0.4f, d * 0.85f},
          {l, body.chestHalfWidth * 0.45f, d * 0.55f}},
         6, false, true);
    return b.Finish(false);
}

float HairLift(const FigureBody& body) {
    return body.hair == HairStyle::Bald ? 1.0f : 1.08f;
}

Mesh Head(Model model, const FigureBody& body) {
    MeshBuilder b(FigurePartName(model, FigurePart::Head));
    const float r = body.headRadius;
    const float yc = HeadCenterAboveNeck(body);
    const Vec3 c{0, yc, 0};
    b.SetPaint(Paint::Fixed, body.skin);
    const float neckR = r * 0.4f;
    Loft(b, {{-0.02f, neckR, neckR}, {yc - r * 0.5f, neckR, neckR}}, 5, false, false);
    b.Sphere(c, {r * 0.9f, r, r * 0.95f}, 4, 8);
    // Eyes on the face, a little above its middle.
    b.SetPaint(Paint::Fixed, kEye);
    for (float side : {-1.0f, 1.0f}) {
        const float ex = side * r * 0.34f, ey = yc + r * 0.12f;
        const float ez = r * 0.95f * std::sqrt(std::max(0.0f, 1 - 0.15f)) + 0.004f;
        const float w = r * 0.08f, h = r * 0.12f;
        b.Quad({ex - w, ey - h, ez}, {ex + w, ey - h, ez}, {ex + w, ey + h, ez},
               {ex - w, ey + h, ez}, {0, 0, 1});
    }
    b.SetPaint(Paint::Fixed, body.hairColor);
    const Vec3 hr{r * 0.98f, r * HairLift(body), r * 1.04f};
    switch (body.hair) {
        case HairStyle::Long:
            HairCap(b, c, hr, 1.0f, 2.2f, 0, 2);
            // Hair down the back to the shoulder blades.
            b.Box({0, yc - r * 0.9f, -r * 0.55f}, {r * 1.9f, r * 1.9f, r * 0.55f});
            break;
        case HairStyle::Ponytail:
            HairCap(b, c, hr, 0.95f, 1.9f, 0, 2);
            b.Push({0, yc + r * 0.3f, -r * 1.05f}, Quat::AngleAxis(-20, Vec3::Right()));
            Loft(b, {{0, r * 0.26f, r * 0.26f}, {-r * 1.4f, 0.01f, 0.01f}}, 4, true, false);
            b.Pop();
            break;
        case HairStyle::Cropped:
            HairCap(b, c, {r * 0.96f, r * 1.06f, r * 1.0f}, 0.85f, 1.7f, 0, 2);
            break;
        case HairStyle::Bald:
            HairCap(b, c, {r * 0.96f, r, r * 1.0f}, 1.2f, 1.9f, 0.9f, 1);
            break;
        case HairStyle::Short:
            HairCap(b, c, hr, 0.95f, 1.75f, 0, 2);
            break;
    }
    return b.Finish(false);
}

Mesh UpperArm(Model model, const FigureBody& body) {
    MeshBuilder b(FigurePartName(model, FigurePart::UpperArm));
    b.SetPaint(body.whiteSleeves ? Paint::Fixed : Paint::Main, kWhite);
    const float r = body.armRadius;
    Loft(b, {{r * 0.6f, r * 1.1f, r * 1.1f}, {-body.upperArmLength, r * 0.9f, r * 0.9f}}, 5, false,
         false);
    return b.Finish(false);
}

Mesh LowerArm(Model model, const FigureBody& body) {
    MeshBuilder b(FigurePartName(model, FigurePart::LowerArm));
    b.SetPaint(body.whiteSleeves ? Paint::Fixed : Paint::Main, kWhite);
    const float r = body.armRadius;
    Loft(b, {{r * 0.5f, r * 0.9f, r * 0.9f}, {-body.lowerArmLength, r * 0.72f, r * 0.72f}}, 5, true,
         false);
    return b.Finish(false);
}

Mesh Hand(Model model, const FigureBody& body) {
    MeshBuilder b(FigurePartName(model, FigurePart::Hand));
    b.SetPaint(Paint::Fixed, body.skin);
    const float r = body.armRadius, l = body.handLength;
    Loft(b, {{r * 0.3f, r * 0.62f, r * 0.45f}, {-l, r * 0.6f, r * 0.36f}}, 4, false, true);
    return b.Finish(false);
}

Mesh Thigh(Model model, const FigureBody& body) {
    MeshBuilder b(FigurePartName(model, FigurePart::Thigh));
    b.SetPaint(Paint::Second);
    const float r = body.thighRadius;
    Loft(b, {{0.04f, r, r}, {-body.thighLength, r * 0.78f, r * 0.78f}}, 6, false, false);
    return b.Finish(false);
}

Mesh Shin(Model model, const FigureBody& body) {
    MeshBuilder b(FigurePartName(model, FigurePart::Shin));
    b.SetPaint(Paint::Second, Shade(kWhite, 0.92f));
    const float r = body.shinRadius;
    Loft(b, {{0.03f, r * 1.05f, r * 1.05f}, {-body.shinLength - 0.01f, r * 0.8f, r * 0.8f}}, 6,
         false, false);
    return b.Finish(false);
}

Mesh Shoe(Model model, const FigureBody& body) {
    MeshBuilder b(FigurePartName(model, FigurePart::Shoe));
    b.SetPaint(Paint::Fixed, body.shoe);
    const float h = body.ankleHeight, l = body.shoeLength, w = body.shinRadius * 1.7f;
    // Heel under the ankle, toe forward; the sole on the ground when standing.
    const float z0 = -l * 0.3f, z1 = l * 0.7f, y0 = -h, y1 = 0.01f, x = w * 0.5f;
    const float toe = y1 - h * 0.4f;
    // A box without its top, which the shin covers, lower at the toe.
    b.Quad({-x, y0, z0}, {x, y0, z0}, {x, y0, z1}, {-x, y0, z1}, {0, -1, 0});
    b.Quad({-x, y0, z1}, {x, y0, z1}, {x, toe, z1}, {-x, toe, z1}, {0, 0, 1});
    b.Quad({-x, y0, z0}, {x, y0, z0}, {x, y1, z0}, {-x, y1, z0}, {0, 0, -1});
    b.Quad({x, y0, z0}, {x, y0, z1}, {x, toe, z1}, {x, y1, z0}, {1, 0, 0});
    b.Quad({-x, y0, z0}, {-x, y0, z1}, {-x, toe, z1}, {-x, y1, z0}, {-1, 0, 0});
    b.Quad({-x, y1, z0}, {x, y1, z0}, {x, toe, z1}, {-x, toe, z1}, {0, 1, 0.3f});
    return b.Finish(false);
}

Mesh Garments(Model model, const FigureBody& body) {
    MeshBuilder b(FigurePartName(model, FigurePart::Garment));
    const float l = body.torsoLength, d = body.chestHalfDepth;
    b.SetPaint(Paint::Fixed, body.garmentColor);
    switch (body.garment) {
        case Garment::CoatTails:
            // An open white coat over the shirt; its tails hang from the hips.
            Loft(b,
                 {{l * 0.9f, body.shoulderHalfWidth + body.armRadius * 0.6f, d * 1.0f},
                  {0.02f, body.chestHalfWidth + 0.03f, d * 1.2f}},
                 6, false, false, true);
            break;
        case Garment::Tie: {
            const float z = d * 0.96f;
            b.Box({0, l * 0.84f, z}, {0.04f, 0.04f, 0.02f});
            b.Quad({-0.03f, l * 0.82f, z}, {0.03f, l * 0.82f, z}, {0.035f, l * 0.4f, z + 0.01f},
                   {-0.035f, l * 0.4f, z + 0.01f}, {0, 0, 1});
            // The white shirt's open collar round the tie.
            b.SetPaint(Paint::Fixed, kWhite);
            b.Triangle({-0.08f, l * 0.95f, z - 0.02f}, {-0.02f, l * 0.86f, z + 0.005f},
                       {-0.02f, l * 0.95f, z}, {0, 0, 1});
            b.Triangle({0.08f, l * 0.95f, z - 0.02f}, {0.02f, l * 0.86f, z + 0.005f},
                       {0.02f, l * 0.95f, z}, {0, 0, 1});
            break;
        }
        case Garment::Apron:
            b.Box({0, l * 0.45f, d * 1.02f}, {body.chestHalfWidth * 1.3f, l * 0.8f, 0.02f});
            break;
        case Garment::Skirt:
        case Garment::None:
            break;
    }
    return b.Finish(false);
}

// What hangs below the waist moves with the hips: the coat's tails, the apron's skirt.
Mesh GarmentLow(Model model, const FigureBody& body) {
    MeshBuilder b(FigurePartName(model, FigurePart::GarmentLow));
    const float d = body.chestHalfDepth;
    const float hem = -body.thighLength * 0.55f;
    b.SetPaint(Paint::Fixed, body.garmentColor);
    if (body.garment == Garment::CoatTails) {
        Loft(b,
             {{0.1f, body.chestHalfWidth + 0.03f, d * 1.2f},
              {hem, body.chestHalfWidth + 0.05f, d * 1.35f}},
             6, false, false, true);
    } else {
        b.Box({0, (0.1f + hem) * 0.5f, d * 1.05f}, {body.waistHalfWidth * 1.9f, 0.1f - hem, 0.02f});
    }
    return b.Finish(false);
}

// The dog: the body along +z from its centre, the head from the top of the chest.
Mesh DogBodyMesh(const DogBody& dog) {
    MeshBuilder b(FigurePartName(Model::Dog, FigurePart::DogBody));
    const float l = dog.bodyHalfLength, w = dog.bodyHalfWidth, h = dog.bodyHalfDepth;
    b.SetPaint(Paint::Main);
    b.Push({0, 0, 0}, Quat::AngleAxis(90, Vec3::Right()));
    Loft(b,
         {{-l, w * 0.85f, h * 0.85f},
          {-l * 0.2f, w * 0.9f, h * 0.95f},
          {l * 0.6f, w * 1.05f, h * 1.1f},
          {l, w * 0.9f, h}},
         6, true, true);
    b.Pop();
    // A patch over the back.
    b.SetPaint(Paint::Second);
    b.Box({0, h * 0.92f, -l * 0.15f}, {w * 1.5f, 0.03f, l * 0.8f});
    return b.Finish(false);
}

Mesh DogHeadMesh(const DogBody& dog) {
    MeshBuilder b(FigurePartName(Model::Dog, FigurePart::DogHead));
    const float r = dog.headRadius;
    // Neck from the joint up and forward to the head.
    const Vec3 c{0, 0.07f, 0.1f};
    b.SetPaint(Paint::Main);
    b.Push({0, 0, 0}, Quat::AngleAxis(45, Vec3::Right()));
    Loft(b, {{-0.02f, 0.06f, 0.07f}, {0.1f, 0.05f, 0.055f}}, 5, false, false);
    b.Pop();
    b.Sphere(c, {r * 0.9f, r * 0.9f, r}, 3, 6);
    // Snout, nose and eyes.
    b.SetPaint(Paint::Main, Shade(kWhite, 0.9f));
    b.Box({0, c.y - r * 0.3f, c.z + r * 0.95f}, {r * 0.9f, r * 0.7f, r * 1.0f});
    b.SetPaint(Paint::Fixed, dog.nose);
    b.Box({0, c.y - r * 0.1f, c.z + r * 1.45f}, {r * 0.4f, r * 0.3f, r * 0.1f});
    for (float side : {-1.0f, 1.0f}) {
        const float ex = side * r * 0.4f, ey = c.y + r * 0.25f, ez = c.z + r * 0.8f;
        const float s = r * 0.12f;
        b.Quad({ex - s, ey - s, ez}, {ex + s, ey - s, ez}, {ex + s, ey + s, ez},
               {ex - s, ey + s, ez}, {0, 0, 1});
    }
    // Floppy ears at the sides.
    b.SetPaint(Paint::Second);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * r * 0.92f, top = c.y + r * 0.6f, low = c.y - r * 0.7f;
        const float z0 = c.z - r * 0.45f, z1 = c.z + r * 0.15f;
        b.Quad({x, top, z0}, {x, top, z1}, {x + side * r * 0.25f, low, z1},
               {x + side * r * 0.25f, low, z0}, {side, 0, 0});
        b.Quad({x, top, z0}, {x, top, z1}, {x + side * r * 0.25f, low, z1},
               {x + side * r * 0.25f, low, z0}, {-side, 0, 0});
    }
    return b.Finish(false);
}

Mesh DogUpperLeg(const DogBody& dog) {
    MeshBuilder b(FigurePartName(Model::Dog, FigurePart::DogUpperLeg));
    b.SetPaint(Paint::Main);
    const float r = dog.legRadius;
    Loft(b, {{0.03f, r * 1.3f, r * 1.5f}, {-dog.upperLegLength, r, r}}, 5, true, false);
    return b.Finish(false);
}

Mesh DogLowerLeg(const DogBody& dog) {
    MeshBuilder b(FigurePartName(Model::Dog, FigurePart::DogLowerLeg));
    b.SetPaint(Paint::Main);
    const float r = dog.legRadius, l = dog.lowerLegLength;
    Loft(b, {{0.02f, r, r}, {-l + 0.03f, r * 0.8f, r * 0.8f}}, 5, false, false);
    b.SetPaint(Paint::Second);
    b.Box({0, -l + 0.02f, 0.015f}, {r * 2.1f, 0.04f, r * 2.6f});
    return b.Finish(false);
}

Mesh DogTail(const DogBody& dog) {
    MeshBuilder b(FigurePartName(Model::Dog, FigurePart::DogTail));
    b.SetPaint(Paint::Main);
    // Along -z (out behind) from the root; posed up by the tail's pitch.
    b.Push({0, 0, 0}, Quat::AngleAxis(-90, Vec3::Right()));
    Loft(b, {{0, 0.025f, 0.025f}, {dog.tailLength, 0.008f, 0.008f}}, 4, true, true);
    b.Pop();
    return b.Finish(false);
}

}  // namespace

std::string FigurePartName(Model model, FigurePart part) {
    static constexpr const char* kParts[] = {"pelvis",    "torso",     "head",        "upper_arm",
                                             "lower_arm", "hand",      "thigh",       "shin",
                                             "shoe",      "garment",   "garment_low", "body",
                                             "head",      "upper_leg", "lower_leg",   "tail"};
    return std::string("figure.") + EnumNames<Model>::values[static_cast<int>(model)].second + "." +
           kParts[static_cast<int>(part)];
}

float HeadCenterAboveNeck(const FigureBody& body) {
    return body.height - body.hipHeight - body.torsoLength - body.headRadius * HairLift(body);
}

std::vector<Mesh> BuildFigureParts(Model model) {
    std::vector<Mesh> parts;
    if (model == Model::Dog) {
        const DogBody dog = DogBuild();
        parts.push_back(DogBodyMesh(dog));
        parts.push_back(DogHeadMesh(dog));
        parts.push_back(DogUpperLeg(dog));
        parts.push_back(DogLowerLeg(dog));
        parts.push_back(DogTail(dog));
        return parts;
    }
    const FigureBody body = BodyOf(model);
    parts.push_back(Pelvis(model, body));
    parts.push_back(Torso(model, body));
    parts.push_back(Head(model, body));
    parts.push_back(UpperArm(model, body));
    parts.push_back(LowerArm(model, body));
    parts.push_back(Hand(model, body));
    parts.push_back(Thigh(model, body));
    parts.push_back(Shin(model, body));
    parts.push_back(Shoe(model, body));
    if (body.garment != Garment::None && body.garment != Garment::Skirt) {
        parts.push_back(Garments(model, body));
    }
    if (body.garment == Garment::CoatTails || body.garment == Garment::Apron) {
        parts.push_back(GarmentLow(model, body));
    }
    return parts;
}

}  // namespace fd
