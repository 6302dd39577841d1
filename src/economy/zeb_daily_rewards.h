#pragma once
// The daily reward calendar. The first reward is claimable at once; each later one 23 hours
// after the previous claim (the count-down aims at 24 hours, as the saved "NextReward_Datetime"
// says). A readiness check every 2 s of game time switches between Waiting and Claimable and
// re-opens the calendar while a reward waits. State is restored from three saved keys on start;
// the date texts read the device's wall clock, and one that does not parse counts as absent.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/field_codec.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"
#include "platform/device/wall_clock.h"

namespace fd {
class Button;
class Text;
}  // namespace fd

namespace fd::game {

class Zeb_DailyRewards;
class Zeb_CustomRewardMethods;
class Zeb_DailyRewardButton;

/// Reward kinds, as the calendar's saves once described them; nothing reads them now.
enum class _Reward { Cash = 0, Diamond = 1, Special = 2 };

/// A kind and an amount; nothing builds one now.
struct TheReward {
    _Reward _rewardType = _Reward::Cash;
    int Amount = 0;
};

/// The calendar's process-wide state.
struct ZebDailyRewardsStatics {
    /// The calendar active now; set each time one becomes active.
    Ref<Zeb_DailyRewards> instance;
};

/// The calendar behaviour; its object stays active while the menu shows, so closing the panel
/// does not stop the readiness check or the count-down.
class Zeb_DailyRewards : public Behaviour {
public:
    static constexpr const char* kTypeName = "Zeb_DailyRewards";
    /// Read by no operation: both schedules are the same.
    enum class SystemType { Daily = 0, Hourly = 1 };

    /// The fields in declaration order, `instance`, and the operations.
    static void Describe(TypeBuilder<Zeb_DailyRewards>& t);
    /// The active calendar (empty before one becomes active).
    static Ref<Zeb_DailyRewards>& instance(Process& process);
    /// The count-down text: hours (days dropped), minutes, seconds, two digits each, no sign.
    static std::string FormatCountdown(int64_t seconds);

    /// Publishes `instance`.
    void OnEnable() override;
    /// Initialize.
    void Start() override;
    /// ScheduleTime.
    void Update() override;

    /// Loads the saved state, starts the readiness check, refreshes the day buttons.
    void Initialize();
    /// Shows the calendar panel.
    void OpenDailyRewards();
    /// Hides the calendar panel.
    void CloseDailyRewards();
    /// Pays the day of nextRewardIndex and starts waiting for the next one.
    void ClaimReward();
    /// Redraws the count-down while a next reward time is saved.
    void ScheduleTime();
    /// Enables and colours the day buttons.
    void UpdateRewardUI();
    /// Claimable: claim button shown, calendar opened.
    void ActivateReward();
    /// Waiting: count-down shown.
    void DeactivateReward();

    /// The day button of `index`, or MissingReference naming the entry.
    Button& DayButton(int index) const;
    /// The day data on the button of `index`, or MissingReference.
    Zeb_DailyRewardButton& DayReward(int index) const;

    SystemType systemType = SystemType::Daily;
    /// The calendar panel.
    ObjectRef rewardsCanvas;
    /// Shown while no reward is claimable.
    ObjectRef remainingTimeObject;
    /// Not used.
    Ref<Text> remainingTimeText;
    /// Shown while a reward is claimable.
    ObjectRef claimButton;
    /// Icon sprites per reward kind, used by the day buttons.
    std::string iconCashSprite;
    std::string iconDiamondSprite;
    std::string iconSpecialSprite;
    /// Pays the rewards.
    Ref<Zeb_CustomRewardMethods> rewardMethods;
    /// The day buttons in day order.
    std::vector<Ref<Button>> rewardsButton;
    /// The count-down label.
    Ref<Text> Timer;
    /// The last formatted count-down.
    std::string timecounter;
    /// Hours after a claim at which the next reward becomes claimable.
    double nextRewardDelay = 23.0;
    /// Game seconds between two readiness checks.
    float checkForRewardDelay = 2.0f;
    /// Index into rewardsButton of the day the next claim pays.
    int nextRewardIndex = 0;
    /// A reward is claimable now.
    bool isRewardReady = false;
    /// Hours since the last claim, as of the last readiness check.
    double elapsedHours = 0;
    /// The count-down target (last claim plus one day), as local seconds since 1970; 0 until a
    /// saved time has been read.
    int64_t NextRewardTime = 0;

private:
    /// The readiness check, looping until the behaviour stops.
    Sequence CheckForRewards();
    /// One pass of the check.
    void CheckOnce();
    /// Reads a saved date text; a bad one is logged once and counts as absent.
    std::optional<CivilTime> ReadSavedTime(std::string_view key, const std::string& text);
    /// Colours one day's labels and sets its interactable flag.
    void PaintDay(int index, bool claimable);
    int64_t NowSeconds() const;

    bool hasNextRewardTime_ = false;
    std::vector<std::string> reportedBadTexts_;
};

}  // namespace fd::game

namespace fd {
/// Scene-data names of Zeb_DailyRewards.SystemType.
template <>
struct EnumNames<game::Zeb_DailyRewards::SystemType> {
    static constexpr std::pair<game::Zeb_DailyRewards::SystemType, const char*> values[] = {
        {game::Zeb_DailyRewards::SystemType::Daily, "Daily"},
        {game::Zeb_DailyRewards::SystemType::Hourly, "Hourly"}};
};
}  // namespace fd
