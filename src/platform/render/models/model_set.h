#pragma once
// The recipes of the model set, one per Model, grouped by kind in their own files. Each adds its
// solids in metres at true scale (+x right, +y up, +z the model's front) to a builder that
// models.cpp then fits to the unit box. Fixed colours shared by several models live here too.

#include "platform/render/mesh_builder.h"

namespace fd::models {

/// A grey multiplier: shading within a painted slot.
constexpr Color Shade(float v) {
    return {v, v, v, 1};
}

inline constexpr Color kGlass{0.62f, 0.80f, 0.93f, 1};
inline constexpr Color kDarkGlass{0.13f, 0.17f, 0.24f, 1};
inline constexpr Color kScreen{0.07f, 0.09f, 0.13f, 1};
inline constexpr Color kScreenLit{0.45f, 0.75f, 0.95f, 1};
inline constexpr Color kChrome{0.80f, 0.82f, 0.85f, 1};
inline constexpr Color kMetal{0.55f, 0.57f, 0.60f, 1};
inline constexpr Color kBlack{0.10f, 0.10f, 0.11f, 1};
inline constexpr Color kRubber{0.14f, 0.14f, 0.15f, 1};
inline constexpr Color kHole{0.06f, 0.05f, 0.05f, 1};
inline constexpr Color kTrunk{0.45f, 0.30f, 0.18f, 1};
inline constexpr Color kWood{0.78f, 0.56f, 0.32f, 1};
inline constexpr Color kDarkWood{0.42f, 0.27f, 0.16f, 1};
inline constexpr Color kBrass{0.88f, 0.70f, 0.30f, 1};
inline constexpr Color kLinen{0.96f, 0.96f, 0.94f, 1};
inline constexpr Color kLampLight{1.00f, 0.93f, 0.66f, 1};
inline constexpr Color kRed{0.86f, 0.20f, 0.18f, 1};
inline constexpr Color kWater{0.55f, 0.78f, 0.92f, 1};
/// Goods, books and food in fixed cheerful colours.
inline constexpr Color kGoods[] = {
    {0.90f, 0.30f, 0.25f, 1}, {0.98f, 0.78f, 0.25f, 1}, {0.30f, 0.62f, 0.90f, 1},
    {0.40f, 0.75f, 0.40f, 1}, {0.95f, 0.55f, 0.20f, 1}, {0.65f, 0.42f, 0.80f, 1},
    {0.95f, 0.95f, 0.92f, 1}, {0.85f, 0.45f, 0.60f, 1},
};

// The car's body, shared with the wheel layout: metres, the body's box before it is fitted.
inline constexpr float kCarHalfWidth = 0.92f;  // out to the mirrors
inline constexpr float kCarHeight = 1.5f;
inline constexpr float kCarHalfLength = 2.1f;
inline constexpr float kCarWheelRadius = 0.34f;
inline constexpr float kCarWheelWidth = 0.24f;
inline constexpr float kCarWheelX = 0.78f;  // the axle's half track
inline constexpr float kCarWheelZ = 1.32f;  // half the wheelbase

// building_parts.cpp
void RoofGable(MeshBuilder& b);
void RoofFlat(MeshBuilder& b);
void Window(MeshBuilder& b);
void Door(MeshBuilder& b);
void Stairs(MeshBuilder& b);
void Fence(MeshBuilder& b);
void Gate(MeshBuilder& b);
void Sign(MeshBuilder& b);

// furniture.cpp (bathroom, bedroom, kitchen)
void Basin(MeshBuilder& b);
void Mirror(MeshBuilder& b);
void Bathtub(MeshBuilder& b);
void Toilet(MeshBuilder& b);
void Bed(MeshBuilder& b);
// color the cover; its turned-down top is fixed linen.
void Duvet(MeshBuilder& b);
void Wardrobe(MeshBuilder& b);
void Stove(MeshBuilder& b);
void KitchenSink(MeshBuilder& b);
void Fridge(MeshBuilder& b);
void Counter(MeshBuilder& b);

// living_room.cpp
void Table(MeshBuilder& b);
void Chair(MeshBuilder& b);
void Sofa(MeshBuilder& b);
void Television(MeshBuilder& b);
void Desk(MeshBuilder& b);
void Bookshelf(MeshBuilder& b);
void Rug(MeshBuilder& b);
void Lamp(MeshBuilder& b);

// shop_and_work.cpp
void Shelf(MeshBuilder& b);
void Checkout(MeshBuilder& b);
void Trolley(MeshBuilder& b);
void CashMachine(MeshBuilder& b);
void Kennel(MeshBuilder& b);
void Plinth(MeshBuilder& b);
void OfficeDesk(MeshBuilder& b);
void OfficeChair(MeshBuilder& b);
void Reception(MeshBuilder& b);

// gym_and_hospital.cpp
void Treadmill(MeshBuilder& b);
void WeightBench(MeshBuilder& b);
void ExerciseBike(MeshBuilder& b);
void HospitalBed(MeshBuilder& b);

// outdoors.cpp
void Tree(MeshBuilder& b);
void PineTree(MeshBuilder& b);
void Bush(MeshBuilder& b);
void StreetLamp(MeshBuilder& b);
void Bench(MeshBuilder& b);
void Slide(MeshBuilder& b);
void Swing(MeshBuilder& b);
void FlagPole(MeshBuilder& b);
void Clock(MeshBuilder& b);
void Hill(MeshBuilder& b);

// cars.cpp
void Car(MeshBuilder& b);
void CarCoupe(MeshBuilder& b);
void CarVan(MeshBuilder& b);
void CarPickup(MeshBuilder& b);
void CarSport(MeshBuilder& b);
void CarWheel(MeshBuilder& b);

// vehicles_and_props.cpp
void Vacuum(MeshBuilder& b);
void Tray(MeshBuilder& b);
void Dish(MeshBuilder& b);
void TrashBag(MeshBuilder& b);
void Garbage(MeshBuilder& b);
void Toothbrush(MeshBuilder& b);

// guidance.cpp
void Footprint(MeshBuilder& b);
void GlowRing(MeshBuilder& b);
void Arrow(MeshBuilder& b);

}  // namespace fd::models
