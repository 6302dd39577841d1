#pragma once
// People and the dog: figures of jointed parts (head, torso, upper and lower arms and legs, hands,
// shoes; the dog's body, legs and tail) whose pose comes from what their animator says and how
// fast they move, blended over a few frames. The frame builder keeps a FigureState per drawn
// figure and asks for the parts each frame.

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/model_names.h"
#include "platform/render/mat4.h"
#include "platform/render/render_frame.h"

namespace fd {

class MeshLibrary;

/// What the scene says about a figure this frame.
struct FigureInput {
    std::string state;               // the animator's current state ("" without one)
    std::vector<std::string> bools;  // names of the animator's booleans that are true
    float speed = 0;                 // metres per second over the ground
    float deltaTime = 0;             // scaled seconds since the last frame
    double time = 0;                 // scaled game time, for idle bob and swings
};

/// A figure's pose carried between frames (blend weights, walk phase).
struct FigureState {
    std::vector<float> weights;     // one per pose, blended towards the wanted one (upper body)
    std::vector<float> legWeights;  // the same for the legs, which walk under a pushing body
    float walkPhase = 0;            // walk cycles, 0..1
    bool started = false;
};

/// The renderer size at which a figure shows at true scale (its poses fill that box: a person's
/// is a cube of their height, room to lie down). Any other size scales the figure by its height
/// alone, so it keeps its build. Figures face +z; lying, a person's head is towards -z.
Vec3 FigureSize(Model model);

/// Where a person's hands are: the grip of each hand (the middle of the palm) and the hand's
/// turn, in the figure's metres (origin on the ground between the feet, facing +z); index kRight
/// (0) and kLeft (1) as the poses number limbs. The dog has none.
struct FigureHands {
    Vec3 grip[2];
    Quat turn[2] = {Quat::Identity(), Quat::Identity()};
    bool valid = false;
};

/// From the figure's metres to the world, for a renderer whose matrix is `world`.
Mat4 FigureMetresToWorld(Model model, const Mat4& world);

/// Builds the figure part meshes into the library (called by MeshLibrary's constructor).
void AddFigureParts(MeshLibrary& library);

/// Moves `state` on by the input, then appends the figure's parts: `world` is the renderer's
/// matrix (the figure's bounding box is the unit box), `color` the clothes, `color2` the trousers
/// or the fur's second colour. `hands`, when given, receives where the hands are.
void EmitFigure(Model model, const FigureInput& input, FigureState& state, const Mat4& world,
                Color color, Color color2, const MeshLibrary& library,
                std::vector<std::pair<MeshId, DrawInstance>>& out, FigureHands* hands = nullptr);

}  // namespace fd
