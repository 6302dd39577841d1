/*
 * Builds a person's body part meshes from the measurements in FigureBody, and passes the dog on to
 * its own builder. BuildFigureParts looks up the build and calls a helper for each bone, adding
 * garment meshes only for the clothes that need them. Each helper works in the space of its own
 * joint and picks how the part is coloured: the clothes' colour, the second colour or a fixed one
 * such as skin. Lofts run past their joint into the neighbouring part, so ring sizes and ends in
 * one helper depend on those in the next.
 */
#include "platform/render/figure_parts.h"

#include <algorithm>
#include <cmath>

#include "platform/core/field_codec.h"
#include "platform/render/figure_solids.h"
#include "platform/render/mesh_builder.h"

namespace fd {

namespace {

constexpr Color kEye{0.1f, 0.08f, 0.08f, 1};

Mesh Pelvis(Model model, const FigureBody& body) {
    MeshBuilder b(FigurePartName(model, FigurePart::Pelvis));
    b.SetPaint(Paint::Second);
    // Just short of the thigh's outer side: 0.1575 against 0.165 for an adult. The lofts below
    // start at 0.08, above the torso's lower end at 0.04, so the two overlap at the waist.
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
    // Rings from waist to neck: widest at nine tenths of the length, for the shoulders, then
    // narrowing to 0.0765 by 0.0605 on an adult, still wider than the 0.048 neck that comes down
    // into it.
    Loft(b,
         {{0.04f, body.waistHalfWidth, d * 0.85f},
          {l * 0.6f, body.chestHalfWidth, d * (woman ? 1.08f : 1.0f)},
          {l * 0.9f, body.shoulderHalfWidth + body.armRadius * 0.4f, d * 0.85f},
          {l, body.chestHalfWidth * 0.45f, d * 0.55f}},
         6, false, true);
    return b.Finish(false);
}

// The top of the hair above the head's centre, in head radii. The cap's size in Head and
// HeadCenterAboveNeck both use it, so that thicker hair lowers the head instead of making the
// person taller.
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
    // The neck ends half a radius below the head's centre, inside the sphere, and starts 2 cm
    // under its base, inside the torso.
    Loft(b, {{-0.02f, neckR, neckR}, {yc - r * 0.5f, neckR, neckR}}, 5, false, false);
    // Three rings round: the face is one upright band of facets, the eyes lie on it.
    const Vec3 radii{r * 0.9f, r, r * 0.95f};
    b.Sphere(c, radii, 3, 8);
    const float band = std::sin(kPi / 3);  // the band's edge, 60 degrees from the top
    // Two neighbouring corners of that band, straight ahead and 45 degrees round. The facet
    // between them is flat, so an eye placed on the line joining them lies flush with the face.
    const Vec3 front{0, 0, radii.z * band};
    const Vec3 beside{radii.x * band * std::sin(kPi / 4), 0, radii.z * band * std::cos(kPi / 4)};
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 along = Vec3{side * beside.x, 0, beside.z - front.z}.Normalized();
        const Vec3 out = Vec3{-along.z * side, 0, along.x * side}.Normalized();
        // How far along that line the eye sits, chosen to put it 0.34 radii from the middle:
        // beside.x is about 0.551 r, so t is about 0.617.
        const float t = r * 0.34f / beside.x;
        const Vec3 e = c +
                       Vec3{side * beside.x * t, r * 0.12f, front.z + (beside.z - front.z) * t} +
                       out * 0.002f;
        // A white round a dark pupil: the eyes read on every skin.
        const Vec3 w = along * (r * 0.13f), h{0, r * 0.1f, 0};
        b.SetPaint(Paint::Fixed, kFigureWhite);
        b.Quad(e - w - h, e + w - h, e + w + h, e - w + h, out);
        // The pupil lies another 1.5 mm out from the white, which is itself 2 mm off the face; on
        // one shared plane the surfaces would flicker through each other.
        const Vec3 p = e + out * 0.0015f + along * (side * -r * 0.02f);
        const Vec3 pw = along * (r * 0.07f), ph{0, r * 0.1f, 0};
        b.SetPaint(Paint::Fixed, kEye);
        b.Quad(p - pw - ph, p + pw - ph, p + pw + ph, p - pw + ph, out);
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
            // Bunches at both sides, seen from the front.
            HairCap(b, c, hr, 0.95f, 1.9f, 0, 2);
            for (float side : {-1.0f, 1.0f}) {
                b.Push({side * r * 0.85f, yc + r * 0.1f, -r * 0.35f},
                       Quat::AngleAxis(side * 35, Vec3::Forward()));
                Loft(b, {{0, r * 0.3f, r * 0.3f}, {-r * 1.1f, 0.01f, 0.01f}}, 4, false, false);
                b.Pop();
            }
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
    b.SetPaint(body.whiteSleeves ? Paint::Fixed : Paint::Main, kFigureWhite);
    const float r = body.armRadius;
    // The lower end has 0.9 of the arm's radius, the same as the top of the lower arm, which
    // starts half a radius above the elbow inside it; change the two together.
    Loft(b, {{r * 0.6f, r * 1.1f, r * 1.1f}, {-body.upperArmLength, r * 0.9f, r * 0.9f}}, 5, false,
         false);
    return b.Finish(false);
}

Mesh LowerArm(Model model, const FigureBody& body) {
    MeshBuilder b(FigurePartName(model, FigurePart::LowerArm));
    b.SetPaint(body.whiteSleeves ? Paint::Fixed : Paint::Main, kFigureWhite);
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
    b.SetPaint(Paint::Second, Shade(kFigureWhite, 0.92f));
    const float r = body.shinRadius;
    // Goes 1 cm past the ankle, down into the shoe.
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
        // Slightly wider and deeper than the torso, so the shirt stays under it; its last ring has
        // the same size as the first ring of the tails in GarmentLow, and the two must stay equal.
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
            // The lower end comes 1 cm forward to clear the chest: at 0.6 of the torso's length
            // the tie is at about z 0.1108, just ahead of the 0.11 ring there.
            b.Quad({-0.03f, l * 0.82f, z}, {0.03f, l * 0.82f, z}, {0.035f, l * 0.4f, z + 0.01f},
                   {-0.035f, l * 0.4f, z + 0.01f}, {0, 0, 1});
            // The white shirt's open collar round the tie.
            b.SetPaint(Paint::Fixed, kFigureWhite);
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
    // BuildFigureParts calls this for coat tails and aprons only; whatever isn't coat tails is
    // built as an apron.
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
        // The top and the hem give both centre and height: from 0.1 to -0.231 is 0.331 high around
        // -0.0655. It overlaps the bib, which ends near 0.026, and lies slightly in front of it.
        b.Box({0, (0.1f + hem) * 0.5f, d * 1.05f}, {body.waistHalfWidth * 1.9f, 0.1f - hem, 0.02f});
    }
    return b.Finish(false);
}

}  // namespace

std::string FigurePartName(Model model, FigurePart part) {
    // Indexed by the enum's value, so the names must stay in the order of FigurePart. "head"
    // appears twice because people and the dog have separate entries; the model's name keeps the
    // two apart.
    static constexpr const char* kParts[] = {"pelvis",    "torso",     "head",        "upper_arm",
                                             "lower_arm", "hand",      "thigh",       "shin",
                                             "shoe",      "garment",   "garment_low", "body",
                                             "head",      "upper_leg", "lower_leg",   "tail"};
    return std::string("figure.") + EnumNames<Model>::values[static_cast<int>(model)].second + "." +
           kParts[static_cast<int>(part)];
}

float HeadCenterAboveNeck(const FigureBody& body) {
    // What is left above the neck, less the hair: for an adult 1.7 - 0.89 - 0.52 - 0.1296 =
    // 0.1604, and 0.17 when bald. A build must leave a positive rest, or the head sinks into the
    // trunk.
    return body.height - body.hipHeight - body.torsoLength - body.headRadius * HairLift(body);
}

std::vector<Mesh> BuildFigureParts(Model model) {
    std::vector<Mesh> parts;
    if (model == Model::Dog) {
        return BuildDogParts();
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
    // The skirt is already part of the pelvis, so Garments would give an empty mesh for it.
    if (body.garment != Garment::None && body.garment != Garment::Skirt) {
        parts.push_back(Garments(model, body));
    }
    if (body.garment == Garment::CoatTails || body.garment == Garment::Apron) {
        parts.push_back(GarmentLow(model, body));
    }
    return parts;
}

}  // namespace fd
