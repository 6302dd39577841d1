// The analytics facade: the event name is the name followed by the level number, and the
// instance is there once the manager has started.

#include <gtest/gtest.h>

#include <climits>

#include "ads_test_game.h"
#include "platform/analytics/analytics.h"
#include "services/analytics_manager.h"

namespace fd::game {
namespace {

using adtest::AdsTestGame;

// No frame is run between the call and the check, so this also requires the event to be recorded
// at once and without the manager having started.
TEST(ServicesAnalyticsManager, TheEventNameIsTheNameFollowedByTheLevel) {
    struct Case {
        std::string name;
        int32_t level;
        std::string event;
    };
    // The edges are an empty name, a negative level, whose sign stays in the name, and both ends
    // of int32_t. INT32_MIN has no positive counterpart in 32 bits, so code that negates before
    // printing would fail there.
    const Case cases[] = {
        {"abc", 3, "abc3"},
        {"LevelComplete_", 0, "LevelComplete_0"},
        {"lvl", -2, "lvl-2"},
        {"", 7, "7"},
        {"", -1, "-1"},
        {"x", INT32_MIN, "x-2147483648"},
        {"x", INT32_MAX, "x2147483647"},
    };
    AdsTestGame game;
    auto& manager =
        game.process().AddComponent<AnalyticsManager>(game.process().CreateObject("Analytics"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        manager.ZebAnalyticsEvent(c.name, c.level);
        EXPECT_EQ(Analytics::Of(game.env()).events().back(), c.event);
    }
    // One game serves all cases, so events add up; equal sizes mean that each call recorded
    // exactly one.
    EXPECT_EQ(Analytics::Of(game.env()).events().size(), std::size(cases));
}

TEST(ServicesAnalyticsManager, TheInstanceIsSetOnStart) {
    AdsTestGame game;
    auto& manager =
        game.process().AddComponent<AnalyticsManager>(game.process().CreateObject("Analytics"));
    EXPECT_FALSE(AnalyticsManager::instance(game.process()).IsValid()) << "not before start";
    game.Frames(1);
    EXPECT_EQ(AnalyticsManager::instance(game.process()).Get(), &manager);
    // This destroys the component behind `manager`, which must not be used afterwards. The lookup
    // in the new process has to come back empty.
    game.Restart();
    EXPECT_FALSE(AnalyticsManager::instance(game.process()).IsValid());
}

}  // namespace
}  // namespace fd::game
