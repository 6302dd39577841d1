#pragma once
// Turns the stored level index into a running level of the gameplay scene and ends it: on start
// the level's opening cut scene and root object are shown and the player is put at the level's
// start marker; the mission text goes to the dialogue bar when the cut scene ends; completion
// unlocks the next level, credits coins and shows the completion panel. It also holds the HUD's
// text note that the task machine writes to. Reached through `instance`.
//
// The lists are indexed by level index. An index with no entry in a list (10, stored by "Next"
// after the last level) leaves that list's step undone with a warning; nothing else changes.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class Text;
}

namespace fd::game {

class Level_Manager;
class Dialough;

/// The level manager's process-wide state.
struct LevelManagerStatics {
    /// The level manager of the running gameplay scene; set on start.
    Ref<Level_Manager> instance;
};

class Level_Manager : public Behaviour {
public:
    static constexpr const char* kTypeName = "Level_Manager";

    /// The fields below, `instance`, and the five operations.
    static void Describe(TypeBuilder<Level_Manager>& t);
    /// The current level manager (empty before one starts); deref throws MissingReference.
    static Ref<Level_Manager>& instance(Process& process);

    /// Publishes `instance`, logs the index, shows the level's cut scene, runs StartGame.
    void Start() override;

    /// Shows the level's root object and puts `Mother` at the level's start marker.
    void StartGame();
    /// Types the level's mission text into the dialogue bar; other indices show nothing.
    void InstructionOk();
    /// "Unlock" = index + 1, completion panel, 450 coins, then the video ad hook of the HUD.
    void Complete();
    /// Failure panel, the interstitial hook of the HUD, and game time frozen.
    void Fail();
    void CutSceneOff();

    /// The mission text of level `index`, or nullptr outside 0 to 9.
    [[nodiscard]] static const char* MissionText(int index);

    /// Root object of each level.
    std::vector<ObjectRef> Levels;
    /// Opening cut scene of each level.
    std::vector<ObjectRef> CutScene;
    /// Start marker of each level.
    std::vector<ObjectRef> StartPosition;
    /// The player character (walking body).
    ObjectRef Mother;
    ObjectRef CompletePenal;
    ObjectRef FailPenal;
    /// The dialogue bar that shows the mission text.
    Ref<Dialough> Instruction;
    /// The HUD's text note; the task machine sets its text and shows its parent.
    Ref<Text> TextNote;
    /// The camera of play, shown when the opening cut scene ends.
    ObjectRef FirstCamera;
    /// The running level's index, copied by StartGame.
    int a = 0;

private:
    /// Entry `index` of a level list, or nullptr (logged) when the list has none.
    SceneObject* LevelEntry(const std::vector<ObjectRef>& list, const char* name, int index);
};

}  // namespace fd::game
