// `familyday screenshot` as a user runs it: a picture, the same pixels each run, and clear
// errors with their exit codes.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <fstream>

#include "platform/render/png_file.h"
#include "support/run_familyday.h"
#include "support/test_game.h"

namespace fd::test {

namespace {

// Runs the command through RunFamilyday and judges it by its exit code, its output and the picture
// it leaves: 0 for success, 2 for bad input, 3 when there is no GL context. Each test writes into
// its own temporary folder. The scenario path starts from the parent of the fixtures folder, so
// the gl folder must stay beside it.
const std::string kScenario =
    (std::filesystem::path(FD_TEST_FIXTURES).parent_path() / "gl/scenarios/kitchen_camera.scenario")
        .string();

std::vector<uint8_t> ReadBack(const std::filesystem::path& png, int& w, int& h) {
    std::vector<uint8_t> pixels;
    const Expected<void> read = ReadPng(png, w, h, pixels);
    // A fatal assertion cannot be used in a function that returns a value, so a failed read is
    // recorded and the caller carries on.
    EXPECT_TRUE(read.ok()) << read.error();
    return pixels;
}

TEST(ScreenshotCommand, WritesThePictureAtTheSizeAskedAndTheSameEachRun) {
    TempFolder dir;
    const auto a = dir.path() / "a.png", b = dir.path() / "b.png";
    for (const auto& out : {a, b}) {
        RunResult r = RunFamilyday(
            {"screenshot", out.string(), "--scenario", kScenario, "--size", "320x200"});
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    int w = 0, h = 0, w2 = 0, h2 = 0;
    const auto first = ReadBack(a, w, h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 200);
    // Two complete runs are compared byte for byte, with no tolerance.
    EXPECT_EQ(first, ReadBack(b, w2, h2));
}

// A run that fails after its path was checked leaves nothing at OUT: no empty file, no partial.
TEST(ScreenshotCommand, AFailedRunLeavesNoFileBehind) {
    TempFolder dir;
    const auto scenario = dir.path() / "no_scene.scenario";
    std::ofstream(scenario) << "prefs set Levels 1\n";
    const auto out = dir.path() / "x.png";
    RunResult r = RunFamilyday({"screenshot", out.string(), "--scenario", scenario.string()});
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("nothing to draw"), std::string::npos) << r.output;
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string>{"no_scene.scenario"});
}

// The ID picture beside the colour one: black where nothing is drawn, white where the UI covers
// the world, one colour per object, and the same objects in the same colours each run.
TEST(ScreenshotCommand, WritesTheObjectIdPictureBesideTheColourOne) {
    TempFolder dir;
    const auto scenario = dir.path() / "v.scenario";
    std::ofstream(scenario) << "start Visibility\nframes 1\n";
    const auto colour = dir.path() / "c.png", ids = dir.path() / "ids.png";
    RunResult r = RunFamilyday({"--assets", FixtureAssets("visibility").string(), "screenshot",
                                colour.string(), "--ids", ids.string(), "--scenario",
                                scenario.string(), "--size", "320x180"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Its key names the objects by path, largest first.
    EXPECT_NE(
        r.output.find("ids.png: in front, by share of the frame:\n 50.00%  #ffffff  (the UI)\n"),
        std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("(nothing: the sky)"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("  /Parent/Child\n"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("/UnderPanel"), std::string::npos) << r.output;
    int w = 0, h = 0, cw = 0, ch = 0;
    const auto pixels = ReadBack(ids, w, h);
    const auto colours = ReadBack(colour, cw, ch);
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 180);
    ASSERT_EQ(cw, 320);
    auto at = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(y) * 320 + static_cast<size_t>(x)) * 4;
        return std::array<int, 3>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    const std::array<int, 3> black{0, 0, 0}, white{255, 255, 255};
    EXPECT_EQ(at(5, 5), black);     // the sky, top left
    EXPECT_EQ(at(300, 90), white);  // the panel over the right half
    // The box in front (left) and the wall (middle left) are objects of their own colours.
    const auto front = at(50, 90), wall = at(120, 100);
    EXPECT_NE(front, black);
    EXPECT_NE(front, white);
    EXPECT_NE(wall, black);
    EXPECT_NE(front, wall);
    // The colour picture is the game's own: the sky is not black there.
    EXPECT_GT(colours[(5 * 320 + 5) * 4 + 2], 100);
}

TEST(ScreenshotCommand, BadInputIsAClearErrorWithExitTwo) {
    TempFolder dir;
    const std::string out = (dir.path() / "x.png").string();
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"screenshot", out, "--size", "0x100"}, "--size: expected WxH"},
        {{"screenshot", out, "--size", "wide"}, "--size: expected WxH"},
        {{"screenshot", out, "--size", "100x99999"}, "--size: expected WxH"},
        {{"screenshot", (dir.path() / "no/such/folder/x.png").string()}, "cannot write"},
        {{"screenshot", out, "--ids", (dir.path() / "no/such/folder/ids.png").string()},
         "cannot write"},
    };
    for (const Case& c : cases) {
        RunResult r = RunFamilyday(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.back() << ": " << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

TEST(ScreenshotCommand, NoGlContextIsExitThreeNotACrash) {
    TempFolder dir;
    // No EGL vendor library: the offscreen driver finds no device.
    ::setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/vendor.json", 1);
    // The variable must be set before the run and removed right after it, or later tests in this
    // process could find no device either.
    RunResult r = RunFamilyday({"screenshot", (dir.path() / "x.png").string()});
    ::unsetenv("__EGL_VENDOR_LIBRARY_FILENAMES");
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_NE(r.output.find("familyday screenshot:"), std::string::npos) << r.output;
}

}  // namespace

}  // namespace fd::test
