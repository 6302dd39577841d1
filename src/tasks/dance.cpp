/*
 * Polls four held flags once per frame and turns them into animation, bar growth and finished
 * dances. The button handlers only set or clear their flag; the frame update picks one held dance,
 * advances the shared bar, marks a full one done and clears its flag. The done flags live in
 * process-wide statics, and when all four are set the level's completion is called after a delay.
 */
#include "tasks/dance.h"

#include <string>

#include "level/level_manager.h"
#include "platform/core/process.h"
#include "platform/core/require.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "platform/media/animator.h"
#include "platform/ui/image.h"

namespace fd::game {

namespace {

// The bar grows this much per frame held: 334 frames fill it.
constexpr float kStep = 0.003f;

}  // namespace

void Dance::Describe(TypeBuilder<Dance>& t) {
    t.Field("PlayerDance", &Dance::PlayerDance)
        .Field("FillObject", &Dance::FillObject)
        .Field("FillingBar", &Dance::FillingBar)
        .Field("FillValue", &Dance::FillValue)
        .Field("jazzButton", &Dance::jazzButton)
        .Field("hiphopButton", &Dance::hiphopButton)
        .Field("irishButton", &Dance::irishButton)
        .Field("flokButton", &Dance::flokButton)
        .Field("jazz", &Dance::jazz)
        .Field("hiphop", &Dance::hiphop)
        .Field("irish", &Dance::irish)
        .Field("flok", &Dance::flok)
        .Static<DanceStatics>("Ist", &DanceStatics::Ist)
        .Static<DanceStatics>("Secnd", &DanceStatics::Secnd)
        .Static<DanceStatics>("third", &DanceStatics::third)
        .Static<DanceStatics>("forth", &DanceStatics::forth)
        .Method("JazzDancePress", &Dance::JazzDancePress)
        .Method("JazzDancePressUp", &Dance::JazzDancePressUp)
        .Method("FLOKDANCEPress", &Dance::FLOKDANCEPress)
        .Method("FLOKDANCEPressUp", &Dance::FLOKDANCEPressUp)
        .Method("HipHopDancePress", &Dance::HipHopDancePress)
        .Method("HipHopDancePressUp", &Dance::HipHopDancePressUp)
        .Method("IRISHDANCEPress", &Dance::IRISHDANCEPress)
        .Method("IRISHDANCEPressUp", &Dance::IRISHDANCEPressUp)
        .Method("Complete", &Dance::Complete);
}

DanceStatics& Dance::Statics(Process& process) {
    return process.Statics<DanceStatics>();
}

void Dance::Start() {
    FillValue = FillingBar->fillAmount();
    DanceStatics& s = Statics(process());
    // The statics outlive a single panel, so flags left by an earlier one would otherwise count
    // towards this one's completion.
    s.Ist = s.Secnd = s.third = s.forth = false;
    completeScheduled_ = false;
}

void Dance::Update() {
    DanceStatics& s = Statics(process());
    // Each row ties a button's flag to its animator state and done flag. The members are
    // references, so writing through a const row still changes the panel's fields and the statics.
    struct Move {
        bool& held;
        const char* state;
        const ObjectRef& button;
        bool& done;
    };
    // The order decides which dance a bar held under two buttons fills.
    const Move moves[] = {{jazz, "jazz", jazzButton, s.Ist},
                          {flok, "Flok", flokButton, s.Secnd},
                          {hiphop, "Hiphop", hiphopButton, s.third},
                          {irish, "irish", irishButton, s.forth}};

    Animator& animator = Require<Animator>(PlayerDance, "Dance.PlayerDance");
    // Stays null when no button is held, which selects the idle branch below.
    const Move* playing = nullptr;
    for (const Move& m : moves) {
        if (m.held) {
            playing = &m;
            break;
        }
    }
    if (playing != nullptr) {
        animator.Play(playing->state);
        FillObject->SetActive(true);
        const float f = FillingBar->fillAmount();
        FillingBar->SetFillAmount(f + kStep);
        // Keeps the computed sum for the full test instead of reading the bar back. After 333 held
        // frames it is about 0.999, not yet full; the next frame brings about 1.002.
        FillValue = f + kStep;
    } else {
        // Runs on every frame without a held button, so letting go at 0.6 loses all of it and the
        // next press starts from 0.
        animator.Play("HumanoidIdle");
        FillingBar->SetFillAmount(0);
        FillValue = 0;
        FillObject->SetActive(false);
    }

    for (const Move& m : moves) {
        if (m.held && FillValue >= 1) {
            m.button->SetActive(false);
            FillObject->SetActive(false);
            // Clearing the flag here ends the hold without waiting for a pointer up from the
            // button just hidden; the next frame with nothing held then empties the bar.
            m.held = false;
            animator.Play("HumanoidIdle");
            m.done = true;
        }
    }

    // The done flags stay set, so without completeScheduled_ every later frame would schedule
    // another Complete.
    if (!completeScheduled_ && s.Ist && s.Secnd && s.third && s.forth) {
        completeScheduled_ = true;
        Invoke("Complete", 3);
    }
}

// Only raises the flag, as the other press handlers do; a press and release between two updates
// therefore has no effect.
void Dance::JazzDancePress() {
    jazz = true;
}

void Dance::JazzDancePressUp() {
    jazz = false;
}

void Dance::FLOKDANCEPress() {
    flok = true;
}

void Dance::FLOKDANCEPressUp() {
    flok = false;
}

void Dance::HipHopDancePress() {
    hiphop = true;
}

void Dance::HipHopDancePressUp() {
    hiphop = false;
}

void Dance::IRISHDANCEPress() {
    irish = true;
}

void Dance::IRISHDANCEPressUp() {
    irish = false;
}

// Reached through the delayed call in Update; the level manager is looked up at that moment, not
// when the panel starts.
void Dance::Complete() {
    Level_Manager::instance(process())->Complete();
}

}  // namespace fd::game
