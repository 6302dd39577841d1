/*
 * Turns a Model value into a mesh by looking it up in a constant table of recipe functions and
 * running the match on a fresh builder. The car wheel has no table entry: it is built on its own
 * as a part, and a separate layout gives its four places and its size in the car's unit box. That
 * layout rests on the shared car constants, so the bodies, the wheel and those numbers must change
 * together. A last query tells which models get a blob shadow. Nothing here keeps state between
 * calls.
 */
#include "platform/render/models/models.h"

#include "platform/render/models/model_set.h"

namespace fd {

namespace {

using Recipe = void (*)(MeshBuilder&);

struct ModelRecipe {
    Model model;
    Recipe build;
};

// The lookup compares the model value, so the order of rows is free, but with two rows for one
// model only the first would be used. A model left out still compiles and is drawn as the fallback
// box.
constexpr ModelRecipe kRecipes[] = {
    {Model::RoofGable, models::RoofGable},
    {Model::RoofFlat, models::RoofFlat},
    {Model::Window, models::Window},
    {Model::Door, models::Door},
    {Model::Stairs, models::Stairs},
    {Model::Fence, models::Fence},
    {Model::Gate, models::Gate},
    {Model::Sign, models::Sign},
    {Model::Basin, models::Basin},
    {Model::Mirror, models::Mirror},
    {Model::Bathtub, models::Bathtub},
    {Model::Toilet, models::Toilet},
    {Model::Bed, models::Bed},
    {Model::Duvet, models::Duvet},
    {Model::Wardrobe, models::Wardrobe},
    {Model::Stove, models::Stove},
    {Model::KitchenSink, models::KitchenSink},
    {Model::Fridge, models::Fridge},
    {Model::Counter, models::Counter},
    {Model::Table, models::Table},
    {Model::Chair, models::Chair},
    {Model::Sofa, models::Sofa},
    {Model::Television, models::Television},
    {Model::Desk, models::Desk},
    {Model::Bookshelf, models::Bookshelf},
    {Model::Rug, models::Rug},
    {Model::Lamp, models::Lamp},
    {Model::Shelf, models::Shelf},
    {Model::Checkout, models::Checkout},
    {Model::Trolley, models::Trolley},
    {Model::CashMachine, models::CashMachine},
    {Model::Kennel, models::Kennel},
    {Model::Plinth, models::Plinth},
    {Model::OfficeDesk, models::OfficeDesk},
    {Model::OfficeChair, models::OfficeChair},
    {Model::Treadmill, models::Treadmill},
    {Model::WeightBench, models::WeightBench},
    {Model::ExerciseBike, models::ExerciseBike},
    {Model::HospitalBed, models::HospitalBed},
    {Model::Reception, models::Reception},
    {Model::Tree, models::Tree},
    {Model::PineTree, models::PineTree},
    {Model::Bush, models::Bush},
    {Model::StreetLamp, models::StreetLamp},
    {Model::Bench, models::Bench},
    {Model::Slide, models::Slide},
    {Model::Swing, models::Swing},
    {Model::FlagPole, models::FlagPole},
    {Model::Clock, models::Clock},
    {Model::Hill, models::Hill},
    {Model::Car, models::Car},
    {Model::CarCoupe, models::CarCoupe},
    {Model::CarVan, models::CarVan},
    {Model::CarPickup, models::CarPickup},
    {Model::CarSport, models::CarSport},
    {Model::Vacuum, models::Vacuum},
    {Model::Tray, models::Tray},
    {Model::Dish, models::Dish},
    {Model::TrashBag, models::TrashBag},
    {Model::Garbage, models::Garbage},
    {Model::Toothbrush, models::Toothbrush},
    {Model::Footprint, models::Footprint},
    {Model::GlowRing, models::GlowRing},
    {Model::Arrow, models::Arrow},
};

// Linear search through the enum's name table; a value without an entry gets "none" rather than a
// null pointer.
const char* ModelName(Model model) {
    for (const auto& [value, name] : EnumNames<Model>::values) {
        if (value == model) {
            return name;
        }
    }
    return "none";
}

// Where a point of the car body in metres lands in the car's unit box.
Vec3 InCarBox(Vec3 p) {
    // The body is centred on x and z but stands on y = 0, so only y is shifted by half a box. A
    // wheel centre at (0.78, 0.34, 1.32) lands at about (0.424, -0.273, 0.314).
    return {p.x / (2 * models::kCarHalfWidth), p.y / models::kCarHeight - 0.5f,
            p.z / (2 * models::kCarHalfLength)};
}

}  // namespace

Mesh BuildModel(Model model) {
    MeshBuilder b(ModelName(model));
    for (const ModelRecipe& recipe : kRecipes) {
        if (recipe.model == model) {
            recipe.build(b);
            return b.Finish();
        }
    }
    // None and figures have no fixed mesh; a unit box keeps a caller that asks anyway drawing.
    b.Box({0, 0, 0}, {1, 1, 1});
    return b.Finish();
}

std::vector<Mesh> BuildModelParts() {
    MeshBuilder wheel("car_wheel");
    models::CarWheel(wheel);
    std::vector<Mesh> parts;
    // The wheel is element 0; a further part should go after it to keep that index.
    parts.push_back(wheel.Finish());
    return parts;
}

CarWheelLayout CarWheels() {
    using namespace models;
    // The axle height equals the radius, so the tyre just touches the ground: -0.273 less half of
    // the fitted height 0.453 is -0.5, the box's floor.
    const float x = kCarWheelX, y = kCarWheelRadius, z = kCarWheelZ;
    // Centres run front left, front right, rear left, rear right, with +z as front. The size is
    // width, height and length, each divided by a different body dimension, so a round wheel has
    // unequal y and z here (about 0.453 and 0.162) until the car's own scale is applied.
    return {
        {InCarBox({-x, y, z}), InCarBox({x, y, z}), InCarBox({-x, y, -z}), InCarBox({x, y, -z})},
        {kCarWheelWidth / (2 * kCarHalfWidth), 2 * kCarWheelRadius / kCarHeight,
         2 * kCarWheelRadius / (2 * kCarHalfLength)}};
}

bool CastsBlobShadow(Model model) {
    // Things standing free outdoors (and people); indoor furniture sits in the room's own light.
    switch (model) {
        case Model::Tree:
        case Model::PineTree:
        case Model::Bush:
        case Model::Trolley:
        case Model::Bench:
        case Model::StreetLamp:
        case Model::Slide:
        case Model::Swing:
        case Model::Kennel:
        case Model::FlagPole:
            return true;
        default:
            // A newly added model casts no blob shadow unless it is listed above or counts as a
            // figure or car.
            return IsFigure(model) || IsCar(model);
    }
}

}  // namespace fd
