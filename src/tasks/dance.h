#pragma once
// The dance panel: a hold-to-fill mini-game of four dances. While a dance button is held the
// character plays that dance and the bar grows by a fixed step every frame (not every second);
// letting go empties it. A full bar finishes that dance; once all four are done the level
// completes.

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class Image;
}

namespace fd::game {

/// Which dances are done; shared by every panel and cleared when a panel starts.
struct DanceStatics {
    /// The jazz, flok, hiphop and irish dance is done, in that pairing.
    bool Ist = false, Secnd = false, third = false, forth = false;
};

/// One dance panel.
class Dance : public Behaviour {
public:
    static constexpr const char* kTypeName = "Dance";

    /// The fields below, the done flags, the button handlers and Complete.
    static void Describe(TypeBuilder<Dance>& t);
    /// The done flags of `process`.
    static DanceStatics& Statics(Process& process);

    /// Takes the bar's fill and clears the done flags.
    void Start() override;
    /// Plays and fills the held dance, finishes full ones, completes once all four are done.
    void Update() override;

    /// Button handlers, bound to each dance button's pointer down and up.
    void JazzDancePress();
    void JazzDancePressUp();
    void FLOKDANCEPress();
    void FLOKDANCEPressUp();
    void HipHopDancePress();
    void HipHopDancePressUp();
    void IRISHDANCEPress();
    void IRISHDANCEPressUp();

    /// Completes the level through the level manager.
    void Complete();

    /// The dancing character; its animator has the four dance states and "HumanoidIdle".
    ObjectRef PlayerDance;
    /// Holder of the fill bar, shown while a dance button is held.
    ObjectRef FillObject;
    /// The fill bar.
    Ref<Image> FillingBar;
    /// Last computed fill (unclamped).
    float FillValue = 0;
    /// The four dance buttons.
    ObjectRef jazzButton, hiphopButton, irishButton, flokButton;
    /// That dance button is held.
    bool jazz = false, hiphop = false, irish = false, flok = false;

private:
    // Complete is scheduled once per panel start.
    bool completeScheduled_ = false;
};

}  // namespace fd::game
