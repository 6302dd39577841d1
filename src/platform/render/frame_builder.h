#pragma once
// Turns the live scenes into a RenderFrame: the camera of greatest depth, the light, every active
// MeshRenderer culled against the view and batched by mesh, figures posed, blob shadows, and what
// is left out so the player stays in sight (roofs of the building the camera or player is in,
// cut-away walls between the camera and the player). It reads the scene and never writes it.

#include <unordered_map>

#include "platform/render/figure.h"
#include "platform/render/mesh_library.h"
#include "platform/render/render_frame.h"

namespace fd {

class Process;

class FrameBuilder {
public:
    explicit FrameBuilder(MeshLibrary& library) : library_(library) {}

    /// Fills `frame` (cleared first) for a drawable of `aspect` width over height.
    void Build(Process& process, float aspect, RenderFrame& frame);

private:
    MeshLibrary& library_;
    std::unordered_map<uint64_t, FigureState> figures_;  // by renderer component id
};

}  // namespace fd
