#pragma once
// The build of each figure kind in metres at true scale: lengths of the bones, widths, and the
// fixed colours (skin, hair, shoes) that make each person their own. Parts are built from it and
// posed on its joints.

#include "platform/core/math.h"
#include "platform/core/model_names.h"

namespace fd {

enum class HairStyle { Short, Long, Ponytail, Cropped, Bald };
enum class Garment { None, CoatTails, Tie, Apron, Skirt };

struct FigureBody {
    float height = 1.7f;  // feet to the top of the hair
    // legs
    float hipHeight = 0.89f;  // the hip joints above the ground, standing
    float hipHalfWidth = 0.09f;
    float thighLength = 0.42f;
    float shinLength = 0.4f;  // knee to ankle; the ankle stands ankleHeight above the ground
    float ankleHeight = 0.07f;
    float thighRadius = 0.075f;
    float shinRadius = 0.055f;
    float shoeLength = 0.25f;
    // trunk, from the hips up
    float torsoLength = 0.52f;  // hip joints to the neck's base
    float waistHalfWidth = 0.14f;
    float chestHalfWidth = 0.17f;
    float shoulderHalfWidth = 0.2f;  // the shoulder joints
    float chestHalfDepth = 0.11f;
    // arms
    float upperArmLength = 0.29f;
    float lowerArmLength = 0.25f;
    float armRadius = 0.048f;
    float handLength = 0.09f;
    // head
    float neckLength = 0.07f;
    float headRadius = 0.12f;
    HairStyle hair = HairStyle::Short;
    Garment garment = Garment::None;
    bool whiteSleeves = false;  // the doctor's coat covers the arms
    Color skin{0.93f, 0.76f, 0.62f, 1};
    Color hairColor{0.3f, 0.2f, 0.12f, 1};
    Color shoe{0.2f, 0.18f, 0.17f, 1};
    Color garmentColor{0.96f, 0.96f, 0.96f, 1};
    float stride = 1.5f;  // metres over the ground per walk cycle (two steps)
    /// The box the figure's poses fill, in metres, centred over its feet: the renderer's unit
    /// box maps onto it.
    Vec3 envelope{1.7f, 1.7f, 1.7f};
};

/// The dog's build: a body along +z with four legs and a tail.
struct DogBody {
    float height = 0.6f;      // ground to the top of the ears
    float bodyHeight = 0.4f;  // the shoulder and hip joints above the ground
    float bodyHalfLength = 0.27f;
    float bodyHalfWidth = 0.1f;
    float bodyHalfDepth = 0.1f;
    float legHalfSpread = 0.07f;
    float upperLegLength = 0.19f;
    float lowerLegLength = 0.17f;  // to the paw's sole, with the paw
    float legRadius = 0.035f;
    float headRadius = 0.085f;
    float tailLength = 0.17f;
    Color nose{0.1f, 0.08f, 0.08f, 1};
    float stride = 0.8f;
    Vec3 envelope{0.5f, 0.6f, 1.0f};
};

/// The build of a person; the adult build for the dog and any other model.
FigureBody BodyOf(Model model);
DogBody DogBuild();

}  // namespace fd
