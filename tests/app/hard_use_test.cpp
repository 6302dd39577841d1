// The command line under hard use: data the file system refuses, saves that can no longer be
// written, scenes that fail during play, options after the subcommand, many scenario files in
// one run and a save set aside as unreadable.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/run_familyday.h"
#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;

using fd::test::RunFamilyday;
using fd::test::RunResult;

const std::string kGameAssets = std::string(FD_TEST_FIXTURES) + "/../../assets";
const std::string kGoodAssets = std::string(FD_TEST_FIXTURES) + "/app/good";

bool Has(const RunResult& r, const std::string& text) {
    return r.output.find(text) != std::string::npos;
}

class HardUseTest : public ::testing::Test {
protected:
    // Play needs a display for its window; a driver without one makes play headless here even
    // where the tests run on a desktop.
    void SetUp() override { ::setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void TearDown() override { ::unsetenv("SDL_VIDEODRIVER"); }
    fs::path Write(const fs::path& relative, const std::string& text) {
        fs::path file = dir_ / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }
    // A data folder whose store exists and then refuses every write (or only those of `key`),
    // as a read-only file or a full disk does.
    std::string RefusingDataDir(const std::string& key = "") {
        const std::string data = (dir_ / "data").string();
        fs::path setup = Write("setup.scenario", "prefs set Coins 1\n");
        EXPECT_EQ(RunFamilyday({"--assets", kGoodAssets, "--data-dir", data, "run", setup.string()})
                      .exitCode,
                  0);
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open((fs::path(data) / "prefs.sqlite").c_str(), &db), SQLITE_OK);
        for (const char* op : {"INSERT", "UPDATE", "DELETE"}) {
            const std::string when = key.empty() ? "" : " WHEN NEW.key = '" + key + "'";
            const std::string sql = std::string("CREATE TRIGGER refuse_") + op + " BEFORE " + op +
                                    " ON prefs" + (std::string(op) == "DELETE" ? "" : when) +
                                    " BEGIN SELECT RAISE(ABORT, 'disk full'); END";
            EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        }
        sqlite3_close(db);
        return data;
    }

    // Validates a scene naming prefab `name`, and settings autoloading it.
    void PrefabNamed(const std::string& name);

    fd::test::TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

// A prefab name too long for the file system is an unknown prefab, wherever it is named.
TEST_F(HardUseTest, AnOverlongPrefabNameIsALoadErrorNotACrash) {
    // Past the longest file name and past the longest path the system takes.
    for (const size_t length : {300, 5000}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'A');
        PrefabNamed(name);
    }
}

void HardUseTest::PrefabNamed(const std::string& name) {
    struct Case {
        const char* label;
        std::string settings;
        std::string scene;
    };
    const Case cases[] = {
        {"scene object", R"({ "scenes": ["Room"] })",
         R"({ "objects": [{ "name": "Odd", "prefab": ")" + name + R"(" }] })"},
        {"autoload entry", R"({ "scenes": ["Room"], "autoload": [")" + name + R"("] })",
         R"({ "objects": [] })"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path assets = dir_ / c.label;
        fs::remove_all(assets);
        Write(assets / "settings.json", c.settings);
        Write(assets / "scenes/Room.scene.json", c.scene);
        RunResult r = RunFamilyday({"--assets", assets.string(), "validate"});
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_TRUE(Has(r, "unknown prefab \"" + name + "\"")) << r.output.substr(0, 300);
    }
}

// A save the store refuses reaches the player, ends the run with exit 3 and is never reported
// as a completed level.
TEST_F(HardUseTest, ASaveThatCannotBeWrittenStopsTheGame) {
    struct Case {
        const char* label;
        std::vector<std::string> args;
        std::string key = "";  // the one key refused; every key when empty
    };
    const Case cases[] = {
        {"autoplay", {"autoplay", "--levels", "0-2"}},
        // A tester's start of play: headless where there is no display (as under ctest).
        {"play", {"--scene", "Splash"}},
        // The completion's own saves fail in the frame that shows its panel.
        {"autoplay, coins refused", {"autoplay", "--levels", "0"}, "Coins"},
        {"story, unlock refused", {"autoplay", "--story", "car-purchase"}, "Unlock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> args = {"--assets", kGameAssets, "--data-dir",
                                         RefusingDataDir(c.key)};
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunResult r = RunFamilyday(args);
        EXPECT_EQ(r.exitCode, 3) << r.output;
        EXPECT_TRUE(Has(r, "familyday: Your progress can no longer be saved (disk full"))
            << r.output;
        EXPECT_FALSE(Has(r, "completed in")) << r.output;
        EXPECT_FALSE(Has(r, ": completed")) << r.output;
        EXPECT_FALSE(Has(r, " completed\n")) << r.output;
        fs::remove_all(dir_ / "data");
    }
    // The scenario driver says so too, after the file ran.
    const fs::path scenario = Write("coins.scenario", "prefs set Coins 7\nexpect pref Coins 7\n");
    RunResult r = RunFamilyday(
        {"--assets", kGoodAssets, "--data-dir", RefusingDataDir(), "run", scenario.string()});
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_TRUE(Has(r, "1 passed, 0 failed")) << r.output;
    EXPECT_TRUE(Has(r, "can no longer be saved")) << r.output;
}

// A scene that fails to load during play ends the run with the loader's message.
TEST_F(HardUseTest, ASceneThatFailsToLoadDuringPlayEndsTheRun) {
    const fs::path assets = dir_ / "assets";
    fs::copy(kGameAssets, assets, fs::copy_options::recursive);
    Write(assets / "scenes/Loading.scene.json", "{ \"objects\": [ oops ] }");
    RunResult r = RunFamilyday(
        {"--assets", assets.string(), "--data-dir", (dir_ / "data").string(), "--scene", "Splash"});
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_TRUE(Has(r, (assets / "scenes/Loading.scene.json").string() + ":1:")) << r.output;
    EXPECT_TRUE(Has(r, "bad JSON")) << r.output;
    EXPECT_TRUE(Has(r, "scene \"Loading\" was not loaded")) << r.output;
}

// validate reports a reference the code uses whatever the level; an optional one left null
// stays fine.
TEST_F(HardUseTest, ValidateReportsAMissingRequiredReference) {
    struct Case {
        const char* label;
        std::string from;
        std::string to;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"required, absent",
         "\"type\": \"PlayerHandler\",\n          \"PlayerControl\": \"#tcz\",\n          "
         "\"PlayerCamera\": \"#firstCamera\",\n          \"Mother\": \"#mother\",",
         "\"type\": \"PlayerHandler\",\n          \"PlayerControl\": \"#tcz\",\n          "
         "\"PlayerCamera\": \"#firstCamera\",",
         2, "PlayerHandler.Mother: missing: a required reference"},
        {"required, null", "\"Mother\": \"#mother\",\n              \"CompletePenal\"",
         "\"Mother\": null,\n              \"CompletePenal\"", 2,
         "Level_Manager.Mother: null: a required reference"},
        {"optional, null", "\"Instruction\": \"#dlgBar\"", "\"Instruction\": null", 0,
         "validate: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path assets = dir_ / "assets";
        fs::remove_all(assets);
        fs::copy(kGameAssets, assets, fs::copy_options::recursive);
        const fs::path scene = assets / "prefabs/Town.prefab.json";
        std::stringstream text;
        text << std::ifstream(scene).rdbuf();
        std::string data = text.str();
        const size_t at = data.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        data.replace(at, c.from.size(), c.to);
        std::ofstream(scene) << data;
        RunResult r = RunFamilyday({"--assets", assets.string(), "validate"});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_TRUE(Has(r, c.message)) << r.output;
    }
}

// The common options may stand before or after the subcommand; --help shows the defaults.
TEST_F(HardUseTest, CommonOptionsGoBeforeOrAfterTheSubcommand) {
    const std::string data = (dir_ / "data").string();
    const fs::path write = Write("w.scenario", "prefs set Coins 450\n");
    const fs::path read = Write("r.scenario", "expect pref Coins 450\n");
    struct Case {
        const char* label;
        std::vector<std::string> args;
        int exitCode;
        std::string mustContain;
    };
    const Case cases[] = {
        {"validate, assets after", {"validate", "--assets", kGoodAssets}, 0, "1 scenes"},
        {"run, options after",
         {"run", write.string(), "--data-dir", data, "--assets", kGoodAssets, "--fps", "30"},
         0,
         "0 passed, 0 failed"},
        {"run, mixed",
         {"--assets", kGoodAssets, "run", read.string(), "--data-dir", data},
         0,
         "1 passed, 0 failed"},
        {"a bad value after the subcommand",
         {"validate", "--assets", kGoodAssets, "--log-level", "loud"},
         2,
         "unknown level \"loud\""},
        {"help shows defaults", {"--help"}, 0, "60"},
        {"autoplay help", {"autoplay", "--help"}, 0, "0-9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunResult r = RunFamilyday(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_TRUE(Has(r, c.mustContain)) << r.output;
    }
    EXPECT_TRUE(Has(RunFamilyday({"--help"}), "info")) << "the log level's default";
}

// Each scenario file of one run starts from empty saves, and one that stops on a fault of its
// own does not stop the others.
TEST_F(HardUseTest, EachScenarioFileIsATestOfItsOwn) {
    const fs::path a = Write("a.scenario", "prefs set Coins 5\nexpect pref Coins 5\n");
    const fs::path bad = Write("b.scenario", "clik /Lamp\n");
    const fs::path stops = Write("c.scenario", "start Room\nexpect active /Nope true\n");
    const fs::path fresh = Write("d.scenario", "expect pref Coins 0\n");
    RunResult r = RunFamilyday(
        {"--assets", kGoodAssets, "run", a.string(), bad.string(), stops.string(), fresh.string()});
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_TRUE(Has(r, "b.scenario:1: unknown command \"clik\"")) << r.output;
    EXPECT_TRUE(Has(r, "c.scenario:2: target /Nope")) << r.output;
    EXPECT_TRUE(Has(r, "2 passed, 0 failed")) << r.output;
}

// A number its type cannot hold is a driver error with its line, never a wrapped value.
TEST_F(HardUseTest, NumbersBeyondTheirTypeAreDriverErrors) {
    const std::string range = "is out of range (a whole number from -2147483648 to 2147483647)";
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"prefs set Coins 99999999999\n",
         "n.scenario:1: prefs set: number \"99999999999\" " + range},
        {"\nexpect pref Coins -2147483649\n",
         "n.scenario:2: expect pref: number \"-2147483649\" " + range},
        {"frames 4294967296\n", "n.scenario:1: frames: number \"4294967296\" " + range},
        {"start Room\nwait 1e12\n", "n.scenario:2: wait: "},
        {"start Room\nplace #lamp at 1e39 0 0\n", "n.scenario:2: number 1e+39 is out of a float's"},
        {"start Room\ntouch down 0 1e39 5\n",
         "n.scenario:2: touch down: \"1e39\" is out of range (X Y in layout units from -1000000 "
         "to 1000000)"},
        {"start Room\ndrag #lamp 1 -1e39\n",
         "n.scenario:2: drag: \"-1e39\" is out of range (DX DY"},
        {"start Room\npinch #lamp 1e39\n", "n.scenario:2: pinch needs a factor of at most 10000"},
        {"clock set 2026-03-01T08:00:00\nclock advance 99999999999h\n",
         "n.scenario:2: clock advance: the clock would leave the years 1 to 9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const fs::path file = Write("n.scenario", c.text);
        RunResult r = RunFamilyday({"--assets", kGoodAssets, "run", file.string()});
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_TRUE(Has(r, c.message)) << r.output;
    }
    // In the game's own scenes: a drag longer than a run can hold, and a time limit no clock
    // face can show, which the timer shows held at the largest whole number.
    const fs::path drag = Write("d.scenario", "start Menu\nframes 1\ndrag #shopButton 1 1 1e9\n");
    RunResult dragged = RunFamilyday({"--assets", kGameAssets, "run", drag.string()});
    EXPECT_EQ(dragged.exitCode, 2) << dragged.output;
    EXPECT_TRUE(Has(dragged, "d.scenario:3: drag: 1000000000.0 s is more frames than a run can"))
        << dragged.output;
    const fs::path limit =
        Write("t.scenario",
              "start Gameplay\nframes 1\nset @TimeController.timeToCompleteLevel "
              "3e38\nframes 2\nexpect text #timer \"02147483647:07\"\n");
    RunResult limited = RunFamilyday({"--assets", kGameAssets, "run", limit.string()});
    EXPECT_EQ(limited.exitCode, 0) << limited.output;
    // The arrow's distance count of a body placed past what a whole number holds.
    const fs::path far = Write("far.scenario",
                               "start Gameplay\nframes 2\nplace #mother at 3e38 0 0\n"
                               "set @ArrowController[0].distancecheck false\n"
                               "set @ArrowController[0].totaldistance 2000000000\nframes 1\n"
                               "expect log \"Current Distance: 2147483647\"\n"
                               "expect log \"Total Distance: 2147483647\"\n");
    RunResult farRun = RunFamilyday({"--assets", kGameAssets, "run", far.string()});
    EXPECT_EQ(farRun.exitCode, 0) << farRun.output;
    // The limits themselves are fine.
    const fs::path edge =
        Write("edge.scenario", "prefs set Coins 2147483647\nexpect pref Coins 2147483647\n");
    RunResult r = RunFamilyday({"--assets", kGoodAssets, "run", edge.string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

// The program finds its assets from its own place, wherever the clone or the install lies.
TEST_F(HardUseTest, TheAssetsAreFoundFromTheProgramsPlace) {
    struct Case {
        const char* label;
        fs::path program;
        fs::path assets;
        fs::path buildTree = {};  // where a CMakeCache.txt names the clone
    };
    const Case cases[] = {
        {"installed", dir_ / "usr/bin/familyday", dir_ / "usr/share/familyday/assets"},
        {"a moved clone's build tree", dir_ / "clone/build/default/src/familyday",
         dir_ / "clone/assets"},
        {"a build tree outside the clone", dir_ / "elsewhere/build/src/familyday",
         dir_ / "sources/assets", dir_ / "elsewhere/build"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (!c.buildTree.empty()) {
            fs::create_directories(c.buildTree);
            std::ofstream(c.buildTree / "CMakeCache.txt")
                << "# This is the CMakeCache file.\nCMAKE_HOME_DIRECTORY:INTERNAL="
                << c.assets.parent_path().string() << "\n";
        }
        fs::create_directories(c.program.parent_path());
        fs::copy_file(FD_FAMILYDAY_EXE, c.program);
        fs::create_directories(c.assets.parent_path());
        fs::copy(kGoodAssets, c.assets, fs::copy_options::recursive);
        RunResult r = fd::test::RunProgram(c.program.string(), {"validate"}, {"FD_ASSETS"});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_TRUE(Has(r, "validate: 1 scenes and 0 prefabs are valid")) << r.output;
    }
    // Nowhere to be found: a clear error, not a crash.
    const fs::path alone = dir_ / "alone/familyday";
    fs::create_directories(alone.parent_path());
    fs::copy_file(FD_FAMILYDAY_EXE, alone);
    RunResult r = fd::test::RunProgram(alone.string(), {"validate"}, {"FD_ASSETS"});
    if (!fs::exists("/assets/settings.json")) {
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_TRUE(Has(r, "no assets folder found")) << r.output;
    }
}

// The window is a module beside the program; a program without it still runs every headless
// command, plays a tester's start headless, and says plainly why it cannot draw.
TEST_F(HardUseTest, AProgramWithoutItsWindowModuleSaysSo) {
    const fs::path program = dir_ / "bare/familyday";
    fs::create_directories(program.parent_path());
    fs::copy_file(FD_FAMILYDAY_EXE, program);
    const std::string shot = (dir_ / "shot.png").string();
    const std::string seen = Write("seen.scenario", "start Room\nexpect onscreen #lamp\n").string();
    const struct {
        const char* label;
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    } cases[] = {
        {"validate", {"--assets", kGoodAssets, "validate"}, 0, "valid"},
        {"screenshot",
         {"--assets", kGoodAssets, "screenshot", shot},
         3,
         "familyday: cannot load the window front end: "},
        {"a tester's start",
         {"--assets", kGoodAssets, "--data-dir", (dir_ / "data").string(), "--scene", "Room"},
         0,
         "headless instead"},
        {"what is seen",
         {"--assets", kGoodAssets, "run", seen},
         2,
         "seen.scenario:2: expect onscreen draws the frame offscreen and cannot here: cannot load "
         "the window front end: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RunResult r = fd::test::RunProgram(program.string(), c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_TRUE(Has(r, c.says)) << r.output;
    }
    EXPECT_FALSE(fs::exists(shot));
}

// A save set aside as unreadable is announced by every command that opens the saves.
TEST_F(HardUseTest, ASaveSetAsideIsAnnouncedByEveryCommand) {
    const fs::path scenario = Write("s.scenario", "expect pref Coins 0\n");
    const std::vector<std::vector<std::string>> commands = {
        {"run", scenario.string()},
        {"autoplay", "--levels", "0"},
        {},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.empty() ? "play" : command.front());
        const fs::path data = dir_ / "data";
        fs::remove_all(data);
        Write(data / "prefs.sqlite", "this is not a store, it is a shopping list");
        std::vector<std::string> args = {"--assets",
                                         command.size() == 3 ? kGameAssets : kGoodAssets,
                                         "--data-dir", data.string()};
        args.insert(args.end(), command.begin(), command.end());
        RunResult r = RunFamilyday(args);
        const std::string notice =
            "familyday: Your saved progress could not be read and has been reset";
        EXPECT_TRUE(Has(r, notice)) << r.output;
        EXPECT_EQ(r.output.find(notice), r.output.rfind(notice)) << "told once\n" << r.output;
    }
}

// An empty data folder name is a command-line error for every command: read as absent, it
// would open the player's own saves.
TEST_F(HardUseTest, AnEmptyDataFolderNameIsACommandLineError) {
    const fs::path scenario = Write("s.scenario", "prefs clear\n");
    const fs::path home = dir_ / "home";
    const std::vector<std::vector<std::string>> commands = {
        {"run", scenario.string()},
        {"autoplay", "--levels", "0"},
        {"screenshot", (dir_ / "shot.png").string()},
        {"validate"},
        {"--scene", "Room"},
        {}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.empty() ? "play" : command.front());
        std::vector<std::string> args = {"--assets", kGoodAssets, "--data-dir", ""};
        args.insert(args.end(), command.begin(), command.end());
        RunResult r = RunFamilyday(args);
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_TRUE(Has(r, "--data-dir: an empty folder name")) << r.output;
    }
}

// One game at a time on a data folder: a second is refused, and the lock goes with the game
// that held it, however it ended.
TEST_F(HardUseTest, ADataFolderServesOneGameAtATime) {
    const fs::path data = dir_ / "data";
    const fs::path scenario = Write("s.scenario", "prefs set Coins 5\nexpect pref Coins 5\n");
    const std::vector<std::string> args = {"--assets",    kGoodAssets, "--data-dir",
                                           data.string(), "run",       scenario.string()};
    ASSERT_EQ(RunFamilyday(args).exitCode, 0);
    // Another game holds the folder, as this test now does.
    const int held = ::open((data / "familyday.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    for (const std::vector<std::string>& command :
         {args, {"--assets", kGoodAssets, "--data-dir", data.string(), "--scene", "Room"}}) {
        RunResult r = RunFamilyday(command);
        EXPECT_EQ(r.exitCode, 3) << r.output;
        EXPECT_TRUE(Has(r, "cannot use data folder \"" + data.string() +
                               "\": it is in use by another familyday"))
            << r.output;
    }
    // The holder ends (a kill drops the lock just the same): the folder is free again, its
    // lock file left behind and harmless.
    ::close(held);
    EXPECT_EQ(RunFamilyday(args).exitCode, 0);
}

// A log that cannot be opened never stops a command: it is told, and the game goes on
// without its file log.
TEST_F(HardUseTest, ALogThatCannotBeOpenedIsToldAndTheGameGoesOn) {
    const fs::path data = dir_ / "data";
    fs::create_directories(data / "familyday.log" / "in the way");
    const fs::path scenario = Write("s.scenario", "prefs set Coins 5\nexpect pref Coins 5\n");
    const std::vector<std::vector<std::string>> commands = {
        {"run", scenario.string()}, {"autoplay", "--levels", "0"}, {"--scene", "Splash"}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.front());
        std::vector<std::string> args = {"--assets", kGameAssets, "--data-dir", data.string()};
        args.insert(args.end(), command.begin(), command.end());
        RunResult r = RunFamilyday(args);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_TRUE(
            Has(r, "familyday: cannot open log file \"" + (data / "familyday.log").string()))
            << r.output;
        EXPECT_TRUE(Has(r, "going on without the log file")) << r.output;
    }
}

// The saves and the log are the player's own: the folder the game makes is 0700, its files
// 0600.
TEST_F(HardUseTest, TheDataFolderTheGameMakesIsPrivate) {
    const fs::path data = dir_ / "made/data";
    const fs::path scenario = Write("s.scenario", "prefs set Coins 5\n");
    ASSERT_EQ(RunFamilyday(
                  {"--assets", kGoodAssets, "--data-dir", data.string(), "run", scenario.string()})
                  .exitCode,
              0);
    EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
    for (const char* file : {"prefs.sqlite", "familyday.log", "familyday.lock"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(fs::status(data / file).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
}

// A text field holding bytes that are not UTF-8 (game code may cut a text anywhere) dumps and
// compares with U+FFFD in their place; the run and the files after it go on.
TEST_F(HardUseTest, ATextThatIsNotUtf8NeverStopsTheDriver) {
    const fs::path odd = Write("odd.scenario",
                               "start Menu\nframes 1\nset @Text[0].text \"a\xff\xc3"
                               "b\"\ndump\n"
                               "dump @Text[0]\nexpect field @Text[0].text \"ab\"\n");
    const fs::path next = Write("next.scenario", "expect pref Coins 0\n");
    RunResult r = RunFamilyday({"--assets", kGameAssets, "run", odd.string(), next.string()});
    EXPECT_EQ(r.exitCode, 1) << r.output.substr(0, 2000);
    EXPECT_TRUE(Has(r,
                    "\"a\xef\xbf\xbd\xef\xbf\xbd"
                    "b\""))
        << r.output.substr(0, 2000);
    EXPECT_TRUE(Has(r, "1 passed, 1 failed")) << r.output.substr(r.output.size() - 500);
}

// A command ended by SIGTERM (a test runner's time-out, a shutdown) leaves no scratch folder.
TEST_F(HardUseTest, ACommandEndedBySigtermRemovesItsScratchFolder) {
    const fs::path forever = Write("long.scenario", "start Menu\nwait 1000000\n");
    const std::vector<std::vector<std::string>> commands = {
        {"run", forever.string()}, {"autoplay", "--levels", "0-9", "--walk", "--repeat", "1000"}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.front());
        const fs::path temp = dir_ / ("temp-" + command.front());
        fs::create_directories(temp);
        std::vector<std::string> args = {FD_FAMILYDAY_EXE, "--assets", kGameAssets};
        args.insert(args.end(), command.begin(), command.end());
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        std::string tmpdir = "TMPDIR=" + temp.string();
        std::vector<char*> envp = {tmpdir.data(), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&quiet);
        // Waits for the game to have opened its saves in the scratch folder.
        const auto started = [&temp] {
            for (const fs::directory_entry& e : fs::directory_iterator(temp)) {
                if (fs::exists(e.path() / "prefs.sqlite")) {
                    return true;
                }
            }
            return false;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!started() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(started());
        ASSERT_EQ(::kill(pid, SIGTERM), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
        EXPECT_TRUE(fs::is_empty(temp)) << "the scratch folder is left behind";
    }
}

// A prefab with bad JSON, placed many times over by the town and the scenes, is one problem,
// told once with how many checks met it.
TEST_F(HardUseTest, ValidateTellsABrokenPrefabOnce) {
    const fs::path assets = dir_ / "assets";
    fs::copy(kGameAssets, assets, fs::copy_options::recursive);
    Write(assets / "prefabs/Garbage.prefab.json", "{ oops");
    RunResult r = RunFamilyday({"--assets", assets.string(), "validate"});
    EXPECT_EQ(r.exitCode, 2) << r.output;
    const std::string message =
        (assets / "prefabs/Garbage.prefab.json").string() + ":1:3: bad JSON";
    EXPECT_EQ(r.output.find(message), r.output.rfind(message)) << r.output.substr(0, 3000);
    EXPECT_TRUE(Has(r, "(met by ")) << r.output.substr(0, 3000);
    EXPECT_TRUE(Has(r, "validate: 1 problem(s)")) << r.output.substr(0, 3000);
}

}  // namespace
