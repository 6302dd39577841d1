#pragma once

#include <vector>

#include "platform/core/model_names.h"
#include "platform/render/mesh.h"

namespace fd {

/// The fixed mesh of `model` in its unit box (not for None or figures).
Mesh BuildModel(Model model);

/// Meshes drawn with a model but moved on their own, each named: "car_wheel" (a wheel in its unit
/// box, its axle along x).
std::vector<Mesh> BuildModelParts();

/// Where a car's wheels sit in the car's unit box: their centres and their size in that box.
struct CarWheelLayout {
    Vec3 centers[4];
    Vec3 size;
};
CarWheelLayout CarWheels();

/// True when a model casts a blob shadow on the ground: things standing free outdoors (trees,
/// bushes, the cars, trolley, benches, lamps, play things, the kennel, the flag pole) and figures.
bool CastsBlobShadow(Model model);

}  // namespace fd
