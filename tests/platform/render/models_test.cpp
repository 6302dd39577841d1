// The procedural model set: every model builds a sound mesh in its unit box, within its triangle
// budget, facing outwards, with the paint slots its comment promises; the car's wheels sit where
// its body leaves room; and the solids the set added to the mesh builder are closed and outward.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/mesh_builder.h"
#include "platform/render/models/model_set.h"
#include "platform/render/models/models.h"

namespace fd::test {
namespace {

constexpr float kEps = 1e-4f;

struct ModelCase {
    Model model;
    size_t budget;    // most triangles allowed
    bool usesSecond;  // paints parts with color2
    bool closed;      // built only of closed solids
};

// Flat or decal parts (glass on a face, a door hole, rings on the ground) leave a model open, and
// so does a window, built only of the sides seen on a wall.
const ModelCase kCases[] = {
    {Model::RoofGable, 200, true, true},   {Model::RoofFlat, 200, true, true},
    {Model::Window, 48, true, false},      {Model::Door, 200, true, true},
    {Model::Stairs, 200, true, true},      {Model::Fence, 200, true, true},
    {Model::Gate, 200, true, true},        {Model::Sign, 200, true, true},
    {Model::Basin, 400, false, true},      {Model::Mirror, 400, true, true},
    {Model::Bathtub, 400, true, true},     {Model::Toilet, 400, true, true},
    {Model::Bed, 400, true, true},         {Model::Wardrobe, 400, true, true},
    {Model::Duvet, 400, false, true},      {Model::Stove, 400, true, true},
    {Model::KitchenSink, 400, true, true}, {Model::Fridge, 400, true, true},
    {Model::Counter, 400, true, true},     {Model::Table, 400, true, true},
    {Model::Chair, 400, true, true},       {Model::Sofa, 400, true, true},
    {Model::Television, 400, true, true},  {Model::Desk, 400, true, true},
    {Model::Bookshelf, 400, true, true},   {Model::Rug, 400, true, false},
    {Model::Lamp, 400, true, true},        {Model::Shelf, 400, true, true},
    {Model::Checkout, 400, true, true},    {Model::Trolley, 400, true, true},
    {Model::CashMachine, 400, true, true}, {Model::Kennel, 400, true, false},
    {Model::Plinth, 400, true, true},      {Model::OfficeDesk, 400, true, true},
    {Model::OfficeChair, 400, true, true}, {Model::Treadmill, 400, true, true},
    {Model::WeightBench, 400, true, true}, {Model::ExerciseBike, 400, true, true},
    {Model::HospitalBed, 400, true, true}, {Model::Reception, 400, true, true},
    {Model::Tree, 300, false, true},       {Model::PineTree, 300, false, true},
    {Model::Bush, 300, false, true},       {Model::StreetLamp, 300, true, true},
    {Model::Bench, 300, true, true},       {Model::Slide, 400, true, true},
    {Model::Swing, 400, true, true},       {Model::FlagPole, 300, true, true},
    {Model::Clock, 400, true, false},      {Model::Hill, 300, false, true},
    {Model::Car, 600, true, false},        {Model::CarCoupe, 600, true, false},
    {Model::CarVan, 600, true, false},     {Model::CarPickup, 600, true, false},
    {Model::CarSport, 600, true, false},   {Model::Vacuum, 300, true, true},
    {Model::Tray, 300, true, true},        {Model::Dish, 300, true, true},
    {Model::TrashBag, 300, true, true},    {Model::Garbage, 300, true, true},
    {Model::Toothbrush, 200, true, true},  {Model::Footprint, 100, true, false},
    {Model::GlowRing, 200, true, false},   {Model::Arrow, 100, true, true},
};

std::string NameOf(Model model) {
    for (const auto& [value, name] : EnumNames<Model>::values) {
        if (value == model) {
            return name;
        }
    }
    return "?";
}

void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << NameOf(c.model);
}

// Six times the enclosed volume, by the clockwise-from-the-front rule: positive when the faces
// point outwards.
double SignedVolume(const Mesh& m) {
    double v = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                   c = m.vertices[m.indices[i + 2]].position;
        v += Vec3::Dot(a, Vec3::Cross(b, c));
    }
    return v / 6.0;
}

// Directed edges that no edge running the other way closes, by position. A closed solid (or a
// union of them) has none; a missing or flipped face leaves some.
size_t OpenEdges(const Mesh& m) {
    using Key = std::tuple<long, long, long>;
    auto key = [](Vec3 p) {
        return Key{std::lround(p.x / kEps), std::lround(p.y / kEps), std::lround(p.z / kEps)};
    };
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const Key a = key(m.vertices[m.indices[i + k]].position);
            const Key b = key(m.vertices[m.indices[i + (k + 1) % 3]].position);
            if (a != b) {
                ++edges[{a, b}];
            }
        }
    }
    size_t open = 0;
    for (const auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        if (back == edges.end() || back->second != count) {
            ++open;
        }
    }
    return open;
}

// Checks every mesh must pass, model or part.
void ExpectSoundMesh(const Mesh& m) {
    ASSERT_FALSE(m.vertices.empty());
    ASSERT_FALSE(m.indices.empty());
    EXPECT_EQ(m.indices.size() % 3, 0u);
    for (uint32_t i : m.indices) {
        ASSERT_LT(i, m.vertices.size());
    }
    for (const MeshVertex& v : m.vertices) {
        for (float c : {v.position.x, v.position.y, v.position.z}) {
            EXPECT_GE(c, -0.5f - kEps);
            EXPECT_LE(c, 0.5f + kEps);
        }
        EXPECT_NEAR(v.normal.Length(), 1.0f, 1e-3f);
    }
    // Fitted: the model spans the unit box on each axis it has any depth on.
    for (float extent : {m.bounds.Size().x, m.bounds.Size().y, m.bounds.Size().z}) {
        EXPECT_TRUE(std::fabs(extent - 1) < kEps || extent < kEps) << extent;
    }
    // Each face's winding agrees with the normal it is lit by.
    size_t disagree = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const MeshVertex& a = m.vertices[m.indices[i]];
        const Vec3 n = Vec3::Cross(m.vertices[m.indices[i + 1]].position - a.position,
                                   m.vertices[m.indices[i + 2]].position - a.position);
        if (n.Length() > 1e-7f && Vec3::Dot(n, a.normal) <= 0) {
            ++disagree;
        }
    }
    EXPECT_EQ(disagree, 0u);
}

size_t CountPaint(const Mesh& m, Paint paint) {
    size_t n = 0;
    for (const MeshVertex& v : m.vertices) {
        n += v.paint == paint ? 1 : 0;
    }
    return n;
}

class ModelSet : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ModelSet, BuildsASoundMeshInItsBudgetWithItsPaintSlots) {
    const ModelCase& c = GetParam();
    const Mesh m = BuildModel(c.model);
    EXPECT_EQ(m.name, NameOf(c.model));
    ExpectSoundMesh(m);
    EXPECT_LE(m.TriangleCount(), c.budget);
    // More than the stand-in cube a model without a recipe would get.
    EXPECT_GT(m.TriangleCount(), 12u);
    EXPECT_GT(CountPaint(m, Paint::Main), 0u);
    EXPECT_EQ(CountPaint(m, Paint::Second) > 0, c.usesSecond);
}

TEST_P(ModelSet, ClosedModelsFaceOutwards) {
    const ModelCase& c = GetParam();
    const Mesh m = BuildModel(c.model);
    if (c.closed) {
        EXPECT_EQ(OpenEdges(m), 0u);
        EXPECT_GT(SignedVolume(m), 0.0);
    } else if (c.model == Model::Window) {
        // Only the sides seen on a wall: no face turns towards the wall behind it.
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const Vec3 a = m.vertices[m.indices[i]].position,
                       b = m.vertices[m.indices[i + 1]].position,
                       d = m.vertices[m.indices[i + 2]].position;
            EXPECT_GE(Vec3::Cross(b - a, d - a).z, -kEps) << "triangle " << i / 3;
        }
    } else {
        // Open models still enclose their solid parts the right way round.
        EXPECT_GE(SignedVolume(m), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(AllModels, ModelSet, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ModelCase>& info) {
                             return NameOf(info.param.model);
                         });

TEST(ModelSetCoverage, EveryFixedModelHasACaseAndTheSetStaysInBudget) {
    std::set<Model> listed;
    for (const ModelCase& c : kCases) {
        listed.insert(c.model);
    }
    size_t total = 0;
    for (const auto& [model, name] : EnumNames<Model>::values) {
        if (model == Model::None || IsFigure(model)) {
            continue;
        }
        EXPECT_TRUE(listed.count(model)) << name << " has no case";
        total += BuildModel(model).TriangleCount();
    }
    for (const Mesh& part : BuildModelParts()) {
        total += part.TriangleCount();
    }
    EXPECT_LT(total, 20000u);
}

TEST(ModelSetCoverage, ThinGroundMarksStayFlat) {
    // A flat mark keeps no thickness, so whatever height the scene gives it, it lies flat.
    for (Model m : {Model::Footprint, Model::GlowRing}) {
        EXPECT_LT(BuildModel(m).bounds.Size().y, kEps) << NameOf(m);
    }
}

TEST(CarModel, WheelPartIsARoundClosedWheelOnAnXAxle) {
    const std::vector<Mesh> parts = BuildModelParts();
    const Mesh* wheel = nullptr;
    for (const Mesh& p : parts) {
        if (p.name == "car_wheel") {
            wheel = &p;
        }
    }
    ASSERT_NE(wheel, nullptr);
    ExpectSoundMesh(*wheel);
    EXPECT_EQ(OpenEdges(*wheel), 0u);
    EXPECT_GT(SignedVolume(*wheel), 0.0);
    EXPECT_GT(CountPaint(*wheel, Paint::Second), 0u);
    EXPECT_GT(CountPaint(*wheel, Paint::Fixed), 0u);
    for (const MeshVertex& v : wheel->vertices) {
        EXPECT_LE(std::hypot(v.position.y, v.position.z), 0.5f + kEps);
    }
}

TEST(CarModel, WheelsSitInTheBodysBoxOnItsGround) {
    const CarWheelLayout layout = CarWheels();
    for (const Vec3& c : layout.centers) {
        for (float v : {c.x, c.y, c.z}) {
            EXPECT_GT(v, -0.5f);
            EXPECT_LT(v, 0.5f);
        }
        // The tyre touches the ground the body stands on, and stays inside the box.
        EXPECT_NEAR(c.y - layout.size.y * 0.5f, -0.5f, kEps);
        EXPECT_LE(std::fabs(c.x) + layout.size.x * 0.5f, 0.5f + kEps);
        EXPECT_LE(std::fabs(c.z) + layout.size.z * 0.5f, 0.5f + kEps);
    }
    // Two on each side, two at each end.
    EXPECT_FLOAT_EQ(layout.centers[0].x, -layout.centers[1].x);
    EXPECT_FLOAT_EQ(layout.centers[0].z, -layout.centers[2].z);
    EXPECT_GT(layout.centers[0].z, 0.0f);
}

TEST(CarModel, EveryBodyFillsTheBoxTheWheelLayoutAssumes) {
    // The layout converts metres with the body's extents; a body that grew would move the wheels,
    // so all five cars of the shop keep the one box.
    for (auto recipe :
         {models::Car, models::CarCoupe, models::CarVan, models::CarPickup, models::CarSport}) {
        MeshBuilder b("car");
        recipe(b);
        const Mesh body = b.Finish(false);
        EXPECT_NEAR(body.bounds.min.x, -models::kCarHalfWidth, kEps);
        EXPECT_NEAR(body.bounds.max.x, models::kCarHalfWidth, kEps);
        EXPECT_NEAR(body.bounds.min.y, 0.0f, kEps);
        EXPECT_NEAR(body.bounds.max.y, models::kCarHeight, kEps);
        EXPECT_NEAR(body.bounds.min.z, -models::kCarHalfLength, kEps);
        EXPECT_NEAR(body.bounds.max.z, models::kCarHalfLength, kEps);
    }
    MeshBuilder w("car_wheel");
    models::CarWheel(w);
    const Vec3 size = w.Finish(false).bounds.Size();
    EXPECT_NEAR(size.x, models::kCarWheelWidth, kEps);
    EXPECT_NEAR(size.y, 2 * models::kCarWheelRadius, kEps);
}

TEST(WindowModel, KeepsTheBoxEveryWallFitsItTo) {
    // Only the seen sides are built, but the frame's back and the sill's depth still bound it:
    // every window in the town keeps its place and size on the wall.
    MeshBuilder b("window");
    models::Window(b);
    const Bounds bounds = b.Finish(false).bounds;
    EXPECT_NEAR(bounds.min.x, -0.68f, kEps);
    EXPECT_NEAR(bounds.max.x, 0.68f, kEps);
    EXPECT_NEAR(bounds.min.y, -0.76f, kEps);
    EXPECT_NEAR(bounds.max.y, 0.78f, kEps);
    EXPECT_NEAR(bounds.min.z, -0.06f, kEps);
    EXPECT_NEAR(bounds.max.z, 0.16f, kEps);
}

TEST(BlobShadows, FreeStandingOutdoorThingsCastThemAndMarksDoNot) {
    for (Model m : {Model::Tree, Model::PineTree, Model::Bush, Model::Car, Model::Trolley,
                    Model::Bench, Model::Mother, Model::Dog}) {
        EXPECT_TRUE(CastsBlobShadow(m)) << NameOf(m);
    }
    for (Model m : {Model::None, Model::Footprint, Model::GlowRing, Model::Arrow, Model::Rug,
                    Model::Hill, Model::RoofGable, Model::Window, Model::Bed}) {
        EXPECT_FALSE(CastsBlobShadow(m)) << NameOf(m);
    }
}

// The solids the model set added to the mesh builder.
struct SolidCase {
    const char* name;
    void (*build)(MeshBuilder&);
    double volume;  // cubic metres, before fitting
};

constexpr float kPi = 3.14159265f;

// An n-sided prism of circumradius r has area n r^2 sin(2 pi / n) / 2.
double RoundArea(float r, int n) {
    return 0.5 * n * r * r * std::sin(2 * kPi / static_cast<float>(n));
}

const SolidCase kSolids[] = {
    {"ExtrusionCounterClockwise",
     [](MeshBuilder& b) {
         const Vec2 tri[] = {{0, 0}, {2, 0}, {0, 1}};
         b.Extrusion(tri, 3);
     },
     3.0},
    {"ExtrusionClockwiseTurned",
     [](MeshBuilder& b) {
         const Vec2 square[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
         b.Push({5, 1, 0}, Quat::AngleAxis(-90, Vec3::Up()));
         b.Extrusion(square, 2);
         b.Pop();
     },
     2.0},
    {"RodAtASlant",
     [](MeshBuilder& b) {
         b.Rod({0, 0, 0}, {1, 2, 2}, 0.1f, 6);
     },
     RoundArea(0.1f, 6) * 3.0},
    {"RodStraightDown",
     [](MeshBuilder& b) {
         b.Rod({0, 2, 0}, {0, 0, 0}, 0.2f, 8);
     },
     RoundArea(0.2f, 8) * 2.0},
    {"RingWasher",
     [](MeshBuilder& b) {
         b.Ring({0, 0, 0}, 0.5f, 1.0f, 0.2f, 12);
     },
     (RoundArea(1.0f, 12) - RoundArea(0.5f, 12)) * 0.2},
};

void PrintTo(const SolidCase& c, std::ostream* os) {
    *os << c.name;
}

class BuilderSolids : public ::testing::TestWithParam<SolidCase> {};

TEST_P(BuilderSolids, AreClosedFaceOutwardsAndHoldTheirVolume) {
    MeshBuilder b("solid");
    GetParam().build(b);
    const Mesh m = b.Finish(false);
    EXPECT_EQ(OpenEdges(m), 0u);
    EXPECT_NEAR(SignedVolume(m), GetParam().volume, GetParam().volume * 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Solids, BuilderSolids, ::testing::ValuesIn(kSolids),
                         [](const ::testing::TestParamInfo<SolidCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(BuilderSolidsShape, RodRunsBetweenItsEndsAndAFlatRingFacesUp) {
    MeshBuilder rod("rod");
    rod.Rod({1, 0, 0}, {1, 3, 4}, 0.05f, 6);
    const Bounds rb = rod.Finish(false).bounds;
    EXPECT_NEAR(rb.Center().x, 1, 1e-3f);
    EXPECT_NEAR(rb.Center().y, 1.5f, 1e-3f);
    EXPECT_NEAR(rb.Center().z, 2, 1e-3f);
    EXPECT_NEAR(rb.Size().z, 4, 0.1f);

    MeshBuilder ring("ring");
    ring.Ring({0, 0, 0}, 0.3f, 0.5f, 0, 10);
    const Mesh m = ring.Finish(false);
    EXPECT_EQ(m.TriangleCount(), 20u);
    for (const MeshVertex& v : m.vertices) {
        EXPECT_NEAR(v.normal.y, 1, 1e-5f);
        EXPECT_GE(std::hypot(v.position.x, v.position.z), 0.3f - 1e-5f);
    }
}

}  // namespace
}  // namespace fd::test
