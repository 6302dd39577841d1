#pragma once
// The loading overlay names where it is going: the level about to start with its number and a
// name of its own, a story by its name, or the main menu.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

namespace fd {
class Text;
}

namespace fd::game {

class LoadingManager;

class LoadingTitle : public Behaviour {
public:
    static constexpr const char* kTypeName = "LoadingTitle";
    /// Fields Manager, Label, LevelNames, StoryScenes, StoryNames.
    static void Describe(TypeBuilder<LoadingTitle>& t);

    void LateUpdate() override;

    Ref<LoadingManager> Manager;
    Ref<fd::Text> Label;
    /// A name per level index.
    std::vector<std::string> LevelNames;
    /// Story scenes and their names, entry by entry.
    std::vector<std::string> StoryScenes;
    std::vector<std::string> StoryNames;
};

}  // namespace fd::game
