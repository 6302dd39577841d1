// The passenger figures of the family car: every level's seat row for each of the four ride
// moments, a whole ride, the level index read once at start, and what an unknown index or a
// short figure list does.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/type_registration.h"
#include "platform/core/process.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "shell/saved_progress.h"
#include "support/game_lookups.h"
#include "support/test_game.h"
#include "tasks/player.h"

namespace fd::game {
namespace {

constexpr int kSeats = 19;

// The companions fixture at a stored level index, one frame run.
class Car : public test::GameLookups<Car> {
public:
    explicit Car(int levels)
        : game_(test::FixtureAssets("task_companions"), app::RegisterAllTypes,
                app::InstallPlatform) {
        SavedProgress(game_.env().prefs()).SetLevels(levels);
        process().scenes().LoadNow("Companions");
        game_.RunFrames(1);
    }
    Process& process() { return game_.process(); }
    void Frames(int n) { game_.RunFrames(n); }
    Player& player() { return *Object("Car").GetComponent<Player>(); }
    SceneObject& Seat(int i) { return Object("seat" + std::to_string(i)); }
    /// The entries shown now.
    std::set<int> Shown() {
        std::set<int> shown;
        for (int i = 0; i < kSeats; ++i) {
            if (Seat(i).activeSelf()) {
                shown.insert(i);
            }
        }
        return shown;
    }
    void ShowAll(bool on) {
        for (int i = 0; i < kSeats; ++i) {
            Seat(i).SetActive(on);
        }
    }

private:
    test::TestGame game_;
};

// The seat rows per level: start of the ride, the stop's leaving and boarding, end of the ride.
struct Row {
    int index;
    std::vector<int> first, stopLeave, stopBoard, end;
};
const Row kRows[] = {
    {0, {0, 1, 2}, {}, {}, {0, 1, 2}},
    {1, {3, 4, 5}, {3, 5}, {9, 6}, {6, 4, 9}},
    {2, {11, 7}, {7}, {9, 17}, {11, 17, 9}},
    {3, {15, 1, 18}, {18}, {2, 12, 6}, {2, 12, 6, 11, 15}},
    {4, {11, 14}, {}, {}, {11, 14}},
    {5, {1}, {1}, {14, 13, 16, 7}, {16, 14, 13, 7}},
    {6, {14, 2, 5, 12}, {12, 5}, {10, 9, 17}, {17, 9, 10, 2, 14}},
    {7, {14, 12}, {14}, {6, 4, 7, 3}, {6, 4, 3, 7}},
    {8, {10, 14, 11, 18, 7}, {}, {}, {10, 14, 11, 18, 7}},
    {9, {1, 5}, {1, 5}, {16, 14, 7, 3, 15, 11}, {15, 14, 11, 3, 7, 16}},
};

std::set<int> AllBut(const std::vector<int>& row) {
    std::set<int> rest;
    for (int i = 0; i < kSeats; ++i) {
        if (std::find(row.begin(), row.end(), i) == row.end()) {
            rest.insert(i);
        }
    }
    return rest;
}

TEST(Player, EachRideMomentSwitchesExactlyItsLevelsRow) {
    for (const Row& row : kRows) {
        SCOPED_TRACE("level index " + std::to_string(row.index));
        Car car(row.index);
        ASSERT_EQ(car.player().a, row.index);
        ASSERT_TRUE(car.Shown().empty()) << "the figures start hidden";

        // Showing moments start from every figure hidden, hiding ones from every figure shown,
        // so each changes exactly its row.
        car.player().PassengerActiveFirst();
        EXPECT_EQ(car.Shown(), std::set<int>(row.first.begin(), row.first.end()));

        car.ShowAll(true);
        car.player().PassengerPickDropDeactive();
        EXPECT_EQ(car.Shown(), AllBut(row.stopLeave));

        car.ShowAll(false);
        car.player().PassengerPickDropActive();
        EXPECT_EQ(car.Shown(), std::set<int>(row.stopBoard.begin(), row.stopBoard.end()));

        car.ShowAll(true);
        car.player().PassengerDeActive();
        EXPECT_EQ(car.Shown(), AllBut(row.end));
    }
}

TEST(Player, AWholeRideLeavesOnlyTheTwoStrayFigures) {
    for (const Row& row : kRows) {
        SCOPED_TRACE("level index " + std::to_string(row.index));
        Car car(row.index);
        // By their registered names, as the ride's events call them.
        for (const char* moment : {"PassengerActiveFirst", "PassengerPickDropDeactive",
                                   "PassengerPickDropActive", "PassengerDeActive"}) {
            car.player().Invoke(moment, 0);
            car.Frames(1);
        }
        const std::set<int> expected = row.index == 3   ? std::set<int>{1}
                                       : row.index == 7 ? std::set<int>{12}
                                                        : std::set<int>{};
        EXPECT_EQ(car.Shown(), expected);
    }
}

TEST(Player, TheLevelIndexIsReadOnceAtStart) {
    Car car(9);
    EXPECT_EQ(Player::instance(car.process()).Get(), &car.player());
    SavedProgress(car.process().prefs()).SetLevels(0);
    car.Frames(2);
    car.player().PassengerActiveFirst();
    EXPECT_EQ(car.Shown(), (std::set<int>{1, 5})) << "still the row of level index 9";
    EXPECT_EQ(car.player().a, 9);
}

// The saves always give a level 0 to 9; an index set another way stays harmless.
TEST(Player, AnIndexWithoutARowChangesNothing) {
    for (int index : {10, -1}) {
        SCOPED_TRACE(index);
        Car car(0);
        car.player().a = index;
        car.player().PassengerActiveFirst();
        car.player().PassengerPickDropActive();
        EXPECT_TRUE(car.Shown().empty());
        car.ShowAll(true);
        car.player().PassengerPickDropDeactive();
        car.player().PassengerDeActive();
        EXPECT_EQ(car.Shown().size(), static_cast<size_t>(kSeats));
    }
}

TEST(Player, AShortFigureListStopsTheMomentAtTheMissingEntry) {
    Car car(6);
    car.player().PassengerSit.resize(17);
    // Level index 6 boards 10, 9, then 17, which the list no longer holds.
    car.player().Invoke("PassengerPickDropActive", 0);
    car.Frames(1);
    EXPECT_EQ(car.Shown(), (std::set<int>{9, 10}));
    EXPECT_TRUE(car.Logged("Player.PassengerSit"));
    car.Frames(1);  // the frame goes on
}

}  // namespace
}  // namespace fd::game
