// The roads for the bot: RoadNode scene data and its checks, and routes through the graph.

#include <gmock/gmock.h>

#include "platform/vehicle/drive_fixture.h"
#include "platform/vehicle/road_network.h"
#include "platform/vehicle/road_node.h"

namespace fd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

void ExpectRoute(const std::optional<std::vector<Vec3>>& got, const std::vector<Vec3>& want) {
    ASSERT_TRUE(got.has_value());
    ASSERT_EQ(got->size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Vec3::Distance((*got)[i], want[i]), 0, 1e-4f);
    }
}

// A ring with a shortcut:  0 (0,0,0) - 1 (0,0,100) - 2 (100,0,100) - 3 (100,0,0) - back to 0,
// and 0 - 2 across; plus 4 (500,0,500), linked to nothing.
RoadNetwork Ring() {
    RoadNetwork net;
    for (Vec3 p :
         {Vec3{0, 0, 0}, Vec3{0, 0, 100}, Vec3{100, 0, 100}, Vec3{100, 0, 0}, Vec3{500, 0, 500}}) {
        net.AddNode(p);
    }
    net.Link(0, 1);
    net.Link(1, 2);
    net.Link(2, 3);
    net.Link(3, 0);
    net.Link(0, 2);
    net.Link(0, 2);  // repeated: ignored
    net.Link(1, 1);  // itself: ignored
    net.Link(1, 9);  // no such node: ignored
    return net;
}

TEST(RoadNetwork, ShortestPathsGoByDistance) {
    const RoadNetwork net = Ring();
    EXPECT_THAT(net.nodes()[0].links, ElementsAre(1, 3, 2));
    EXPECT_THAT(net.nodes()[1].links, ElementsAre(0, 2));
    EXPECT_THAT(net.ShortestPath(1, 3), ElementsAre(1, 0, 3));
    EXPECT_THAT(net.ShortestPath(0, 2), ElementsAre(0, 2));
    EXPECT_THAT(net.ShortestPath(2, 2), ElementsAre(2));
    EXPECT_THAT(net.ShortestPath(0, 4), IsEmpty());
    EXPECT_THAT(net.ShortestPath(0, 7), IsEmpty());
    EXPECT_EQ(net.NearestNode({90, 0, 20}), 3);
    EXPECT_EQ(RoadNetwork().NearestNode({0, 0, 0}), -1);
}

TEST(RoadNetwork, RoutesJoinAndLeaveTheRoadsAtTheNearestSegment) {
    const RoadNetwork net = Ring();
    // From the middle of 0-1 to beside the middle of 2-3: on at the near end, off at the
    // segment nearest the goal.
    ExpectRoute(net.Route({0, 0, 60}, {105, 0, 50}),
                {{0, 0, 100}, {100, 0, 100}, {100, 0, 50}, {105, 0, 50}});
    // Both on one segment: straight there.
    ExpectRoute(net.Route({0, 0, 10}, {2, 0, 90}), {{0, 0, 90}, {2, 0, 90}});
    // A goal on the road itself is not repeated.
    ExpectRoute(net.Route({0, 0, 10}, {100, 0, 40}), {{0, 0, 0}, {100, 0, 0}, {100, 0, 40}});
    // No roads: just the goal.
    ExpectRoute(RoadNetwork().Route({0, 0, 0}, {5, 0, 5}), {{5, 0, 5}});
    // To the lone node there is no road.
    EXPECT_FALSE(net.Route({0, 0, 10}, {501, 0, 500}).has_value());
}

TEST_F(DriveTest, TheRoadsOfAProcessComeFromItsLiveRoadNodes) {
    Load("Roads");
    RoadNetwork roads = RoadNetwork::Of(process());
    ASSERT_EQ(roads.nodes().size(), 3u);
    EXPECT_THAT(roads.ShortestPath(0, 2), ElementsAre(0, 1, 2));
    // From A itself the way starts at the next node.
    ExpectRoute(roads.Route({0, 0, 0}, {50, 0, 58}), {{0, 0, 60}, {50, 0, 60}, {50, 0, 58}});
    ExpectRoute(roads.Route({50, 0, 65}, {-3, 0, 2}), {{0, 0, 60}, {0, 0, 2}, {-3, 0, 2}});
    // A node on an inactive object closes its roads.
    Object("b").SetActive(false);
    roads = RoadNetwork::Of(process());
    ASSERT_EQ(roads.nodes().size(), 2u);
    EXPECT_FALSE(roads.Route({0, 0, 0}, {50, 0, 58}).has_value());
}

TEST_F(DriveTest, BadRoadLinksAreLoadErrors) {
    struct Case {
        const char* links;
        const char* message;
    };
    const Case cases[] = {
        {R"(["#nowhere"])", "inline.scene.json:/A: RoadNode.links: no object with id \"#nowhere\""},
        {R"(["#b", "#plain"])", "\"#plain\" (Plain) has no RoadNode"},
        {R"(["#a"])", "inline.scene.json:/A: RoadNode: links[0] names the node itself"},
        {R"(["#b", null])", "inline.scene.json:/A: RoadNode: links[1] is empty"},
        {R"("#b")", "RoadNode.links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.links);
        const std::string json = std::string(R"({"objects": [
            {"name": "A", "id": "a", "components": [{"type": "RoadNode", "links": )") +
                                 c.links + R"(}]},
            {"name": "B", "id": "b", "position": [0, 0, 10], "components": [{"type": "RoadNode"}]},
            {"name": "Plain", "id": "plain"}]})";
        const auto errors = BuildErrors(json);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace fd::test
