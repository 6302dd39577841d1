/*
 * Builds the dog's meshes from one DogBody, each around the joint it turns on. BuildDogParts
 * fetches the build once and hands it to a helper per part; each helper names its mesh, sets a
 * paint before adding the shapes that use it, and returns the finished mesh. Neighbouring pieces
 * run a little into each other to cover the joints.
 */
#include <cmath>

#include "platform/render/figure_parts.h"
#include "platform/render/figure_solids.h"

namespace fd {

namespace {

// The dog: the body along +z from its centre, the head from the top of the chest.
Mesh DogBodyMesh(const DogBody& dog) {
    MeshBuilder b(FigurePartName(Model::Dog, FigurePart::DogBody));
    const float l = dog.bodyHalfLength, w = dog.bodyHalfWidth, h = dog.bodyHalfDepth;
    b.SetPaint(Paint::Main);
    // The loft's rings are stacked along y, so a quarter turn about x lays the body along +z; each
    // ring's third number then becomes its height instead of its depth.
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
    // Box takes a centre and full sizes: centred at 0.092 and 0.03 thick, the patch tops out at
    // 0.107, above the 0.095 ring below it.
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
    // The slanted neck ends at about y 0.07, z 0.07, inside the head's sphere, which hides its
    // open end.
    Loft(b, {{-0.02f, 0.06f, 0.07f}, {0.1f, 0.05f, 0.055f}}, 5, false, false);
    b.Pop();
    b.Sphere(c, {r * 0.9f, r * 0.9f, r}, 3, 6);
    // Snout, nose and eyes.
    b.SetPaint(Paint::Main, Shade(kFigureWhite, 0.9f));
    b.Box({0, c.y - r * 0.3f, c.z + r * 0.95f}, {r * 0.9f, r * 0.7f, r * 1.0f});
    b.SetPaint(Paint::Fixed, dog.nose);
    // Reaches from 1.4 to 1.5 radii ahead of the head's centre, while the snout stops at 1.45, so
    // the nose stands out by about 4 mm.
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
        // The same sheet again with its normal turned round, so that the thin ear has a face on
        // both sides.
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
    // The paw spans -0.17 to -0.13, its sole exactly at the lower leg's length; the leg above ends
    // at -0.14, inside it.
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

std::vector<Mesh> BuildDogParts() {
    const DogBody dog = DogBuild();
    std::vector<Mesh> parts;
    parts.push_back(DogBodyMesh(dog));
    parts.push_back(DogHeadMesh(dog));
    parts.push_back(DogUpperLeg(dog));
    parts.push_back(DogLowerLeg(dog));
    parts.push_back(DogTail(dog));
    return parts;
}

}  // namespace fd
