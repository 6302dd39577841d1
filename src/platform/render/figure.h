#pragma once
// People and the dog: figures of jointed parts (head, torso, upper and lower arms and legs, hands,
// shoes; the dog's body, legs and tail) whose pose comes from what their animator says and how
// fast they move, blended over a few frames. The frame builder keeps a FigureState per drawn
// figure and asks for the parts each frame.

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mat4.h"
#include "platform/render/model_names.h"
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

/// Builds the figure part meshes into the library (called by MeshLibrary's constructor).
void AddFigureParts(MeshLibrary& library);

/// Moves `state` on by the input, then appends the figure's parts: `world` is the renderer's
/// matrix (the figure's bounding box is the unit box), `color` the clothes, `color2` the trousers
/// or the fur's second colour.
void EmitFigure(Model model, const FigureInput& input, FigureState& state, const Mat4& world,
                Color color, Color color2, const MeshLibrary& library,
                std::vector<std::pair<MeshId, DrawInstance>>& out);

}  // namespace fd
