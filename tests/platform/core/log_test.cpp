/*
 * Checks Log by writing lines and then looking at where they ended up: the in-memory record seen
 * through Lines and Contains, the captured stderr, or a log file read back from disk. The last
 * test covers the parsing of level names instead. The LogFolder fixture gives the file tests a
 * temporary folder of their own, while the other tests touch no files. Each test builds its own
 * Log objects, so no log state passes from one test to the next and their order does not matter.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fd {
namespace {

// A fresh folder per test, removed afterwards.
class LogFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "fd-log-XXXXXX").string();
        // mkdtemp replaces the six X's inside the string's own buffer, so the pattern must be
        // writable, and it holds the real folder name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    // Runs after the test body has returned, so a Log local to the test has already closed its
    // file when the folder goes.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A file that cannot be opened reads as an empty string. A check that some text is absent
    // would pass on it, so pair such a check with one that finds text in the same file.
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path dir_;
};

struct LevelCase {
    LogLevel filter;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the same namespace as LevelCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << "filter " << static_cast<int>(c.filter);
}

class LogLevelFilter : public ::testing::TestWithParam<LevelCase> {};

// Writes one line at each level and compares the whole record, so both the selection and the order
// count. With the filter at Warn, for example, exactly "warn line" and "error line" must remain,
// in that order.
TEST_P(LogLevelFilter, RecordsOnlyLinesAtOrAboveTheLevel) {
    Log log(GetParam().filter);
    log.SetConsole(false);
    log.Write(LogLevel::Trace, "trace line");
    log.Debug("debug line");
    log.Info("info line");
    log.Warn("warn line");
    log.Error("error line");
    // Off is a filter setting, not a level for a line, so no expected list holds this text. The
    // case with the filter at Off matters most: a plain "at or above" comparison would let the
    // line through there.
    log.Write(LogLevel::Off, "off line");
    EXPECT_EQ(std::vector<std::string>(log.Lines().begin(), log.Lines().end()),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LogLevelFilter,
    ::testing::Values(
        LevelCase{LogLevel::Trace,
                  {"trace line", "debug line", "info line", "warn line", "error line"}},
        LevelCase{LogLevel::Debug, {"debug line", "info line", "warn line", "error line"}},
        LevelCase{LogLevel::Info, {"info line", "warn line", "error line"}},
        LevelCase{LogLevel::Warn, {"warn line", "error line"}},
        LevelCase{LogLevel::Error, {"error line"}}, LevelCase{LogLevel::Off, {}}));

// The filter applies at the moment a line is written. "hidden" is dropped while the level is Warn
// and does not come back when the level is lowered to Debug.
TEST(LogRecord, SetLevelChangesTheFilterLater) {
    Log log(LogLevel::Warn);
    log.SetConsole(false);
    log.Info("hidden");
    log.SetLevel(LogLevel::Debug);
    log.Debug("shown");
    EXPECT_EQ(log.Level(), LogLevel::Debug);
    EXPECT_FALSE(log.Contains("hidden"));
    EXPECT_TRUE(log.Contains("shown"));
}

TEST(LogRecord, ContainsMatchesSubstringsOfAnyLine) {
    Log log;
    log.SetConsole(false);
    log.Info("first: level 3 started");
    log.Warn("second: missing reference PlayerHandler.Mother");
    EXPECT_TRUE(log.Contains("level 3"));
    EXPECT_TRUE(log.Contains("PlayerHandler.Mother"));
    // The empty text is a substring of any line, so this holds as long as something is recorded.
    EXPECT_TRUE(log.Contains(""));
    EXPECT_FALSE(log.Contains("level 4"));
    // Only the message text is recorded, not the time or level decoration.
    EXPECT_FALSE(log.Contains("[warning]"));
    log.ClearRecord();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(log.Contains("level 3"));
}

TEST(LogRecord, FormattedWritersFormatWithFmt) {
    // The level is lowered to Debug because a default Log drops debug lines, and the Debugf line
    // below has to be recorded.
    Log log(LogLevel::Debug);
    log.SetConsole(false);
    log.Infof("{} coins after level {}", 250, 3);
    // The {:?} format is fmt's debug form, which puts quotes around a string and escapes it: chk
    // becomes "chk" with the quotes included.
    log.Warnf("key {:?}", std::string_view("chk"));
    log.Errorf("{:.2f}", 1.5);
    log.Debugf("debug {}", "text");
    EXPECT_EQ(
        std::vector<std::string>(log.Lines().begin(), log.Lines().end()),
        (std::vector<std::string>{"250 coins after level 3", "key \"chk\"", "1.50", "debug text"}));
}

TEST(LogRecord, KeepsOnlyTheNewestLinesUpToTheCapacity) {
    Log log;
    log.SetConsole(false);
    constexpr std::size_t extra = 7;
    for (std::size_t i = 0; i < Log::RecordCapacity + extra; ++i) {
        log.Infof("line {}", i);
    }
    // This is an ASSERT because front() and back() below need a record that is not empty.
    ASSERT_EQ(log.Lines().size(), Log::RecordCapacity);
    EXPECT_EQ(log.Lines().front(), "line " + std::to_string(extra));
    EXPECT_EQ(log.Lines().back(), "line " + std::to_string(Log::RecordCapacity + extra - 1));
    EXPECT_FALSE(log.Contains("line 0"));
}

TEST(LogRecord, SeveralLogsInOneProcessAreIndependent) {
    Log first;
    Log second;
    first.SetConsole(false);
    second.SetConsole(false);
    first.Info("only in the first");
    EXPECT_TRUE(first.Contains("only in the first"));
    EXPECT_FALSE(second.Contains("only in the first"));
}

TEST(LogConsole, WritesDecoratedLinesToStderrOnlyWhenOn) {
    // The console is left at its default here, which shows that a new Log prints to stderr until
    // it is told not to.
    Log log;
    ::testing::internal::CaptureStderr();
    log.Warn("console line");
    log.SetConsole(false);
    log.Warn("silent line");
    // Ends the capture and gives stderr back, so it must come after both writes and before the
    // checks, whose own messages should not be swallowed.
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("[warning] console line"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("silent line"), std::string::npos) << printed;
    EXPECT_TRUE(log.Contains("silent line"));
}

// A default Log keeps Info and drops Debug. The newline in the searched text also proves that the
// message ends its line, with nothing appended after it.
TEST_F(LogFolder, FileSinkWritesFilteredLinesWithLevel) {
    const auto file = dir_ / "familyday.log";
    {
        Log log;
        log.SetConsole(false);
        log.SetFile(file);
        log.Info("hello file");
        log.Debug("below the level");
        log.Error("something broke");
        // Lines are on disk before the log goes away: a killed game keeps its log.
        const std::string text = ReadFile(file);
        EXPECT_NE(text.find("[info] hello file\n"), std::string::npos) << text;
        EXPECT_NE(text.find("[error] something broke\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("below the level"), std::string::npos) << text;
    }
}

TEST_F(LogFolder, FileSinkAppendsToAnExistingFile) {
    // The stream is a temporary that closes at the end of the statement, so the old text is on
    // disk before the log opens the same file.
    const auto file = dir_ / "familyday.log";
    { std::ofstream(file) << "earlier run\n"; }
    Log log;
    log.SetConsole(false);
    log.SetFile(file);
    log.Info("this run");
    const std::string text = ReadFile(file);
    // rfind with position 0 is a "starts with" test: the old line must still be the first thing in
    // the file.
    EXPECT_EQ(text.rfind("earlier run\n", 0), 0U) << text;
    EXPECT_NE(text.find("this run"), std::string::npos) << text;
}

TEST_F(LogFolder, SetFileAgainReplacesTheFileSink) {
    Log log;
    log.SetConsole(false);
    log.SetFile(dir_ / "a.log");
    log.Info("to a");
    log.SetFile(dir_ / "b.log");
    log.Info("to b");
    const std::string a = ReadFile(dir_ / "a.log");
    const std::string b = ReadFile(dir_ / "b.log");
    EXPECT_NE(a.find("to a"), std::string::npos);
    EXPECT_EQ(a.find("to b"), std::string::npos);
    EXPECT_NE(b.find("to b"), std::string::npos);
    EXPECT_EQ(b.find("to a"), std::string::npos);
}

TEST_F(LogFolder, SetFileThatCannotBeOpenedNamesTheFile) {
    const auto plain = dir_ / "plain";
    std::ofstream(plain) << "a file, not a folder";
    // Treats a regular file as a folder in the path. Opening this fails for any user, root
    // included, which a test based on permissions could not promise.
    const auto file = plain / "familyday.log";
    Log log;
    log.SetConsole(false);
    try {
        log.SetFile(file);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    // The log keeps working without the file.
    log.Info("still logging");
    EXPECT_TRUE(log.Contains("still logging"));
}

// The file stops at its cap: it moves to familyday.1.log (older ones up a number), and only a
// few old files are kept.
TEST_F(LogFolder, TheFileRotatesAtItsCapKeepingAFewOldFiles) {
    const auto file = dir_ / "familyday.log";
    {
        Log log(LogLevel::Info);
        log.SetConsole(false);
        // The arguments are the cap in bytes and the number of old files to keep. The 200 messages
        // are over 50 bytes each, more than 10,000 bytes in total, so three files of about 1024
        // bytes cannot hold them and the oldest must be dropped.
        log.SetFile(file, 1024, 2);
        for (int i = 0; i < 200; ++i) {
            log.Infof("line {} of a long run, padded to be some fifty bytes", i);
        }
    }
    for (const char* name : {"familyday.log", "familyday.1.log", "familyday.2.log"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::exists(dir_ / name));
        // The 128 extra bytes leave room for a line that crosses the cap.
        EXPECT_LE(std::filesystem::file_size(dir_ / name), 1024u + 128u);
    }
    EXPECT_FALSE(std::filesystem::exists(dir_ / "familyday.3.log"));
    EXPECT_NE(ReadFile(file).find("line 199 of a long run"), std::string::npos);
    EXPECT_EQ(ReadFile(dir_ / "familyday.2.log").find("line 0 of"), std::string::npos)
        << "the oldest lines are gone";
}

// A rotation the file system refuses (an old file's name taken by a folder) is told once on
// stderr; the log goes on in its file and the game never stops for it.
TEST_F(LogFolder, ARotationThatCannotRenameIsToldOnceAndTheLogGoesOn) {
    const auto file = dir_ / "familyday.log";
    // A folder with something in it can be neither deleted as a plain file nor replaced by a
    // rename, so the rotation keeps failing throughout the test.
    std::filesystem::create_directories(dir_ / "familyday.1.log" / "in the way");
    ::testing::internal::CaptureStderr();
    {
        Log log(LogLevel::Info);
        log.SetConsole(false);
        log.SetFile(file, 1024, 2);
        for (int i = 0; i < 66; ++i) {
            log.Infof("line {} of a long run, padded to be some fifty bytes", i);
        }
        EXPECT_TRUE(log.Contains("line 65 of a long run"));
    }
    const std::string told = ::testing::internal::GetCapturedStderr();
    const std::string message = "familyday: the log cannot be written as it should (";
    EXPECT_NE(told.find(message), std::string::npos) << told;
    // The first and the last match are at the same place only when the message occurs once.
    EXPECT_EQ(told.find(message), told.rfind(message)) << "told once\n" << told;
    EXPECT_NE(told.find("familyday.1.log"), std::string::npos) << told;
    // The file starts over at its cap rather than grow without end (the line that found the
    // rotation refused is lost; the ones after it are kept).
    EXPECT_NE(ReadFile(file).find("line 65 of a long run"), std::string::npos);
    EXPECT_LE(std::filesystem::file_size(file), 1024u + 128u);
}

// A line repeated every frame reaches the file once with a count; the record keeps each.
TEST_F(LogFolder, ARepeatedLineIsWrittenOnceWithACount) {
    const auto file = dir_ / "familyday.log";
    {
        Log log(LogLevel::Info);
        log.SetConsole(false);
        log.SetFile(file);
        for (int i = 0; i < 100; ++i) {
            // The first of these is written at once and the other 99 are held back as a count,
            // which is written when a different line arrives and carries the level of the repeated
            // line.
            log.Error("PlayerHandler.Mother is missing");
        }
        log.Info("the level goes on");
        log.Warn("once more");
        log.Warn("once more");
        // The same text as before the warnings, but not directly after itself, so it is no repeat
        // and is written in full a second time.
        log.Info("the level goes on");
        log.Info("closing");
        log.Info("closing");
        log.Info("closing");
        EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(),
                             std::string("PlayerHandler.Mother is missing")),
                  100);
    }
    const std::string text = ReadFile(file);
    auto count = [&](std::string_view what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("PlayerHandler.Mother is missing"), 1u) << text;
    EXPECT_EQ(count("[error] (the line above came 99 more times)"), 1u) << text;
    EXPECT_EQ(count("the level goes on"), 2u) << text;
    EXPECT_EQ(count("[warning] (the line above came 1 more time)"), 1u) << text;
    // A run of repeats at the end is counted when the log closes.
    EXPECT_EQ(count("(the line above came 2 more times)"), 1u) << text;
}

// Names match in any letter case but must match whole: "INFO" is accepted, while "info " with its
// trailing space is not. "warning" is refused too, although that is how the level is shown in the
// output; the name to use is "warn".
TEST(LogParseLevel, KnowsEveryLevelName) {
    struct Case {
        std::string_view name;
        std::optional<LogLevel> level;
    };
    const std::array<Case, 11> cases{{{"trace", LogLevel::Trace},
                                      {"debug", LogLevel::Debug},
                                      {"info", LogLevel::Info},
                                      {"warn", LogLevel::Warn},
                                      {"error", LogLevel::Error},
                                      {"off", LogLevel::Off},
                                      {"INFO", LogLevel::Info},
                                      {"verbose", std::nullopt},
                                      {"", std::nullopt},
                                      {"info ", std::nullopt},
                                      {"warning", std::nullopt}}};
    for (const Case& c : cases) {
        EXPECT_EQ(Log::ParseLevel(c.name), c.level) << "name \"" << c.name << "\"";
    }
}

}  // namespace
}  // namespace fd
