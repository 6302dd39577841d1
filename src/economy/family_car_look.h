#pragma once
// The family car in the levels wears the vehicle chosen in the shop: its colours follow the
// saved choice when the level starts. Only its look changes; the car drives as before.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace fd::game {

class FamilyCarLook : public Behaviour {
public:
    static constexpr const char* kTypeName = "FamilyCarLook";
    /// The fields below.
    static void Describe(TypeBuilder<FamilyCarLook>& t);

    /// Paints the car's MeshRenderer for the chosen vehicle.
    void Start() override;

    /// Body colour per vehicle index, as the shop shows them.
    std::vector<Color> Colors;
};

}  // namespace fd::game
