// A tester's start with a display opens the window, every time: `familyday --scene Menu` under
// Xvfb twenty times in a row, each run waited on until its window shows (or the program ends),
// then closed with SIGTERM and expected to end cleanly, with no ALSA or XDG_RUNTIME_DIR lines
// of the libraries on stderr. The test starts its own Xvfb on a display
// number it picks at random and sees answer: xvfb-run -a can hand two tests running at once the
// same display, and one of them loses it when the other ends.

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

// Starts Xvfb on a free display and exports DISPLAY; a quick look every tenth of a second is a
// poll on the server's state, not a fixed wait.
constexpr const char* kStartServer = R"(server=
for attempt in 1 2 3 4 5 6 7 8; do
  n=$(( RANDOM % 700 + 200 ))
  Xvfb :$n -screen 0 1280x720x24 -nolisten tcp 2> "$data/xvfb.log" &
  server=$!
  for t in $(seq 1 300); do
    kill -0 $server 2> /dev/null || break
    DISPLAY=:$n xdotool getdisplaygeometry > /dev/null 2>&1 && break
    sleep 0.1
  done
  kill -0 $server 2> /dev/null && break
  wait $server; server=
done
[ -n "$server" ] || { echo "Xvfb did not start:"; cat "$data/xvfb.log"; exit 1; }
trap 'kill $server 2> /dev/null' EXIT
export DISPLAY=:$n
)";

// Each run waits for the window (or for the program to end without one) with a generous limit.
constexpr const char* kStartEachTime = R"(for i in $(seq 1 $runs); do
  "$exe" --scene Menu --data-dir "$data/run$i" > "$data/run$i.log" 2>&1 &
  game=$!
  shown=no
  for t in $(seq 1 1200); do
    if xdotool search --onlyvisible --name 'Family Day' > /dev/null 2>&1; then shown=yes; break; fi
    kill -0 $game 2> /dev/null || break
    sleep 0.1
  done
  kill -TERM $game 2> /dev/null
  wait $game; code=$?
  if [ $shown != yes ]; then
    echo "run $i: no window (exit $code):"; cat "$data/run$i.log"; exit 1
  fi
  if [ $code -ne 0 ]; then
    echo "run $i: exit $code after SIGTERM:"; cat "$data/run$i.log"; exit 1
  fi
  if grep -q "ALSA lib\|XDG_RUNTIME_DIR" "$data/run$i.log"; then
    echo "run $i: the sound or display libraries spoke on stderr:"; cat "$data/run$i.log"; exit 1
  fi
done
echo "$runs of $runs windows opened"
)";

TEST(SceneStartWindow, MenuOpensItsWindowEveryTime) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) {
        GTEST_SKIP() << "Xvfb or xdotool is missing (scripts/bootstrap installs them)";
    }
    TempFolder data;
    const auto script = data.path() / "starts.sh";
    std::ofstream(script) << "set -u\n"
                          << "exe=\"" << FD_FAMILYDAY_EXE << "\"\n"
                          << "data=\"" << data.path().string() << "\"\n"
                          << "runs=" << kRuns << "\n"
                          << kStartServer << kStartEachTime;
    RunResult r = RunProgram("bash", {script.string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("20 of 20 windows opened"), std::string::npos) << r.output;
}

}  // namespace

}  // namespace fd::test
