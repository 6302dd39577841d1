// The real window under Xvfb, driven with real X input (xdotool) as a player would: on the first
// run the day's reward claimed and its calendar closed, the privacy notice accepted, the level
// cards reached. A picture of each step is kept in the data folder while it runs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/game_host.h"
#include "platform/core/process.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/run_familyday.h"
#include "support/test_game.h"

namespace fd::test {

namespace {

constexpr int kWidth = 1280, kHeight = 720;

bool OnPath(const char* tool) {
    return std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0;
}

// Where a control of the menu sits in the window, in X's pixels (y down), from the layout.
std::string ClickAt(Process& p, const char* id) {
    const Scene& scene = p.scenes().activeScene();
    const SceneObject* o = id[0] == '/' ? scene.FindByPath(id) : scene.FindById(id);
    EXPECT_NE(o, nullptr) << id;
    if (o == nullptr) {
        return "";
    }
    const Canvas* canvas = NearestCanvas(*o);
    const float scale = canvas->ScaleFor(kWidth, kHeight);
    const Rect r = ComputeRect(*o, canvas->SizeOn(kWidth, kHeight));
    std::ostringstream s;
    const int x = static_cast<int>(r.center().x * scale);
    const int y = static_cast<int>(kHeight - r.center().y * scale);
    // Moved there first and then pressed, as a hand does: the press lands where the pointer is.
    s << "xdotool mousemove --window \"$win\" " << x << " " << y << "; sleep 0.3\n"
      << "xdotool click 1; sleep 1\n"
      << "import -window root \"$shots/step$((step+=1)).png\" || true\n";
    return s.str();
}

TEST(XvfbWindow, FirstRunAcceptTheNoticeCloseTheCalendarAndReachTheLevelCards) {
    if (!OnPath("xvfb-run") || !OnPath("xdotool")) {
        GTEST_SKIP() << "xvfb-run or xdotool is missing (scripts/bootstrap installs them)";
    }
    TempFolder data, layoutData;
    app::CommonOptions options;
    options.dataDir = layoutData.path();
    options.logLevel = "warn";
    app::GameHost layout(options, /*logToConsole=*/false);
    layout.Start("Menu");
    Process& menu = layout.process();

    const auto script = data.path() / "play.sh";
    std::ofstream(script) << "set -u\n"
                          << "\"" << FD_FAMILYDAY_EXE << "\" --data-dir \"" << data.path().string()
                          << "/saves\" &\n"
                          << "game=$!\n"
                          << "shots=\"" << data.path().string() << "\"\n"
                          << "win=$(xdotool search --sync --onlyvisible --name 'Family Day' | "
                             "head -n 1)\n"
                          << "xdotool windowfocus --sync \"$win\" || true\n"
                          << "sleep 14\n"  // the splash, then the loading bar's 10 s at least
                          << "step=0\n"
                          // the privacy notice first; the day's reward calendar waits under it
                          << ClickAt(menu, "privacyAccept")
                          << ClickAt(menu, "/MenuCanvas/DailyRewardsPanel/Calendar/Claim")
                          << ClickAt(menu, "/MenuCanvas/DailyRewardsPanel/Calendar/Close")
                          << ClickAt(menu, "play") << "sleep 4\n"    // the ad on the way
                          << ClickAt(menu, "career") << "sleep 8\n"  // and another ad
                          << ClickAt(menu, "levelRight") << "kill -TERM $game\n"
                          << "wait $game\n";
    RunResult r =
        RunProgram("xvfb-run", {"-a", "-s", "-screen 0 1280x720x24", "bash", script.string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;

    std::ifstream log(data.path() / "saves" / "familyday.log");
    std::stringstream text;
    text << log.rdbuf();
    const bool reached = text.str().find("LevelsCurrentValue1") != std::string::npos;
    if (!reached) {
        // The pictures of each step tell where it went wrong.
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            if (entry.path().extension() == ".png") {
                std::filesystem::copy_file(
                    entry.path(),
                    std::filesystem::current_path() / ("xvfb-" + entry.path().filename().string()),
                    std::filesystem::copy_options::overwrite_existing);
            }
        }
    }
    EXPECT_TRUE(reached)
        << "the level cards were not reached (pictures of each step: xvfb-step*.png "
           "in "
        << std::filesystem::current_path().string() << "); the log:\n"
        << text.str();
}

}  // namespace

}  // namespace fd::test
