// Figures: the parts each kind is built from, poses that stay in the renderer's box and within
// the triangle budget, the pose each animator name asks for, blending, the walk and lying down.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/figure.h"
#include "platform/render/figure_parts.h"
#include "platform/render/figure_pose.h"
#include "platform/render/figure_pose_choice.h"
#include "platform/render/mesh_library.h"

namespace fd {
namespace {

using Instances = std::vector<std::pair<MeshId, DrawInstance>>;

// Draws figures into plain lists of mesh and instance pairs and measures the geometry that comes
// out. EmitFigure picks a pose from the inputs, blends towards it and places the parts; the
// FigureState handed to it keeps the blend weights and the walk phase between frames. Tests of a
// single pose use a fresh state, which takes the pose at once, while tests of blending and walking
// pass one state through several calls in time order. Pose choice and the blending of angles are
// also tested directly, without drawing.
constexpr Model kPeople[] = {Model::Mother,     Model::Father,   Model::Boy,   Model::Girl,
                             Model::Shopkeeper, Model::Salesman, Model::Doctor};
// Checks that hold for the dog as well loop over this list; those about shoes, heads or lying use
// kPeople. A new kind of person belongs in both.
constexpr Model kFigures[] = {Model::Mother,     Model::Father,   Model::Boy,    Model::Girl,
                              Model::Shopkeeper, Model::Salesman, Model::Doctor, Model::Dog};

// Mesh ids are compared between the emitted instances and later lookups, so both must come from
// the same library.
const MeshLibrary& Library() {
    static const MeshLibrary library;  // built once: every test reads it
    return library;
}

// Indexes the name table by the enum's number, so the table must be in enum order. A std::string
// is returned so that messages can be built with +.
std::string Name(Model m) {
    return EnumNames<Model>::values[static_cast<int>(m)].second;
}

// One set of animator inputs: the state's name, the booleans that are on, and the speed in metres
// per second.
struct Drive {
    const char* state;
    std::vector<std::string> bools;
    float speed;
};

// Inputs that ask for every pose a person has.
const Drive kPersonPoses[] = {
    {"Idle", {}, 0},        {"Idle", {}, 1.4f},           {"SitOnChair", {}, 0},
    {"Sleeping", {}, 0},    {"Getting Up", {}, 0},        {"Carrying", {}, 0},
    {"Pushing", {}, 0},     {"Brushing", {}, 0},          {"Cooking", {}, 0},
    {"Washing", {}, 0},     {"Vacuuming", {}, 0},         {"jazz", {}, 0},
    {"Idle", {"First"}, 0}, {"Idle", {"Second"}, 0},      {"Waking", {}, 0},
    {"Talking", {}, 0},     {"Idle", {"ShopingCart"}, 5}, {"Idle", {}, 6},
};
// An empty state leaves the choice to the speed; "Sit" is the one pose asked for by name.
const Drive kDogPoses[] = {{"", {}, 0}, {"", {}, 1.2f}, {"", {}, 4}, {"Sit", {}, 0}};

// The caller owns the state, and repeated calls with the same one act as successive frames.
// Without a world matrix the figure is scaled to its own size around the origin, so its box runs
// from -0.5 to 0.5 of that size on each axis. The two colours are arbitrary.
Instances Emit(Model model, const Drive& d, FigureState& state, double time, float dt = 0,
               const Mat4* world = nullptr) {
    FigureInput in;
    in.state = d.state;
    in.bools = d.bools;
    in.speed = d.speed;
    in.deltaTime = dt;
    in.time = time;
    Instances out;
    const Mat4 w = world != nullptr ? *world : Mat4::Scale(FigureSize(model));
    EmitFigure(model, in, state, w, {0.5f, 0.5f, 0.9f, 1}, {0.2f, 0.2f, 0.3f, 1}, Library(), out);
    return out;
}

// A new state makes the pose count fully from the first call, and the zero time step leaves the
// given walk phase as it is. The result therefore depends on the arguments alone.
Instances EmitSnapped(Model model, const Drive& d, double time, float walkPhase = 0.25f) {
    FigureState state;
    state.walkPhase = walkPhase;
    return Emit(model, d, state, time);
}

// Returns where the part's own origin lands in the world. Instances that share a mesh are told
// apart by their order of emission: nth counts down only on a match, so 0 means the first. A
// missing part records a failure and yields the zero vector, and the test runs on.
Vec3 Origin(const Instances& out, Model model, FigurePart part, int nth = 0) {
    const MeshId id = Library().Find(FigurePartName(model, part));
    for (const auto& [mesh, inst] : out) {
        if (mesh == id && nth-- == 0) {
            return inst.model.TransformPoint({0, 0, 0});
        }
    }
    ADD_FAILURE() << "no " << FigurePartName(model, part);
    return {};
}

TEST(Figure, EveryKindHasItsPartsInAFreshLibrary) {
    // Uses its own library instead of the shared one, so the parts must be there from construction
    // and not because another test drew a figure.
    MeshLibrary library;
    for (Model m : kPeople) {
        for (FigurePart p : {FigurePart::Pelvis, FigurePart::Torso, FigurePart::Head,
                             FigurePart::UpperArm, FigurePart::LowerArm, FigurePart::Hand,
                             FigurePart::Thigh, FigurePart::Shin, FigurePart::Shoe}) {
            const MeshId id = library.Find(FigurePartName(m, p));
            // Has to stop the test on failure, because the next line uses the id to fetch the
            // mesh.
            ASSERT_NE(id, kNoMesh) << FigurePartName(m, p);
            EXPECT_GT(library.Get(id).TriangleCount(), 0u) << FigurePartName(m, p);
        }
    }
    // Only these three kinds are required to have a garment.
    for (Model m : {Model::Doctor, Model::Salesman, Model::Shopkeeper}) {
        EXPECT_NE(library.Find(FigurePartName(m, FigurePart::Garment)), kNoMesh) << Name(m);
    }
    for (FigurePart p : {FigurePart::DogBody, FigurePart::DogHead, FigurePart::DogUpperLeg,
                         FigurePart::DogLowerLeg, FigurePart::DogTail}) {
        EXPECT_NE(library.Find(FigurePartName(Model::Dog, p)), kNoMesh);
    }
    // Ties the written form of a part's name to the function that composes it, so code that spells
    // the name out finds the same mesh.
    EXPECT_EQ(library.Find("figure.mother.torso"),
              library.Find(FigurePartName(Model::Mother, FigurePart::Torso)));
}

// Every pose at several moments: inside the renderer's box, and within the budget.
TEST(Figure, EveryPoseStaysInTheUnitBoxWithinBudget) {
    for (Model m : kFigures) {
        const bool dog = m == Model::Dog;
        // Both branches become vectors, since the two arrays differ in length and could not share
        // one conditional expression.
        const std::vector<Drive> drives =
            dog ? std::vector<Drive>(std::begin(kDogPoses), std::end(kDogPoses))
                : std::vector<Drive>(std::begin(kPersonPoses), std::end(kPersonPoses));
        const Vec3 size = FigureSize(m);
        for (const Drive& d : drives) {
            SCOPED_TRACE(Name(m) + " " + d.state + (d.bools.empty() ? "" : "+" + d.bools[0]) +
                         " at " + std::to_string(d.speed) + " m/s");
            // the extremes over moments and walk phases
            Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
            size_t fewest = 1000000, most = 0, parts = 0;
            for (double t : {0.0, 0.31, 0.77, 1.3, 2.45}) {
                // Five moments and four phases give 20 drawings for each drive. Those that do not
                // walk are still drawn at every phase, which must do no harm.
                for (float phase : {0.0f, 0.25f, 0.6f, 0.85f}) {
                    const Instances out = EmitSnapped(m, d, t, phase);
                    parts = std::max(parts, out.size());
                    size_t triangles = 0;
                    for (const auto& [id, inst] : out) {
                        const Mesh& mesh = Library().Get(id);
                        triangles += mesh.TriangleCount();
                        for (const MeshVertex& v : mesh.vertices) {
                            const Vec3 p = inst.model.TransformPoint(v.position);
                            // Dividing by the size brings every kind to the same unit box, so one
                            // set of limits serves a child, an adult and the dog.
                            const Vec3 u{p.x / size.x, p.y / size.y, p.z / size.z};
                            lo = {std::min(lo.x, u.x), std::min(lo.y, u.y), std::min(lo.z, u.z)};
                            hi = {std::max(hi.x, u.x), std::max(hi.y, u.y), std::max(hi.z, u.z)};
                        }
                    }
                    fewest = std::min(fewest, triangles);
                    most = std::max(most, triangles);
                }
            }
            // The part limits apply to the fullest of the drawings. The triangle limits hold for
            // each drawing by itself: the leanest needs at least 100 and the richest may have no
            // more than 300.
            EXPECT_GE(parts, 10u);
            EXPECT_LT(parts, 20u);
            EXPECT_GE(fewest, 100u);
            EXPECT_LE(most, 300u);
            // Allows 2% of the size beyond each face; on a figure 1.7 m tall that is 3.4 cm at the
            // top or the bottom.
            constexpr float kTolerance = 0.02f;
            EXPECT_GE(lo.x, -0.5f - kTolerance);
            EXPECT_GE(lo.y, -0.5f - kTolerance);
            EXPECT_GE(lo.z, -0.5f - kTolerance);
            EXPECT_LE(hi.x, 0.5f + kTolerance);
            EXPECT_LE(hi.y, 0.5f + kTolerance);
            EXPECT_LE(hi.z, 0.5f + kTolerance);
        }
    }
}

// The box test alone would accept a figure that is too small or floats; here the lowest and
// highest vertices must come within 3% of the bottom and the top.
TEST(Figure, StandingFiguresFillTheirBoxFromFeetToHead) {
    for (Model m : kFigures) {
        const Instances out = EmitSnapped(m, {"Idle", {}, 0}, 0);
        float lo = 1e9f, hi = -1e9f;
        const Vec3 size = FigureSize(m);
        for (const auto& [id, inst] : out) {
            for (const MeshVertex& v : Library().Get(id).vertices) {
                const float y = inst.model.TransformPoint(v.position).y / size.y;
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        }
        EXPECT_NEAR(lo, -0.5f, 0.03f) << Name(m);
        EXPECT_NEAR(hi, 0.5f, 0.03f) << Name(m);
    }
}

// The lowest point of the feet (shoes; the dog's paws) in the unit box.
float LowestFoot(Model m, const Instances& out) {
    // Left and right feet are covered together, since every instance of the mesh is searched. If
    // no foot was drawn, the result stays at 1e9 and the caller's comparison fails.
    const MeshId foot = Library().Find(
        FigurePartName(m, m == Model::Dog ? FigurePart::DogLowerLeg : FigurePart::Shoe));
    float lo = 1e9f;
    for (const auto& [id, inst] : out) {
        if (id == foot) {
            for (const MeshVertex& v : Library().Get(id).vertices) {
                lo = std::min(lo, inst.model.TransformPoint(v.position).y / FigureSize(m).y);
            }
        }
    }
    return lo;
}

TEST(Figure, FeetStayOnTheGroundBreathingAndInMidStride) {
    for (Model m : kFigures) {
        const float tolerance = 0.015f;  // of the height
        for (double t : {0.0, 0.8, 1.7, 2.9}) {
            // Different moments catch different points of the breathing; the feet must not rise or
            // sink with the chest.
            EXPECT_NEAR(LowestFoot(m, EmitSnapped(m, {"Idle", {}, 0}, t)), -0.5f, tolerance)
                << Name(m) << " idle at " << t;
        }
        // legs apart: the front heel and the back toe both on the ground
        for (float phase : {0.25f, 0.75f}) {
            // Phases 0.25 and 0.75 are half a cycle apart, so the legs have changed places. Time
            // is held at 0 to keep the stride the only thing that varies.
            EXPECT_NEAR(LowestFoot(m, EmitSnapped(m, {"Idle", {}, 1.4f}, 0, phase)), -0.5f,
                        tolerance)
                << Name(m) << " walking at phase " << phase;
        }
    }
}

struct ChoiceCase {
    Model model;
    const char* state;
    std::vector<std::string> bools;
    float speed;
    // The upper body and the legs are chosen separately, so a figure can carry something while its
    // legs walk.
    FigurePose upper, legs;
};

// Calls the choice directly, with no state or time involved, so each row is judged at once and
// without blending.
TEST(Figure, PoseFollowsTheAnimatorsNamesAndMovement) {
    using P = FigurePose;
    // The names are data and go in exactly as spelled here, odd spellings included. Speed 0.2
    // still counts as standing and 1 already walks, so the limit for people lies between them.
    // Some poses let the legs walk along, such as carrying or pushing; others keep the whole body
    // whatever the speed, such as lying or dancing.
    const ChoiceCase cases[] = {
        // the mother's states and booleans as the game sets them
        {Model::Mother, "Idle", {}, 0, P::Idle, P::Idle},
        {Model::Mother, "Idle", {}, 1.5f, P::Walk, P::Walk},
        {Model::Mother, "Idle", {}, 0.2f, P::Idle, P::Idle},  // below walking speed
        {Model::Mother, "Brushing", {"Bursh"}, 0, P::Brush, P::Brush},
        {Model::Mother, "Idle", {"WashDish"}, 0, P::Wash, P::Wash},
        {Model::Mother, "Washing", {"PickDish"}, 0, P::Carry, P::Carry},  // the boolean wins
        {Model::Mother, "Carrying", {"PickDish"}, 2, P::Carry, P::Walk},
        {Model::Mother, "Serving", {"PlaceFoodServe"}, 0, P::Carry, P::Carry},
        {Model::Mother, "Pushing", {"ShopingCart"}, 3, P::Push, P::Walk},
        {Model::Mother, "Vacuuming", {"Vacume"}, 1, P::Vacuum, P::Walk},
        {Model::Mother, "Waking", {"WakeUpInstruction"}, 0, P::Wave, P::Wave},
        {Model::Mother, "Washing", {}, 2, P::Walk, P::Walk},       // washing does not walk along
        {Model::Mother, "Idle", {"IsOpen"}, 0, P::Idle, P::Idle},  // a name that is no pose
        // the children in bed, the father at the gym, the dancer
        {Model::Boy, "Sleeping", {}, 0, P::Lie, P::Lie},
        {Model::Girl, "Getting Up", {}, 0, P::GetUp, P::GetUp},
        {Model::Girl, "Sleeping", {}, 1, P::Lie, P::Lie},  // carried in bed: still lying
        {Model::Father, "Idle", {"First"}, 0, P::Exercise, P::Exercise},
        {Model::Father, "Idle", {"Second"}, 0, P::Lift, P::Lift},
        {Model::Father, "Idle", {"Third"}, 0, P::Exercise, P::Exercise},
        {Model::Mother, "HumanoidIdle", {}, 0, P::Idle, P::Idle},
        {Model::Mother, "jazz", {}, 0, P::Dance, P::Dance},
        {Model::Mother, "Flok", {}, 0, P::Dance, P::Dance},
        {Model::Mother, "Hiphop", {}, 2, P::Dance, P::Dance},
        {Model::Mother, "irish", {}, 0, P::Dance, P::Dance},
        {Model::Mother, "Cooking", {}, 0, P::Cook, P::Cook},
        // other names by keyword
        {Model::Father, "SitOnSofa", {}, 0, P::Sit, P::Sit},
        {Model::Father, "Driving", {}, 9, P::Sit, P::Sit},
        {Model::Boy, "InBed", {}, 0, P::Lie, P::Lie},
        {Model::Doctor, "Idle", {"IsTalking"}, 0, P::Talk, P::Talk},
        {Model::Salesman, "GymRun", {}, 0, P::Exercise, P::Exercise},
        {Model::Shopkeeper, "", {}, 0, P::Idle, P::Idle},
        {Model::Boy, "is_sitting", {}, 0, P::Sit, P::Sit},
        {Model::Doctor, "Visiting", {}, 0, P::Idle, P::Idle},  // "sit" inside a word
        {Model::Doctor, "ClientWaits", {}, 0, P::Idle, P::Idle},
        // the dog
        {Model::Dog, "", {}, 0, P::DogStand, P::DogStand},
        {Model::Dog, "", {}, 1, P::DogWalk, P::DogWalk},
        {Model::Dog, "Sit", {}, 0, P::DogSit, P::DogSit},
        {Model::Dog, "Pushing", {}, 0, P::DogStand, P::DogStand},
    };
    for (const ChoiceCase& c : cases) {
        FigureInput in;
        in.state = c.state;
        in.bools = c.bools;
        in.speed = c.speed;
        const PoseChoice got = ChoosePose(c.model, in);
        // Both halves are checked even if the first is wrong, and the message names the pose that
        // was chosen.
        EXPECT_EQ(got.upper, c.upper) << Name(c.model) << " " << c.state << " " << c.speed << ": "
                                      << FigurePoseName(got.upper);
        EXPECT_EQ(got.legs, c.legs) << Name(c.model) << " " << c.state << " " << c.speed << ": "
                                    << FigurePoseName(got.legs);
    }
}

TEST(Figure, FirstFrameSnapsThenWeightsBlendTowardsTheNewPose) {
    FigureState state;
    Emit(Model::Mother, {"Idle", {}, 0}, state, 0, 0.016f);
    // The weights get their size during the first call. The test has to stop if that did not
    // happen, because the lines below index into them.
    ASSERT_EQ(state.weights.size(), static_cast<size_t>(kFigurePoseCount));
    // A first frame has no earlier pose to blend from, so the weight is exactly 1 even though only
    // 0.016 s have passed.
    EXPECT_EQ(state.weights[static_cast<int>(FigurePose::Idle)], 1.0f);

    const auto carry = static_cast<int>(FigurePose::Carry);
    const auto idle = static_cast<int>(FigurePose::Idle);
    double t = 0;
    for (int frame = 0; frame < 6; ++frame) {  // a tenth of a second
        // Time and time step advance together, as in a running game; the step is what drives the
        // blend.
        Emit(Model::Mother, {"Carrying", {"PickDish"}, 0}, state, t += 1.0 / 60, 1.0f / 60);
    }
    // After 0.1 s the blend must be well under way but not finished, so both poses still carry a
    // visible share.
    EXPECT_GT(state.weights[carry], 0.2f);
    EXPECT_LT(state.weights[carry], 0.8f);
    EXPECT_GT(state.weights[idle], 0.2f);
    // Together with the 6 frames above this makes 60, a full second since the change.
    for (int frame = 0; frame < 54; ++frame) {
        Emit(Model::Mother, {"Carrying", {"PickDish"}, 0}, state, t += 1.0 / 60, 1.0f / 60);
    }
    for (int i = 0; i < kFigurePoseCount; ++i) {
        // Compares exactly: the weights have to arrive at 1 and 0, and not merely creep towards
        // them, so a finished blend leaves no trace of the old pose. The legs have weights of
        // their own and must arrive as well.
        EXPECT_EQ(state.weights[i], i == carry ? 1.0f : 0.0f) << FigurePoseName(FigurePose(i));
        EXPECT_EQ(state.legWeights[i], i == carry ? 1.0f : 0.0f) << FigurePoseName(FigurePose(i));
    }
}

TEST(Figure, BlendedAnglesAreTheWeightedSum) {
    // Two weights of 0.5 add up to 1, so each blended angle is the plain average of the two poses.
    // The same list serves for the upper body and the legs.
    std::vector<float> half(kFigurePoseCount, 0);
    half[static_cast<int>(FigurePose::Idle)] = 0.5f;
    half[static_cast<int>(FigurePose::Sit)] = 0.5f;
    // All poses are evaluated with the same zero inputs, so nothing but the weights can make a
    // difference.
    const JointAngles idle = EvaluatePose(FigurePose::Idle, 0, 0, 0);
    const JointAngles sit = EvaluatePose(FigurePose::Sit, 0, 0, 0);
    const JointAngles mix = BlendPoses(half, half, 0, 0, 0);
    // Samples a hip angle, the height of the hips and an elbow, so that legs, body and arms are
    // each covered.
    EXPECT_NEAR(mix.hipPitch[kLeft], (idle.hipPitch[kLeft] + sit.hipPitch[kLeft]) / 2, 1e-4f);
    EXPECT_NEAR(mix.hipHeight, (idle.hipHeight + sit.hipHeight) / 2, 1e-4f);
    EXPECT_NEAR(mix.elbow[kRight], (idle.elbow[kRight] + sit.elbow[kRight]) / 2, 1e-4f);
}

TEST(Figure, PushingWhileMovingWalksTheLegsButKeepsTheArms) {
    // All three drawings share the time and the walk phase, which leaves the pose and the speed as
    // the only differences.
    const Instances still = EmitSnapped(Model::Mother, {"Pushing", {"ShopingCart"}, 0}, 0, 0.25f);
    const Instances moving = EmitSnapped(Model::Mother, {"Pushing", {"ShopingCart"}, 2}, 0, 0.25f);
    const Instances walking = EmitSnapped(Model::Mother, {"Idle", {}, 2}, 0, 0.25f);
    // the hands stay where pushing puts them, the feet go where walking does
    auto hand = [](const Instances& out) {  // from the hips, which bob as the legs walk
        return Origin(out, Model::Mother, FigurePart::Hand) -
               Origin(out, Model::Mother, FigurePart::Pelvis);
    };
    EXPECT_LT(Vec3::Distance(hand(moving), hand(still)), 1e-4f);
    // Shows that the check above means something: the hands of a plain walk are more than 0.05
    // away from those of pushing.
    EXPECT_GT(Vec3::Distance(hand(walking), hand(still)), 0.05f);
    // The feet are compared in the world and not from the hips, so the hips have to bob the same
    // way in both drawings.
    EXPECT_LT(Vec3::Distance(Origin(moving, Model::Mother, FigurePart::Shoe),
                             Origin(walking, Model::Mother, FigurePart::Shoe)),
              1e-4f);
}

TEST(Figure, WalkingSwingsTheLegsWithThePhase) {
    for (Model m : kFigures) {
        const bool dog = m == Model::Dog;
        const FigurePart foot = dog ? FigurePart::DogLowerLeg : FigurePart::Shoe;
        const Drive walk{"", {}, 1.4f};
        // Origin returns the first foot emitted in both drawings, so the same foot is followed
        // through half a cycle.
        const Vec3 a = Origin(EmitSnapped(m, walk, 0, 0.25f), m, foot);
        const Vec3 b = Origin(EmitSnapped(m, walk, 0, 0.75f), m, foot);
        EXPECT_GT(std::abs(a.z - b.z), 0.08f) << Name(m);  // forward, then back
    }
    // The phase moves on by the ground covered over the stride.
    FigureState state;
    // At 1.5 m/s for 0.1 s the figure covers 0.15 m, and the phase grows by that distance over the
    // stride's length. Walking is counted from the very first frame.
    Emit(Model::Father, {"Idle", {}, 1.5f}, state, 0, 0.1f);
    const float once = state.walkPhase;
    EXPECT_GT(once, 0.05f);
    Emit(Model::Father, {"Idle", {}, 1.5f}, state, 0.1, 0.1f);
    // An equal second step doubles the phase. This holds only as long as the phase does not wrap
    // round, which two short steps do not reach.
    EXPECT_NEAR(state.walkPhase, 2 * once, 1e-5f);
    // Standing still, the phase stays.
    Emit(Model::Father, {"Idle", {}, 0}, state, 0.2, 0.1f);
    // The walking pose may still be fading out at this moment, but with no ground covered the legs
    // must not cycle further.
    EXPECT_NEAR(state.walkPhase, 2 * once, 1e-5f);
}

// Measures the origins of head and shoe as shares of the figure's height: more than 0.6 apart when
// standing, within 0.1 of each other when lying.
TEST(Figure, LyingBringsTheHeadDownToTheFeet) {
    for (Model m : kPeople) {
        const Instances standing = EmitSnapped(m, {"Idle", {}, 0}, 0);
        const Instances lying = EmitSnapped(m, {"Sleeping", {}, 0}, 0);
        const float size = FigureSize(m).y;
        const float standHead = Origin(standing, m, FigurePart::Head).y / size;
        const float standFoot = Origin(standing, m, FigurePart::Shoe).y / size;
        EXPECT_GT(standHead - standFoot, 0.6f) << Name(m);
        const float lieHead = Origin(lying, m, FigurePart::Head).y / size;
        const float lieFoot = Origin(lying, m, FigurePart::Shoe).y / size;
        EXPECT_NEAR(lieHead, lieFoot, 0.1f) << Name(m);
    }
}

TEST(Figure, ARendererOutOfProportionKeepsTheFiguresBuild) {
    // Only the height scales a figure: a narrow renderer does not squeeze it flat.
    const Mat4 narrow = Mat4::Scale({0.5f, 1.7f, 0.4f});
    // Each drawing gets its own state, so both take the pose at once and neither is affected by
    // the other.
    FigureState a, b;
    const Instances fitted = Emit(Model::Mother, {"Idle", {}, 0}, a, 0);
    const Instances squeezed = Emit(Model::Mother, {"Idle", {}, 0}, b, 0, 0, &narrow);
    // Must stop on a difference, since the loop indexes both lists by the same number.
    ASSERT_EQ(fitted.size(), squeezed.size());
    for (size_t i = 0; i < fitted.size(); ++i) {
        for (int k = 0; k < 16; ++k) {
            // All 16 numbers of each part's matrix have to agree, so neither the shape nor the
            // position of a part may follow the narrow width and depth.
            EXPECT_NEAR(fitted[i].second.model.m[k], squeezed[i].second.model.m[k], 1e-5f);
        }
    }
}

// Two dangers are covered: a time step of zero, which breaks anything that divides by it, and NaN
// in speed, time step or time, which spreads through every sum it enters.
TEST(Figure, NoNumberGoesBadWithoutTimeOrMovement) {
    const float nan = std::nanf("");
    for (Model m : kFigures) {
        for (const Drive& d : {Drive{"Idle", {}, 0}, Drive{"Idle", {}, nan}}) {
            FigureState state;
            FigureInput in;
            in.state = d.state;
            in.speed = d.speed;
            in.deltaTime = 0;
            in.time = 0;
            Instances out;
            EmitFigure(m, in, state, Mat4::Scale(FigureSize(m)), {}, {}, Library(), out);
            // The second call keeps the state of the first, so NaN arrives on top of weights and a
            // phase that were good.
            in.deltaTime = nan;
            in.time = std::nan("");
            EmitFigure(m, in, state, Mat4::Scale(FigureSize(m)), {}, {}, Library(), out);
            // Without this, a figure that drew nothing would pass the loop below unnoticed.
            ASSERT_FALSE(out.empty());
            for (const auto& [id, inst] : out) {
                for (float v : inst.model.m) {
                    ASSERT_TRUE(std::isfinite(v)) << Name(m);
                }
            }
            // The phase is carried from frame to frame, so a single NaN stored here would spoil
            // every later frame.
            EXPECT_TRUE(std::isfinite(state.walkPhase));
        }
    }
    // A model that is no figure draws nothing.
    FigureState state;
    Instances out;
    // The list starts empty and must stay so; default inputs are enough, as the kind alone
    // decides.
    EmitFigure(Model::Chair, {}, state, Mat4::Identity(), {}, {}, Library(), out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace fd
