// `expect onscreen` and `expect offscreen` on a scene whose answers are known: what the object-ID
// pass sees, through the scenario driver as a tester writes it.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/driver/driver_error.h"
#include "app/driver/scenario.h"
#include "app/driver/scenario_runner.h"
#include "app/game_host.h"
#include "app/window/offscreen_probe.h"
#include "support/test_game.h"

namespace fd::test {

namespace {

class VisibilityTest : public ::testing::Test {
protected:
    VisibilityTest() {
        app::CommonOptions options;
        options.dataDir = data_.path();
        options.assetsDir = FixtureAssets("visibility");
        options.logLevel = "warn";
        host_ = std::make_unique<app::GameHost>(options, /*logToConsole=*/false);
        runner_ = std::make_unique<driver::ScenarioRunner>(
            *host_, out_, [] { return app::MakeOffscreenProbe(320, 180); });
        Run("start Visibility\nframes 1\n");
    }

    void Run(const std::string& source) {
        runner_->Run(driver::ParseScenario(source, "visibility.scenario"), "visibility.scenario");
    }

    TempFolder data_;
    std::ostringstream out_;
    std::unique_ptr<app::GameHost> host_;
    std::unique_ptr<driver::ScenarioRunner> runner_;
};

TEST_F(VisibilityTest, CountsWhatIsDrawnInFront) {
    const struct {
        const char* line;
        bool passes;
        const char* says;  // in the failure line
    } cases[] = {
        {"expect onscreen #front", true, ""},
        {"expect onscreen #front 1", true, ""},
        {"expect onscreen #front 20", false,
         "expect onscreen #front: expected in front on at least 20.00% of the frame, got "},
        {"expect offscreen #front", false,
         "expect offscreen #front: expected nothing of it in front"},
        {"expect onscreen #wall", true, ""},
        // Behind the wall: in view, never in front.
        {"expect offscreen #hidden", true, ""},
        {"expect onscreen #hidden", false, "got 0.00%"},
        {"expect visible #hidden true", true, ""},
        // The parent draws nothing itself; its child counts for it.
        {"expect onscreen #parent", true, ""},
        {"expect onscreen #child", true, ""},
        // Under the panel over the right half: the UI is what is seen.
        {"expect offscreen #under_panel", true, ""},
        {"expect onscreen #under_panel", false, "got 0.00% (the UI covers 50.00%)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const int failedBefore = runner_->failed();
        out_.str("");
        Run(c.line);
        EXPECT_EQ(runner_->failed() == failedBefore, c.passes) << out_.str();
        EXPECT_NE(out_.str().find(c.says), std::string::npos) << out_.str();
    }
}

TEST_F(VisibilityTest, TheShareFollowsTheFrame) {
    // Moved out of view and back: the probe draws the frame as it stands at each line.
    Run("place #front at -7 1.5 -20\nframes 1\n");
    Run("expect offscreen #front\n");
    Run("place #front at -7 1.5 0\nframes 1\n");
    Run("expect onscreen #front 1\n");
    EXPECT_EQ(runner_->failed(), 0) << out_.str();
}

TEST_F(VisibilityTest, AWidgetIsAskedAboutWithExpectVisible) {
    try {
        Run("expect onscreen #panel\n");
        ADD_FAILURE() << "the run went on";
    } catch (const driver::DriverError& e) {
        EXPECT_STREQ(
            e.what(),
            "visibility.scenario:1: expect onscreen: #panel is UI, under a canvas: what is seen is "
            "counted for the world's objects; expect visible asks about UI");
    }
}

TEST(VisibilityProbe, WithoutAWayToDrawTheLineStopsTheRunNamingIt) {
    TempFolder data;
    app::CommonOptions options;
    options.dataDir = data.path();
    options.assetsDir = FixtureAssets("visibility");
    options.logLevel = "warn";
    app::GameHost host(options, /*logToConsole=*/false);
    std::ostringstream out;
    driver::ScenarioRunner runner(host, out, [] {
        return Expected<std::unique_ptr<driver::VisibilityProbe>>(Fail("no GL here"));
    });
    try {
        runner.Run(
            driver::ParseScenario("start Visibility\nexpect onscreen #front\n", "v.scenario"),
            "v.scenario");
        ADD_FAILURE() << "the run went on";
    } catch (const driver::DriverError& e) {
        EXPECT_STREQ(e.what(),
                     "v.scenario:2: expect onscreen draws the frame offscreen and cannot here: no "
                     "GL here");
    }
}

}  // namespace

}  // namespace fd::test
