#pragma once
// Which pose a figure takes: what its animator's state and true booleans name (the game's own
// names first, then keywords), and whether it moves over the ground.

#include <string>
#include <vector>

#include "platform/render/figure.h"
#include "platform/render/figure_pose.h"

namespace fd {

/// What the animator names, without movement: exact state and boolean names first, then
/// keywords in them; a true boolean wins over the state. Idle (the dog: DogStand) when nothing
/// matches.
FigurePose PoseFromAnimator(Model model, const std::string& state,
                            const std::vector<std::string>& bools);

/// The poses wanted for the upper body (trunk, arms, head) and for the legs (and the hips'
/// place), once movement is taken into account.
struct PoseChoice {
    FigurePose upper = FigurePose::Idle;
    FigurePose legs = FigurePose::Idle;
};
PoseChoice ChoosePose(Model model, const FigureInput& input);

/// Below this speed a figure stands; above it walks.
inline constexpr float kWalkSpeed = 0.3f;

}  // namespace fd
