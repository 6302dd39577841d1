#pragma once
// The level's count-down: the limit of the level (from a ten-entry table in scene data) runs
// down in game time and shows as minutes and seconds; when it runs out the failure panel and a
// video ad are shown, once, until starton_failtime grants ten more seconds.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class Text;
}

namespace fd::game {

/// The timer's process-wide state; reset on every start of the gameplay scene.
struct TimeControllerStatics {
    /// True once the time-out has been handled.
    bool isTimeOver = false;
    /// While true the count-down stands still; completing the level sets it.
    bool isGamePaused = false;
};

/// The level timer behaviour.
class TimeController : public Behaviour {
public:
    static constexpr const char* kTypeName = "TimeController";
    /// The fields below, the two statics, and starton_failtime.
    static void Describe(TypeBuilder<TimeController>& t);
    /// The timer's process-wide state.
    static TimeControllerStatics& Statics(Process& process);
    /// The display of `t` remaining seconds: "0" + minutes + ":" + two-digit seconds.
    static std::string FormatTime(float t);

    /// Loads the level's limit and clears the statics.
    void Start() override;
    /// Counts down, handles the time-out, redraws the text.
    void Update() override;
    /// The table holds one limit per level.
    Expected<void> CheckFields() const override;

    /// Ten more seconds, and the time-out armed again.
    void starton_failtime();

    /// The HUD text of the remaining time.
    Ref<Text> timecounterText;
    /// Time limit in seconds per level index.
    std::vector<int> timeToCompleteLevels;
    /// The failure panel shown at time-out.
    ObjectRef FailPenal;
    /// Remaining seconds; below 0 the time is over.
    float timeToCompleteLevel = 0;
    /// The level index modulo the level count.
    int remainder = 0;
};

}  // namespace fd::game
