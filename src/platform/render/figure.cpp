/*
 * Turns what the scene says about a figure into placed mesh instances for one frame. EmitFigure
 * cleans the input, moves on the walk phase and blend weights kept in the caller's FigureState,
 * and blends them into one set of joint angles. The person or dog branch lays the parts out from
 * those angles in metres, with y = 0 as the ground, and the Emitter carries each part to the world
 * and appends it to the caller's list. AddFigureParts has to have filled the library first,
 * because a part whose mesh is not found is left out.
 */
#include "platform/render/figure.h"

#include <algorithm>
#include <cmath>

#include "platform/render/figure_body.h"
#include "platform/render/figure_parts.h"
#include "platform/render/figure_pose.h"
#include "platform/render/figure_pose_choice.h"
#include "platform/render/figure_skeleton.h"
#include "platform/render/mesh_library.h"

namespace fd {

namespace {

// Teleports and cut scenes can make one frame's speed huge; the legs never spin faster.
constexpr float kMaxWalkSpeed = 8.0f;

/// A joint's place and turn in the figure's metre space.
struct Joint {
    Vec3 position;
    Quat rotation;
    // `offset` is in this joint's own frame, so a child follows its parent's turn: a dog's lower
    // leg at {0, -upperLegLength, 0} stays at the end of the upper leg however that swings.
    Joint Then(Vec3 offset, Quat turn = Quat::Identity()) const {
        return {position + rotation * offset, rotation * turn};
    }
    Mat4 Matrix() const { return Mat4::TRS(position, rotation, Vec3::One()); }
};

Joint Of(const FigureJoint& j) {
    return {j.position, j.rotation};
}

// Angles are in degrees; roll is applied first, then pitch, then yaw. Positive pitch tips the up
// axis forward, so -90 lays a figure on its back.
Quat Turn(float pitch, float yaw, float roll) {
    return Quat::AngleAxis(yaw, Vec3::Up()) * Quat::AngleAxis(pitch, Vec3::Right()) *
           Quat::AngleAxis(roll, Vec3::Forward());
}

/// A hanging limb swung forward by `pitch`, out to its side (`side` +1 right, -1 left) and
/// twisted about its length.
Quat LimbTurn(float side, float pitch, float out, float twist) {
    // Pitch is negated because a limb hangs down -y, which a positive turn about Right would carry
    // backwards. `side` mirrors the swing out and the twist, so equal values for both limbs give a
    // symmetrical pose.
    return Quat::AngleAxis(side * out, Vec3::Forward()) * Quat::AngleAxis(-pitch, Vec3::Right()) *
           Quat::AngleAxis(side * twist, Vec3::Up());
}

// Keeps references to the library and the output list, so both must outlive it.
class Emitter {
public:
    Emitter(Model model, const Mat4& toWorld, Color color, Color color2, const MeshLibrary& library,
            std::vector<std::pair<MeshId, DrawInstance>>& out)
        : model_(model),
          toWorld_(toWorld),
          color_(color),
          color2_(color2),
          library_(library),
          out_(out) {}

    void Part(FigurePart part, const Joint& joint) {
        const MeshId id = library_.Find(FigurePartName(model_, part));
        if (id != kNoMesh) {
            out_.push_back({id, DrawInstance{toWorld_ * joint.Matrix(), color_, color2_}});
        }
    }

private:
    Model model_;
    Mat4 toWorld_;
    Color color_, color2_;
    const MeshLibrary& library_;
    std::vector<std::pair<MeshId, DrawInstance>>& out_;
};

void EmitPerson(const FigureBody& body, const JointAngles& a, Emitter& emit, FigureHands* hands) {
    const PersonSkeleton sk = PoseSkeleton(body, a);
    const Joint root = Of(sk.root);
    emit.Part(FigurePart::Pelvis, root);
    // A coat or an apron is two meshes: this one follows the hips and the one below follows the
    // torso, so the garment bends at the waist. A tie has only the torso mesh, and a skirt adds
    // neither.
    if (body.garment == Garment::CoatTails || body.garment == Garment::Apron) {
        emit.Part(FigurePart::GarmentLow, root);
    }
    const Joint torso = Of(sk.torso);
    emit.Part(FigurePart::Torso, torso);
    if (body.garment != Garment::None && body.garment != Garment::Skirt) {
        emit.Part(FigurePart::Garment, torso);
    }
    emit.Part(FigurePart::Head, Of(sk.head));
    for (int i = 0; i < 2; ++i) {
        emit.Part(FigurePart::UpperArm, Of(sk.shoulder[i]));
        emit.Part(FigurePart::LowerArm, Of(sk.elbow[i]));
        emit.Part(FigurePart::Hand, Of(sk.wrist[i]));
        emit.Part(FigurePart::Thigh, Of(sk.hip[i]));
        emit.Part(FigurePart::Shin, Of(sk.knee[i]));
        emit.Part(FigurePart::Shoe, Of(sk.ankle[i]));
        // Grips stay in the figure's metres; FigureMetresToWorld gives the matrix that takes them
        // to the world.
        if (hands != nullptr) {
            hands->grip[i] = sk.grip[i];
            hands->turn[i] = sk.wrist[i].rotation;
        }
    }
    if (hands != nullptr) {
        hands->valid = true;
    }
}

void EmitDog(const DogBody& dog, const JointAngles& a, Emitter& emit) {
    // hipHeight and hipForward are shares, scaled here by the dog's build: sitting, 0.8 of 0.4 m
    // puts the joints at 0.32 m, and 0.05 of 0.6 m moves them 0.03 m forward.
    const Joint root{{0, dog.bodyHeight * a.hipHeight, dog.height * a.hipForward},
                     Turn(a.bodyPitch, a.bodyYaw, a.bodyRoll)};
    const float l = dog.bodyHalfLength;
    emit.Part(FigurePart::DogBody, root);
    emit.Part(FigurePart::DogHead, root.Then({0, dog.bodyHalfDepth * 0.5f, l * 0.85f},
                                             Turn(a.headPitch, a.headYaw, a.headRoll)));
    emit.Part(FigurePart::DogTail, root.Then({0, dog.bodyHalfDepth * 0.6f, -l * 0.95f},
                                             Quat::AngleAxis(a.tailYaw, Vec3::Up()) *
                                                 Quat::AngleAxis(a.tailPitch, Vec3::Right())));
    const float legTop = -dog.bodyHalfDepth * 0.4f;
    for (int i = 0; i < 2; ++i) {
        const float side = i == kRight ? 1.0f : -1.0f;
        // The front legs take the arm angles and the rear legs the leg angles, so one JointAngles
        // serves both people and the dog.
        const Joint front = root.Then({side * dog.legHalfSpread, legTop, l * 0.72f},
                                      LimbTurn(side, a.shoulderPitch[i], 0, 0));
        emit.Part(FigurePart::DogUpperLeg, front);
        emit.Part(FigurePart::DogLowerLeg, front.Then({0, -dog.upperLegLength, 0},
                                                      Quat::AngleAxis(a.elbow[i], Vec3::Right())));
        const Joint rear = root.Then({side * dog.legHalfSpread, legTop, -l * 0.72f},
                                     LimbTurn(side, a.hipPitch[i], 0, 0));
        emit.Part(FigurePart::DogUpperLeg, rear);
        emit.Part(FigurePart::DogLowerLeg, rear.Then({0, -dog.upperLegLength, 0},
                                                     Quat::AngleAxis(a.knee[i], Vec3::Right())));
    }
}

// Replaces NaN and infinities by 0; a NaN walk phase would otherwise be carried from frame to
// frame.
float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

// The length of a basis column is the scale along that axis, whatever the rotation.
float ColumnLength(const Mat4& m, int col) {
    return Vec3{m.at(0, col), m.at(1, col), m.at(2, col)}.Length();
}

/// From the figure's metres to the renderer's unit box, and on to the world; a renderer whose
/// width or depth is out of step with its height gets the figure at the height's scale.
Mat4 MetresToWorld(const Mat4& world, Vec3 envelope) {
    const float sx = ColumnLength(world, 0), sy = ColumnLength(world, 1);
    const float sz = ColumnLength(world, 2);
    auto keep = [&](float s, float e) {
        // Cancels the axis's own scale and puts the height's in its place. With a 1.7 m cube and
        // scales x = 2, y = 1.7, this gives 0.85, and 2 * 0.85 / 1.7 = 1, the same as y. A scale
        // near zero keeps 1 to avoid the division.
        return s > 1e-6f && sy > 1e-6f ? sy / s * e / envelope.y : 1.0f;
    };
    const Mat4 build = Mat4::Scale({keep(sx, envelope.x), 1, keep(sz, envelope.z)});
    // The translation acts first: the ground goes to -0.5 and the envelope's top to +0.5 of the
    // unit box.
    const Mat4 fit = Mat4::Scale({1 / envelope.x, 1 / envelope.y, 1 / envelope.z}) *
                     Mat4::Translation({0, -envelope.y * 0.5f, 0});
    return world * build * fit;
}

}  // namespace

void AddFigureParts(MeshLibrary& library) {
    for (const auto& [model, name] : EnumNames<Model>::values) {
        if (IsFigure(model)) {
            for (Mesh& part : BuildFigureParts(model)) {
                library.Add(std::move(part));
            }
        }
    }
}

Mat4 FigureMetresToWorld(Model model, const Mat4& world) {
    return MetresToWorld(world, FigureSize(model));
}

Vec3 FigureSize(Model model) {
    return model == Model::Dog ? DogBuild().envelope : BodyOf(model).envelope;
}

void EmitFigure(Model model, const FigureInput& input, FigureState& state, const Mat4& world,
                Color color, Color color2, const MeshLibrary& library,
                std::vector<std::pair<MeshId, DrawInstance>>& out, FigureHands* hands) {
    // Cleared before any return, so a dog or a model that is no figure leaves no stale hands
    // marked valid.
    if (hands != nullptr) {
        hands->valid = false;
    }
    if (!IsFigure(model)) {
        return;
    }
    const bool dog = model == Model::Dog;
    const float dt = std::max(0.0f, Finite(input.deltaTime));
    const float speed = Clamp(Finite(input.speed), 0, kMaxWalkSpeed);
    const double time = std::isfinite(input.time) ? input.time : 0.0;
    const PoseChoice choice = ChoosePose(model, input);

    const float stride = dog ? DogBuild().stride : BodyOf(model).stride;
    // The phase follows the distance covered, not time, which keeps the steps in proportion to the
    // ground: 0.15 m at a stride of 1.5 m adds 0.1 cycle. The whole cycles are dropped.
    state.walkPhase = std::fmod(Finite(state.walkPhase) + speed * dt / stride, 1.0f);
    // Both sets snap to their pose on the first call, so a new figure does not blend in from
    // nothing; `started` may be set only after the two calls.
    MoveWeights(state.weights, choice.upper, dt, !state.started);
    MoveWeights(state.legWeights, choice.legs, dt, !state.started);
    state.started = true;

    const JointAngles angles =
        BlendPoses(state.weights, state.legWeights, time, state.walkPhase, speed);
    Emitter emit(model, MetresToWorld(world, FigureSize(model)), color, color2, library, out);
    if (dog) {
        EmitDog(DogBuild(), angles, emit);
    } else {
        EmitPerson(BodyOf(model), angles, emit, hands);
    }
}

}  // namespace fd
