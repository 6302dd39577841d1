#pragma once
// One day of the reward calendar: its label, amount and icon. The calendar enables and colours
// it; the claim pays its rewardValue.

#include <string>
#include <utility>

#include "platform/core/behaviour.h"
#include "platform/core/field_codec.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class Image;
class Text;
}  // namespace fd

namespace fd::game {

/// A day button's reward data and labels.
class Zeb_DailyRewardButton : public Behaviour {
public:
    static constexpr const char* kTypeName = "Zeb_DailyRewardButton";
    /// What a day pays.
    enum class _Reward { Cash = 0, Diamond = 1, Special = 2 };
    /// Which day of the week-long calendar.
    enum class RewardDay { Day1 = 0, Day2, Day3, Day4, Day5, Day6, Day7 };

    /// The six fields and UpdateButtonUI, CollectReward.
    static void Describe(TypeBuilder<Zeb_DailyRewardButton>& t);

    /// UpdateButtonUI.
    void Start() override;
    /// Day label, amount text and the kind's icon from the calendar.
    void UpdateButtonUI();
    /// Claims go through the calendar's claim button.
    void CollectReward() {}

    /// The kind paid.
    _Reward _reward = _Reward::Cash;
    /// The day shown.
    RewardDay rewardDay = RewardDay::Day1;
    /// Amount paid on claim.
    int rewardValue = 0;
    /// Icon of the kind.
    Ref<Image> rewardIcon;
    /// "Cash: 100" and the like.
    Ref<Text> rewardText;
    /// "Day 1" ... "Day 7".
    Ref<Text> dayText;
};

}  // namespace fd::game

namespace fd {
/// Scene-data names of Zeb_DailyRewardButton._Reward.
template <>
struct EnumNames<game::Zeb_DailyRewardButton::_Reward> {
    static constexpr std::pair<game::Zeb_DailyRewardButton::_Reward, const char*> values[] = {
        {game::Zeb_DailyRewardButton::_Reward::Cash, "Cash"},
        {game::Zeb_DailyRewardButton::_Reward::Diamond, "Diamond"},
        {game::Zeb_DailyRewardButton::_Reward::Special, "Special"}};
};
/// Scene-data names of Zeb_DailyRewardButton.RewardDay.
template <>
struct EnumNames<game::Zeb_DailyRewardButton::RewardDay> {
    using D = game::Zeb_DailyRewardButton::RewardDay;
    static constexpr std::pair<D, const char*> values[] = {
        {D::Day1, "Day1"}, {D::Day2, "Day2"}, {D::Day3, "Day3"}, {D::Day4, "Day4"},
        {D::Day5, "Day5"}, {D::Day6, "Day6"}, {D::Day7, "Day7"}};
};
}  // namespace fd
