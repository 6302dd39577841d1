#pragma once
// The meshes a figure is posed from, one per bone, each built in metres around its own joint:
// a limb hangs down -y from the joint at its origin, the torso rises +y from the hip joints, the
// head from the neck's base. A left and a right limb share one mesh.

#include <string>
#include <vector>

#include "platform/render/figure_body.h"
#include "platform/render/mesh.h"

namespace fd {

enum class FigurePart {
    // people
    Pelvis,
    Torso,
    Head,
    UpperArm,
    LowerArm,
    Hand,
    Thigh,
    Shin,
    Shoe,
    Garment,     // the doctor's coat, the salesman's tie, the shopkeeper's apron (on the torso)
    GarmentLow,  // the coat's tails and the apron below the waist (on the hips)
    // the dog
    DogBody,
    DogHead,
    DogUpperLeg,
    DogLowerLeg,
    DogTail,
};

/// "figure.mother.torso" and the like.
std::string FigurePartName(Model model, FigurePart part);

/// The parts of one figure kind (people: every part but the dog's; the garment only when the
/// body wears one).
std::vector<Mesh> BuildFigureParts(Model model);

/// The dog's body, head, upper and lower leg and tail.
std::vector<Mesh> BuildDogParts();

/// Where the head's centre sits above the neck's base, so that the hair tops out at the height.
float HeadCenterAboveNeck(const FigureBody& body);

}  // namespace fd
