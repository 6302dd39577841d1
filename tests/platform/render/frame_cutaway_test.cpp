// Keeping the player in sight (tests/fixtures/render/scenes/House): a building the camera or the
// player is inside shows without its roof and upper floor, and whatever stands on the line from
// the camera to the player's chest is left out while what stands aside stays.

#include "platform/render/frame_cutaway.h"
#include "platform/core/lighting.h"
#include "platform/render/render_fixture.h"

namespace fd::test {
namespace {

class HouseTest : public RenderTest {
protected:
    void SetUp() override { Load("House"); }
    void Place(const std::string& id, Vec3 position) { ById(id).transform().SetPosition(position); }
    /// Which of the house's parts are drawn, in the order of `kParts`.
    std::vector<bool> Drawn() {
        Build();
        std::vector<bool> out;
        for (const char* id : kParts) {
            out.push_back(Shows(id));
        }
        return out;
    }
    static constexpr const char* kParts[] = {
        "roof", "chimney", "upper_floor", "front_wall", "back_wall", "ground_floor", "fence"};
};

struct InsideCase {
    const char* name;
    Vec3 eye;
    Vec3 player;
    std::vector<bool> drawn;  // roof, chimney, upper floor, front wall, back wall, ground, fence
};

TEST_F(HouseTest, RoofAndUpperFloorHideWhileTheCameraOrPlayerIsInside) {
    const InsideCase cases[] = {
        {"both outside", {0, 1.6f, -20}, {0, 0, -10}, {1, 1, 1, 1, 1, 1, 1}},
        {"camera inside, the player behind it: what lies behind the camera is culled",
         {0, 1.6f, -3.5f},
         {0, 0, -10},
         {0, 0, 0, 0, 1, 1, 0}},
        {"player inside: the front wall and the fence are in the way",
         {0, 1.6f, -20},
         {0, 0, 0},
         {0, 0, 0, 0, 1, 1, 0}},
        {"player just outside the back", {0, 1.6f, -20}, {0, 0, 5}, {1, 1, 1, 0, 0, 1, 0}},
        {"player beside the house, seen past its corner",
         {-12, 1.6f, -20},
         {-6, 0, -5},
         {1, 1, 1, 1, 1, 1, 1}},
    };
    for (const InsideCase& c : cases) {
        SCOPED_TRACE(c.name);
        Place("eye", c.eye);
        Place("player", c.player);
        EXPECT_EQ(Drawn(), c.drawn);
    }
}

TEST_F(HouseTest, InsideIsMeasuredInTheBuildingsOwnAxesAndScale) {
    struct Case {
        const char* name;
        Vec3 euler;
        Vec3 scale;
        Vec3 player;
        bool inside;
    };
    const Case cases[] = {
        {"long side along x", {0, 0, 0}, {2, 1, 0.5f}, {7, 0, 0}, true},
        {"beyond its short side", {0, 0, 0}, {2, 1, 0.5f}, {0, 0, 2.5f}, false},
        {"turned: the long side along z", {0, 90, 0}, {2, 1, 0.5f}, {0, 0, 7}, true},
        {"turned: beyond its short side", {0, 90, 0}, {2, 1, 0.5f}, {2.5f, 0, 0}, false},
        {"above the roof line", {0, 0, 0}, {1, 1, 1}, {0, 7, 0}, false},
    };
    Place("eye", {0, 30, -60});  // far off, looking at everything
    ById("eye").transform().SetEulerAngles({25, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& house = ById("house").transform();
        house.SetEulerAngles(c.euler);
        house.SetLocalScale(c.scale);
        Place("player", c.player);
        Build();
        EXPECT_EQ(Shows("roof"), !c.inside);
        EXPECT_EQ(Shows("ground_floor"), true);
    }
}

TEST_F(HouseTest, NothingIsCutWithoutAnActivePlayer) {
    Place("player", {0, 0, 0});
    ById("player").SetActive(false);
    EXPECT_EQ(Drawn(), (std::vector<bool>{1, 1, 1, 1, 1, 1, 1}));
    ById("player").SetActive(true);
    ById("player").SetTag("Untagged");
    EXPECT_EQ(Drawn(), (std::vector<bool>{1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(HouseTest, ADisabledBuildingHidesNothing) {
    Place("eye", {0, 1.6f, -3.5f});  // inside, the roof in view
    ById("house").GetComponent<Building>()->SetEnabled(false);
    Build();
    EXPECT_TRUE(Shows("roof"));
}

TEST_F(HouseTest, WhatIsFixedInACutWallGoesWithItAndPeopleStay) {
    Place("eye", {0, 1.6f, -20});
    Place("player", {0, 0, 0});        // inside: the front wall is cut
    Place("passer", {-0.1f, 0, -15});  // on the line from the eye to the player
    ById("passer").SetActive(false);
    const size_t without = Build().instances.size();
    ById("passer").SetActive(true);
    Build();
    EXPECT_FALSE(Shows("front_wall"));
    EXPECT_FALSE(Shows("front_window")) << "a window of a cut wall never floats";
    EXPECT_GT(frame().instances.size(), without) << "people are never cut";
    Place("player", {0, 0, -10});  // outside: nothing cut, the window stays in its wall
    Build();
    EXPECT_TRUE(Shows("front_wall"));
    EXPECT_TRUE(Shows("front_window"));
}

TEST(SegmentHitsBox, FollowsTheBoxsPoseAndSize) {
    const Bounds unit{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    const WorldPose wall{{0, 1.5f, 0}, Quat::FromEuler({0, 90, 0}), {1, 1, 1}};
    const Vec3 size{8, 3, 0.2f};  // turned: 8 m along z, thin along x
    EXPECT_TRUE(SegmentHitsBox(wall, size, unit, {-5, 1, 0}, {5, 1, 0}));
    EXPECT_TRUE(SegmentHitsBox(wall, size, unit, {-5, 1, 3.9f}, {5, 1, 3.9f}));
    EXPECT_FALSE(SegmentHitsBox(wall, size, unit, {-5, 1, 4.1f}, {5, 1, 4.1f}));
    EXPECT_FALSE(SegmentHitsBox(wall, size, unit, {-5, 1, 0}, {-1, 1, 0})) << "stops short";
    EXPECT_FALSE(SegmentHitsBox(wall, size, unit, {-5, 3.1f, 0}, {5, 3.1f, 0})) << "above";
    EXPECT_TRUE(SegmentHitsBox(wall, size, unit, {0, 1, 1}, {0, 1, 2})) << "inside";
    EXPECT_TRUE(SegmentHitsBox(wall, size, unit, {0, 1, -10}, {0, 1, 10})) << "along it";
}

}  // namespace
}  // namespace fd::test
