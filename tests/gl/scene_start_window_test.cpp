// A tester's start with a display opens the window, every time: `familyday --scene Menu` under
// Xvfb twenty times in a row, each run waited on until its window shows (or the program ends),
// then closed with SIGTERM and expected to end cleanly.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/run_familyday.h"
#include "support/test_game.h"

namespace fd::test {

namespace {

constexpr int kRuns = 20;

bool OnPath(const char* tool) {
    return std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0;
}

TEST(SceneStartWindow, MenuOpensItsWindowEveryTime) {
    if (!OnPath("xvfb-run") || !OnPath("xdotool")) {
        GTEST_SKIP() << "xvfb-run or xdotool is missing (scripts/bootstrap installs them)";
    }
    TempFolder data;
    const auto script = data.path() / "starts.sh";
    // Waits on the window (or on the program ending without one) with a generous limit; a
    // quick look every tenth of a second is a poll, not a fixed wait.
    std::ofstream(script)
        << "set -u\n"
        << "exe=\"" << FD_FAMILYDAY_EXE << "\"\n"
        << "data=\"" << data.path().string() << "\"\n"
        << "for i in $(seq 1 " << kRuns << "); do\n"
        << "  \"$exe\" --scene Menu --data-dir \"$data/run$i\" "
           "> \"$data/run$i.log\" 2>&1 &\n"
        << "  game=$!\n"
        << "  shown=no\n"
        << "  for t in $(seq 1 1200); do\n"
        << "    if xdotool search --onlyvisible --name 'Family Day' "
           "> /dev/null 2>&1; then shown=yes; break; fi\n"
        << "    kill -0 $game 2> /dev/null || break\n"
        << "    sleep 0.1\n"
        << "  done\n"
        << "  kill -TERM $game 2> /dev/null\n"
        << "  wait $game; code=$?\n"
        << "  if [ $shown != yes ]; then\n"
        << "    echo \"run $i: no window (exit $code):\"; cat \"$data/run$i.log\"\n"
        << "    exit 1\n"
        << "  fi\n"
        << "  if [ $code -ne 0 ]; then\n"
        << "    echo \"run $i: exit $code after SIGTERM:\"; "
           "cat \"$data/run$i.log\"; exit 1\n"
        << "  fi\n"
        << "done\n"
        << "echo \"" << kRuns << " of " << kRuns << " windows opened\"\n";
    RunResult r =
        RunProgram("xvfb-run", {"-a", "-s", "-screen 0 1280x720x24", "bash", script.string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("20 of 20 windows opened"), std::string::npos) << r.output;
}

}  // namespace

}  // namespace fd::test
