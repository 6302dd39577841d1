// The opening cut scene's 12 s hand-over to play, and the office cut scene whose end completes
// the level. The HUD and the level manager sit on an inactive object of the fixture and are
// published by hand, so only the cut scene, the dialogue bar and the clip run.

#include <gtest/gtest.h>

#include <string>

#include "app/type_registration.h"
#include "level/cut_scene.h"
#include "level/dialough.h"
#include "level/game_play.h"
#include "level/level_manager.h"
#include "platform/ui/text.h"
#include "shell/saved_progress.h"
#include "support/game_lookups.h"
#include "support/test_game.h"

namespace fd::game {
namespace {

// Steps the LevelFrame fixture at 60 frames a second and checks the scene at exact frame counts.
// The helper class loads the scene and publishes the HUD and level manager through the process's
// statics; tests then run frames and read objects by path. The first frame starts the scripts, so
// a moment t seconds later is reached after 1 + 60t frames: 721 for the hand-over at 12 s.
constexpr const char* kLevel0Mission =
    "Good Morning Wake Up Go to The Wash Room and Make Breakfast for her Child";

// The LevelFrame fixture, loaded, with the HUD and the level manager of index `level` published.
class LevelFrame : public test::GameLookups<LevelFrame> {
public:
    explicit LevelFrame(int level, bool publishHud = true)
        : game_(test::FixtureAssets("cut_scenes"), app::RegisterAllTypes, app::InstallPlatform) {
        process().scenes().LoadNow("LevelFrame");
        SceneObject& frame = ObjectAt("/Frame");
        if (publishHud) {
            Game_Play::Game(process()) = frame.GetComponent<Game_Play>()->SelfRef<Game_Play>();
        }
        auto* manager = frame.GetComponent<Level_Manager>();
        manager->a = level;
        Level_Manager::instance(process()) = manager->SelfRef<Level_Manager>();
    }

    Process& process() { return game_.process(); }
    void Frames(int n) { game_.RunFrames(n); }
    bool Active(const char* path) { return ObjectAt(path).activeSelf(); }
    std::string BarText() { return ObjectAt("/DialogueBar/Text").GetComponent<Text>()->text(); }
    bool& CutSceneActive() { return CutScene::CutSceneActive(process()); }

private:
    test::TestGame game_;
};

TEST(CutScene, HandsOverToPlayAfterTwelveSecondsOfGameTime) {
    LevelFrame level(0);
    level.CutSceneActive() = true;  // left over from an earlier level: start clears it
    level.Frames(1);
    EXPECT_FALSE(level.CutSceneActive());
    level.Frames(719);  // 11.98 s after the start
    EXPECT_TRUE(level.Active("/CutScene0"));
    EXPECT_TRUE(level.Active("/CutScene1"));
    EXPECT_FALSE(level.Active("/Instruction_Penal"));
    EXPECT_FALSE(level.CutSceneActive());
    EXPECT_EQ(level.BarText(), "old words");

    level.Frames(1);  // 12 s after the start
    EXPECT_FALSE(level.Active("/CutScene0"));
    EXPECT_FALSE(level.Active("/CutScene1"));
    EXPECT_TRUE(level.Active("/Instruction_Penal"));
    EXPECT_TRUE(level.Active("/TczControl"));
    EXPECT_TRUE(level.Active("/FirstCamera"));
    EXPECT_TRUE(level.CutSceneActive());
    EXPECT_EQ(level.BarText(), "G") << "the first letter is typed in the frame of the hand-over";
}

TEST(CutScene, TypesTheLevelsMissionOneLetterPerFrame) {
    struct Case {
        int level;
        std::string mission;
    };
    const Case cases[] = {
        {0, kLevel0Mission},
        {4, "Go to the school where Your Child is waiting!Pick up the Child From School"},
        {7, "Dad,Over mid night,Hurry Up Change Your Cloth and take Rest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LevelFrame level(c.level);
        level.Frames(721);
        // The hand-over frame has already typed the first letter, so the count starts at 1: "G"
        // after 721 frames, "Go" after 722.
        for (size_t letters = 1; letters <= c.mission.size(); ++letters) {
            ASSERT_EQ(level.BarText(), c.mission.substr(0, letters));
            level.Frames(1);
        }
        // Further frames would show up any letter typed past the end.
        level.Frames(10);
        EXPECT_EQ(level.BarText(), c.mission) << "the whole message stays";
    }
}

TEST(CutScene, AnIndexWithoutMissionHandsOverWithAnUntouchedBar) {
    // Index 10 has no mission text, yet the panel and the flag must change as for other levels.
    LevelFrame level(10);
    level.Frames(721);
    EXPECT_TRUE(level.Active("/Instruction_Penal"));
    EXPECT_TRUE(level.CutSceneActive());
    EXPECT_EQ(level.BarText(), "old words");
}

TEST(CutScene, AMissingHudLeavesTheRestOfTheHandOverUndone) {
    LevelFrame level(0, /*publishHud=*/false);
    level.Frames(721);
    // The order of the hand-over shows here: the cut scenes are hidden first, then the unset HUD
    // raises the fault, and the steps after it, including the flag and the typing, are skipped.
    EXPECT_FALSE(level.Active("/CutScene0")) << "the cut scenes were hidden before the fault";
    EXPECT_FALSE(level.Active("/TczControl"));
    EXPECT_FALSE(level.Active("/FirstCamera"));
    EXPECT_FALSE(level.CutSceneActive());
    EXPECT_EQ(level.BarText(), "old words");
    EXPECT_TRUE(level.process().log().Contains("Game_Play.Game"))
        << "the fault names the missing static";
}

TEST(CutSceneOffice, TheEndOfTheOfficeClipCompletesTheLevel) {
    LevelFrame level(3);
    SavedProgress saves(level.process().prefs());
    level.Frames(1);
    level.ObjectAt("/OfficeCutScene").SetActive(true);
    level.Frames(179);  // the clip lasts 3 s
    EXPECT_FALSE(level.Active("/CompletePenal"));
    EXPECT_EQ(saves.Unlock(), 0);
    level.Frames(1);
    EXPECT_TRUE(level.Active("/CompletePenal"));
    EXPECT_EQ(saves.Unlock(), 4);
    EXPECT_EQ(saves.Coins(), 450);
    level.Frames(600);
    EXPECT_EQ(saves.Coins(), 450) << "the clip ends once";
}

}  // namespace
}  // namespace fd::game
