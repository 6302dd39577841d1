// The familyday command line end to end: exit codes and the exact messages players and engineers
// see for bad scene data, bad settings, bad scenarios and an unusable data folder.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/run_familyday.h"
#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;

using fd::test::ExpectRun;
using fd::test::ExpectRunCases;
using fd::test::RunCase;
using fd::test::RunFamilyday;
using fd::test::RunResult;

// FD_TEST_FIXTURES comes from the build as a string literal. Nothing here checks that the folder
// exists, so a misspelt name shows up only as a failed run of the program.
std::string Fixture(const std::string& name) {
    return std::string(FD_TEST_FIXTURES) + "/app/" + name;
}

// GoogleTest builds a new fixture object for each test, so files and saves written by one test are
// not there for the next.
class CliTest : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path reaches the program. Writing the same name again replaces the old text.
    std::string Scenario(const std::string& name, const std::string& text) {
        fs::path file = dir_ / name;
        std::ofstream(file) << text;
        return file.string();
    }
    // Only names the folder and does not create it; the first run given this path starts with no
    // folder there.
    std::string DataDir() const { return (dir_ / "data").string(); }

    fd::test::TempFolder folder_;
    // Must stay declared after folder_: members are initialised in declaration order, and this one
    // reads folder_.path().
    const fs::path dir_ = folder_.path();
};

TEST_F(CliTest, ExitCodesAndMessages) {
    const std::string good = Fixture("good");
    const std::string badScene = Fixture("bad_scene");
    const std::string badSettings = Fixture("bad_settings");
    // The program's messages name files by the path given to --assets, so the expected text is
    // built from that same string.
    const std::string sceneFile = badScene + "/scenes/Room.scene.json";
    const std::string overlapping = Fixture("overlapping_controls");
    // The hit areas really do intersect. Pause and Map share x 1160 to 1180 and y 600 to 620, a 20
    // by 20 corner; Help and the ad's Close share x 610 to 670 and y 660 to 704.
    const std::string overlapFile = overlapping + "/scenes/Hud.scene.json";
    // Each row holds a label, the arguments, the exit code and texts expected in the output. In
    // the --list-fields row the newlines around a text pin it to a whole line and the tabs
    // separate its columns, so DuckWhileShown must stand on a line with nothing after it.
    const RunCase cases[] = {
        {"validate good assets",
         {"--assets", good, "validate"},
         0,
         {"validate: 1 scenes and 0 prefabs are valid"}},
        {"validate bad scene data",
         {"--assets", badScene, "validate"},
         2,
         {sceneFile + ":/Lamp: MeshRenderer.shape: unknown value \"cube\" (one of box, sphere, "
                      "capsule, cylinder, plane)",
          sceneFile + ":/Lamp: components[1]: unknown component type \"Lantern\"",
          sceneFile + ":/Eye: Camera.depth: expected a whole number, got the text \"front\"",
          "validate: 3 problem(s)"}},
        {"validate live controls that overlap across canvases",
         {"--assets", overlapping, "validate"},
         2,
         {overlapFile + ":/Hud/Pause: Button: its hit area [1160, 600 .. 1256, 696] overlaps "
                        "/Minimap/Map [980, 420 .. 1180, 620] on another canvas that is on at "
                        "the same time",
          overlapFile + ":/Hud/Help: Button: its hit area [610, 660 .. 670, 720] overlaps a "
                        "full-screen ad's Close [604, 632 .. 676, 704] on another canvas that "
                        "is on at the same time",
          "validate: 2 problem(s)"}},
        {"bad settings",
         {"--assets", badSettings, "validate"},
         2,
         {badSettings + "/settings.json: scens: unknown setting",
          badSettings + "/settings.json: scenes: missing: the list of scenes in build order"}},
        // What the scene generator reads: the methods bindings may name.
        {"list methods",
         {"validate", "--list-methods"},
         0,
         {"PlayerHandler.PressDown\n", "DrivingControls.ThrottleDown\n"}},
        // ...and the fields components may set, with their value types and what binds them.
        {"list fields",
         {"validate", "--list-fields"},
         0,
         {"\nPlayerHandler.Mother\tobject reference\trequired\n",
          "\nPlayerHandler.CameraViewPosition\tlist of object reference\n",
          "\nPlayerHandler.Instance\treference to PlayerHandler\tprocess-wide\n",
          "\nMeshRenderer.color\tcolour\n", "\nDuckWhileShown\n"}},
        {"one list at a time",
         {"validate", "--list-fields", "--list-methods"},
         2,
         {"--list-methods excludes --list-fields"}},
        {"unknown log level", {"--log-level", "loud", "validate"}, 2, {"unknown level \"loud\""}},
        {"unknown ad policy",
         {"--ads", "sometimes", "validate"},
         2,
         {"--ads: unknown ad policy \"sometimes\" (fill, fail or fail-first:N)"}},
        {"a notch of three insets",
         {"--safe-area", "96,0,0", "validate"},
         2,
         {"--safe-area: expected four insets L,T,R,B in pixels, like 96,0,0,0; got \"96,0,0\""}},
    };
    ExpectRunCases(cases);
    // Assets that cannot be read at all are one message, with no count of problems after it.
    const RunResult unreadable = RunFamilyday({"--assets", dir_.string(), "validate"});
    EXPECT_EQ(unreadable.exitCode, 2) << unreadable.output;
    // No scenario is written in this test, so dir_ is an empty folder and settings.json is missing
    // from it.
    EXPECT_NE(unreadable.output.find("settings.json: cannot read the file"), std::string::npos)
        << unreadable.output;
    EXPECT_EQ(unreadable.output.find("problem(s)"), std::string::npos) << unreadable.output;
    EXPECT_EQ(unreadable.output.find("validate:"), std::string::npos) << unreadable.output;
}

// Exit codes tell two kinds of trouble apart: 1 means the script ran but an expectation did not
// hold, 2 means a line could not be carried out.
TEST_F(CliTest, ScenarioRunsReportEachFailureAndTheCount) {
    const std::string good = Fixture("good");
    struct Case {
        const char* name;
        std::string text;
        int exitCode;
        std::vector<std::string> mustContain;
    };
    const Case cases[] = {
        {"all pass",
         "start Room\nframes 2\nexpect position #lamp 1 2 3\nexpect scene Room\n",
         0,
         {"2 passed, 0 failed"}},
        {"a failed expectation goes on",
         "start Room\nexpect active /Lamp false\nexpect active /Lamp true\n",
         1,
         {"s.scenario:2: expect active /Lamp: expected false, got true", "1 passed, 1 failed"}},
        {"malformed line",
         "start Room\n\n# comment\nclik /Lamp\n",
         2,
         {"s.scenario:4: unknown command \"clik\""}},
        {"unresolvable target",
         "start Room\nexpect active /Nope true\n",
         2,
         {"s.scenario:2: target /Nope: no root object named \"Nope\""}},
        {"a command before start", "frames 3\n", 2, {"s.scenario:1: no game is running yet"}},
        {"a trigger report needs colliders",
         "start Room\nenter #lamp by #lamp\n",
         2,
         {"s.scenario:2: enter: \"Lamp\" has no collider"}},
        {"unknown scene",
         "start Hall\n",
         2,
         {"s.scenario:1: start: bad scene data:", "no scene \"Hall\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reuses this one name, which is why the expected messages can all begin with
        // s.scenario.
        std::string file = Scenario("s.scenario", c.text);
        ExpectRun(RunFamilyday({"--assets", good, "run", file}), c.exitCode, c.mustContain);
    }
}

TEST_F(CliTest, SavesPersistAcrossRunsInTheSameDataFolder) {
    const std::string good = Fixture("good");
    std::string write = Scenario("w.scenario", "prefs set Coins 450\n");
    std::string read = Scenario("r.scenario", "expect pref Coins 450\n");
    // This run has to come first and succeed, since the next one looks for the 450 it stores.
    // Neither script starts a scene, so saves can be used with no game running.
    EXPECT_EQ(RunFamilyday({"--assets", good, "--data-dir", DataDir(), "run", write}).exitCode, 0);
    RunResult r = RunFamilyday({"--assets", good, "--data-dir", DataDir(), "run", read});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Without --data-dir a run starts from empty saves.
    RunResult fresh = RunFamilyday({"--assets", good, "run", read});
    // Exit 1 rather than 2: the script is sound, but Coins is not 450 in empty saves.
    EXPECT_EQ(fresh.exitCode, 1) << fresh.output;
}

TEST_F(CliTest, UnusableDataFolderIsAClearErrorNotAnInMemoryStore) {
    // A path below a regular file can never be made into a folder, whatever rights the user
    // running the tests has, so the failure does not depend on permissions.
    fs::path notAFolder = dir_ / "file";
    std::ofstream(notAFolder) << "x";
    RunResult r =
        RunFamilyday({"--assets", Fixture("good"), "--data-dir", (notAFolder / "sub").string()});
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_NE(r.output.find("cannot use data folder"), std::string::npos) << r.output;
}

TEST_F(CliTest, PlayWithoutADisplaySaysSoAndExitsThree) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);  // a driver with no display, whatever runs the test
    // With no subcommand the program plays. The result is captured before the variable is removed,
    // so the checks below cannot leave it set for later tests.
    RunResult r = RunFamilyday({"--assets", Fixture("good"), "--data-dir", DataDir()});
    ::unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_NE(r.output.find("no display to open the window on"), std::string::npos) << r.output;
}

TEST_F(CliTest, PlayOpensAtTheSceneAndLevelATesterNames) {
    const std::string good = Fixture("good");
    // The window case 1280x179 has a width well inside the range and a height one short of 180, so
    // the height limit alone refuses it.
    const RunCase cases[] = {
        {"a scene of the build",
         {"--assets", good, "--data-dir", DataDir(), "--scene", "Room", "--level", "4"},
         0,
         {"running scene \"Room\" at level 4 headless", "the active scene is \"Room\""}},
        {"a scene the build does not have",
         {"--assets", good, "--data-dir", DataDir(), "--scene", "Hall"},
         2,
         {"familyday: --scene \"Hall\": no such scene (the scenes are Room)"}},
        {"a level out of range", {"--scene", "Room", "--level", "10"}, 2, {"--level: Value 10"}},
        {"with a command",
         {"--assets", good, "--scene", "Room", "validate"},
         2,
         {"--scene, --level, --window and --fullscreen open the game; they go without a command"}},
        {"a level without a scene",
         {"--assets", good, "--data-dir", DataDir(), "--level", "3"},
         2,
         {"familyday: --level goes with --scene"}},
        {"a window size with a command",
         {"--assets", good, "--window", "800x600", "validate"},
         2,
         {"they go without a command"}},
        {"a window too small",
         {"--window", "1280x179"},
         2,
         {"--window: expected WxH from 320x180 to 16384x16384"}},
        {"a window size that is no size", {"--window", "big"}, 2, {"got \"big\""}},
    };
    ExpectRunCases(cases);
    // The level is saved where the game reads it.
    RunResult check = RunFamilyday({"--assets", good, "--data-dir", DataDir(), "run",
                                    Scenario("l.scenario", "expect pref Levels 4\n")});
    // The refused --level 3 case shares this data folder, so finding 4 also shows that a rejected
    // command line left the saved level alone.
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

}  // namespace
