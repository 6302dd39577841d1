#pragma once
// Turns the live scenes into a RenderFrame: the camera of greatest depth, the light, every active
// MeshRenderer culled against the view and batched by mesh, figures posed, blob shadows, and what
// is left out so the player stays in sight (roofs of the building the camera or player is in,
// cut-away walls between the camera and the player, the insides of shut buildings that cannot be
// seen). It reads the scene and never writes it.

#include <unordered_map>

#include "platform/render/figure.h"
#include "platform/render/frame_batches.h"
#include "platform/render/frame_cutaway.h"
#include "platform/render/frame_interiors.h"
#include "platform/render/frame_motion.h"
#include "platform/render/frame_scene.h"
#include "platform/render/mesh_library.h"
#include "platform/render/models/models.h"
#include "platform/render/render_frame.h"

namespace fd {

class Process;
struct Frustum;

class FrameBuilder {
public:
    explicit FrameBuilder(MeshLibrary& library) : library_(library) {}

    /// Fills `frame` (cleared first) for a drawable of `aspect` width over height.
    void Build(Process& process, float aspect, RenderFrame& frame);

private:
    /// What is kept per drawn figure or car between frames: how it moves, the wheels' turn and
    /// the figure's pose.
    struct Track {
        Motion motion;
        float wheelAngle = 0;  // degrees
        uint64_t seenBuild = 0;
        FigureState figure;
    };

    Track& TrackOf(const SceneRenderer& r, Process& process);
    void AddRenderer(const SceneRenderer& r, Process& process, const Frustum& frustum,
                     RenderFrame& frame);
    void AddHeld(const SceneRenderer& r, Process& process, const Frustum& frustum,
                 RenderFrame& frame);
    void AddFigure(const SceneRenderer& r, Track& track, Process& process, const Frustum& frustum,
                   Material material, RenderFrame& frame);
    void TurnWheels(const SceneRenderer& r, Track& track);
    void AddWheels(const SceneRenderer& r, const Track& track, float distance);
    void AddShadow(const SceneRenderer& r, RenderFrame& frame);
    /// Counts `r`'s object among the drawn ones; the instances added next are its.
    void NoteObject(const SceneRenderer& r, RenderFrame& frame);
    MeshId PrimitiveMesh(const MeshRenderer& r);
    /// The local bounds of what a renderer draws (a figure's unit box), or null.
    const Bounds* BoundsOf(const MeshRenderer& r);
    void DropUnseenTracks();
    void PrepareInteriors(const Frustum& frustum, Vec3 eye, bool drawAll);

    MeshLibrary& library_;
    std::unordered_map<uint64_t, Track> tracks_;     // by renderer component id
    std::unordered_map<uint64_t, MeshId> capsules_;  // by size in millimetres
    MeshId primitives_[5] = {kNoMesh, kNoMesh, kNoMesh, kNoMesh, kNoMesh};  // by MeshShape
    MeshId wheelMesh_ = kNoMesh;  // found with the layout on the first car drawn
    CarWheelLayout wheelLayout_{};
    uint64_t buildCount_ = 0;
    SceneGather scene_;
    VisibilityRules visibility_;
    ShutInteriors interiors_;
    std::vector<ShutInteriors::Extent> leftOut_;  // kept between frames
    std::vector<const Bounds*> bounds_;           // per gathered renderer, kept between frames
    BatchCollector batches_;
    FigureInput figureInput_;
    std::vector<std::pair<MeshId, DrawInstance>> figureParts_;
    /// The people drawn this frame, with their hands, for what they hold.
    struct DrawnFigure {
        const SceneObject* object;
        Mat4 metresToWorld;
        Quat rotation;
        FigureHands hands;
    };
    std::vector<DrawnFigure> drawnFigures_;
    std::vector<const SceneRenderer*> held_;
    bool posingHeld_ = false;
};

}  // namespace fd
