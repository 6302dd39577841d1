// The analytics service: one JSON object a line in analytics.jsonl, with the wall clock's time
// and the event's name written safely, and a file that cannot be written logged once.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../../services/ads_test_game.h"
#include "platform/analytics/analytics.h"
#include "platform/device/wall_clock.h"

namespace fd {
namespace {

using adtest::AdsTestGame;

// Binary mode keeps the bytes as they were written. getline removes just the newline, and a last
// line without one would still be returned.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

TEST(Analytics, AppendsOneObjectALineWithTimeAndName) {
    AdsTestGame game;
    // The clock is set before any event is sent, so every line must carry exactly this time, with
    // month, day and hour padded to two digits.
    WallClock::Of(game.env()).Set({2026, 3, 1, 8, 0, 0});
    Analytics& analytics = Analytics::Of(game.env());
    EXPECT_EQ(analytics.file(), game.dataDir() / "analytics.jsonl");
    // The names cover the empty string, characters JSON must escape, a control byte and a two-byte
    // UTF-8 letter. An unescaped newline in "two\nlines" would split its event over two lines and
    // break the count below.
    const std::vector<std::string> names = {"level3",     "",          "say \"hi\"", "back\\slash",
                                            "two\nlines", "tab\there", "\x01",       "caf\xc3\xa9"};
    for (const auto& n : names) {
        EXPECT_TRUE(analytics.CustomEvent(n));
    }
    std::vector<std::string> lines = Lines(analytics.file());
    // Has to stop the test on a mismatch, because the loop indexes `lines` by the size of `names`.
    ASSERT_EQ(lines.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        nlohmann::json j = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(j["time"], "2026-03-01T08:00:00");
        EXPECT_EQ(j["name"], names[i]);
        EXPECT_EQ(j.size(), 2u);
    }
    // The raw text pins what parsing hides: time comes before name, and there are no spaces
    // between the parts.
    EXPECT_EQ(lines[0], R"({"time":"2026-03-01T08:00:00","name":"level3"})");
    EXPECT_EQ(lines[2], R"({"time":"2026-03-01T08:00:00","name":"say \"hi\""})");
    EXPECT_EQ(analytics.events(), names);
    EXPECT_TRUE(analytics.Sent("level3"));
    // "level" is the start of the sent "level3", so this shows that Sent compares whole names.
    EXPECT_FALSE(analytics.Sent("level"));
}

TEST(Analytics, NamesThatAreNotUtf8StillMakeOneValidLine) {
    AdsTestGame game;
    Analytics& analytics = Analytics::Of(game.env());
    EXPECT_TRUE(analytics.CustomEvent("bad\xff\xfe"));
    std::vector<std::string> lines = Lines(analytics.file());
    ASSERT_EQ(lines.size(), 1u);
    nlohmann::json j = nlohmann::json::parse(lines[0]);
    // The two invalid bytes become one replacement character each, which is EF BF BD in UTF-8, so
    // two of them follow "bad".
    EXPECT_EQ(j["name"], "bad\xef\xbf\xbd\xef\xbf\xbd");
}

TEST(Analytics, EventsOfEveryProcessGoToOneFile) {
    AdsTestGame game;
    Analytics::Of(game.env()).CustomEvent("first");
    game.Restart();
    Analytics::Of(game.env()).CustomEvent("second");
    // Two lines mean that the new process appended to the file instead of starting it again.
    EXPECT_EQ(Lines(game.dataDir() / "analytics.jsonl").size(), 2u);
    // The record of sent events outlives the process too, since it still knows one from before the
    // restart.
    EXPECT_TRUE(Analytics::Of(game.env()).Sent("first"));
}

TEST(Analytics, AFileThatCannotBeWrittenIsLoggedOnceAndTheGameGoesOn) {
    AdsTestGame game;
    // A folder where the file should be: no process can append to it, root or not.
    std::filesystem::create_directory(game.dataDir() / "analytics.jsonl");
    Analytics& analytics = Analytics::Of(game.env());
    EXPECT_FALSE(analytics.CustomEvent("one"));
    EXPECT_FALSE(analytics.CustomEvent("two"));
    EXPECT_EQ(game.CountLog("analytics: cannot append to"), 1) << game.LogText();
    EXPECT_EQ(game.CountLog("events are not saved"), 1);
    // The event counts as sent although CustomEvent returned false: the record in memory does not
    // depend on the file.
    EXPECT_TRUE(analytics.Sent("two"));
    game.Frames(1);
}

}  // namespace
}  // namespace fd
