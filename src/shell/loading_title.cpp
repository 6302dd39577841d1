#include "shell/loading_title.h"

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/ui/text.h"
#include "shell/loading_manager.h"
#include "shell/saved_progress.h"

namespace fd::game {

void LoadingTitle::Describe(TypeBuilder<LoadingTitle>& t) {
    t.Field("Manager", &LoadingTitle::Manager)
        .Field("Label", &LoadingTitle::Label)
        .Field("LevelNames", &LoadingTitle::LevelNames)
        .Field("StoryScenes", &LoadingTitle::StoryScenes)
        .Field("StoryNames", &LoadingTitle::StoryNames);
}

void LoadingTitle::LateUpdate() {
    const std::string& scene = Manager->SceneName;
    std::string title;
    if (scene == "Gameplay") {
        // "Next" and the level cards store the level before the load starts.
        // A stored index with no level behind it (10 after the last one, or a damaged save)
        // gets no name.
        const int level = SavedProgress(process().prefs()).Levels();
        if (level >= 0 && level < static_cast<int>(LevelNames.size())) {
            title = "Level " + std::to_string(level + 1) + ": " +
                    LevelNames[static_cast<size_t>(level)];
        }
    } else if (scene == "Menu") {
        title = "Main Menu";
    }
    for (size_t i = 0; i < StoryScenes.size() && i < StoryNames.size(); ++i) {
        if (StoryScenes[i] == scene) {
            title = StoryNames[i];
        }
    }
    if (Label->text() != title) {
        Label->SetText(title);
    }
}

}  // namespace fd::game
