// `familyday screenshot` as a user runs it: a picture, the same pixels each run, and clear
// errors with their exit codes.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "platform/render/png_file.h"
#include "support/run_familyday.h"
#include "support/test_game.h"

namespace fd::test {

namespace {

const std::string kScenario =
    (std::filesystem::path(FD_TEST_FIXTURES).parent_path() / "gl/scenarios/kitchen_camera.scenario")
        .string();

std::vector<uint8_t> ReadBack(const std::filesystem::path& png, int& w, int& h) {
    std::vector<uint8_t> pixels;
    const Expected<void> read = ReadPng(png, w, h, pixels);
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
    RunResult r = RunFamilyday({"screenshot", (dir.path() / "x.png").string()});
    ::unsetenv("__EGL_VENDOR_LIBRARY_FILENAMES");
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_NE(r.output.find("familyday screenshot:"), std::string::npos) << r.output;
}

}  // namespace

}  // namespace fd::test
