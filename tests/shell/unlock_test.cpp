// The level buttons' unlock: "UnlockStatus" only grows, buttons 0 to it become playable, the rest
// stay as the scene has them.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/button.h"
#include "shell_game.h"

namespace fd::game {
namespace {

using shelltest::ShellGame;

TEST(Unlock, EnablesTheButtonsUpToTheHighestUnlockSeen) {
    struct Case {
        int unlockKey;
        int statusBefore;
        int statusAfter;
        std::vector<bool> interactable;
    };
    const Case cases[] = {
        {0, 0, 0, {true, false, false, false}},      // fresh install: level 0 only
        {2, 0, 2, {true, true, true, false}},        // raised to "Unlock"
        {1, 3, 3, {true, true, true, true}},         // a replay lowered "Unlock": nothing locks
        {-3, -5, -3, {false, false, false, false}},  // negative: nothing
        {-1, -7, -1, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unlockKey << "/" << c.statusBefore);
        ShellGame game;
        game.saves().SetUnlock(c.unlockKey);
        game.saves().SetUnlockStatus(c.statusBefore);
        game.Load("Locks");
        game.Frames(1);
        EXPECT_EQ(game.saves().UnlockStatus(), c.statusAfter);
        EXPECT_EQ(game.saves().Unlock(), c.unlockKey) << "read, never written";
        std::vector<bool> got;
        for (const char* id : {"b0", "b1", "b2", "b3"}) {
            got.push_back(game.Get<Button>(id).interactable());
        }
        EXPECT_EQ(got, c.interactable);
        EXPECT_FALSE(game.Logged("unlock.Locks"));
    }
}

TEST(Unlock, AnEntryWithoutAButtonEndsTheStartAndIsNamed) {
    ShellGame game;
    game.saves().SetUnlock(10);
    game.Load("Locks");
    game.Frames(2);
    EXPECT_EQ(game.saves().UnlockStatus(), 10);
    for (const char* id : {"b0", "b1", "b2", "b3"}) {
        EXPECT_TRUE(game.Get<Button>(id).interactable()) << id;
    }
    EXPECT_TRUE(game.Logged("unlock.Locks"));
}

}  // namespace
}  // namespace fd::game
