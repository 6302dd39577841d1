// The device pieces: screen, application (quit, web addresses), the wall clock and its text forms,
// and the touch and key model.

#include <stdlib.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/device/application.h"
#include "platform/device/device_types.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/device/wall_clock.h"
#include "support/test_game.h"

namespace fd {

// GoogleTest finds PrintTo by argument-dependent lookup, so it sits in namespace fd beside
// CivilTime; inside the unnamed namespace below it would not be found. With it, a failed
// comparison prints 2026-03-01T08:00:00 instead of raw bytes.
void PrintTo(const CivilTime& t, std::ostream* out) {
    *out << t.ToIsoText();
}

namespace {

using test::FixtureAssets;
using test::TestGame;

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Reads the keys and touches in Update, to show what a behaviour sees in its frame.
class KeyProbe : public Behaviour {
public:
    static constexpr const char* kTypeName = "KeyProbe";
    void Update() override {
        const Input& input = Input::Of(process());
        // One entry per Update. GetKeyDown holds just in the frame of the press, so a key that
        // stays held gives "down 1" and then "- 1".
        seen.push_back(std::string(input.GetKeyDown(Key::Space) ? "down" : "-") + " " +
                       std::to_string(input.touchCount()));
    }
    std::vector<std::string> seen;
};

// An environment over the UI fixture assets (they name an appIdentifier), with the device
// installed, and one process.
class DeviceHarness : public ::testing::Test {
protected:
    // The first callback fills the type catalog, the second works on the environment. What
    // InstallDevice provides there belongs to the environment, which is why the wall clock
    // survives a Restart while the Application's state does not.
    DeviceHarness()
        : game_(std::make_unique<TestGame>(
              FixtureAssets("ui"),
              [](TypeCatalog& t) {
                  RegisterDeviceTypes(t);
                  t.Register<KeyProbe>();
              },
              [](Environment& e) { InstallDevice(e); })) {}

    Environment& env() { return game_->env(); }
    Process& process() { return game_->process(); }
    // Puts a new process in the same environment. References taken from the old process, such as
    // an Application&, have to be fetched again afterwards, as the tests below do.
    void Restart() { game_->Restart(); }

private:
    std::unique_ptr<TestGame> game_;
};

using ApplicationTest = DeviceHarness;
using WallClockTest = DeviceHarness;
using InputTest = DeviceHarness;

// Screen -------------------------------------------------------------------------------------

TEST(DeviceScreen, SizeAndSleepTimeout) {
    Screen screen;
    EXPECT_EQ(screen.width(), 1280);
    EXPECT_EQ(screen.height(), 720);
    EXPECT_EQ(screen.sleepTimeout(), Screen::kSystemSetting);
    screen.SetSize(1080, 2340);
    EXPECT_EQ(screen.width(), 1080);
    EXPECT_EQ(screen.height(), 2340);
    EXPECT_THROW(screen.SetSize(0, 720), std::invalid_argument);
    EXPECT_THROW(screen.SetSize(1280, -1), std::invalid_argument);
    // The second rejected call carried a valid width of 1280, yet the width is still 1080: both
    // sides are checked before either is stored.
    EXPECT_EQ(screen.width(), 1080);
    for (int timeout : {Screen::kNeverSleep, Screen::kSystemSetting, 0, 30}) {
        screen.SetSleepTimeout(timeout);
        EXPECT_EQ(screen.sleepTimeout(), timeout);
    }
    // A negative number that is not one of the named settings is refused, and the last value
    // accepted by the loop, 30, stays in force.
    EXPECT_THROW(screen.SetSleepTimeout(-3), std::invalid_argument);
    EXPECT_EQ(screen.sleepTimeout(), 30);
}

// Application --------------------------------------------------------------------------------

struct UrlCase {
    const char* name;
    std::string url;
    const char* reason;  // "" when accepted
};

TEST_F(ApplicationTest, OpensOnlyWebAddresses) {
    const UrlCase cases[] = {
        {"http", "http://example.com", ""},
        {"https with path, query and fragment", "https://example.com/privacy?lang=en#top", ""},
        {"scheme in capitals", "HTTPS://Example.com", ""},
        {"scheme in mixed case", "HtTp://a", ""},
        {"non-ASCII path", "https://example.com/caf\xc3\xa9", ""},
        {"file", "file:///etc/passwd", "only http:// and https:// addresses are opened"},
        {"javascript", "javascript:alert(1)", "only http:// and https:// addresses are opened"},
        {"ftp", "ftp://example.com", "only http:// and https:// addresses are opened"},
        {"mailto", "mailto:family@example.com", "only http:// and https:// addresses are opened"},
        {"one slash", "http:/example.com", "only http:// and https:// addresses are opened"},
        {"leading blank", " https://example.com", "only http:// and https:// addresses are opened"},
        {"an option", "--help", "only http:// and https:// addresses are opened"},
        {"empty", "", "the address is empty"},
        {"blank inside", "https://a b", "the address holds a blank"},
        {"trailing newline", "http://x\n", "the address holds a control character"},
        {"tab", "https://x\ty", "the address holds a control character"},
        {"delete character", "https://x\x7f", "the address holds a control character"},
        {"nul byte", std::string("https://x\0y", 11), "the address holds a control character"},
        {"no host", "http://", "the address names no host"},
        {"path without host", "https:///etc/passwd", "the address names no host"},
    };
    Application& app = Application::Of(process());
    // The loop below passes five acceptable addresses to OpenURL, so this default is also what
    // keeps the test from launching a browser.
    EXPECT_FALSE(app.launchOpener()) << "never starts a browser unless asked";
    std::vector<std::string> accepted;
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.name);
        // error() is read on accepted rows too, where it has to be empty text to match the "" in
        // the table.
        EXPECT_EQ(Application::CheckUrl(c.url).error(), c.reason);
        EXPECT_EQ(app.OpenURL(c.url), std::string(c.reason).empty());
        // A fatal check, because back() on an empty vector is undefined behaviour.
        ASSERT_FALSE(app.requests().empty());
        EXPECT_EQ(app.requests().back().url, c.url);
        EXPECT_EQ(app.requests().back().reason, c.reason);
        if (std::string(c.reason).empty()) {
            accepted.push_back(c.url);
        }
    }
    // Accepted addresses are listed although no opener was launched: the list tells what passed
    // the check, not what a browser received. Of the 20 rows 5 land here, while requests() keeps
    // all 20, rejected ones included.
    EXPECT_EQ(app.openedUrls(), accepted);
    EXPECT_EQ(app.requests().size(), std::size(cases));
    // Rejections are logged with the reason, control characters shown escaped.
    EXPECT_TRUE(process().log().Contains(
        "application: not opening \"http://x\\x0a\": the address holds a control character"));
    EXPECT_TRUE(process().log().Contains(
        "application: not opening \"javascript:alert(1)\": only http:// and https://"));
}

// A stand-in opener first on PATH writes down the arguments it was given: the address arrives
// as one argument, and nothing in it is run as a command.
TEST_F(ApplicationTest, TheOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    const test::TempFolder binFolder;
    const std::filesystem::path& bin = binFolder.path();
    const std::filesystem::path record = bin / "record.txt";
    const std::filesystem::path pwned = bin / "pwned";
    {
        // The inner block ends the stream's life, so the script is flushed and closed before it is
        // made executable and run.
        std::ofstream script(bin / "xdg-open");
        // The script writes its argument count, a bar and its first argument, with no newline, so
        // the file can be compared exactly. It appends, so a second launch would show up as extra
        // text.
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" >> \"" << record.string() << "\"\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // Copied before setenv, which may invalidate the pointer getenv returned. The null test
    // matters because a std::string cannot be built from a null pointer.
    const std::string savedPath = oldPath != nullptr ? oldPath : "";
    // The temporary folder goes first, so a lookup of xdg-open by name meets the script before any
    // installed one; the earlier entries stay reachable behind it.
    setenv("PATH", (bin.string() + ":" + savedPath).c_str(), 1);

    // As the window does: every process of the environment opens the addresses it accepts.
    env().SetOpensAddresses(true);
    // The Application is fetched after this restart, so the test looks at a process that began
    // with the switch already on.
    Restart();
    Application& app = Application::Of(process());
    EXPECT_TRUE(app.launchOpener());
    // A shell would expand either the $(...) or the backticks and create the file "pwned". ${IFS}
    // spells a blank without containing one, since an address with a real blank is refused before
    // any opener starts. The & and the quotes would split or alter the argument in a shell.
    const std::string url = "https://example.com/?q=$(touch${IFS}" + pwned.string() +
                            ");`touch${IFS}" + pwned.string() + "`&x='1'";
    EXPECT_TRUE(app.OpenURL(url));
    EXPECT_FALSE(app.OpenURL("file:///etc/passwd"));
    // The wait has to come before the record is read, or the script might not have written it yet.
    // Two addresses were requested and one was accepted, hence 1.
    EXPECT_EQ(app.WaitForOpeners(), 1) << "a rejected address starts nothing";
    setenv("PATH", savedPath.c_str(), 1);

    std::ifstream in(record);
    // The extra parentheses around the first iterator are needed: without them the line would be
    // parsed as the declaration of a function named got.
    std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The leading 1 is the argument count, so the address was not split at its & or quotes, and
    // the rest must equal the address byte for byte.
    EXPECT_EQ(got, "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(pwned));
}

TEST_F(ApplicationTest, QuitIdentifierAndPlatform) {
    Application& app = Application::Of(process());
    // Compares addresses, not values: repeated calls to Of within a process reach the same
    // Application, so a flag set through one reference is seen through another.
    EXPECT_EQ(&Application::Of(process()), &app);
    EXPECT_EQ(app.identifier(), "com.familyday.fixture");
    EXPECT_EQ(app.platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(PlatformName(app.platform()), "LinuxPlayer");
    EXPECT_EQ(PlatformName(RuntimePlatform::Android), "Android");
    EXPECT_FALSE(app.quitRequested());
    // Quit raises a flag and returns; the test goes on using the process and reads the flag back.
    app.Quit();
    EXPECT_TRUE(app.quitRequested());
    // A new process is a fresh start.
    Restart();
    EXPECT_FALSE(Application::Of(process()).quitRequested());
    EXPECT_TRUE(Application::Of(process()).openedUrls().empty());
}

// Wall clock ---------------------------------------------------------------------------------

struct SecondsCase {
    CivilTime time;
    int64_t seconds;
    int dayOfWeek;  // 0 Sunday
};

// No time zone enters these conversions. For 2026-03-01 08:00 the day number is 20513, and 20513 *
// 86400 + 8 * 3600 = 1772352000. Day 0 was a Thursday, so (20513 + 4) % 7 = 0, a Sunday.
TEST(WallClock, CivilTimeConvertsToAndFromSeconds) {
    const SecondsCase cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 0, 4},
        {{1969, 12, 31, 23, 59, 59}, -1, 3},
        {{2026, 3, 1, 8, 0, 0}, 1772352000, 0},
        {{2000, 2, 29, 23, 59, 59}, 951868799, 2},
        {{1900, 3, 1, 0, 0, 0}, -2203891200, 4},
        {{1, 1, 1, 0, 0, 0}, -62135596800, 1},
        {{9999, 12, 31, 23, 59, 59}, 253402300799, 5},
    };
    for (const SecondsCase& c : cases) {
        SCOPED_TRACE(c.time.ToIsoText());
        EXPECT_TRUE(c.time.IsValid());
        EXPECT_EQ(c.time.ToSeconds(), c.seconds);
        // Seconds before 1970 need division that rounds down. C++ turns -1 / 86400 into 0, which
        // would give the wrong day; rounded down it is day -1 with 86399 seconds left, that is
        // 1969-12-31 23:59:59.
        EXPECT_EQ(CivilTime::FromSeconds(c.seconds), c.time);
        // Day numbers before 1970 need a remainder that is not negative. For 0001-01-01 the day is
        // -719162, and (-719162 + 4) % 7 is -6 in C++, which has to become 1, a Monday.
        EXPECT_EQ(c.time.DayOfWeek(), c.dayOfWeek);
    }
    // Every day over two centuries follows the one before.
    CivilTime day{1899, 12, 25};
    // 80000 days reach from the end of 1899 into 2119, so the walk crosses 1900 and 2100, which
    // have no 29 February, and 2000, which has one. The checks inside are fatal because each day
    // is built from the one before, and a single slip would repeat to the end.
    for (int i = 0; i < 80000; ++i) {
        CivilTime next = CivilTime::FromSeconds(day.ToSeconds() + 86400);
        ASSERT_TRUE(next.IsValid()) << next.ToIsoText();
        ASSERT_EQ(next.DaysSinceEpoch(), day.DaysSinceEpoch() + 1) << next.ToIsoText();
        bool sameMonth =
            next.year == day.year && next.month == day.month && next.day == day.day + 1;
        // Checks just the day numbers on both sides of the turn; that the step is exactly one day
        // is held by the DaysSinceEpoch comparison above.
        bool newMonth = next.day == 1 && day.day == DaysInMonth(day.year, day.month);
        ASSERT_TRUE(sameMonth || newMonth) << day.ToIsoText() << " -> " << next.ToIsoText();
        day = next;
    }
}

// A year divisible by 100 is a leap year only if 400 divides it too: 1900 gives 28, 2000 gives 29.
// A month outside 1 to 12 answers 0 instead of throwing.
TEST(WallClock, DaysInMonthKnowsLeapYears) {
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2026, 2), 28);
    EXPECT_EQ(DaysInMonth(2026, 4), 30);
    EXPECT_EQ(DaysInMonth(2026, 12), 31);
    EXPECT_EQ(DaysInMonth(2026, 13), 0);
    EXPECT_EQ(DaysInMonth(2026, 0), 0);
}

struct TextCase {
    CivilTime time;
    const char* iso;
    // Month first, with month, day and hour unpadded, minutes and seconds in two digits and the
    // year in four.
    const char* general;
};

TEST(WallClock, TextFormsRoundTrip) {
    const TextCase cases[] = {
        {{2026, 3, 1, 8, 0, 0}, "2026-03-01T08:00:00", "3/1/2026 8:00:00 AM"},
        {{2026, 3, 1, 0, 0, 0}, "2026-03-01T00:00:00", "3/1/2026 12:00:00 AM"},
        {{2026, 12, 31, 12, 0, 0}, "2026-12-31T12:00:00", "12/31/2026 12:00:00 PM"},
        {{2024, 2, 29, 13, 5, 9}, "2024-02-29T13:05:09", "2/29/2024 1:05:09 PM"},
        {{2026, 7, 4, 23, 59, 59}, "2026-07-04T23:59:59", "7/4/2026 11:59:59 PM"},
        {{2026, 10, 10, 11, 59, 59}, "2026-10-10T11:59:59", "10/10/2026 11:59:59 AM"},
        {{1, 1, 1, 0, 0, 0}, "0001-01-01T00:00:00", "1/1/0001 12:00:00 AM"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.iso);
        EXPECT_EQ(c.time.ToIsoText(), c.iso);
        // Hour 0 is written as 12 AM and hour 12 as 12 PM; from 13 on, 12 is subtracted, so
        // 13:05:09 becomes 1:05:09 PM.
        EXPECT_EQ(c.time.ToGeneralText(), c.general);
        // value_or({}) supplies a default time when parsing fails, so the comparison never reads a
        // value that is not there.
        EXPECT_EQ(CivilTime::ParseIso(c.iso).value_or({}), c.time);
        EXPECT_EQ(CivilTime::ParseGeneralText(c.general).value_or({}), c.time);
    }
    // Every hour of a day round-trips through the twelve-hour form.
    for (int hour = 0; hour < 24; ++hour) {
        CivilTime t{2026, 3, 1, hour, 30, 15};
        EXPECT_EQ(CivilTime::ParseGeneralText(t.ToGeneralText()).value_or({}), t)
            << t.ToGeneralText();
    }
    // Leading zeros and lower case are read too.
    EXPECT_EQ(CivilTime::ParseGeneralText("03/01/2026 08:00:00 am").value_or({}),
              (CivilTime{2026, 3, 1, 8, 0, 0}));
    EXPECT_EQ(CivilTime::ParseGeneralText("3/1/2026 8:00:00 pm").value_or({}),
              (CivilTime{2026, 3, 1, 20, 0, 0}));
}

TEST(WallClock, BadTextIsRejectedWithTheReason) {
    // The first rows break the shape: a missing part, a one-digit month, a blank for the T, a zone
    // letter. "+026" catches a number reader that takes a sign. From 29 February on the shape is
    // right but the values do not exist; hour 24 and second 60 are refused as well.
    const char* const badIso[] = {
        "",
        "2026-03-01",
        "2026-3-01T08:00:00",
        "2026-03-01 08:00:00",
        "2026-03-01T08:00",
        "2026-03-01T08:00:00Z",
        "+026-03-01T08:00:00",
        "2026-02-29T00:00:00",
        "2026-13-01T00:00:00",
        "2026-04-31T00:00:00",
        "2026-03-01T24:00:00",
        "2026-03-01T08:60:00",
        "2026-03-01T08:00:60",
        "0000-01-01T00:00:00",
    };
    for (const char* text : badIso) {
        Expected<CivilTime> got = CivilTime::ParseIso(text);
        EXPECT_FALSE(got) << text;
        // The message quotes the input in both kinds of failure, a wrong shape and an impossible
        // date, and an empty input appears as "".
        EXPECT_THAT(got.error(), HasSubstr(std::string("\"") + text + "\"")) << text;
    }
    EXPECT_EQ(CivilTime::ParseIso("2026-02-29T00:00:00").error(),
              "\"2026-02-29T00:00:00\" is not a real date and time");
    EXPECT_EQ(CivilTime::ParseIso("tomorrow").error(),
              "expected a time like 2026-03-01T08:00:00, got \"tomorrow\"");

    // The month comes first, so 13/1 is refused. With AM or PM the hour runs from 1 to 12, which
    // rules out 0 and 13. Reading is lenient about leading zeros and letter case, but not about a
    // doubled blank, a two-digit year or text after the AM.
    const char* const badGeneral[] = {
        "",
        "13/1/2026 1:00:00 AM",
        "2/30/2026 8:00:00 AM",
        "3/1/2026 0:00:00 AM",
        "3/1/2026 13:00:00 PM",
        "3/1/2026 8:00:00",
        "3/1/26 8:00:00 AM",
        "3/1/2026 8:00 AM",
        "3/1/2026 8:00:00 AMX",
        "3/1/2026  8:00:00 AM",
        "3/1/2026 8:00:00 XM",
        "2026-03-01T08:00:00",
    };
    for (const char* text : badGeneral) {
        Expected<CivilTime> got = CivilTime::ParseGeneralText(text);
        EXPECT_FALSE(got) << text;
        EXPECT_THAT(got.error(), HasSubstr(std::string("\"") + text + "\"")) << text;
    }
}

TEST(WallClock, SetAndAdvance) {
    WallClock clock;
    EXPECT_EQ(clock.mode(), WallClock::Mode::Real);
    // Set also switches the clock from Real to Fixed; from then on Now moves when Advance is
    // called, which makes the exact comparisons below possible.
    clock.Set({2026, 3, 1, 8, 0, 0});
    EXPECT_EQ(clock.mode(), WallClock::Mode::Fixed);
    EXPECT_EQ(clock.Now(), (CivilTime{2026, 3, 1, 8, 0, 0}));
    EXPECT_EQ(clock.NowSeconds(), 1772352000);
    // The steps add up, each starting where the one before ended. Fractions are kept but not
    // shown: 08:30:30 plus 0.5 still reads 30, and another 0.5 reads 31. Later 31 minus 0.25 is
    // 30.75 and reads 30, so the shown second is rounded down, not to the nearest.
    const std::pair<double, CivilTime> steps[] = {
        {23 * 3600.0, {2026, 3, 2, 7, 0, 0}}, {90 * 60.0, {2026, 3, 2, 8, 30, 0}},
        {30, {2026, 3, 2, 8, 30, 30}},        {0.5, {2026, 3, 2, 8, 30, 30}},
        {0.5, {2026, 3, 2, 8, 30, 31}},       {-86400, {2026, 3, 1, 8, 30, 31}},
        {-0.25, {2026, 3, 1, 8, 30, 30}},
    };
    for (const auto& [seconds, expected] : steps) {
        clock.Advance(seconds);
        EXPECT_EQ(clock.Now(), expected) << "after advancing " << seconds;
    }
    clock.Set({2026, 12, 31, 23, 59, 59});
    clock.Advance(1);
    EXPECT_EQ(clock.Now(), (CivilTime{2027, 1, 1, 0, 0, 0}));
    clock.Set({2028, 2, 28, 12, 0, 0});
    clock.Advance(86400);
    EXPECT_EQ(clock.Now(), (CivilTime{2028, 2, 29, 12, 0, 0}));
    // 2026 has no 29 February, so Set refuses it. A NaN would spoil the clock's arithmetic for
    // good, so Advance refuses that too.
    EXPECT_THROW(clock.Set({2026, 2, 29, 0, 0, 0}), std::invalid_argument);
    EXPECT_THROW(clock.Advance(std::nan("")), std::invalid_argument);
    EXPECT_EQ(clock.Now(), (CivilTime{2028, 2, 29, 12, 0, 0})) << "unchanged by bad calls";
}

TEST(WallClock, RealModeReadsTheSystemsLocalTime) {
    WallClock clock;
    // A fixed time is set first so that UseRealTime has something to drop; a clock still holding
    // it would miss the system time below.
    clock.Set({2026, 3, 1, 8, 0, 0});
    clock.UseRealTime();
    EXPECT_EQ(clock.mode(), WallClock::Mode::Real);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, hence the two additions.
    CivilTime expected{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour,        local.tm_min,     local.tm_sec};
    // The two readings may straddle a second or two.
    EXPECT_NEAR(static_cast<double>(clock.NowSeconds()), static_cast<double>(expected.ToSeconds()),
                2.0);
    EXPECT_TRUE(clock.Now().IsValid());
    int64_t before = clock.NowSeconds();
    // In real mode Advance shifts the clock while it keeps running, so the difference is an hour
    // plus whatever time passes between the two readings.
    clock.Advance(3600);
    EXPECT_NEAR(static_cast<double>(clock.NowSeconds() - before), 3600.0, 2.0);
}

TEST_F(WallClockTest, OutlivesTheProcess) {
    ASSERT_NE(env().services().Find<WallClock>(), nullptr) << "InstallDevice provides it";
    WallClock& clock = WallClock::Of(env());
    clock.Set({2026, 3, 1, 8, 0, 0});
    Restart();
    // Checks the object's address as well as its time: the clock is a service of the environment,
    // so the new process reaches the same one, still fixed.
    EXPECT_EQ(&WallClock::Of(process().env()), &clock);
    EXPECT_EQ(WallClock::Of(process().env()).Now(), (CivilTime{2026, 3, 1, 8, 0, 0}));
}

// Input ------------------------------------------------------------------------------------

TEST(Input, KeysAreHeldPressedAndReleasedByFrame) {
    Input input;
    // Feeding queues an event, and BeginFrame applies the queue and works out the edges for that
    // frame. Reading between the two still shows the previous frame.
    input.FeedKey(Key::W, true);
    EXPECT_FALSE(input.GetKey(Key::W)) << "fed events wait for the frame";
    input.BeginFrame(1);
    EXPECT_TRUE(input.GetKey(Key::W));
    EXPECT_TRUE(input.GetKeyDown(Key::W));
    EXPECT_FALSE(input.GetKeyUp(Key::W));
    EXPECT_TRUE(input.anyKey());
    // A down event for a key already held is not a new press: GetKey stays true while GetKeyDown
    // turns false in the next frame.
    input.FeedKey(Key::W, true);  // the key repeating
    input.BeginFrame(2);
    EXPECT_TRUE(input.GetKey(Key::W));
    EXPECT_FALSE(input.GetKeyDown(Key::W));
    input.FeedKey(Key::W, false);
    input.BeginFrame(3);
    EXPECT_FALSE(input.GetKey(Key::W));
    EXPECT_TRUE(input.GetKeyUp(Key::W));
    input.BeginFrame(4);
    EXPECT_FALSE(input.GetKeyUp(Key::W));
    EXPECT_FALSE(input.anyKey());
    // Pressed and released between two frames: both edges are seen in one frame.
    input.FeedKey(Key::Space, true);
    input.FeedKey(Key::Space, false);
    input.BeginFrame(5);
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::E)) << "other keys untouched";
}

// BeginFrame is keyed by the frame number. The second call with 7 does nothing and leaves the
// press queued, so it is not lost but surfaces in frame 8.
TEST(Input, BeginFrameRunsOncePerFrame) {
    Input input;
    input.BeginFrame(7);
    input.FeedKey(Key::E, true);
    input.BeginFrame(7);
    EXPECT_FALSE(input.GetKey(Key::E));
    input.BeginFrame(8);
    EXPECT_TRUE(input.GetKeyDown(Key::E));
}

TEST(Input, TouchPhasesFollowTheFinger) {
    Input input;
    input.FeedTouch(4, TouchEvent::Down, {100, 200});
    input.BeginFrame(1);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 4);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{100, 200}));
    input.BeginFrame(2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.FeedTouch(4, TouchEvent::Move, {110, 200});
    // Two moves before one BeginFrame merge into one Moved phase.
    input.FeedTouch(4, TouchEvent::Move, {130, 190});
    input.BeginFrame(3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{130, 190}));
    // The delta runs from the last frame's position to the newest: (130,190) minus (100,200) is
    // (30,-10), not the last hop of (20,-10).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{30, -10}));
    input.BeginFrame(4);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{0, 0}));
    // Lifting does not remove the touch at once. It stays for one frame as Ended, at the position
    // of the lift, and is gone from the count in the frame after.
    input.FeedTouch(4, TouchEvent::Up, {140, 190});
    input.BeginFrame(5);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{140, 190}));
    input.BeginFrame(6);
    EXPECT_EQ(input.touchCount(), 0);
    // Moves and lifts of a finger that is not down are ignored.
    input.FeedTouch(9, TouchEvent::Move, {1, 1});
    input.FeedTouch(9, TouchEvent::Up, {1, 1});
    input.BeginFrame(7);
    EXPECT_EQ(input.touchCount(), 0);
}

// Unlike keys, whose press and release can share a frame, a finger takes one phase per frame.
// Finger 0 begins in frame 1, ends in frame 2 and begins again in frame 3, its later events
// waiting their turn. The wait is per finger: finger 1 was fed last but still begins in frame 1.
TEST(Input, AQuickTapShowsEveryPhase) {
    Input input;
    // Down, up and down again between two frames: each phase gets its own frame.
    input.FeedTouch(0, TouchEvent::Down, {10, 10});
    input.FeedTouch(0, TouchEvent::Up, {10, 10});
    input.FeedTouch(0, TouchEvent::Down, {50, 50});
    input.FeedTouch(1, TouchEvent::Down, {70, 70});
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 4; ++frame) {
        input.BeginFrame(frame);
        std::string line;
        for (const Touch& t : input.touches()) {
            static const char* const kPhases[] = {"Began", "Moved", "Stationary", "Ended",
                                                  "Canceled"};
            // The phase's enum value indexes the table, so the names must stand in the order
            // TouchPhase declares them.
            line += std::to_string(t.fingerId) + ":" + kPhases[static_cast<int>(t.phase)] + " ";
        }
        seen.push_back(line);
    }
    // From frame 3 on finger 1 comes first, because finger 0 left the list and was added again at
    // its end. An index therefore does not identify a finger across frames; fingerId does.
    EXPECT_THAT(seen, ElementsAre("0:Began 1:Began ", "0:Ended 1:Stationary ",
                                  "1:Stationary 0:Began ", "1:Stationary 0:Stationary "));
}

TEST(Input, GetTouchPastTheEndIsOutOfRange) {
    Input input;
    for (int index : {0, 1, -1}) {
        try {
            input.GetTouch(index);
            // Reached when GetTouch returns normally; without it a missing exception would pass
            // unnoticed. The test catches by hand because it inspects the exception's reason,
            // field and text.
            ADD_FAILURE() << "no throw for " << index;
        } catch (const MissingReference& e) {
            EXPECT_EQ(e.Reason(), MissingReference::Why::OutOfRange);
            EXPECT_EQ(e.Field(), "Input.GetTouch");
            EXPECT_THAT(e.what(), HasSubstr("no touch " + std::to_string(index)));
        }
    }
    input.FeedTouch(0, TouchEvent::Down, {1, 1});
    input.BeginFrame(1);
    EXPECT_NO_THROW(input.GetTouch(0));
    EXPECT_THROW(input.GetTouch(1), MissingReference);
}

// A mouse move updates mousePosition in any case, but it produces a touch just while the button is
// down; the press begins a touch that then follows the same phases as a finger.
TEST(Input, TheMouseIsOneFinger) {
    Input input;
    input.FeedMouseMove({10, 10});
    input.BeginFrame(1);
    EXPECT_EQ(input.touchCount(), 0) << "hovering is no touch";
    EXPECT_EQ(input.mousePosition(), (Vec2{10, 10}));
    input.FeedMouseButton(true, {20, 20});
    input.BeginFrame(2);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, Input::kMouseFingerId);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.FeedMouseMove({30, 25});
    input.BeginFrame(3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // Measured from the press at (20,20), not from the hover at (10,10): (30,25) minus (20,20) is
    // (10,5).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{10, 5}));
    EXPECT_EQ(input.mousePosition(), (Vec2{30, 25}));
    input.FeedMouseButton(false, {30, 25});
    input.FeedMouseButton(false, {30, 25});  // a second release changes nothing
    input.BeginFrame(4);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.BeginFrame(5);
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, KeyNamesRoundTrip) {
    // Walks the enum from 0 up to kCount, so a key added before kCount is covered without touching
    // the test. Two keys sharing a name would fail, as ParseKey can return just one of them.
    for (int i = 0; i < static_cast<int>(Key::kCount); ++i) {
        auto key = static_cast<Key>(i);
        EXPECT_EQ(ParseKey(KeyName(key)), key) << KeyName(key);
    }
    EXPECT_EQ(KeyName(Key::UpArrow), "UpArrow");
    // Matching is sensitive to case: the lower-case spelling gives no key.
    EXPECT_EQ(ParseKey("space"), std::nullopt);
    EXPECT_EQ(ParseKey(""), std::nullopt);
}

TEST_F(InputTest, IsAdvancedInTheInputPhaseBeforeUpdate) {
    SceneObject& o = process().CreateObject("Player");
    auto& probe = process().AddComponent<KeyProbe>(o);
    Input& input = Input::Of(process());
    input.FeedKey(Key::Space, true);
    input.FeedTouch(0, TouchEvent::Down, {5, 5});
    process().RunFrame(1.0 / 60.0);
    process().RunFrame(1.0 / 60.0);
    input.FeedKey(Key::Space, false);
    input.FeedTouch(0, TouchEvent::Up, {5, 5});
    process().RunFrame(1.0 / 60.0);
    process().RunFrame(1.0 / 60.0);
    // "down 1" in the first entry shows that input is advanced before Update; the other way round
    // it would be "- 0". The second frame holds key and finger. In the third the finger is Ended
    // but still counted, and in the fourth it is gone.
    EXPECT_THAT(probe.seen, ElementsAre("down 1", "- 1", "- 1", "- 0"));
}

}  // namespace
}  // namespace fd
