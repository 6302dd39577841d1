/*
 * Runs a calendar that pays one day per claim and keeps its state in saved preferences, so it
 * survives a restart. Start calls Initialize, which loads that state and starts a looping check;
 * each pass compares the saved claim time with the wall clock and calls ActivateReward or
 * DeactivateReward. Both set isRewardReady before they repaint the day buttons, because the
 * painting reads that flag together with nextRewardIndex. ClaimReward writes the new dates, pays
 * the day and moves the index on, while Update redraws the count-down from NextRewardTime.
 */
#include "economy/zeb_daily_rewards.h"

#include <algorithm>

#include "economy/zeb_custom_reward_methods.h"
#include "economy/zeb_daily_reward_button.h"
#include "platform/core/log.h"
#include "platform/core/missing_reference.h"
#include "platform/core/process.h"
#include "platform/core/require.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/saved_progress.h"

namespace fd::game {

namespace {

// 86,400 seconds. It sets only the count-down target; readiness is decided by nextRewardDelay, so
// the two can differ.
constexpr int64_t kOneDay = 24 * 60 * 60;

std::string TwoDigits(int64_t v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

void Zeb_DailyRewards::Describe(TypeBuilder<Zeb_DailyRewards>& t) {
    t.Static<ZebDailyRewardsStatics>("instance", &ZebDailyRewardsStatics::instance)
        .Field("systemType", &Zeb_DailyRewards::systemType)
        .Field("rewardsCanvas", &Zeb_DailyRewards::rewardsCanvas)
        .Field("remainingTimeObject", &Zeb_DailyRewards::remainingTimeObject)
        .Field("remainingTimeText", &Zeb_DailyRewards::remainingTimeText)
        .Field("claimButton", &Zeb_DailyRewards::claimButton)
        .Field("iconCashSprite", &Zeb_DailyRewards::iconCashSprite)
        .Field("iconDiamondSprite", &Zeb_DailyRewards::iconDiamondSprite)
        .Field("iconSpecialSprite", &Zeb_DailyRewards::iconSpecialSprite)
        .Field("rewardMethods", &Zeb_DailyRewards::rewardMethods)
        .Field("rewardsButton", &Zeb_DailyRewards::rewardsButton)
        .Field("Timer", &Zeb_DailyRewards::Timer)
        .Field("timecounter", &Zeb_DailyRewards::timecounter)
        .Field("nextRewardDelay", &Zeb_DailyRewards::nextRewardDelay)
        .Field("checkForRewardDelay", &Zeb_DailyRewards::checkForRewardDelay)
        .Field("nextRewardIndex", &Zeb_DailyRewards::nextRewardIndex)
        .Field("isRewardReady", &Zeb_DailyRewards::isRewardReady)
        .Field("elapsedHours", &Zeb_DailyRewards::elapsedHours)
        .Field("NextRewardTime", &Zeb_DailyRewards::NextRewardTime)
        .Method("Initialize", &Zeb_DailyRewards::Initialize)
        .Method("OpenDailyRewards", &Zeb_DailyRewards::OpenDailyRewards)
        .Method("CloseDailyRewards", &Zeb_DailyRewards::CloseDailyRewards)
        .Method("ClaimReward", &Zeb_DailyRewards::ClaimReward)
        .Method("ScheduleTime", &Zeb_DailyRewards::ScheduleTime)
        .Method("UpdateRewardUI", &Zeb_DailyRewards::UpdateRewardUI)
        .Method("ActivateReward", &Zeb_DailyRewards::ActivateReward)
        .Method("DeactivateReward", &Zeb_DailyRewards::DeactivateReward);
}

Ref<Zeb_DailyRewards>& Zeb_DailyRewards::instance(Process& process) {
    return process.Statics<ZebDailyRewardsStatics>().instance;
}

// Works on the absolute value, so a target already passed counts up: -5 gives "00:00:05". Hours
// are taken modulo 24, so 90061 seconds (25 h 1 min 1 s) gives "01:01:01".
std::string Zeb_DailyRewards::FormatCountdown(int64_t seconds) {
    const int64_t s = seconds < 0 ? -seconds : seconds;
    return TwoDigits(s / 3600 % 24) + ":" + TwoDigits(s / 60 % 60) + ":" + TwoDigits(s % 60);
}

int64_t Zeb_DailyRewards::NowSeconds() const {
    return WallClock::Of(process().env()).NowSeconds();
}

// An empty text is absent without a warning. A bad text is remembered by its content, not its key,
// because CheckOnce reads the same save on every pass and would otherwise fill the log.
std::optional<CivilTime> Zeb_DailyRewards::ReadSavedTime(std::string_view key,
                                                         const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    Expected<CivilTime> t = CivilTime::ParseGeneralText(text);
    if (!t && std::find(reportedBadTexts_.begin(), reportedBadTexts_.end(), text) ==
                  reportedBadTexts_.end()) {
        // A locale change or a hand-edited save: counted as never saved rather than stuck.
        reportedBadTexts_.push_back(text);
        process().log().Warn("Zeb_DailyRewards: saved \"" + std::string(key) + "\" = \"" + text +
                             "\" is not a date and time (" + t.error() + "); counted as absent");
    }
    return t ? std::optional<CivilTime>(*t) : std::nullopt;
}

Button& Zeb_DailyRewards::DayButton(int index) const {
    // Checked as a signed number before the cast to size_t, since -1 would turn into a huge index
    // there.
    if (index < 0 || index >= static_cast<int>(rewardsButton.size())) {
        throw MissingReference(
            "Zeb_DailyRewards.rewardsButton[" + std::to_string(index) + "]",
            MissingReference::Why::OutOfRange,
            "entry " + std::to_string(index) + " of " + std::to_string(rewardsButton.size()));
    }
    return rewardsButton[static_cast<size_t>(index)].Deref();
}

Zeb_DailyRewardButton& Zeb_DailyRewards::DayReward(int index) const {
    return Require<Zeb_DailyRewardButton>(
        DayButton(index).gameObject(),
        "Zeb_DailyRewards.rewardsButton[" + std::to_string(index) + "]");
}

void Zeb_DailyRewards::OnEnable() {
    instance(process()) = SelfRef<Zeb_DailyRewards>();
}

void Zeb_DailyRewards::Start() {
    Initialize();
}

void Zeb_DailyRewards::Update() {
    ScheduleTime();
}

void Zeb_DailyRewards::Initialize() {
    SavedProgress saves(process().prefs());
    // Cleared first so that a second Initialize does not keep an earlier target when the saved
    // date is gone or unreadable.
    hasNextRewardTime_ = false;
    if (saves.HasNextRewardDatetime()) {
        if (auto next = ReadSavedTime(PrefKeys::NextRewardDatetime, saves.NextRewardDatetime())) {
            NextRewardTime = next->ToSeconds();
            hasNextRewardTime_ = true;
        }
    }
    nextRewardIndex = saves.NextRewardIndex();
    const int days = static_cast<int>(rewardsButton.size());
    // With no day buttons the range cannot be judged and the saved index is kept. With 5 days, a
    // saved 5 or -1 becomes 0 in memory; the save itself changes at the next claim.
    if (days > 0 && (nextRewardIndex < 0 || nextRewardIndex >= days)) {
        // Out of the calendar's range (fewer days than when it was saved): start the week again.
        process().log().Warn(
            "Zeb_DailyRewards: saved \"Next_Reward_Index\" = " + std::to_string(nextRewardIndex) +
            " is not a day of " + std::to_string(days) + "; day 1 is next");
        nextRewardIndex = 0;
    }
    // No claim on record means the reward is ready, so UpdateRewardUI below can paint the day
    // without relying on a check pass.
    if (saves.RewardClaimDatetime().empty()) {
        isRewardReady = true;
    }
    // Initialize can be called again by name, so an earlier loop is stopped first; otherwise two
    // checks would run side by side.
    StopAllSequences();
    StartSequence(CheckForRewards());
    UpdateRewardUI();
}

Sequence Zeb_DailyRewards::CheckForRewards() {
    for (;;) {
        // A fault in one pass must not end the checks that follow.
        process().Guard("Zeb_DailyRewards.CheckForRewards", [&] { CheckOnce(); });
        co_await Seconds{checkForRewardDelay};
    }
}

void Zeb_DailyRewards::CheckOnce() {
    SavedProgress saves(process().prefs());
    std::optional<CivilTime> claimed;
    if (saves.HasRewardClaimDatetime()) {
        claimed = ReadSavedTime(PrefKeys::RewardClaimDatetime, saves.RewardClaimDatetime());
    }
    // A missing claim date and an unreadable one end here alike, and elapsedHours keeps its old
    // value.
    if (!claimed) {
        ActivateReward();
        return;
    }
    // Dividing by 3600.0 keeps fractions of an hour. With the default delay of 23, 82,799 seconds
    // still waits and 82,800 gives exactly 23.0, which is ready. A clock that reads earlier than
    // the claim gives a negative number and waits.
    elapsedHours = static_cast<double>(NowSeconds() - claimed->ToSeconds()) / 3600.0;
    if (elapsedHours < nextRewardDelay) {
        DeactivateReward();
    } else {
        ActivateReward();
    }
}

void Zeb_DailyRewards::OpenDailyRewards() {
    rewardsCanvas->SetActive(true);
}

void Zeb_DailyRewards::CloseDailyRewards() {
    rewardsCanvas->SetActive(false);
}

void Zeb_DailyRewards::PaintDay(int index, bool claimable) {
    Button& button = DayButton(index);
    // Set before DayReward is looked up, so a button without day data still gets its interactable
    // state before the exception leaves.
    button.SetInteractable(claimable);
    const Color c = claimable ? button.normalColor() : button.disabledColor();
    Zeb_DailyRewardButton& day = DayReward(index);
    day.rewardIcon->SetColor(c);
    day.rewardText->SetColor(c);
    day.dayText->SetColor(c);
}

void Zeb_DailyRewards::UpdateRewardUI() {
    for (int i = 0; i < static_cast<int>(rewardsButton.size()); ++i) {
        // One day with a missing label leaves the others painted.
        process().Guard("Zeb_DailyRewards.UpdateRewardUI",
                        [&] { PaintDay(i, i == nextRewardIndex && isRewardReady); });
    }
}

// CheckOnce calls this on every pass while a reward waits, not just when the state changes, so
// each step here has to bear repeating.
void Zeb_DailyRewards::ActivateReward() {
    isRewardReady = true;
    UpdateRewardUI();
    remainingTimeObject->SetActive(false);
    claimButton->SetActive(true);
    OpenDailyRewards();
}

void Zeb_DailyRewards::DeactivateReward() {
    isRewardReady = false;
    UpdateRewardUI();
    remainingTimeObject->SetActive(true);
    claimButton->SetActive(false);
}

void Zeb_DailyRewards::ClaimReward() {
    SavedProgress saves(process().prefs());
    const int64_t now = NowSeconds();
    saves.SetRewardClaimDatetime(CivilTime::FromSeconds(now).ToGeneralText());
    saves.SetNextRewardDatetime(CivilTime::FromSeconds(now + kOneDay).ToGeneralText());
    hasNextRewardTime_ = false;
    // The target is read back from the saved text instead of taken from now, so it matches what
    // Initialize will load after a restart.
    if (auto next = ReadSavedTime(PrefKeys::NextRewardDatetime, saves.NextRewardDatetime())) {
        NextRewardTime = next->ToSeconds();
        hasNextRewardTime_ = true;
    }
    PaintDay(nextRewardIndex, false);
    switch (DayReward(nextRewardIndex)._reward) {
        case Zeb_DailyRewardButton::_Reward::Cash:
            rewardMethods->GiveCashReward();
            break;
        case Zeb_DailyRewardButton::_Reward::Diamond:
            rewardMethods->GiveDiamondReward();
            break;
        case Zeb_DailyRewardButton::_Reward::Special:
            break;
    }
    // Wraps after the last day: with 7 buttons, 5 becomes 6 and 6 becomes 0. The payment above
    // needs the old index, so this step comes after it.
    if (nextRewardIndex < static_cast<int>(rewardsButton.size()) - 1) {
        ++nextRewardIndex;
    } else {
        nextRewardIndex = 0;
    }
    saves.SetNextRewardIndex(nextRewardIndex);
    isRewardReady = false;
    DeactivateReward();
}

void Zeb_DailyRewards::ScheduleTime() {
    // Without a saved text or a parsed target the label keeps its last content.
    if (SavedProgress(process().prefs()).NextRewardDatetime().empty() || !hasNextRewardTime_) {
        return;
    }
    // At the default delay readiness comes an hour before this target, so the count normally gives
    // way at about "01:00:00".
    timecounter = FormatCountdown(NextRewardTime - NowSeconds());
    Timer->SetText("Next Reward: " + timecounter);
}

}  // namespace fd::game
