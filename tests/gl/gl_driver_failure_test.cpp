// A GL driver that cannot be loaded is a failure to draw (exit 3 with the reason), not the X
// library's own exit 1, the code of failed expectations.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/run_familyday.h"
#include "support/test_game.h"

namespace fd::test {

namespace {

TEST(GlDriverFailure, TheWindowSaysWhyAndExitsThree) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xvfb-run is missing (scripts/bootstrap installs it)";
    }
    TempFolder data;
    // The server keeps its drivers; only the game looks for its GL driver where there is none.
    // A window that opens after all plays on: the time-out ends it (exit 124).
    RunResult r =
        RunProgram("xvfb-run", {"-a", "env", "LIBGL_DRIVERS_PATH=/nonexistent", "timeout", "120",
                                FD_FAMILYDAY_EXE, "--data-dir", (data.path() / "saves").string()});
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_NE(r.output.find("familyday: cannot draw: "), std::string::npos) << r.output;
}

}  // namespace

}  // namespace fd::test
