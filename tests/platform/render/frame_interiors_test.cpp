// The insides of shut buildings (tests/fixtures/render/scenes/Shop): what stands wholly inside is
// drawn while it can be seen (through the doorway from outside, from inside, with the player
// inside, where a wall between the eye and the player is cut away) and left out otherwise, and
// what pokes out through a wall is always drawn.

#include <algorithm>

#include "platform/core/interior.h"
#include "platform/render/render_fixture.h"
#include "platform/ui/display_preferences.h"

namespace fd::test {
namespace {

class ShopTest : public RenderTest {
protected:
    void SetUp() override { Load("Shop"); }
    void Place(const std::string& id, Vec3 position) { ById(id).transform().SetPosition(position); }
    bool Drawn(const std::string& id) {
        const SceneObject* o = &ById(id);
        return std::find(frame().objects.begin(), frame().objects.end(), o) !=
               frame().objects.end();
    }
    /// table, clerk, shelf, poster
    std::vector<bool> Inside() {
        Build();
        return {Drawn("table"), Drawn("clerk"), Drawn("shelf"), Drawn("poster")};
    }
};

TEST_F(ShopTest, TheInsideIsDrawnOnlyWhileItCanBeSeen) {
    const struct {
        const char* name;
        Vec3 eye;
        Vec3 look;  // Euler degrees
        Vec3 player;
        bool drawAll;
        // table, clerk, shelf, poster (which goes with the north wall when that is cut away)
        std::vector<bool> drawn;
    } cases[] = {
        {"in front of the doorway", {0, 1.6f, -20}, {0, 0, 0}, {0, 0, -15}, false, {1, 1, 1, 1}},
        {"behind the shop, the doorway on its far side",
         {0, 1.6f, 20},
         {0, 180, 0},
         {0, 0, 15},
         false,
         {0, 0, 0, 1}},
        {"the same, drawn for a check", {0, 1.6f, 20}, {0, 180, 0}, {0, 0, 15}, true, {1, 1, 1, 1}},
        {"behind, the player inside", {0, 1.6f, 20}, {0, 180, 0}, {-2, 0, -2}, false, {1, 1, 1, 0}},
        {"behind, the player in front: the walls between are cut away",
         {0, 1.6f, 20},
         {0, 180, 0},
         {0, 0, -8},
         false,
         {1, 1, 1, 0}},
        {"west of it: the doorway in view but edge on",
         {-20, 1.6f, 0},
         {0, 90, 0},
         {-15, 0, 0},
         false,
         {0, 0, 0, 1}},
        {"from high above: the roof shuts it",
         {0, 30, -1},
         {90, 0, 0},
         {0, 0, -15},
         false,
         {0, 0, 0, 1}},
        {"the eye against the back wall, as good as inside",
         {0, 1.6f, 5.5f},
         {0, 180, 0},
         {0, 0, 15},
         false,
         {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Place("eye", c.eye);
        ById("eye").transform().SetEulerAngles(c.look);
        Place("player", c.player);
        DisplayPreferences::Of(process()).drawShutInteriors = c.drawAll;
        EXPECT_EQ(Inside(), c.drawn);
        EXPECT_EQ(frame().stats.shut > 0, !c.drawn[0]);
    }
}

TEST_F(ShopTest, AShutBuildingTurnedAndScaledKeepsItsInsideInItsOwnAxes) {
    // Turned half round, the doorway faces north: seen from behind the old front it shows.
    for (const char* id : {"shop", "doorway", "roof", "south_west", "south_east", "north_wall",
                           "west_wall", "east_wall", "table", "clerk", "shelf", "poster"}) {
        Transform& t = ById(id).transform();
        const Vec3 p = t.position();
        t.SetPosition({-p.x, p.y, -p.z});
        t.SetEulerAngles({0, 180, 0});
    }
    Place("eye", {0, 1.6f, 20});
    ById("eye").transform().SetEulerAngles({0, 180, 0});
    Place("player", {0, 0, 15});
    EXPECT_EQ(Inside(), (std::vector<bool>{1, 1, 1, 1}));
    Place("eye", {0, 1.6f, -20});
    ById("eye").transform().SetEulerAngles({0, 0, 0});
    Place("player", {0, 0, -15});
    EXPECT_EQ(Inside(), (std::vector<bool>{0, 0, 0, 1}));
}

TEST_F(ShopTest, AnOpeningMustNameAnObjectWithAnOpening) {
    Interior* interior = ById("shop").GetComponent<Interior>();
    ASSERT_NE(interior, nullptr);
    EXPECT_TRUE(interior->CheckFields());
    interior->openings.push_back(ById("table").Self());
    const Expected<void> checked = interior->CheckFields();
    ASSERT_FALSE(checked);
    EXPECT_NE(checked.error().find("openings: Table carries no Opening"), std::string::npos);
    interior->openings.back() = ObjectRef{};
    EXPECT_FALSE(interior->CheckFields());
}

}  // namespace
}  // namespace fd::test
