// The running level's index: read from the save once per scene, the same for every behaviour
// of that scene, and read again by the next scene.

#include <gtest/gtest.h>

#include "level/game_play.h"
#include "level/level_frame.h"
#include "level/level_manager.h"
#include "level/running_level.h"
#include "platform/core/scene_manager.h"

namespace fd::game {
namespace {

using leveltest::LevelFrame;

TEST(RunningLevel, HeldForTheSceneAndReadAgainByTheNext) {
    LevelFrame frame(3);
    Process& process = frame.process();
    EXPECT_EQ(RunningLevelIndex(*Game_Play::Game(process)), 3);
    // "Next" stores the next index, then loads the scene anew: until then the level is still 3.
    frame.saves().SetLevels(4);
    EXPECT_EQ(RunningLevelIndex(*Game_Play::Game(process)), 3);
    EXPECT_EQ(RunningLevelIndex(*Level_Manager::instance(process)), 3);

    process.scenes().LoadNow("Gameplay");
    frame.Frames(1);
    EXPECT_EQ(Level_Manager::instance(process)->a, 4);
    EXPECT_EQ(RunningLevelIndex(*Game_Play::Game(process)), 4);
}

// 10 is what "Next" stores after the last level; a hand-edited save may hold anything: the
// nearest level plays, and the save is left as it is.
TEST(RunningLevel, IndicesWithoutALevelPlayTheNearestLevel) {
    for (const auto& [stored, played] : {std::pair{10, 9}, {-1, 0}, {2147483647, 9}}) {
        SCOPED_TRACE(stored);
        LevelFrame frame;
        frame.saves().SetLevels(stored);
        frame.process().scenes().LoadNow("Gameplay");
        frame.Frames(1);
        EXPECT_EQ(RunningLevelIndex(*Game_Play::Game(frame.process())), played);
        EXPECT_EQ(Level_Manager::instance(frame.process())->a, played);
        EXPECT_EQ(frame.process().prefs().GetInt("Levels"), stored);
    }
}

}  // namespace
}  // namespace fd::game
