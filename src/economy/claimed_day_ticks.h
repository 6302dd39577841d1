#pragma once
// The reward calendar ticks the days of this week already claimed, so they read as done and not
// as days to come.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd::game {

class Zeb_DailyRewards;

class ClaimedDayTicks : public Behaviour {
public:
    static constexpr const char* kTypeName = "ClaimedDayTicks";
    /// Fields Calendar, Ticks.
    static void Describe(TypeBuilder<ClaimedDayTicks>& t);

    void LateUpdate() override;

    Ref<Zeb_DailyRewards> Calendar;
    /// One tick per day button, in day order; shown for the days before the next reward.
    std::vector<ObjectRef> Ticks;
};

}  // namespace fd::game
