// The command line under hard use: data the file system refuses, saves that can no longer be
// written, scenes that fail during play, options after the subcommand, many scenario files in
// one run and a save set aside as unreadable.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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
    // A data folder whose store exists and then refuses every write, as a read-only file or a
    // full disk does.
    std::string RefusingDataDir() {
        const std::string data = (dir_ / "data").string();
        fs::path setup = Write("setup.scenario", "prefs set Coins 1\n");
        EXPECT_EQ(RunFamilyday({"--assets", kGoodAssets, "--data-dir", data, "run", setup.string()})
                      .exitCode,
                  0);
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open((fs::path(data) / "prefs.sqlite").c_str(), &db), SQLITE_OK);
        for (const char* op : {"INSERT", "UPDATE", "DELETE"}) {
            const std::string sql = std::string("CREATE TRIGGER refuse_") + op + " BEFORE " + op +
                                    " ON prefs BEGIN SELECT RAISE(ABORT, 'disk full'); END";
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
    };
    const Case cases[] = {
        {"autoplay", {"autoplay", "--levels", "0-2"}},
        // A tester's start of play: headless where there is no display (as under ctest).
        {"play", {"--scene", "Splash"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> args = {"--assets", kGameAssets, "--data-dir", RefusingDataDir()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunResult r = RunFamilyday(args);
        EXPECT_EQ(r.exitCode, 3) << r.output;
        EXPECT_TRUE(Has(r, "familyday: Your progress can no longer be saved (disk full"))
            << r.output;
        EXPECT_FALSE(Has(r, "completed in")) << r.output;
        EXPECT_FALSE(Has(r, ": completed")) << r.output;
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
    };
    const Case cases[] = {
        {"installed", dir_ / "usr/bin/familyday", dir_ / "usr/share/familyday/assets"},
        {"a moved clone's build tree", dir_ / "clone/build/default/src/familyday",
         dir_ / "clone/assets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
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
        EXPECT_TRUE(Has(r, "familyday: Your saved progress could not be read and has been reset"))
            << r.output;
    }
}

}  // namespace
