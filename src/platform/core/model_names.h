#pragma once
// The procedural models a MeshRenderer can name: scene data's names, kept beside the component so
// the core needs nothing of the renderer, which builds the meshes (platform/render/models). Every
// model is built in code at start-up, centred in its bounding box, and scaled so that box is the
// renderer's `size`. `color` paints a model's main parts, `color2` its fixed parts (roof, frames,
// trim, wheels, trousers); a few parts keep a colour of their own (glass, screens, skin).

#include <utility>

#include "platform/core/field_codec.h"

namespace fd {

enum class Model {
    None,  // the renderer's primitive `shape`
    // building parts
    RoofGable,
    RoofFlat,
    Window,
    Door,
    Stairs,
    Fence,
    Gate,
    Sign,
    // furniture
    Basin,
    Mirror,
    Bathtub,
    Toilet,
    Bed,
    Duvet,
    Wardrobe,
    Stove,
    KitchenSink,
    Fridge,
    Counter,
    Table,
    Chair,
    Sofa,
    Television,
    Desk,
    Bookshelf,
    Rug,
    Lamp,
    // shops and work places
    Shelf,
    Checkout,
    Trolley,
    CashMachine,
    Kennel,
    Plinth,
    OfficeDesk,
    OfficeChair,
    Treadmill,
    WeightBench,
    ExerciseBike,
    HospitalBed,
    Reception,
    // outdoors
    Tree,
    PineTree,
    Bush,
    StreetLamp,
    Bench,
    Slide,
    Swing,
    FlagPole,
    Clock,
    Hill,
    // vehicles and things carried
    Car,  // the hatchback; the other four cars share its box and wheels
    CarCoupe,
    CarVan,
    CarPickup,
    CarSport,
    Vacuum,
    Tray,
    Dish,
    TrashBag,
    Garbage,
    Toothbrush,
    // guidance
    Footprint,
    GlowRing,
    Arrow,
    // people and animals (posed from their animator)
    Mother,
    Father,
    Boy,
    Girl,
    Shopkeeper,
    Salesman,
    Doctor,
    Dog,
};

template <>
struct EnumNames<Model> {
    static constexpr std::pair<Model, const char*> values[] = {
        {Model::None, "none"},
        {Model::RoofGable, "roof_gable"},
        {Model::RoofFlat, "roof_flat"},
        {Model::Window, "window"},
        {Model::Door, "door"},
        {Model::Stairs, "stairs"},
        {Model::Fence, "fence"},
        {Model::Gate, "gate"},
        {Model::Sign, "sign"},
        {Model::Basin, "basin"},
        {Model::Mirror, "mirror"},
        {Model::Bathtub, "bathtub"},
        {Model::Toilet, "toilet"},
        {Model::Bed, "bed"},
        {Model::Duvet, "duvet"},
        {Model::Wardrobe, "wardrobe"},
        {Model::Stove, "stove"},
        {Model::KitchenSink, "kitchen_sink"},
        {Model::Fridge, "fridge"},
        {Model::Counter, "counter"},
        {Model::Table, "table"},
        {Model::Chair, "chair"},
        {Model::Sofa, "sofa"},
        {Model::Television, "television"},
        {Model::Desk, "desk"},
        {Model::Bookshelf, "bookshelf"},
        {Model::Rug, "rug"},
        {Model::Lamp, "lamp"},
        {Model::Shelf, "shelf"},
        {Model::Checkout, "checkout"},
        {Model::Trolley, "trolley"},
        {Model::CashMachine, "cash_machine"},
        {Model::Kennel, "kennel"},
        {Model::Plinth, "plinth"},
        {Model::OfficeDesk, "office_desk"},
        {Model::OfficeChair, "office_chair"},
        {Model::Treadmill, "treadmill"},
        {Model::WeightBench, "weight_bench"},
        {Model::ExerciseBike, "exercise_bike"},
        {Model::HospitalBed, "hospital_bed"},
        {Model::Reception, "reception"},
        {Model::Tree, "tree"},
        {Model::PineTree, "pine_tree"},
        {Model::Bush, "bush"},
        {Model::StreetLamp, "street_lamp"},
        {Model::Bench, "bench"},
        {Model::Slide, "slide"},
        {Model::Swing, "swing"},
        {Model::FlagPole, "flag_pole"},
        {Model::Clock, "clock"},
        {Model::Hill, "hill"},
        {Model::Car, "car"},
        {Model::CarCoupe, "car_coupe"},
        {Model::CarVan, "car_van"},
        {Model::CarPickup, "car_pickup"},
        {Model::CarSport, "car_sport"},
        {Model::Vacuum, "vacuum"},
        {Model::Tray, "tray"},
        {Model::Dish, "dish"},
        {Model::TrashBag, "trash_bag"},
        {Model::Garbage, "garbage"},
        {Model::Toothbrush, "toothbrush"},
        {Model::Footprint, "footprint"},
        {Model::GlowRing, "glow_ring"},
        {Model::Arrow, "arrow"},
        {Model::Mother, "mother"},
        {Model::Father, "father"},
        {Model::Boy, "boy"},
        {Model::Girl, "girl"},
        {Model::Shopkeeper, "shopkeeper"},
        {Model::Salesman, "salesman"},
        {Model::Doctor, "doctor"},
        {Model::Dog, "dog"}};
};

/// The family cars: one body box, drawn with turning "car_wheel" parts.
inline bool IsCar(Model m) {
    switch (m) {
        case Model::Car:
        case Model::CarCoupe:
        case Model::CarVan:
        case Model::CarPickup:
        case Model::CarSport:
            return true;
        default:
            return false;
    }
}

/// People and animals are figures: jointed parts posed each frame, not one fixed mesh. Named one
/// by one, so a new model may stand anywhere in the enum.
inline bool IsFigure(Model m) {
    switch (m) {
        case Model::Mother:
        case Model::Father:
        case Model::Boy:
        case Model::Girl:
        case Model::Shopkeeper:
        case Model::Salesman:
        case Model::Doctor:
        case Model::Dog:
            return true;
        default:
            return false;
    }
}

}  // namespace fd
