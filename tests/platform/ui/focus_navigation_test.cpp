// Where keyboard and controller focus goes: reading order, moves by direction and the control a
// screen starts on, on small layouts of the shapes the game's screens have.

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/focus_navigation.h"

namespace fd {
namespace {

using ::testing::ElementsAre;

// A menu: a wide button in the middle, a smaller one under it, a row of four along the bottom
// and two small ones up the right (y is up, pixels of a 1280x720 screen).
const std::vector<Rect> kMenu = {
    {1072, 600, 184, 96},  // 0 exit, top right
    {410, 300, 460, 140},  // 1 play
    {470, 170, 340, 100},  // 2 shop
    {104, 25, 250, 95},    // 3 settings
    {378, 25, 250, 95},    // 4 rate
    {652, 25, 250, 95},    // 5 more
    {926, 25, 250, 95},    // 6 privacy
    {1072, 488, 184, 96},  // 7 gifts, under exit
};

TEST(FocusNavigation, ReadingOrderGoesRowByRowFromTheTop) {
    EXPECT_THAT(ReadingOrder(kMenu), ElementsAre(0, 7, 1, 2, 3, 4, 5, 6));
    // Centres a little off one line still make one row, read left to right.
    const std::vector<Rect> ragged = {{300, 10, 100, 80}, {0, 30, 100, 80}, {150, 0, 100, 80}};
    EXPECT_THAT(ReadingOrder(ragged), ElementsAre(1, 2, 0));
    EXPECT_TRUE(ReadingOrder({}).empty());
}

TEST(FocusNavigation, ArrowsGoToTheNearestControlThatWay) {
    struct Case {
        size_t from;
        FocusDirection direction;
        std::optional<size_t> to;
    };
    const Case cases[] = {
        {1, FocusDirection::Down, 2},    // play to shop, straight down
        {2, FocusDirection::Down, 4},    // shop to the nearer of the two middle buttons below
        {4, FocusDirection::Right, 5},   // along the row
        {6, FocusDirection::Right, {}},  // the row's end: the right column is too far up
        {6, FocusDirection::Up, 7},      // up the right side
        {7, FocusDirection::Up, 0},     {0, FocusDirection::Left, 1},  // back across to the middle
        {0, FocusDirection::Up, {}},                                   // nothing above the top
        {3, FocusDirection::Left, {}},                                 // nothing left of the first
        {2, FocusDirection::Up, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " way " +
                     std::to_string(static_cast<int>(c.direction)));
        EXPECT_EQ(NearestInDirection(kMenu, c.from, c.direction), c.to);
    }
    EXPECT_EQ(NearestInDirection(kMenu, 99, FocusDirection::Up), std::nullopt);
}

TEST(FocusNavigation, AScreenStartsOnItsLargestControlTheWayBackFirst) {
    // The menu: play is largest.
    EXPECT_EQ(StartingControl(kMenu, std::vector<bool>(kMenu.size(), false)), 1u);
    // A question with two like buttons: the one that backs out is the safe start.
    const std::vector<Rect> question = {{300, 200, 300, 100}, {680, 200, 300, 100}};
    EXPECT_EQ(StartingControl(question, {false, true}), 1u);
    // Two like choices over a smaller back button: the first choice in reading order.
    const std::vector<Rect> choice = {
        {260, 285, 360, 170}, {660, 285, 360, 170}, {500, 120, 280, 110}};
    EXPECT_EQ(StartingControl(choice, {false, false, true}), 0u);
    // A pause panel of three like buttons, the top one backing out.
    const std::vector<Rect> pause = {{450, 170, 380, 95}, {450, 400, 380, 95}, {450, 285, 380, 95}};
    EXPECT_EQ(StartingControl(pause, {false, true, false}), 1u);
    EXPECT_EQ(StartingControl({}, {}), std::nullopt);
}

}  // namespace
}  // namespace fd
