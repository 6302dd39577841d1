// DontDestroy keeps its object, with its children, across scene changes from its start on.

#include <gtest/gtest.h>

#include "ads_test_game.h"
#include "shell/dont_destroy.h"

namespace fd::game {
namespace {

using adtest::AdsTestGame;

TEST(DontDestroy, KeepsItsObjectAcrossSceneChangesFromItsStartOn) {
    AdsTestGame game("ads", "Services");
    SceneManager& scenes = game.process().scenes();
    EXPECT_NE(scenes.activeScene().FindByPath("/Services"), nullptr) << "still in its scene";
    game.Frames(1);
    scenes.LoadNow("Other");
    SceneObject* kept = scenes.persistentScene().FindByPath("/Services");
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->activeInHierarchy());
    EXPECT_NE(scenes.persistentScene().FindByPath("/Services/Child"), nullptr);
    EXPECT_EQ(scenes.activeScene().FindByPath("/Scenery"), nullptr);
    // The child's own DontDestroy keeps the root it already belongs to, with a warning.
    EXPECT_EQ(game.CountLog("DontDestroyOnLoad on \"Child\", which is not a root object"), 1)
        << game.LogText();
    EXPECT_TRUE(AdsManager::instance(game.process()).IsValid());
    scenes.LoadNow("Empty");
    EXPECT_NE(scenes.persistentScene().FindByPath("/Services"), nullptr);
}

TEST(DontDestroy, AnObjectReplacedBeforeItStartsIsNotKept) {
    AdsTestGame game("ads", "Services");
    game.process().scenes().LoadNow("Other");
    EXPECT_EQ(game.process().scenes().persistentScene().FindByPath("/Services"), nullptr);
    EXPECT_FALSE(AdsManager::instance(game.process()).IsValid());
}

}  // namespace
}  // namespace fd::game
