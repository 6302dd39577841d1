// The daily reward calendar on a week of seven days: the first run, claims and their payments,
// the 23-hour rule against the wall clock, the wrap after the last day, the count-down text,
// restoring from the saves, and saved texts that do not parse.

#include "economy/zeb_daily_rewards.h"

#include <string>
#include <vector>

#include "economy/zeb_daily_reward_button.h"
#include "economy_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fd::game {
namespace {

using economytest::EconomyGame;

// Wall-clock offsets are in seconds and held as double, so cases can write 22 * kHour + 59 * 60
// directly.
constexpr double kHour = 3600;
// Matches day0 to day6 in the scenes and is the modulus for the wrap after the last day.
constexpr int kDays = 7;

/// The calendar fixture, started (one frame run) at the fixture's morning.
class Calendar {
public:
    // Loading alone runs nothing; the single frame lets the calendar start, read the saves and set
    // up its first state.
    explicit Calendar(const char* scene = "Calendar") : scene_(scene) {
        game.Load(scene);
        game.Frames(1);
    }

    Zeb_DailyRewards& calendar() { return game.Get<Zeb_DailyRewards>("calendar"); }
    Button& Day(int i) { return game.Get<Button>("day" + std::to_string(i)); }
    /// Presses the claim button as the player would.
    bool Claim() { return game.Get<Button>("claim").Click(); }
    /// Moves the wall clock on and runs one readiness pass's worth of game time.
    void Later(double seconds) {
        // Wall clock and game time are separate here. Advancing the clock alone changes no state
        // until a readiness pass looks at it, and 2.1 game seconds, 126 frames, is enough to reach
        // the next pass. Running frames does not move the stopped wall clock, so offsets stay
        // exact.
        game.clock().Advance(seconds);
        game.Seconds(2.1);
    }
    /// A fresh process over the same saves, started.
    void Restart() {
        // Saves and clock survive the restart while the objects are built anew, so whatever state
        // shows afterwards was restored from the saves.
        game.RestartAt(scene_);
        game.Frames(1);
    }
    /// "Claimable" or "Waiting" from what shows, or the mix spelled out.
    std::string State() {
        // The claim button, the remaining-time object and the calendar's flag have to agree. A
        // disagreement is returned as text, so a failed comparison shows which of the three is
        // off.
        const bool claim = game.Active("claim");
        const bool remaining = game.Active("remaining");
        if (claim && !remaining && calendar().isRewardReady) {
            return "Claimable";
        }
        if (!claim && remaining && !calendar().isRewardReady) {
            return "Waiting";
        }
        return std::string("claim=") + (claim ? "1" : "0") +
               " remaining=" + (remaining ? "1" : "0") +
               " ready=" + (calendar().isRewardReady ? "1" : "0");
    }
    /// The indices of the interactable day buttons.
    std::vector<int> OpenDays() {
        // A list catches a second day left open by mistake as well as the wrong day being open.
        std::vector<int> out;
        for (int i = 0; i < kDays; ++i) {
            if (Day(i).interactable()) {
                out.push_back(i);
            }
        }
        return out;
    }
    std::string TimerText() { return game.Get<Text>("timer").text(); }

    EconomyGame game;

private:
    // The pointer is kept, not the characters, so the argument has to outlive the calendar; string
    // literals do.
    const char* scene_;
};

// With no claim saved, day 1 is ready at once. The timer keeps the scene's "untouched" text, as
// there is no next reward time to count down to.
TEST(DailyRewards, FirstRunOpensItselfWithDayOneClaimable) {
    Calendar c;
    EXPECT_TRUE(c.game.Active("panel"));
    EXPECT_EQ(c.State(), "Claimable");
    EXPECT_EQ(c.OpenDays(), std::vector<int>{0});
    EXPECT_EQ(c.TimerText(), "untouched");
    EXPECT_EQ(c.calendar().nextRewardIndex, 0);
    EXPECT_EQ(Zeb_DailyRewards::instance(c.game.process()).Get(), &c.calendar());
    // The open day wears the button's normal colour, the others its disabled one.
    const Color normal = c.Day(0).normalColor();
    // The disabled colour comes from day 1 because days 0 and 1 are in opposite states here; the
    // texts and icons must follow their own button's state.
    const Color disabled = c.Day(1).disabledColor();
    EXPECT_EQ(c.game.Get<Text>("amount0").color(), normal);
    EXPECT_EQ(c.game.Get<Image>("icon0").color(), normal);
    EXPECT_EQ(c.game.Get<Text>("label1").color(), disabled);
    EXPECT_EQ(c.game.Get<Image>("icon1").color(), disabled);
    // Nothing is saved until a claim.
    EXPECT_FALSE(c.game.prefs().HasKey("Reward_Claim_Datetime"));
    EXPECT_FALSE(c.game.prefs().HasKey("Next_Reward_Index"));
}

TEST(DailyRewards, DayButtonsShowTheirDayAmountAndIcon) {
    // The days chosen cover the three reward kinds and both ends of the week. Labels count from 1,
    // so index 6 reads "Day 7".
    struct Case {
        int day;
        const char* label;
        const char* amount;
        const char* icon;
    } cases[] = {{0, "Day 1", "Cash: 100", "cash"},
                 {2, "Day 3", "Diamond: 5", "diamond"},
                 {3, "Day 4", "Special: 1", "special"},
                 {6, "Day 7", "Cash: 500", "cash"}};
    Calendar c;
    // The days start once the calendar has opened their panel.
    c.game.Frames(1);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.day);
        const std::string i = std::to_string(k.day);
        EXPECT_EQ(c.game.Get<Text>("label" + i).text(), k.label);
        EXPECT_EQ(c.game.Get<Text>("amount" + i).text(), k.amount);
        EXPECT_EQ(c.game.Get<Image>("icon" + i).sprite(), k.icon);
    }
}

// The saved next time is 24 hours after the claim, although the reward already opens after 23. The
// countdown uses the former and readiness the latter.
TEST(DailyRewards, AClaimSavesTheTimesPaysAndWaits) {
    Calendar c;
    ASSERT_TRUE(c.Claim());
    // Saved times are month/day/year with a 12-hour clock and no leading zeros. Restoring parses
    // this same form, so a changed format would make existing saves unreadable.
    EXPECT_EQ(c.game.saves().RewardClaimDatetime(), "3/1/2026 8:00:00 AM");
    EXPECT_EQ(c.game.saves().NextRewardDatetime(), "3/2/2026 8:00:00 AM");
    EXPECT_EQ(c.game.saves().NextRewardIndex(), 1);
    EXPECT_EQ(c.game.saves().Account("Cash"), 100);
    EXPECT_EQ(c.State(), "Waiting");
    EXPECT_TRUE(c.OpenDays().empty());
    EXPECT_EQ(c.game.Get<Text>("amount0").color(), c.Day(0).disabledColor());
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas in the initializer would split the macro's arguments.
    EXPECT_EQ(c.calendar().NextRewardTime, (CivilTime{2026, 3, 2, 8, 0, 0}.ToSeconds()));
    // The claim button no longer shows, so a second press pays nothing.
    EXPECT_FALSE(c.Claim());
    EXPECT_EQ(c.game.saves().Account("Cash"), 100);
}

// The limit is inclusive: 22h59 waits and exactly 23h opens. A long absence skips nothing, so
// after three days day index 1 is still the one open.
TEST(DailyRewards, TheNextRewardComesTwentyThreeHoursAfterAClaim) {
    struct Case {
        const char* name;
        double after;
        std::string state;
        std::vector<int> open;
    } cases[] = {
        {"at once", 0, "Waiting", {}},
        {"22h59", 22 * kHour + 59 * 60, "Waiting", {}},
        {"23h", 23 * kHour, "Claimable", {1}},
        {"three days", 72 * kHour, "Claimable", {1}},
        // A clock set back before the claim still waits.
        {"clock set back", -5 * kHour, "Waiting", {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Calendar c;
        ASSERT_TRUE(c.Claim());
        // The panel is closed after the claim, so finding it active later means the calendar
        // opened it itself.
        c.game.Get<Zeb_DailyRewards>("calendar").CloseDailyRewards();
        c.Later(k.after);
        EXPECT_EQ(c.State(), k.state);
        EXPECT_EQ(c.OpenDays(), k.open);
        EXPECT_EQ(c.game.Active("panel"), k.state == "Claimable") << "opens itself when ready";
    }
}

// The starting frame and 1.9 seconds make 115 frames, short of the 120 in two seconds, so the due
// reward goes unnoticed. Another 12 frames pass that mark and the next check finds it.
TEST(DailyRewards, ReadinessIsCheckedEveryTwoSecondsOfGameTime) {
    Calendar c;
    ASSERT_TRUE(c.Claim());
    c.game.clock().Advance(23 * kHour);
    c.game.Seconds(1.9);
    EXPECT_EQ(c.State(), "Waiting");
    c.game.Seconds(0.2);
    EXPECT_EQ(c.State(), "Claimable");
}

TEST(DailyRewards, ClosedWhileClaimableItOpensAgainWithinTwoSeconds) {
    Calendar c;
    c.calendar().CloseDailyRewards();
    EXPECT_FALSE(c.game.Active("panel"));
    // The clock has not moved and nothing was claimed; the readiness pass alone brings the panel
    // back.
    c.game.Seconds(2.1);
    EXPECT_TRUE(c.game.Active("panel"));
}

// The text counts to 24 hours after the claim, so at 23 hours it still shows 01:00:00 even though
// the reward can be claimed. A clock set back two hours is 26 hours from the target and shows
// 02:00:00 once the full day is dropped.
TEST(DailyRewards, TheCountDownShowsHoursMinutesAndSecondsWithoutDaysOrSign) {
    struct Case {
        double after;  // since the claim
        const char* text;
    } cases[] = {
        {1, "Next Reward: 23:59:59"},
        {22 * kHour + 59 * 60, "Next Reward: 01:01:00"},
        {23 * kHour, "Next Reward: 01:00:00"},
        {24 * kHour - 1, "Next Reward: 00:00:01"},
        // Past the target the time since it shows.
        {25 * kHour + 30, "Next Reward: 01:00:30"},
        // More than a day away (clock set back): the days are dropped.
        {-2 * kHour, "Next Reward: 02:00:00"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        Calendar c;
        ASSERT_TRUE(c.Claim());
        c.game.clock().Advance(k.after);
        // One frame is enough: the text is refreshed without waiting for a readiness pass.
        c.game.Frames(1);
        EXPECT_EQ(c.TimerText(), k.text);
        // The field holds the bare time; the prefix is added for the label.
        EXPECT_EQ("Next Reward: " + c.calendar().timecounter, k.text);
    }
}

// The sign is dropped first and whole days next: 90061 is 86400 + 3600 + 60 + 1 and gives
// 01:01:01, and -86405 gives 00:00:05.
TEST(DailyRewards, FormatCountdown) {
    struct Case {
        int64_t seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"},     {59, "00:00:59"},        {3600, "01:00:00"},
                 {86399, "23:59:59"}, {86400, "00:00:00"},     {90061, "01:01:01"},
                 {-61, "00:01:01"},   {-86400 - 5, "00:00:05"}};
    for (const auto& k : cases) {
        EXPECT_EQ(Zeb_DailyRewards::FormatCountdown(k.seconds), k.text) << k.seconds;
    }
}

// The amounts are running totals. Diamond days pay into the "Gems" key, so day index 2 adds 5
// there and index 5 adds 10. Index 3, the special day, changes neither total. The eighth claim is
// index 0 again and adds its 100 to 1100.
TEST(DailyRewards, ClaimsPayTheClaimedDayIntoItsKindsKey) {
    // A week and a day of claims, each 23 hours after the one before.
    struct Step {
        int day;
        int cash;
        int gems;
    } steps[] = {{0, 100, 0}, {1, 300, 0},  {2, 300, 5},   {3, 300, 5},
                 {4, 600, 5}, {5, 600, 15}, {6, 1100, 15}, {0, 1200, 15}};
    Calendar c;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.day);
        // Fatal, because the totals of later steps make no sense once a day is out of sequence.
        ASSERT_EQ(c.OpenDays(), std::vector<int>{s.day});
        ASSERT_TRUE(c.Claim());
        EXPECT_EQ(c.game.saves().Account("Cash"), s.cash);
        EXPECT_EQ(c.game.saves().Account("Gems"), s.gems);
        EXPECT_EQ(c.game.saves().NextRewardIndex(), (s.day + 1) % kDays);
        c.Later(23 * kHour);
    }
    // The special day credits no key.
    EXPECT_FALSE(c.game.prefs().HasKey("Special"));
}

TEST(DailyRewards, PaymentsAddToWhatTheKeyAlreadyHolds) {
    Calendar c;
    // Written after the calendar has started, so the payment must add to what the key holds at the
    // claim, not to a balance remembered from the start.
    c.game.saves().SetAccount("Cash", 4000);
    ASSERT_TRUE(c.Claim());
    EXPECT_EQ(c.game.saves().Account("Cash"), 4100);
}

TEST(DailyRewards, AStartRestoresTheSavedState) {
    struct Case {
        const char* name;
        double after;  // since the claim, before the new start
        std::string state;
        std::vector<int> open;
        const char* timer;
    } cases[] = {
        {"an hour later", kHour, "Waiting", {}, "Next Reward: 23:00:00"},
        {"a day later", 24 * kHour, "Claimable", {1}, "Next Reward: 00:00:00"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Calendar c;
        ASSERT_TRUE(c.Claim());
        // No frame runs before the restart, so the old process never acts on the new time and the
        // result comes from the new start alone.
        c.game.clock().Advance(k.after);
        c.Restart();
        EXPECT_EQ(c.calendar().nextRewardIndex, 1);
        EXPECT_EQ(c.State(), k.state);
        EXPECT_EQ(c.OpenDays(), k.open);
        // A day later the target is reached exactly, which shows as zero. The text is written
        // although the reward is claimable, because a next time was saved.
        EXPECT_EQ(c.TimerText(), k.timer);
        EXPECT_EQ(c.game.Active("panel"), k.state == "Claimable");
    }
}

TEST(DailyRewards, ClaimingTheLastDayWrapsToTheFirst) {
    Calendar c;
    c.game.saves().SetNextRewardIndex(6);
    // Two days before the fixture's morning, well past 23 hours. The restart is needed because the
    // running calendar has already started without these values.
    c.game.saves().SetRewardClaimDatetime("2/27/2026 8:00:00 AM");
    c.Restart();
    ASSERT_EQ(c.OpenDays(), std::vector<int>{6});
    ASSERT_TRUE(c.Claim());
    EXPECT_EQ(c.game.saves().NextRewardIndex(), 0);
    // Day 7 pays 500 and the earlier days were never claimed, so this is the whole balance.
    EXPECT_EQ(c.game.saves().Account("Cash"), 500);
    c.Later(23 * kHour);
    EXPECT_EQ(c.OpenDays(), std::vector<int>{0});
}

// Each value is judged separately. A garbled claim time makes the reward claimable but keeps the
// saved index, whereas an index outside 0 to 6 becomes 0. A garbled next time affects the timer
// and not readiness: a claim at 7:00 is one hour old, so the calendar waits. In the first case the
// next time still parses and lies exactly 24 hours ahead, hence 00:00:00.
TEST(DailyRewards, SavedValuesThatDoNotFitCountAsAbsent) {
    struct Case {
        const char* name;
        const char* claimed;  // nullptr: not saved
        const char* next;     // nullptr: not saved
        int index;
        std::string state;
        std::vector<int> open;
        const char* timer;
        const char* logged;  // nullptr: nothing logged
    } cases[] = {
        {"claim time garbled",
         "yesterday",
         "3/2/2026 8:00:00 AM",
         2,
         "Claimable",
         {2},
         "Next Reward: 00:00:00",
         "\"Reward_Claim_Datetime\" = \"yesterday\""},
        {"claim time another locale",
         "01.03.2026 07:00:00",
         "02.03.2026 07:00:00",
         2,
         "Claimable",
         {2},
         "untouched",
         "\"NextReward_Datetime\" = \"02.03.2026 07:00:00\""},
        {"claim time empty", "", nullptr, 0, "Claimable", {0}, "untouched", nullptr},
        {"next time garbled",
         "3/1/2026 7:00:00 AM",
         "soon",
         1,
         "Waiting",
         {},
         "untouched",
         "\"NextReward_Datetime\" = \"soon\""},
        {"index past the last day",
         "2/20/2026 8:00:00 AM",
         nullptr,
         42,
         "Claimable",
         {0},
         "untouched",
         "\"Next_Reward_Index\" = 42"},
        {"negative index",
         "2/20/2026 8:00:00 AM",
         nullptr,
         -3,
         "Claimable",
         {0},
         "untouched",
         "\"Next_Reward_Index\" = -3"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EconomyGame game;
        // The variable does not hide the namespace here, because lookup of a name before ::
        // ignores variables.
        game::SavedProgress saves = game.saves();
        if (k.claimed != nullptr) {
            saves.SetRewardClaimDatetime(k.claimed);
        }
        if (k.next != nullptr) {
            saves.SetNextRewardDatetime(k.next);
        }
        saves.SetNextRewardIndex(k.index);
        game.Load("Calendar");
        // Several passes run over the same bad value so that the log count below can tell one
        // report from a repeated one.
        game.Seconds(4.1);  // three readiness passes
        auto& cal = game.Get<Zeb_DailyRewards>("calendar");
        const bool claimable = game.Active("claim");
        // Anything short of both signs being present counts as "Waiting".
        EXPECT_EQ(claimable && cal.isRewardReady ? "Claimable" : "Waiting", k.state);
        std::vector<int> open;
        for (int i = 0; i < kDays; ++i) {
            if (game.Get<Button>("day" + std::to_string(i)).interactable()) {
                open.push_back(i);
            }
        }
        EXPECT_EQ(open, k.open);
        EXPECT_EQ(game.Get<Text>("timer").text(), k.timer);
        if (k.logged != nullptr) {
            EXPECT_EQ(game.CountLog(k.logged), 1) << "once, not every pass\n" << game.LogText();
        }
    }
}

TEST(DailyRewards, AClaimAfterAGarbledSaveWritesGoodTextsAgain) {
    EconomyGame game;
    game.saves().SetRewardClaimDatetime("garbage");
    game.saves().SetNextRewardDatetime("garbage");
    game.Load("Calendar");
    game.Frames(1);
    ASSERT_TRUE(game.Get<Button>("claim").Click());
    EXPECT_EQ(game.saves().RewardClaimDatetime(), "3/1/2026 8:00:00 AM");
    game.Frames(1);
    // The next time is a full day ahead, so the text reads zero until the clock moves; an hour
    // later it reads 23:00:00. Both show that the claim replaced the garbled next time.
    EXPECT_EQ(game.Get<Text>("timer").text(), "Next Reward: 00:00:00");
    game.clock().Advance(kHour);
    game.Frames(1);
    EXPECT_EQ(game.Get<Text>("timer").text(), "Next Reward: 23:00:00");
}

// The fault must stay within the one day: the frame run by the constructor logs it, and a claim
// still closes every day and pays.
TEST(DailyRewards, ADayWithAMissingLabelLeavesTheOthersWorking) {
    Calendar c("CalendarNoText");
    // Day 2's missing amount text is logged; day 1 still opens and pays.
    EXPECT_NE(c.game.LogText().find("Zeb_DailyRewardButton.rewardText"), std::string::npos)
        << c.game.LogText();
    EXPECT_EQ(c.State(), "Claimable");
    EXPECT_EQ(c.OpenDays(), std::vector<int>{0});
    ASSERT_TRUE(c.Claim());
    EXPECT_EQ(c.game.saves().Account("Cash"), 100);
    EXPECT_EQ(c.State(), "Waiting");
    EXPECT_TRUE(c.OpenDays().empty());
}

}  // namespace
}  // namespace fd::game
