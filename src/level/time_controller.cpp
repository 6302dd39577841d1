/*
 * Counts a level's time limit down and handles the time-out once. Start picks the limit and clears
 * two process-wide flags, and Update then counts, checks for the time-out and redraws the text in
 * each frame. Level_Manager::Complete stops the count from outside through isGamePaused.
 */
#include "level/time_controller.h"

#include <cmath>

#include "level/game_play.h"
#include "level/running_level.h"
#include "platform/core/math.h"
#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/ui/text.h"
#include "shell/level_plan.h"

namespace fd::game {

void TimeController::Describe(TypeBuilder<TimeController>& t) {
    t.Field("timecounterText", &TimeController::timecounterText)
        .Field("timeToCompleteLevels", &TimeController::timeToCompleteLevels)
        .Field("FailPenal", &TimeController::FailPenal)
        .Field("timeToCompleteLevel", &TimeController::timeToCompleteLevel)
        .Field("remainder", &TimeController::remainder)
        .Static<TimeControllerStatics>("isTimeOver", &TimeControllerStatics::isTimeOver)
        .Static<TimeControllerStatics>("isGamePaused", &TimeControllerStatics::isGamePaused)
        .Method("starton_failtime", &TimeController::starton_failtime);
}

TimeControllerStatics& TimeController::Statics(Process& process) {
    return process.Statics<TimeControllerStatics>();
}

// For 125, 125 % 60 leaves 5 seconds and 125 / 60 gives 2 minutes, so the text is "02:05".
std::string TimeController::FormatTime(float t) {
    const int seconds = SaturatedInt(t) % 60;
    const int minutes = SaturatedInt(std::fabs(t / 60));
    std::string out = "0" + std::to_string(minutes) + ":";
    if (seconds <= 9) {
        out += "0";
    }
    return out + std::to_string(seconds);
}

Expected<void> TimeController::CheckFields() const {
    // The exact size is what keeps the lookup in Start in range, since `remainder` runs from 0 to
    // kLevelCount - 1.
    if (timeToCompleteLevels.size() != static_cast<size_t>(kLevelCount)) {
        return Fail("timeToCompleteLevels needs " + std::to_string(kLevelCount) +
                    " entries (one per level index), has " +
                    std::to_string(timeToCompleteLevels.size()));
    }
    return Ok();
}

void TimeController::Start() {
    // A negative index (a hand-edited save) still picks an entry of the table.
    remainder = ((RunningLevelIndex(*this) % kLevelCount) + kLevelCount) % kLevelCount;
    // With ten levels, index 10 wraps to entry 0 and -1 to entry 9, so the timer has a limit even
    // where Level_Manager skips its steps.
    timeToCompleteLevel = static_cast<float>(timeToCompleteLevels.at(remainder));
    // The flags outlive the scene; left set, a completed level's pause would hold the next level's
    // clock still.
    Statics(process()).isTimeOver = false;
    Statics(process()).isGamePaused = false;
}

void TimeController::Update() {
    TimeControllerStatics& statics = Statics(process());
    // The text shows the value the frame began with, so it lags the count by one frame.
    const float t = timeToCompleteLevel;
    // Counting ends with the first step below zero: 0.01 less a frame of 0.02 gives -0.01, and
    // later frames leave it there.
    if (t >= 0 && !statics.isGamePaused) {
        timeToCompleteLevel = t - process().time().deltaTime();
    }
    // Tests the reduced value, so the time-out falls in the frame that crosses zero. isTimeOver
    // then keeps the panel and the ad hook from firing again in every later frame.
    if (timeToCompleteLevel < 0 && !statics.isTimeOver) {
        FailPenal->SetActive(true);
        Game_Play::Game(process())->LoadingOrvo();
        statics.isTimeOver = true;
    }
    timecounterText->SetText(FormatTime(t));
}

void TimeController::starton_failtime() {
    // Sets the count to 10 rather than adding to it. It has to be back above zero when isTimeOver
    // is cleared, or the next Update would report the time-out again.
    timeToCompleteLevel = 10;
    Statics(process()).isTimeOver = false;
    Statics(process()).isGamePaused = false;
}

}  // namespace fd::game
