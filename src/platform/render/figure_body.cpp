/*
 * Turns a model kind into the measurements and fixed colours its meshes are built from. A person
 * starts as the default adult or as the shared child build, and a switch then overrides what makes
 * that person differ, so a field left out keeps the value of its starting build. The dog has a
 * type and a function of its own, whose defaults are already its full build. Everything is
 * returned by value and nothing is kept between calls.
 */
#include "platform/render/figure_body.h"

namespace fd {

namespace {

FigureBody Adult() {
    return FigureBody{};
}

// Children are 1.2 m with a larger head for their size.
FigureBody Child() {
    // The leg lengths must add up to the hip height, here 0.285 + 0.265 + 0.05 = 0.6, or straight
    // legs would miss the ground; the adult's 0.42 + 0.4 + 0.07 gives 0.89 in the same way.
    FigureBody b;
    b.height = 1.2f;
    b.hipHeight = 0.6f;
    b.hipHalfWidth = 0.065f;
    b.thighLength = 0.285f;
    b.shinLength = 0.265f;
    b.ankleHeight = 0.05f;
    b.thighRadius = 0.056f;
    b.shinRadius = 0.043f;
    b.shoeLength = 0.17f;
    b.torsoLength = 0.33f;
    b.waistHalfWidth = 0.1f;
    b.chestHalfWidth = 0.115f;
    b.shoulderHalfWidth = 0.135f;
    b.chestHalfDepth = 0.08f;
    b.upperArmLength = 0.19f;
    b.lowerArmLength = 0.17f;
    b.armRadius = 0.036f;
    b.handLength = 0.065f;
    b.neckLength = 0.04f;
    b.headRadius = 0.118f;
    b.stride = 1.1f;
    // Follows the height on each axis, so a change of height has to be made here as well.
    b.envelope = {1.2f, 1.2f, 1.2f};
    return b;
}

}  // namespace

FigureBody BodyOf(Model model) {
    FigureBody b = Adult();
    switch (model) {
        case Model::Mother:
            b.shoulderHalfWidth = 0.175f;
            b.chestHalfWidth = 0.15f;
            b.waistHalfWidth = 0.12f;
            b.chestHalfDepth = 0.1f;
            b.hipHalfWidth = 0.085f;
            b.armRadius = 0.042f;
            b.thighRadius = 0.072f;
            b.shinRadius = 0.05f;
            b.hair = HairStyle::Long;
            b.skin = {0.96f, 0.8f, 0.68f, 1};
            b.hairColor = {0.36f, 0.2f, 0.1f, 1};
            b.shoe = {0.55f, 0.2f, 0.22f, 1};
            break;
        case Model::Father:
            b.shoulderHalfWidth = 0.235f;
            b.chestHalfWidth = 0.2f;
            b.waistHalfWidth = 0.16f;
            b.chestHalfDepth = 0.12f;
            b.hipHalfWidth = 0.1f;
            b.armRadius = 0.056f;
            b.thighRadius = 0.082f;
            b.shinRadius = 0.06f;
            b.hair = HairStyle::Cropped;
            b.skin = {0.87f, 0.68f, 0.52f, 1};
            b.hairColor = {0.17f, 0.12f, 0.09f, 1};
            break;
        case Model::Boy:
            // This replaces the whole struct, so it has to come before the overrides; a field set
            // earlier would be lost.
            b = Child();
            b.hair = HairStyle::Short;
            b.skin = {0.95f, 0.79f, 0.66f, 1};
            b.hairColor = {0.55f, 0.36f, 0.18f, 1};
            b.shoe = {0.25f, 0.35f, 0.6f, 1};
            break;
        case Model::Girl:
            b = Child();
            b.hair = HairStyle::Ponytail;
            // No garment colour is set with it: the skirt is shaped by the pelvis mesh and takes
            // the second colour.
            b.garment = Garment::Skirt;
            b.shoulderHalfWidth = 0.125f;
            b.waistHalfWidth = 0.09f;
            b.skin = {0.97f, 0.82f, 0.7f, 1};
            b.hairColor = {0.78f, 0.5f, 0.22f, 1};
            b.shoe = {0.85f, 0.3f, 0.45f, 1};
            break;
        case Model::Shopkeeper:
            b.chestHalfWidth = 0.19f;
            b.waistHalfWidth = 0.18f;
            b.chestHalfDepth = 0.13f;
            b.hair = HairStyle::Bald;
            b.garment = Garment::Apron;
            b.garmentColor = {0.25f, 0.5f, 0.32f, 1};
            b.skin = {0.74f, 0.53f, 0.37f, 1};
            b.hairColor = {0.35f, 0.32f, 0.3f, 1};
            break;
        case Model::Salesman:
            b.shoulderHalfWidth = 0.215f;
            b.chestHalfWidth = 0.18f;
            b.hair = HairStyle::Short;
            b.garment = Garment::Tie;
            b.garmentColor = {0.75f, 0.12f, 0.15f, 1};
            b.skin = {0.5f, 0.34f, 0.24f, 1};
            b.hairColor = {0.08f, 0.07f, 0.07f, 1};
            b.shoe = {0.12f, 0.1f, 0.1f, 1};
            break;
        case Model::Doctor:
            b.hair = HairStyle::Short;
            b.garment = Garment::CoatTails;
            // Covers the arms only; the coat itself takes the default, nearly white garment
            // colour.
            b.whiteSleeves = true;
            b.skin = {0.9f, 0.72f, 0.6f, 1};
            b.hairColor = {0.62f, 0.62f, 0.64f, 1};
            break;
        default:
            break;
    }
    return b;
}

DogBody DogBuild() {
    return DogBody{};
}

}  // namespace fd
