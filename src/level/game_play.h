#pragma once
// The gameplay HUD: fills the three task lines for the level, shows and hides the action button
// (scene data binds its press to the task machine, then to the HUD's click), runs the HUD buttons
// (pause, resume, restart, home, next, horn) and owns the two ad hooks of every level transition:
// the ad wait overlay for 2 s, then an interstitial or a video ad. Other behaviours reach it
// through `Game`.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class Text;
}

namespace fd::game {

class Game_Play;

/// The HUD's process-wide state.
struct GamePlayStatics {
    /// The HUD of the running gameplay scene; set on start.
    Ref<Game_Play> Game;
};

class Game_Play : public Behaviour {
public:
    static constexpr const char* kTypeName = "Game_Play";

    /// The fields below, `Game`, and every operation by its game name.
    static void Describe(TypeBuilder<Game_Play>& t);
    /// The current HUD (empty before one starts); deref throws MissingReference.
    static Ref<Game_Play>& Game(Process& process);

    /// Time scale 1, publishes `Game`, swaps the medium banner for the standard one, fills the
    /// task lines.
    void Start() override;

    /// Sets the three task lines for the running level; indices outside 0 to 9 change nothing.
    void TaskText();
    /// The HUD buttons, each bound with its own name ("Pause", "Resume", "Restart", "Home",
    /// "Next", "Horn"); any other name does nothing.
    void OnClickFunction(const std::string& Name);
    /// Plays the click sound of this object's audio source.
    void buttonClicked();
    void ActionOn();
    void ActionButtonOff();
    /// The action button: the task machine takes the action, then the click sounds.
    void ActionPerform();
    /// Ad wait overlay, then the interstitial 2 s later.
    void LoadingPagroads();
    /// Requests the interstitial; the overlay goes 0.1 s later.
    void AdsShow();
    /// Ad wait overlay, then the video ad 2 s later.
    void LoadingOrvo();
    /// Requests the video ad; the overlay goes 0.1 s later.
    void OrvoAdsShow();
    /// Hides the ad wait overlay.
    void LoadingOff();

    ObjectRef Pause_Penal;
    /// The ad wait overlay.
    ObjectRef AdsLoading;
    ObjectRef ActionPerformButton;
    /// The instruction panel, shown when the opening cut scene ends.
    ObjectRef Instruction_Penal;
    /// Root of the on-screen walking controls, shown when the opening cut scene ends.
    ObjectRef TczControl;
    /// The task lines, top to bottom.
    std::vector<Ref<fd::Text>> Text;
    /// Tick box i marks task line i done.
    std::vector<ObjectRef> TickBox;
};

}  // namespace fd::game
