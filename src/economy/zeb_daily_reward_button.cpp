/*
 * Fills one day button's texts and icon from its own reward data, taking the sprite from the
 * calendar published in Zeb_DailyRewards::instance. This runs at Start and whenever UpdateButtonUI
 * is called, so later changes to the data need another call. Colours and the interactable flag are
 * left to the calendar.
 */
#include "economy/zeb_daily_reward_button.h"

#include "economy/zeb_daily_rewards.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fd::game {

void Zeb_DailyRewardButton::Describe(TypeBuilder<Zeb_DailyRewardButton>& t) {
    t.Field("_reward", &Zeb_DailyRewardButton::_reward)
        .Field("rewardDay", &Zeb_DailyRewardButton::rewardDay)
        .Field("rewardValue", &Zeb_DailyRewardButton::rewardValue)
        .Field("rewardIcon", &Zeb_DailyRewardButton::rewardIcon)
        .Field("rewardText", &Zeb_DailyRewardButton::rewardText)
        .Field("dayText", &Zeb_DailyRewardButton::dayText)
        .Method("UpdateButtonUI", &Zeb_DailyRewardButton::UpdateButtonUI)
        .Method("CollectReward", &Zeb_DailyRewardButton::CollectReward);
}

void Zeb_DailyRewardButton::Start() {
    UpdateButtonUI();
}

void Zeb_DailyRewardButton::UpdateButtonUI() {
    const int day = static_cast<int>(rewardDay);
    // The enum counts from 0 and the label from 1, so Day3, stored as 2, reads "Day 3". A value
    // outside the enum leaves the label's text as it is.
    if (day >= 0 && day <= static_cast<int>(RewardDay::Day7)) {
        dayText->SetText("Day " + std::to_string(day + 1));
    }
    // The calendar is dereferenced only for the sprite, after the day and amount texts are set, so
    // those two do not depend on it.
    Ref<Zeb_DailyRewards> calendar = Zeb_DailyRewards::instance(process());
    calendar.SetLabel("Zeb_DailyRewards.instance");
    switch (_reward) {
        case _Reward::Cash:
            rewardText->SetText("Cash: " + std::to_string(rewardValue));
            rewardIcon->SetSprite(calendar->iconCashSprite);
            break;
        case _Reward::Diamond:
            rewardText->SetText("Diamond: " + std::to_string(rewardValue));
            rewardIcon->SetSprite(calendar->iconDiamondSprite);
            break;
        case _Reward::Special:
            rewardText->SetText("Special: " + std::to_string(rewardValue));
            rewardIcon->SetSprite(calendar->iconSpecialSprite);
            break;
    }
}

}  // namespace fd::game
