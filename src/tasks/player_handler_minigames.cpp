// The hold-to-fill games of the per-frame routine (brushing, exercise), their buttons, and the
// end of the vacuum game. The bars grow by a fixed amount per frame, not per second.
#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/core/require.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/media/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "tasks/player_handler.h"

namespace fd::game {

namespace {

// Added once per frame while the button is held, so the hold lasts longer at a lower frame rate:
// about 450 frames to reach 0.9, or 7.5 s at 60 frames per second.
constexpr float kBrushStep = 0.002f;
// Half the brushing step and a goal of 1 instead of 0.9, so an exercise takes about 1000 frames,
// near 17 s at 60 frames per second.
constexpr float kExerciseStep = 0.001f;

}  // namespace

// PressDown and PressUp only set BurshPres; the filling, the reset and the completion happen here.
// The slider itself carries the sum from frame to frame, and ProgressValue mirrors it for the
// completion test.
void PlayerHandler::BrushingBlock() {
    PlayerHandlerStatics& s = Statics(process());
    auto& slider = Require<Slider>(ProgressBar, "PlayerHandler.ProgressBar");
    auto& animator = MotherAnimator();
    if (s.BurshPres) {
        const float v = slider.value();
        slider.SetValue(v + kBrushStep);
        ProgressValue = v + kBrushStep;
        process().log().Info("Update Function Not Working Properly");
        animator.SetBool("Bursh", true);
        PlayerBursh->SetActive(true);
    }
    if (!s.BurshPres) {
        // A release throws away all progress, so the teeth must be brushed in one unbroken hold.
        // This branch also runs on each idle frame.
        slider.SetValue(0);
        ProgressValue = 0;
        animator.SetBool("Bursh", false);
    }
    // Compared in double: the float sum first reaches 0.9 on the 451st frame.
    if (static_cast<double>(ProgressValue) >= 0.9 && s.ProgressStatus) {
        ProgressBar->SetActive(false);
        slider.SetValue(0);
        ProgressValue = 0;
        // ProgressStatus makes the completion fire once: while it is false, a full bar does
        // nothing. Clearing BurshPres ends the hold without waiting for PressUp, so the next frame
        // takes the reset branch.
        s.ProgressStatus = false;
        s.BurshPres = false;
        BurshButton->SetActive(false);
        animator.SetBool("Bursh", false);
        ShowTextNote("Well Done Now  Wake Up Your child For School");
        Invoke("TextNoteOff", 4);
        PlayerCamera->SetActive(true);
        PlayerControl->SetActive(true);
        WashRoomCamera->SetActive(false);
        Level1FootSetp1->SetActive(false);
        Level1FootSetp2->SetActive(true);
        TriggerPoint2->SetActive(true);
        PlayerBursh->SetActive(false);
        TickTaskLine(0);
    }
}

// Runs the exercises from the flags set by the press handlers: first the completions, then one
// step of filling or a reset. FillBar1 is shared, and its fill amount holds the progress.
void PlayerHandler::ExerciseBlock() {
    PlayerHandlerStatics& s = Statics(process());
    auto& father = Require<Animator>(FatherExcersice, "PlayerHandler.FatherExcersice");
    auto& fill = Require<Image>(FillBar1, "PlayerHandler.FillBar1");
    // The completions look at last frame's sum, so the button must still be held.
    if (JumpValue >= 1 && s.First1 && s.FirstExcersice) {
        FillBar1->SetActive(false);
        ExcersiceButton->SetActive(false);
        ExcersiceButton2->SetActive(true);
        ShowTextNote("Great Now take Another Excersice");
        father.SetBool("First", false);
        // First1 keeps this exercise from completing twice. With FirstExcersice cleared before the
        // held button is looked up below, the same call normally falls into the reset branch and
        // empties the shared bar for the second exercise.
        s.First1 = false;
        s.FirstExcersice = false;
        JumpValue = 0;
        FatherExcersice->transform().SetPosition({146.95f, 0.06f, -112.13f});
        FatherExcersice->transform().SetEulerAngles({0, 0, 0});
        Dumple->SetActive(true);
    }
    if (JumpValue >= 1 && s.Scecond1 && s.SecondExcersice) {
        FillBar1->SetActive(false);
        ExcersiceButton2->SetActive(false);
        ShowTextNote("Well Done");
        father.SetBool("Second", false);
        s.SecondExcersice = false;
        s.Scecond1 = false;
        JumpValue = 0;
        Dumple->SetActive(false);
        Invoke("Complete", 3);
    }
    // One exercise advances per frame; with several flags set, First wins over Second and Second
    // over Third.
    const char* held = s.FirstExcersice    ? "First"
                       : s.SecondExcersice ? "Second"
                       : s.ThirdExcersice  ? "Third"
                                           : nullptr;
    if (held != nullptr) {
        const float f = fill.fillAmount();
        fill.SetFillAmount(f + kExerciseStep);
        // If this reaches 1 on one frame, the completion comes on the next. A release in between
        // drops the flag, and the reset below discards the full bar.
        JumpValue = f + kExerciseStep;
        father.SetBool(held, true);
        FillBar1->SetActive(true);
    } else {
        fill.SetFillAmount(0);
        JumpValue = 0;
        father.SetBool("First", false);
        father.SetBool("Second", false);
        father.SetBool("Third", false);
        FillBar1->SetActive(false);
    }
}

void PlayerHandler::PressDown() {
    Statics(process()).BurshPres = true;
    ProgressBar->SetActive(true);
}

void PlayerHandler::PressUp() {
    Statics(process()).BurshPres = false;
    ProgressBar->SetActive(false);
}

void PlayerHandler::PressDownFirstExcersice() {
    Statics(process()).FirstExcersice = true;
}

void PlayerHandler::PressUpFirstExcersice() {
    Statics(process()).FirstExcersice = false;
    // Hides the bar at once; the fill and the animation are reset by the next ExerciseBlock.
    FillBar1->SetActive(false);
}

void PlayerHandler::PressDownSecondExcersice() {
    Statics(process()).SecondExcersice = true;
}

void PlayerHandler::PressUpSecondExcersice() {
    // The bar is left to ExerciseBlock, which empties and hides it once no exercise flag is set.
    Statics(process()).SecondExcersice = false;
}

void PlayerHandler::PressDownThirdExcersice() {
    Statics(process()).ThirdExcersice = true;
}

void PlayerHandler::PressUpThirdExcersice() {
    Statics(process()).ThirdExcersice = false;
}

void PlayerHandler::GarbageCollect() {
    FadeImage->SetActive(false);
    MotherAnimator().SetBool("Vacume", false);
    DummyVacumeclener->SetActive(true);
    PlayerHandVacume->SetActive(false);
    ShowTextNote("Well Done Now Go to the Kitchen and wash Some Dishis");
    Level3TriggerPoint3->SetActive(true);
    Level3FootSetp3->SetActive(true);
    TickTaskLine(0);
    Invoke("TextNoteOff", 4);
}

}  // namespace fd::game
