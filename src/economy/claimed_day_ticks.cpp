/*
 * Keeps each tick in step with the calendar's nextRewardIndex on every late update, holding no
 * state of its own.
 */
#include "economy/claimed_day_ticks.h"

#include "economy/zeb_daily_rewards.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"

namespace fd::game {

void ClaimedDayTicks::Describe(TypeBuilder<ClaimedDayTicks>& t) {
    t.Field("Calendar", &ClaimedDayTicks::Calendar).Field("Ticks", &ClaimedDayTicks::Ticks);
}

void ClaimedDayTicks::LateUpdate() {
    const int next = Calendar->nextRewardIndex;
    for (size_t i = 0; i < Ticks.size(); ++i) {
        // With a next index of 3, ticks 0 to 2 show; with 0, none does.
        const bool claimed = static_cast<int>(i) < next;
        if (Ticks[i]->activeSelf() != claimed) {
            Ticks[i]->SetActive(claimed);
        }
    }
}

}  // namespace fd::game
