/*
 * Boots the game on its source assets, stores the level index before loading the Gameplay scene,
 * and finds scene objects by id.
 */
#include "support/gameplay_town.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/type_registration.h"
#include "shell/saved_progress.h"

namespace fd::test {

GameplayTown::GameplayTown(int level)
    : game_(FD_SOURCE_ASSETS, app::RegisterAllTypes, app::InstallPlatform) {
    game::SavedProgress(game_.env().prefs()).SetLevels(level);
    game_.process().scenes().LoadNow("Gameplay");
    game_.RunFrames(1);
}

SceneObject& GameplayTown::Object(const std::string& id) {
    SceneObject* o = process().scenes().activeScene().FindById(id);
    if (o == nullptr) {
        // Recorded before the throw, so the test fails even if a caller catches the exception.
        ADD_FAILURE() << "no #" << id << " in the gameplay scene";
        throw std::runtime_error("no #" + id + " in the gameplay scene");
    }
    return *o;
}

}  // namespace fd::test
