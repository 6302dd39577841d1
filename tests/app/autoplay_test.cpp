// The autoplay bot end to end on a small fixture (tests/fixtures/autoplay/walk): it holds a
// hold-to-fill button until it goes, reaches triggers placed or walking round a wall, presses
// the action button, and fails a level that stands still or cannot be walked, saying why, with
// a non-zero exit; it plays a story from the story's own scene. And the command line: bad
// --levels, an unknown story, a story together with levels.

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/autoplay.h"
#include "app/game_host.h"
#include "shell/level_plan.h"
#include "support/run_familyday.h"
#include "support/test_game.h"

namespace {

using fd::test::RunFamilyday;
using fd::test::RunResult;
using ::testing::HasSubstr;
using ::testing::Not;

// Root of the walk fixture, given to the command as --assets and to the in-process host as
// assetsDir, so both tests play the same scenes.
std::string Walk() {
    return std::string(FD_TEST_FIXTURES) + "/autoplay/walk";
}

// The bounds come from kLevelCount, so the edge rows follow a change in the number of levels. The
// fixed rows such as "4-4" still need at least five levels to be accepted.
TEST(AutoplayLevels, OneLevelOrARangeOfTheCareersLevels) {
    struct Case {
        std::string text;
        bool ok;
        // Compared for accepted rows; in refused rows the zeros are fillers that nothing reads.
        int first, last;
    };
    // Levels count from zero, so the highest valid index is one less than the count.
    const std::string last = std::to_string(fd::game::kLevelCount - 1);
    // The count itself is the first index out of range; it is tried alone and as the end of a
    // range.
    const std::string past = std::to_string(fd::game::kLevelCount);
    // Accepted text is plain digits, or two such numbers in rising or equal order: "03" reads as 3
    // and "4-4" is a range of one level. Signs, spaces, trailing characters and a reversed "2-1"
    // are refused. 99999999999 does not fit a 32-bit int, so it has to be refused rather than
    // wrapped into a valid index.
    const Case cases[] = {
        {"0", true, 0, 0},
        {last, true, fd::game::kLevelCount - 1, fd::game::kLevelCount - 1},
        {"0-2", true, 0, 2},
        {"4-4", true, 4, 4},
        {"0-" + last, true, 0, fd::game::kLevelCount - 1},
        {"03", true, 3, 3},
        {"", false, 0, 0},
        {past, false, 0, 0},
        {"2-1", false, 0, 0},
        {"0-" + past, false, 0, 0},
        {"-1", false, 0, 0},
        {"+1", false, 0, 0},
        {"1-", false, 0, 0},
        {"0-2-3", false, 0, 0},
        {" 1", false, 0, 0},
        {"1 ", false, 0, 0},
        {"3x", false, 0, 0},
        {"a", false, 0, 0},
        {"1,2", false, 0, 0},
        {"99999999999", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto range = fd::autoplay::ParseLevels(c.text);
        // An ASSERT, because the lines below read either the value or the error, and a result of
        // the wrong kind has no such part to read. A mismatch ends the whole test, leaving later
        // rows unchecked.
        ASSERT_EQ(range.ok(), c.ok) << range.error();
        if (c.ok) {
            EXPECT_EQ(range->first, c.first);
            EXPECT_EQ(range->last, c.last);
        } else {
            // The refusal has to quote the text as typed, so "2-1" must appear as --levels "2-1".
            EXPECT_THAT(range.error(), HasSubstr("--levels \"" + c.text + "\""));
        }
    }
}

// One run of the program and what it should leave behind. In the table exit code 0 means
// everything asked for was completed, 1 that a level was played and failed, and 2 that play could
// not begin because of the command line or the scene data.
struct CommandCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    // Each text is searched for separately as a plain substring, so the order in the list does not
    // check the order of the output.
    std::vector<std::string> mustContain;
    // Texts that must be absent, mostly to show that a refused command stopped before any level or
    // story began.
    std::vector<std::string> mustNotContain;
};

TEST(AutoplayCommand, PlaysTheFixtureLevelsAndSaysWhyOneFails) {
    const std::string walk = Walk();
    // The times and frame counts are exact, so a change to the fixture or the bot's pacing moves
    // them. At 60 frames a second, 451 held frames are about 7.5 s, the time printed beside them.
    // A failure at 41.5 s after 30.0 s without progress puts the last progress at about 11.5 s.
    // Level 2 is played both ways: placing the body ignores the wall and completes, while walking
    // gets stuck. The "3-12" row relies on 12 lying past the last level.
    const CommandCase cases[] = {
        {"a bad range is a bad command line",
         {"autoplay", "--levels", "3-12"},
         2,
         {"familyday autoplay: --levels \"3-12\": expected one level \"N\" or a range \"A-B\""},
         {"level 3"}},
        {"an unknown story names the stories there are",
         {"autoplay", "--story", "PetShop"},
         2,
         {"familyday autoplay: --story \"PetShop\": no such story; the stories are "
          "\"car-purchase\" or \"pet-shop\""},
         {"autoplay: story"}},
        {"a story is not played together with levels",
         {"autoplay", "--story", "pet-shop", "--levels", "6"},
         2,
         {"familyday autoplay: --story and --levels go one at a time"},
         {"autoplay: story", "level 6"}},
        // Only the story scene's root of index 6 holds a stop: the gameplay scene has no index 6.
        {"a story is played from its own scene, at its level index",
         {"--assets", walk, "autoplay", "--story", "pet-shop"},
         0,
         {"autoplay: story pet-shop from scene PetShop",
          "story pet-shop  7.6s  trigger \"Home\" reached (placed, 6.0 m away)",
          "story pet-shop: completed in 12.6 game s", "autoplay: story pet-shop completed"},
         {"level "}},
        {"a story whose scene is not built",
         {"--assets", walk, "autoplay", "--story", "car-purchase"},
         2,
         {"no scene \"CarPurchase\""},
         {"story car-purchase:"}},
        {"hold, then placed at the stop",
         {"--assets", walk, "autoplay", "--levels", "0"},
         0,
         {"level 0  7.5s  held BurshButton 451 frames",
          "trigger \"Home\" reached (placed, 10.0 m away)", "level 0: completed in 12.6 game s",
          "autoplay: 1 of 1 level(s) completed"},
         {}},
        {"walked round the wall to the stop",
         {"--assets", walk, "autoplay", "--levels", "0", "--walk"},
         0,
         {"held BurshButton 451 frames", "trigger \"Home\" reached (walk", "level 0: completed"},
         {"stuck"}},
        {"a press that changes nothing: the level stands still",
         {"--assets", walk, "autoplay", "--levels", "1"},
         1,
         {"trigger \"Child\" reached", "pressed action",
          "pressed action again: nothing came of the last press",
          "level 1: FAILED after 41.5 game s: no progress for 30.0 game s: pressed "
          "\"ActionPerformButton\"",
          "PlayerHandler.TriggerSound", "autoplay: 0 of 1 level(s) completed"},
         {}},
        {"played again in the same process, with the memory at the end",
         {"--assets", walk, "autoplay", "--levels", "0", "--repeat", "3"},
         0,
         {"autoplay: pass 1 of 3", "autoplay: pass 3 of 3", "autoplay: after pass 3 memory ",
          "autoplay: 3 of 3 level(s) completed", "autoplay: memory peak ", " MiB, final "},
         {"FAILED"}},
        {"a story played twice",
         {"--assets", walk, "autoplay", "--story", "pet-shop", "--repeat", "2"},
         0,
         {"autoplay: pass 2 of 2", "autoplay: story pet-shop completed 2 of 2 time(s)"},
         {}},
        {"no repeat is a bad command line",
         {"autoplay", "--repeat", "0"},
         2,
         {"--repeat: Value 0 not in range 1 to 1000"},
         {"autoplay: levels"}},
        {"a walled-in stop: placed there at once",
         {"--assets", walk, "autoplay", "--levels", "2"},
         0,
         {"level 2: completed"},
         {}},
        {"a walled-in stop: no walk gets there",
         {"--assets", walk, "autoplay", "--levels", "2", "--walk"},
         1,
         {"walk to trigger \"Home\" stuck: /Mother made no way towards the target for 3 s; "
          "trying again",
          "level 2: FAILED after", "walk to trigger \"Home\" stuck"},
         {"level 2: completed"}},
        {"nothing to reach and nothing to press",
         {"--assets", walk, "autoplay", "--levels", "3"},
         1,
         {"level 3: FAILED after 41.5 game s: no progress for 30.0 game s: no active task "
          "trigger and nothing to press (walking; triggers: none)"},
         {}},
        {"every level is played, failed ones too",
         {"--assets", walk, "autoplay", "--levels", "2-3"},
         1,
         {"level 2: completed", "level 3: FAILED", "autoplay: 1 of 2 level(s) completed"},
         {}},
        {"scene data without a gameplay scene",
         {"--assets", std::string(FD_TEST_FIXTURES) + "/app/good", "autoplay", "--levels", "0"},
         2,
         {"Gameplay"},
         {"level 0:"}},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunResult r = RunFamilyday(c.args);
        // EXPECT rather than ASSERT, so one failing row still lets the remaining commands run; the
        // full output is printed with the mismatch.
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        for (const std::string& text : c.mustContain) {
            EXPECT_THAT(r.output, HasSubstr(text));
        }
        for (const std::string& text : c.mustNotContain) {
            EXPECT_THAT(r.output, Not(HasSubstr(text)));
        }
    }
}

// The walk follows the paths round the wall: longer than the straight 10 m, and the saves are
// the bot's own scratch, so the unlocked level lands in the data folder given.
TEST(AutoplayLevel, WalksRoundTheWallAndCompletes) {
    // Declared before the host, so it is destroyed after it and the data folder outlasts the host
    // that uses it.
    fd::test::TempFolder data;
    fd::app::CommonOptions options;
    options.assetsDir = Walk();
    options.dataDir = data.path();
    fd::app::GameHost host(options, /*logToConsole=*/false);
    // Receives the bot's progress lines, which are parsed below for the distance walked.
    std::ostringstream out;
    fd::autoplay::PlayOptions play;
    // Without this the bot places the body at the stop, and the report says "placed" instead of
    // "walk".
    play.walk = true;
    const fd::autoplay::LevelResult result = fd::autoplay::PlayLevel(host, 0, play, out);
    // Stops here on failure, since the distance and the save below mean nothing for an unfinished
    // level.
    ASSERT_TRUE(result.completed) << result.reason << "\n" << out.str();
    const std::string text = out.str();
    const size_t at = text.find("reached (walk ");
    ASSERT_NE(at, std::string::npos) << text;
    // The 14 skips the length of "reached (walk " so that stod starts at the number; it stops by
    // itself at the first character after it. Rewording that report line means changing both the
    // search text and this offset.
    const double metres = std::stod(text.substr(at + 14));
    // The lower bound proves the detour and the upper one catches a bot that wanders: 24 m would
    // pass, while 10 m or 35 m would not.
    EXPECT_GT(metres, 20.0) << "straight through the wall would be 10 m";
    EXPECT_LT(metres, 30.0);
    // Finishing level 0 leaves 1 here, read back through the same host's preferences.
    EXPECT_EQ(host.env().prefs().GetInt("Unlock"), 1);
    // Ties the reported frame count to the process clock; frames run on this host but left out of
    // the result would break the equality.
    EXPECT_EQ(result.frames, host.process().time().frameCount());
}

}  // namespace
