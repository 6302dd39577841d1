// The number of levels is kLevelCount: the real scenes hold as many level cards in the menu, time
// limits and level roots in play, so a level added in one place and not the others is caught.

#include <gtest/gtest.h>

#include "app/game_host.h"
#include "level/level_manager.h"
#include "level/time_controller.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "shell/level_plan.h"
#include "shell/main_menu.h"
#include "shell/unlock.h"
#include "support/test_game.h"

namespace fd::test {
namespace {

TEST(LevelCount, TheScenesHoldOneOfEachPerLevel) {
    TempFolder data;
    app::CommonOptions options;
    options.dataDir = data.path();
    options.logLevel = "warn";
    app::GameHost host(options, /*logToConsole=*/false);
    for (int index = 0; index < game::kLevelCount; ++index) {
        EXPECT_NE(game::FindLevelPlan(index), nullptr) << "level " << index << " has no plan";
    }
    EXPECT_EQ(game::FindLevelPlan(game::kLevelCount), nullptr);

    host.Start("Menu");
    auto* menu = host.process().FindObjectOfType<game::Main_Menu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->LevelNo.size(), static_cast<size_t>(game::kLevelCount))
        << "Main_Menu.LevelNo: one level card per level";
    // The level selection waits hidden, so its unlock is looked for among hidden objects too.
    const auto hidden = host.process().ComponentsOfKind(
        [](const Component& c) { return dynamic_cast<const game::unlock*>(&c) != nullptr; },
        /*shownOnly=*/false);
    ASSERT_EQ(hidden.size(), 1u);
    const auto* locks = dynamic_cast<const game::unlock*>(hidden.front());
    EXPECT_EQ(locks->Locks.size(), static_cast<size_t>(game::kLevelCount))
        << "unlock.Locks: one play button per level";

    host.Start("Gameplay");
    auto* timer = host.process().FindObjectOfType<game::TimeController>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->timeToCompleteLevels.size(), static_cast<size_t>(game::kLevelCount))
        << "TimeController.timeToCompleteLevels: one time limit per level";
    auto* manager = host.process().FindObjectOfType<game::Level_Manager>();
    ASSERT_NE(manager, nullptr);
    for (const auto* list : {&manager->Levels, &manager->CutScene, &manager->StartPosition}) {
        EXPECT_EQ(list->size(), static_cast<size_t>(game::kLevelCount))
            << "Level_Manager: a level root, cut scene and start marker per level";
    }
    const Scene& scene = host.process().scenes().activeScene();
    for (int index = 0; index < game::kLevelCount; ++index) {
        EXPECT_NE(scene.FindById("level" + std::to_string(index)), nullptr)
            << "no level root #level" << index;
    }
    EXPECT_EQ(scene.FindById("level" + std::to_string(game::kLevelCount)), nullptr);
}

}  // namespace
}  // namespace fd::test
