#pragma once
// The family car in the levels wears the vehicle chosen in the shop: its model and colour follow
// the saved choice when the level starts. Only its look changes; the car drives as before.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/model_names.h"
#include "platform/core/reflection.h"

namespace fd::game {

class FamilyCarLook : public Behaviour {
public:
    static constexpr const char* kTypeName = "FamilyCarLook";
    /// The fields below.
    static void Describe(TypeBuilder<FamilyCarLook>& t);

    /// Shapes and paints the car's MeshRenderer for the chosen vehicle.
    void Start() override;

    /// Body colour per vehicle index, as the shop shows them.
    std::vector<Color> Colors;
    /// Model per vehicle index, as the showroom shows them; a car keeps its own past the end.
    std::vector<Model> Models;
};

}  // namespace fd::game
