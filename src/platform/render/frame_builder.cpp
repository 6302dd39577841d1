/*
 * Gathers the scene, then works out the light, the view and the visibility rules before any
 * renderer is added, since the tests in AddRenderer and AddFigure read them. What passes those
 * tests goes to the batch collector, which lays out the instances at the end. Renderers held in a
 * hand wait until the others are done, because their place comes from figures posed in that pass.
 * Motion, wheel angle and figure pose live in tracks that carry over from one frame to the next
 * and are dropped once a build does not step them.
 */
#include "platform/render/frame_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/hand_hold.h"
#include "platform/core/lighting.h"
#include "platform/core/mesh_renderer.h"
#include "platform/core/process.h"
#include "platform/render/camera_view.h"
#include "platform/render/figure_pose.h"
#include "platform/render/frame_figure.h"
#include "platform/render/models/models.h"
#include "platform/ui/display_preferences.h"

namespace fd {

namespace {

// With no lighting in the scene a default-constructed Lighting is used, so the frame still gets a
// full set of values.
RenderLight LightFrom(const Lighting* lighting) {
    const Lighting defaults;
    const Lighting& l = lighting != nullptr ? *lighting : defaults;
    RenderLight out;
    out.sunDirection = (Quat::FromEuler(l.sunRotation) * Vec3::Forward()).Normalized();
    out.sunColor = l.sunColor;
    out.sunIntensity = l.sunIntensity;
    out.skyAmbient = l.skyAmbient;
    out.groundAmbient = l.groundAmbient;
    out.skyTop = l.skyTop;
    out.skyHorizon = l.skyHorizon;
    out.fogColor = l.fogColor;
    out.fogDensity = l.fogDensity;
    out.shadowStrength = l.shadowStrength;
    out.lampsLit = l.lampsLit;
    return out;
}

// Index in the high half, generation in the low: index 2 with generation 5 gives
// 0x0000000200000005. An index that comes back with another generation therefore gets a fresh
// track.
uint64_t KeyOf(SlotId id) {
    return (uint64_t{id.index} << 32) | id.generation;
}

// A first, cheap test: the sphere round the box is wholly behind a plane. Most of a town's
// renderers are out of view, and this spares them their matrix.
bool SphereOutside(const Frustum& f, Vec3 center, float radius) {
    // Plane normals point into the view. With radius 2, a signed distance of -3 is wholly outside,
    // while -1 still reaches in and is kept.
    for (const Frustum::Plane& p : f.planes) {
        if (Vec3::Dot(p.n, center) + p.d < -radius) {
            return true;
        }
    }
    return false;
}

bool OutOfView(const Frustum& f, const WorldPose& pose, Vec3 size, const Bounds& local) {
    // The sphere's radius is half the box's diagonal, which holds for any rotation: sides of 2, 2
    // and 1 give a diagonal of 3 and a radius of 1.5.
    const Vec3 extent = Vec3::Scale(Vec3::Scale(local.Size(), size), pose.scale);
    return SphereOutside(f, pose.ToWorld(Vec3::Scale(local.Center(), size)),
                         0.5f * extent.Length());
}

// Swinging limbs reach a little past a figure's unit box.
constexpr Bounds kFigureReach{{-0.75f, -0.5f, -0.75f}, {0.75f, 0.5f, 0.75f}};
// Stands for a figure in the visibility rules; the view and interior tests use the wider reach
// above.
constexpr Bounds kUnitBox{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};

// Lamps glow while the light has them lit and are left out otherwise; false: leave it out.
bool DrawnMaterial(Material asked, const RenderLight& light, Material& drawn) {
    drawn = asked;
    if (asked == Material::Lamp) {
        drawn = Material::Glow;
        return light.lampsLit;
    }
    return true;
}

bool Under(const SceneObject* object, const SceneObject* root) {
    // The walk starts at the object itself, so an object counts as under itself.
    for (const Transform* t = &object->transform(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == root) {
            return true;
        }
    }
    return false;
}

}  // namespace

void FrameBuilder::Build(Process& process, float aspect, RenderFrame& frame) {
    // Raised before any track is touched: TrackOf stamps tracks with this number, and
    // DropUnseenTracks erases those with an older one.
    ++buildCount_;
    frame.instances.clear();
    frame.opaque.clear();
    frame.glow.clear();
    frame.shadows.clear();
    frame.objects.clear();
    frame.stats = {};
    batches_.Clear();

    scene_.Gather(process);
    frame.light = LightFrom(scene_.lighting());
    frame.view = scene_.camera() != nullptr ? MakeView(*scene_.camera(), aspect) : RenderView{};
    drawnFigures_.clear();
    held_.clear();
    if (frame.view.hasCamera) {
        const Frustum frustum = Frustum::FromViewProjection(frame.view.viewProjection);
        bounds_.clear();
        for (const SceneRenderer& r : scene_.renderers()) {
            // One entry per renderer, null included, so that index i means the same renderer here,
            // in the visibility rules and in PrepareInteriors.
            bounds_.push_back(BoundsOf(*r.renderer));
        }
        // Has to come before PrepareInteriors, which asks these rules what is already left out.
        visibility_.Prepare(scene_, frame.view.eye, true, bounds_);
        PrepareInteriors(frustum, frame.view.eye,
                         DisplayPreferences::Of(process).drawShutInteriors);
        for (const SceneRenderer& r : scene_.renderers()) {
            if (r.hold != nullptr) {
                held_.push_back(&r);  // once the hands that hold it are posed
            } else {
                AddRenderer(r, process, frustum, frame);
            }
        }
        for (const SceneRenderer* r : held_) {
            AddHeld(*r, process, frustum, frame);
        }
    }
    // Runs without a camera too: nothing was added then, so it empties the instance arrays and
    // writes zero counts. The tracks all go in that case as well, as none was stepped.
    batches_.Finish(library_, frame);
    DropUnseenTracks();
    const DisplayPreferences& display = DisplayPreferences::Of(process);
    if (!display.shadows) {
        frame.shadows.clear();
    }
    frame.renderScale = display.renderScale;
}

// Finds the drawn figure whose object lies under the holder, works out the hand's pose in the
// world, and sends a copy of the renderer through AddRenderer with that pose. Nothing is drawn
// when the holder is gone or its figure was not posed this frame.
void FrameBuilder::AddHeld(const SceneRenderer& r, Process& process, const Frustum& frustum,
                           RenderFrame& frame) {
    const HandHold& hold = *r.hold;
    const SceneObject* holder = hold.holder.Get();
    if (holder == nullptr) {
        return;
    }
    const auto figure = std::find_if(
        drawnFigures_.begin(), drawnFigures_.end(),
        [&](const DrawnFigure& f) { return f.hands.valid && Under(f.object, holder); });
    if (figure == drawnFigures_.end()) {
        return;  // nobody holds it this frame: it is not left floating
    }
    const FigureHands& hands = figure->hands;
    // For both hands the side is the right one: the grip is the midpoint of the two, but a
    // followed turn comes from the right hand.
    const int side = hold.hand == HoldingHand::Left ? kLeft : kRight;
    const Vec3 grip = hold.hand == HoldingHand::Both
                          ? (hands.grip[kRight] + hands.grip[kLeft]) * 0.5f
                          : hands.grip[side];
    const Quat base = hold.followHand ? hands.turn[side] : Quat::Identity();
    // Grip and offset are added in the figure's own metres and only then taken to the world, so
    // the offset turns with the figure and, when followed, with the hand.
    const Vec3 at = figure->metresToWorld.TransformPoint(grip + base * hold.offset);
    const WorldPose hand{at, figure->rotation * base * Quat::FromEuler(hold.rotation), Vec3::One()};
    SceneRenderer placed = r;
    // The renderer's own pose is applied on top of the hand's, so for a held thing it counts as
    // relative to the hand.
    placed.pose = hand.Then(r.pose.position, r.pose.rotation, r.pose.scale);
    placed.hold = nullptr;
    // A held person or dog is carried: it never walks with the steps of who carries it.
    posingHeld_ = true;
    // If the held thing is itself a figure, this appends to drawnFigures_ and may move its
    // elements, so `figure` and `hands` must not be used after the call.
    AddRenderer(placed, process, frustum, frame);
    posingHeld_ = false;
}

// The tests run from cheap to costly: visibility flag, sphere, shut interiors, and last the box,
// which needs the full matrix. Hidden renderers are not counted in the statistics; culled and shut
// ones are.
void FrameBuilder::AddRenderer(const SceneRenderer& r, Process& process, const Frustum& frustum,
                               RenderFrame& frame) {
    const MeshRenderer& mr = *r.renderer;
    Material material = mr.material;
    if (!DrawnMaterial(mr.material, frame.light, material)) {
        return;
    }
    if (IsFigure(mr.model)) {
        // The track is stepped before AddFigure tests anything, so a figure out of view keeps its
        // motion and its track survives the build.
        AddFigure(r, TrackOf(r, process), process, frustum, material, frame);
        return;
    }
    const MeshId mesh = mr.model == Model::None ? PrimitiveMesh(mr) : library_.ModelMesh(mr.model);
    if (mesh == kNoMesh) {
        return;
    }
    const Bounds& bounds = library_.Get(mesh).bounds;
    // A car's wheels turn as it drives, seen or not.
    Track* track = IsCar(mr.model) ? &TrackOf(r, process) : nullptr;
    if (track != nullptr) {
        TurnWheels(r, *track);
    }
    if (visibility_.Hides(r)) {
        return;
    }
    if (OutOfView(frustum, r.pose, mr.size, bounds)) {
        ++frame.stats.culled;
        return;
    }
    if (interiors_.Hides(ExtentOf(r.pose, mr.size, bounds))) {
        ++frame.stats.shut;
        return;
    }
    const Mat4 world = r.pose.Matrix(mr.size);
    if (!frustum.MayShow(world, bounds)) {
        ++frame.stats.culled;
        return;
    }
    const float distance = Vec3::Distance(frame.view.eye, r.pose.position);
    // Must come before the batches are added to, as Add stamps each instance with the object set
    // last. The wheels below rely on it too.
    NoteObject(r, frame);
    batches_.Add(mesh, material, {world, mr.color, mr.color2}, distance);
    if (track != nullptr) {
        AddWheels(r, *track, distance);
    }
    if (CastsBlobShadow(mr.model)) {
        AddShadow(r, frame);
    }
}

// Poses a figure into separate mesh parts and adds each as an instance. A figure that is hidden or
// out of view returns before it is posed and recorded, so what it holds is not drawn that frame
// either.
void FrameBuilder::AddFigure(const SceneRenderer& r, Track& track, Process& process,
                             const Frustum& frustum, Material material, RenderFrame& frame) {
    const MeshRenderer& mr = *r.renderer;
    if (visibility_.Hides(r)) {
        return;
    }
    const Mat4 world = r.pose.Matrix(mr.size);
    if (!frustum.MayShow(world, kFigureReach)) {
        ++frame.stats.culled;
        return;
    }
    FigureInput& in = figureInput_;
    ReadFigureAnimator(*r.object, in);
    // Only the speed is zeroed for a carried figure; the time step still passes, so other movement
    // can go on.
    in.speed = posingHeld_ ? 0.0f : track.motion.speed;
    in.deltaTime = track.motion.stepTime;
    in.time = process.time().time();
    figureParts_.clear();
    FigureHands hands;
    EmitFigure(mr.model, in, track.figure, world, mr.color, mr.color2, library_, figureParts_,
               &hands);
    if (hands.valid) {
        // Recorded before the interior test, so AddHeld can find the hands even when the figure
        // itself is then left out.
        drawnFigures_.push_back(
            {r.object, FigureMetresToWorld(mr.model, world), r.pose.rotation, hands});
    }
    // Posed even when shut in, so a figure seen again moves on from where it was.
    if (interiors_.Hides(ExtentOf(r.pose, mr.size, kFigureReach))) {
        ++frame.stats.shut;
        return;
    }
    const float distance = Vec3::Distance(frame.view.eye, r.pose.position);
    NoteObject(r, frame);
    // All parts share the distance of the figure's origin, so one figure's parts are not ordered
    // among themselves by depth.
    for (const auto& [mesh, instance] : figureParts_) {
        batches_.Add(mesh, material, instance, distance);
    }
    if (CastsBlobShadow(mr.model)) {
        AddShadow(r, frame);
    }
}

void FrameBuilder::TurnWheels(const SceneRenderer& r, Track& track) {
    // Looked up on first use and tried again for the next car while the mesh is missing; until it
    // is found, wheels neither turn nor get drawn.
    if (wheelMesh_ == kNoMesh) {
        wheelMesh_ = library_.Find("car_wheel");
        if (wheelMesh_ == kNoMesh) {
            return;
        }
        wheelLayout_ = CarWheels();
    }
    // Rolling without slipping: the wheel turns by the distance over its radius.
    const float radius = 0.5f * wheelLayout_.size.y * r.renderer->size.y * r.pose.scale.y;
    // Guards the division against a flat or mirrored car. With radius 0.5, one metre travelled is
    // 2 radians, about 114.6 degrees; fmod keeps the angle small, so it does not lose precision
    // over a long drive.
    if (radius > 1e-4f) {
        track.wheelAngle =
            std::fmod(track.wheelAngle + track.motion.travelled / radius * kRadToDeg, 360.0f);
    }
}

void FrameBuilder::AddWheels(const SceneRenderer& r, const Track& track, float distance) {
    if (wheelMesh_ == kNoMesh) {
        return;
    }
    const MeshRenderer& mr = *r.renderer;
    const CarWheelLayout& layout = wheelLayout_;
    // Placed in metres in the car's own space, so a spinning wheel is not sheared by the body's
    // unequal sides.
    const Mat4 body = r.pose.Matrix();
    const Quat spin = Quat::AngleAxis(track.wheelAngle, Vec3::Right());
    const Vec3 wheelSize = Vec3::Scale(layout.size, mr.size);
    for (const Vec3& center : layout.centers) {
        const Mat4 m = body * Mat4::TRS(Vec3::Scale(center, mr.size), spin, wheelSize);
        batches_.Add(wheelMesh_, mr.material, {m, mr.color, mr.color2}, distance);
    }
}

// Puts the shadow at the foot of the box, taking the pose as its centre, with half the longer
// ground side as radius. A size of 2, 1.5, 4 at height 0.75 gives height 0 and radius 2; fabs
// keeps mirrored scales from turning these negative.
void FrameBuilder::AddShadow(const SceneRenderer& r, RenderFrame& frame) {
    const Vec3 size = Vec3::Scale(r.renderer->size, r.pose.scale);
    const Vec3 p = r.pose.position;
    frame.shadows.push_back({{p.x, p.y - std::fabs(size.y) * 0.5f, p.z},
                             0.5f * std::max(std::fabs(size.x), std::fabs(size.z)),
                             1.0f});
}

void FrameBuilder::NoteObject(const SceneRenderer& r, RenderFrame& frame) {
    frame.objects.push_back(r.object);
    // The id is the count after the push, so ids start at 1 and id n is frame.objects[n - 1].
    batches_.SetObject(static_cast<uint32_t>(frame.objects.size()));
}

FrameBuilder::Track& FrameBuilder::TrackOf(const SceneRenderer& r, Process& process) {
    // Creates the track on first sight. The reference stays good while other tracks are added,
    // since unordered_map does not move its elements; only erasing ends it, and that waits until
    // the renderers are done.
    Track& t = tracks_[KeyOf(r.renderer->Id())];
    t.motion.Step(r.pose.position, r.pose.rotation * Vec3::Forward(), process.time().time());
    t.seenBuild = buildCount_;
    return t;
}

const Bounds* FrameBuilder::BoundsOf(const MeshRenderer& r) {
    if (IsFigure(r.model)) {
        return &kUnitBox;
    }
    const MeshId mesh = r.model == Model::None ? PrimitiveMesh(r) : library_.ModelMesh(r.model);
    return mesh == kNoMesh ? nullptr : &library_.Get(mesh).bounds;
}

MeshId FrameBuilder::PrimitiveMesh(const MeshRenderer& r) {
    if (r.shape != MeshShape::Capsule) {
        // One mesh per shape, asked for again while there is none. The shape's value is the index,
        // so the array must have an entry for every non-capsule shape.
        MeshId& id = primitives_[static_cast<size_t>(r.shape)];
        if (id == kNoMesh) {
            id = library_.Primitive(r.shape, r.size);
        }
        return id;
    }
    // The library names capsules by size; keyed here by millimetres so a frame builds no strings.
    auto mm = [](float v) {
        // Each side takes 21 bits, 63 in all, so it is clamped to 0..2097151 mm to keep it out of
        // its neighbour's bits. Sides of 0.5, 1.8 and 0.5 pack as 500, 1800 and 500; sizes that
        // round alike share one capsule.
        return static_cast<uint64_t>(std::clamp<long>(std::lround(v * 1000), 0, (1 << 21) - 1));
    };
    const uint64_t key = mm(r.size.x) | (mm(r.size.y) << 21) | (mm(r.size.z) << 42);
    auto it = capsules_.find(key);
    if (it == capsules_.end()) {
        it = capsules_.emplace(key, library_.Primitive(MeshShape::Capsule, r.size)).first;
    }
    return it->second;
}

void FrameBuilder::PrepareInteriors(const Frustum& frustum, Vec3 eye, bool drawAll) {
    if (drawAll) {
        interiors_.Clear();
        return;
    }
    // What is left out already (a roof, a cut-away wall) may open a building's shell.
    leftOut_.clear();
    const auto& renderers = scene_.renderers();
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (bounds_[i] != nullptr && visibility_.Hides(renderers[i])) {
            leftOut_.push_back(
                ExtentOf(renderers[i].pose, renderers[i].renderer->size, *bounds_[i]));
        }
    }
    interiors_.Prepare(scene_, eye, frustum, leftOut_);
}

void FrameBuilder::DropUnseenTracks() {
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        // erase returns the next element, which keeps the loop valid while it removes.
        it = it->second.seenBuild == buildCount_ ? std::next(it) : tracks_.erase(it);
    }
}

}  // namespace fd
