// The driver's own errors for the commands testers write against the game: a wrong component
// name, a type mismatch, an index past the live behaviours, a call with the wrong arguments.
// Each stops the run at its line with "file:line: message" and exit 2; nothing after it runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_familyday.h"
#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;

// One bad command and the error it must give: `name` labels the case in a failure, `line` goes
// into the scenario file as written, and `message` is the text that must follow "file:5: " in the
// output.
struct ErrorCase {
    const char* name;
    std::string line;
    // Matched as a substring, so it may stop early: the message for the missing clip ends at "(the
    // clips are " and leaves the list of names after it unchecked.
    std::string message;
};

// Every line runs after the calendar's menu has started; the line is line 5 of the file.
constexpr const char* kMenu =
    "clock set 2026-03-01T08:00:00\nprefs set Accept 1\nstart Menu\nframes 2\n";

// Each case runs the program on a scenario file and looks at its output and exit code, not at the
// driver's functions. The messages quote live counts, object names and field types, so they depend
// on the scene that kMenu starts.
TEST(ScenarioDriverErrors, StopTheRunAtTheLineWithAPlainMessage) {
    // With 7 live buttons the valid indexes are 0 to 6, so [7] is the first one out of range. With
    // 1 live Zeb_DailyRewards the first bad index is [1], and the message then says "behaviour" in
    // the singular. A button added to the scene or taken from it changes several of these rows.
    const ErrorCase cases[] = {
        {"an unknown component type", "expect enabled #dailyRewards/Calendar CarControler true",
         "expect enabled: no component type \"CarControler\""},
        {"a component the object lacks",
         "expect enabled #dailyRewards/Calendar/Claim CarController true",
         "target #dailyRewards/Calendar/Claim: \"Claim\" has no CarController component"},
        {"several behaviours without an index",
         "expect field @Zeb_DailyRewardButton.rewardValue 100",
         "target @Zeb_DailyRewardButton.rewardValue: 7 live Zeb_DailyRewardButton behaviours, "
         "expected one (pick one with @Zeb_DailyRewardButton[0] to @Zeb_DailyRewardButton[6])"},
        {"an index past the live behaviours", "expect active @Zeb_DailyRewardButton[7] true",
         "target @Zeb_DailyRewardButton[7]: Zeb_DailyRewardButton[7] is out of range: 7 live "
         "Zeb_DailyRewardButton behaviours"},
        {"an index past the live behaviours, one of them",
         "call @Zeb_DailyRewards[1].OpenDailyRewards",
         "target @Zeb_DailyRewards[1].OpenDailyRewards: Zeb_DailyRewards[1] is out of range: 1 "
         "live Zeb_DailyRewards behaviour"},
        {"a reference to an object without the component",
         "set @Zeb_DailyRewardButton[0].rewardText #dailyRewards/Calendar",
         "@Zeb_DailyRewardButton[0].rewardText: Zeb_DailyRewardButton.rewardText (reference to "
         "Text) cannot refer to that object: \"Calendar\" has no Text"},
        {"a reference into a value field",
         "set @Zeb_DailyRewardButton[0].rewardValue #dailyRewards",
         "@Zeb_DailyRewardButton[0].rewardValue: Zeb_DailyRewardButton.rewardValue (int) is not "
         "a reference field; set it to a value"},
        {"a value into a reference field", "set @Zeb_DailyRewardButton[0].rewardText 3",
         "@Zeb_DailyRewardButton[0].rewardText: Zeb_DailyRewardButton.rewardText (reference to "
         "Text) cannot be set by the driver; set it to #id, a target or null"},
        {"a list of references without an entry", "set @Zeb_DailyRewards.rewardsButton null",
         "@Zeb_DailyRewards.rewardsButton: Zeb_DailyRewards.rewardsButton is a list: write "
         "Zeb_DailyRewards.rewardsButton[i]"},
        {"a list entry past the end", "set @Zeb_DailyRewards.rewardsButton[7] null",
         "@Zeb_DailyRewards.rewardsButton[7]: Zeb_DailyRewards.rewardsButton has 7 entries"},
        {"a two-argument call with one", "call @AnalyticsManager.ZebAnalyticsEvent \"LevelStart\"",
         "@AnalyticsManager.ZebAnalyticsEvent takes a text and a whole number, the line gives 1 "
         "argument"},
        {"a two-argument call with the arguments swapped",
         "call @AnalyticsManager.ZebAnalyticsEvent 3 \"LevelStart\"",
         "@AnalyticsManager.ZebAnalyticsEvent takes a text and a whole number, got 3 for "
         "argument 1"},
        {"a two-argument call with a decimal level",
         "call @AnalyticsManager.ZebAnalyticsEvent \"LevelStart\" 2.5",
         "@AnalyticsManager.ZebAnalyticsEvent takes a text and a whole number"},
        {"a one-argument call with two", "call @Zeb_DailyRewardButton[0].UpdateButtonUI 1 2",
         "@Zeb_DailyRewardButton[0].UpdateButtonUI takes no argument, the line gives 2 arguments"},
        {"the toast with too few arguments", "call @SSTools.ShowMessage \"Hi\" 0",
         "@SSTools.ShowMessage takes a text, a whole number and a whole number, the line gives 2 "
         "arguments"},
        {"the toast with a text for its time", "call @SSTools.ShowMessage \"Hi\" 0 \"long\"",
         "@SSTools.ShowMessage takes a text, a whole number and a whole number, got \"long\" for "
         "argument 3"},
        {"a colour of an object with no image or text", "expect color #dailyRewards 1 1 1",
         "target #dailyRewards: \"DailyRewardsPanel\" has no Image or Text component"},
        {"a sound clip that does not exist", "expect sound \"honk\"",
         "expect sound: no clip named \"honk\" (the clips are "},
        {"a gesture on an object that is not on screen", "drag \"/Main Camera\" 10 0",
         "target /Main Camera: \"Main Camera\" is not on screen: a gesture needs a "
         "RectTransform under a Canvas"},
        {"a pinch on an object that is not on screen", "pinch \"/Main Camera\" 2",
         "target /Main Camera: \"Main Camera\" is not on screen: a gesture needs a "
         "RectTransform under a Canvas"},
    };
    // Declared outside the loop, so the cases share one folder and it lasts until the last run has
    // ended.
    fd::test::TempFolder folder;
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass reuses this name. Opening the stream truncates the file, so nothing of the
        // case before it remains.
        const fs::path file = folder.path() / "e.scenario";
        // The expectation after the bad line must not run: the run reports 0 passed.
        std::ofstream(file) << kMenu << c.line << "\nexpect scene Menu\n";
        // The unnamed stream above is destroyed at the end of its statement, which flushes and
        // closes the file before the program reads it.
        fd::test::RunResult r = fd::test::RunFamilyday({"run", file.string()});
        // The captured output goes with the failure, since the exit code alone does not tell which
        // error was met.
        EXPECT_EQ(r.exitCode, 2) << r.output;
        // kMenu holds four lines, each with its line break, so the case's own line is the fifth. A
        // line added to kMenu moves this number.
        const std::string where = file.string() + ":5: ";
        // Place and message are searched as one string, so the right text reported at another line
        // still fails.
        EXPECT_NE(r.output.find(where + c.message), std::string::npos)
            << "missing: " << where << c.message << "\nin:\n"
            << r.output;
        // The bad line must not count as a failed check either: an `expect` that cannot be carried
        // out stops the run as an error and leaves both counts at zero.
        EXPECT_NE(r.output.find("0 passed, 0 failed"), std::string::npos) << r.output;
    }
}

}  // namespace
