// The real window under Xvfb, driven with real X input (xdotool) as a player would: on the first
// run the privacy notice accepted, the day's reward claimed and its calendar closed, the level
// cards reached, then level 1 played with the keys (WASD to walk, E for the action button, the
// mouse on the task buttons) to its completion panel. Each step waits for the state line the
// game prints in its test mode, never for a fixed time; a picture of the screen is kept when a
// step does not come.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <set>
#include <sstream>
#include <thread>

#include "app/game_host.h"
#include "platform/ads/ad_overlay.h"
#include "platform/core/object_path.h"
#include "platform/core/process.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/touch/walk_node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/vehicle/road_network.h"
#include "support/test_game.h"
#include "xvfb_session.h"

namespace fd::test {

namespace {

using std::chrono::seconds;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;
// Generous: a loaded machine draws the window slowly, and the game slows with it.
constexpr seconds kStep{180};
constexpr seconds kLevel{900};

bool OnPath(const char* tool) {
    return std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0;
}

// A control of the game: the path its state lines name, and its centre in X's pixels (y down).
struct Control {
    std::string path;
    int x = 0, y = 0;
};

Control ControlOf(Process& p, const char* id) {
    const Scene& scene = p.scenes().activeScene();
    const SceneObject* o = id[0] == '/' ? scene.FindByPath(id) : scene.FindById(id);
    EXPECT_NE(o, nullptr) << id;
    if (o == nullptr) {
        return {};
    }
    const Canvas* canvas = NearestCanvas(*o);
    const float scale = canvas->ScaleFor(kWidth, kHeight);
    const Rect r = ComputeRect(*o, canvas->SizeOn(kWidth, kHeight));
    return {ObjectPath(*o), static_cast<int>(r.center().x * scale),
            static_cast<int>(kHeight - r.center().y * scale)};
}

float FlatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// "Name@x,y,z" of a triggers line.
std::optional<Vec3> TriggerCentre(const std::string& word) {
    const auto at = word.find('@');
    Vec3 c;
    if (at == std::string::npos ||
        std::sscanf(word.c_str() + at + 1, "%f,%f,%f", &c.x, &c.y, &c.z) != 3) {
        return std::nullopt;
    }
    return c;
}

// The player's hands: the mouse and the keys on the window, waiting on the game's state lines.
class Player {
public:
    Player(XSession& x, StateWatch& watch) : x_(x), watch_(watch) {}

    // A full-screen ad that comes in the way is closed, as a player does.
    void CloseAdsInTheWay() {
        for (const std::string& path : watch_.reachable()) {
            if (path.starts_with("/AdsOverlay/") && path.ends_with("/Close") &&
                Clock::now() - lastAdClose_ > seconds(2)) {
                const Rect r = FullScreenAdCloseRect({kWidth, kHeight});
                Click(static_cast<int>(r.center().x), static_cast<int>(kHeight - r.center().y));
                lastAdClose_ = Clock::now();
                return;
            }
        }
    }

    void Click(int x, int y) {
        x_.Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    }

    // Waits until the control can be pressed and clicks it, again while it stays reachable and
    // `done` does not come (a panel or an ad's wait overlay may come over it just then).
    bool Press(const Control& c, const std::function<bool()>& done) {
        const auto until = Clock::now() + kStep;
        // It must be there to press at least once: "done" may hold before it comes.
        bool pressed = false;
        while (Clock::now() < until) {
            if (!watch_.WaitFor([&] { return (pressed && done()) || watch_.Reachable(c.path); },
                                seconds(std::chrono::duration_cast<seconds>(until - Clock::now())),
                                [&] { CloseAdsInTheWay(); })) {
                break;
            }
            if (pressed && done()) {
                return true;
            }
            pressed = true;
            std::cerr << "xvfb: pressing " << c.path << " at " << c.x << " " << c.y << "\n";
            Click(c.x, c.y);
            if (watch_.WaitFor(done, seconds(10), [&] { CloseAdsInTheWay(); })) {
                return true;
            }
        }
        ADD_FAILURE() << "pressing " << c.path << " did not do what it does";
        return false;
    }

    // The same, done once the control is no longer there to press.
    bool Press(const Control& c) {
        return Press(c, [&] { return !watch_.Reachable(c.path); });
    }

    // Holds exactly the walking keys of `wanted` ("w", "a", "s", "d").
    void Hold(const std::set<std::string>& wanted) {
        std::string args;
        for (const std::string& k : held_) {
            if (!wanted.contains(k)) {
                args += " keyup " + k;
            }
        }
        for (const std::string& k : wanted) {
            if (!held_.contains(k)) {
                args += " keydown " + k;
            }
        }
        if (!args.empty()) {
            x_.Xdotool(args);
        }
        held_ = wanted;
    }

    void Key(const std::string& key) { x_.Xdotool("key " + key); }
    void MouseDown(const Control& c) {
        x_.Xdotool("mousemove " + std::to_string(c.x) + " " + std::to_string(c.y) + " mousedown 1");
    }
    void MouseUp() { x_.Xdotool("mouseup 1"); }

private:
    XSession& x_;
    StateWatch& watch_;
    std::set<std::string> held_;
    Clock::time_point lastAdClose_{};
};

// Walks with the keys along the walking paths to the trigger the game shows, as the state lines
// tell where the body is and how the camera turns the keys.
class KeyWalker {
public:
    KeyWalker(const RoadNetwork& paths, Player& hands) : paths_(paths), hands_(hands) {}

    // One steering step towards `target` from the last walk line.
    void Steer(const std::vector<float>& walk, Vec3 target) {
        const Vec3 at{walk[0], walk[1], walk[2]};
        if (route_.empty() || FlatDistance(target, target_) > 0.1f || Stuck(at)) {
            Plan(at, target);
        }
        // Points reached, or left behind on the way from the last one, are passed.
        while (next_ + 1 < route_.size()) {
            const Vec3 aim = route_[next_];
            const Vec3 leg = aim - legStart_;
            const bool beyond = (at.x - aim.x) * leg.x + (at.z - aim.z) * leg.z > 0;
            if (FlatDistance(at, aim) > 0.4f && !beyond) {
                break;
            }
            legStart_ = aim;
            ++next_;
            best_ = std::numeric_limits<float>::infinity();
            bestAt_ = Clock::now();
        }
        const Vec3 aim = route_[next_];
        const float dx = aim.x - at.x, dz = aim.z - at.z;
        const float length = std::hypot(dx, dz);
        if (length < 0.2f) {
            hands_.Hold({});
            return;
        }
        // The stick for this direction, from the sticks for world +X and +Z.
        const float sx = (dx * walk[3] + dz * walk[5]) / length;
        const float sy = (dx * walk[4] + dz * walk[6]) / length;
        std::set<std::string> keys;
        constexpr float kEighth = 0.38f;  // sin 22.5°: eight directions
        if (sy > kEighth)
            keys.insert("w");
        if (sy < -kEighth)
            keys.insert("s");
        if (sx > kEighth)
            keys.insert("d");
        if (sx < -kEighth)
            keys.insert("a");
        hands_.Hold(keys);
    }

    int replans() const { return replans_; }

private:
    void Plan(Vec3 at, Vec3 target) {
        ++replans_;
        target_ = target;
        route_.clear();
        next_ = 0;
        legStart_ = at;
        if (auto route = paths_.Route(at, target)) {
            route_ = *route;
        }
        const Vec3 join = paths_.JoinPoint(at);
        if (!paths_.empty() && FlatDistance(join, at) > 0.4f &&
            (route_.empty() || FlatDistance(join, route_.front()) > 0.4f)) {
            route_.insert(route_.begin(), join);
        }
        if (route_.empty() || FlatDistance(route_.back(), target) > 0.1f) {
            route_.push_back(target);
        }
        best_ = std::numeric_limits<float>::infinity();
        bestAt_ = Clock::now();
    }

    // No way made towards the next point for a few seconds: walk the route again from here.
    bool Stuck(Vec3 at) {
        const float d = FlatDistance(at, route_[next_]);
        if (d < best_ - 0.25f) {
            best_ = d;
            bestAt_ = Clock::now();
            return false;
        }
        return Clock::now() - bestAt_ > seconds(5);
    }

    const RoadNetwork& paths_;
    Player& hands_;
    std::vector<Vec3> route_;
    std::size_t next_ = 0;
    Vec3 legStart_, target_;
    float best_ = 0;
    Clock::time_point bestAt_;
    int replans_ = 0;
};

class XvfbWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("xdotool")) {
            GTEST_SKIP() << "Xvfb or xdotool is missing (scripts/bootstrap installs them)";
        }
    }

    // Keeps a picture of the screen and the state lines next to the test when it went wrong.
    void Report(XSession& x, const StateWatch& watch, const std::filesystem::path& data) {
        if (!HasFailure()) {
            return;
        }
        const auto here = std::filesystem::current_path();
        std::system(("DISPLAY=" + x.display() + " import -window root '" +
                     (here / "xvfb-last.png").string() + "' > /dev/null 2>&1")
                        .c_str());
        std::ifstream log(data / "saves" / "familyday.log");
        std::stringstream text;
        text << log.rdbuf();
        ADD_FAILURE() << "picture of the screen: " << (here / "xvfb-last.png").string()
                      << "\nstate lines:\n"
                      << watch.text() << "\nthe log:\n"
                      << text.str();
    }
};

TEST_F(XvfbWindow, FirstRunToTheLevelCardsThenLevelOnePlayedWithKeysToItsCompletion) {
    TempFolder data, menuData, levelData;  // one game per data folder
    app::CommonOptions options;
    options.dataDir = menuData.path();
    options.logLevel = "warn";
    // Where the controls sit, and the walking paths of level 1, from the game's own layout.
    app::GameHost menuLayout(options, /*logToConsole=*/false);
    menuLayout.Start("Menu");
    Process& menu = menuLayout.process();
    options.dataDir = levelData.path();
    app::GameHost levelLayout(options, /*logToConsole=*/false);
    levelLayout.env().prefs().SetInt("Levels", 0);
    levelLayout.Start("Gameplay");
    Process& level = levelLayout.process();
    for (int i = 0; i < 3; ++i) {
        level.RunFrame(1.0 / 60);
    }
    const RoadNetwork paths = RoadNetwork::OfNodes<WalkNode>(level);
    const Control action = ControlOf(level, "action");
    const Control brush = ControlOf(level, "BurshButton");
    const Control baking = ControlOf(level, "BakingButton");

    XSession x(data.path(), kWidth, kHeight);
    ASSERT_FALSE(x.display().empty()) << x.error();
    const auto lines = data.path() / "state.txt";
    Spawned game({FD_FAMILYDAY_EXE, "--data-dir", (data.path() / "saves").string()},
                 {"DISPLAY=" + x.display(), "FD_STATE_LINES=1", "SDL_AUDIODRIVER=dummy"}, lines,
                 data.path() / "stderr.txt");
    ASSERT_TRUE(game.started());
    StateWatch watch(lines);
    Player hands(x, watch);
    x.Xdotool("search --sync --onlyvisible --name 'Family Day' windowfocus --sync %1");

    // The first run: the privacy notice, with the day's reward calendar waiting under it.
    bool ok = watch.WaitFor([&] { return watch.scene() == "Menu"; }, kStep);
    EXPECT_TRUE(ok) << "the menu never came";
    ok = ok && hands.Press(ControlOf(menu, "privacyAccept"));
    ok = ok && hands.Press(ControlOf(menu, "/MenuCanvas/DailyRewardsPanel/Calendar/Claim"));
    ok = ok && hands.Press(ControlOf(menu, "/MenuCanvas/DailyRewardsPanel/Calendar/Close"));
    ok = ok && hands.Press(ControlOf(menu, "play"));
    ok = ok && hands.Press(ControlOf(menu, "career"));
    // The level cards: the next card and back, then level 1's.
    const Control card1 = ControlOf(menu, "cardPlay0"), card2 = ControlOf(menu, "cardPlay1");
    ok = ok &&
         hands.Press(ControlOf(menu, "levelRight"), [&] { return watch.Reachable(card2.path); });
    ok = ok &&
         hands.Press(ControlOf(menu, "levelLeft"), [&] { return watch.Reachable(card1.path); });
    ok = ok && hands.Press(card1, [&] { return watch.scene() == "Gameplay"; });
    EXPECT_TRUE(ok) << "level 1 never started";

    // Level 1 with the keys: walk to each task, E for the action, the mouse on the task buttons.
    KeyWalker walker(paths, hands);
    const auto until = Clock::now() + kLevel;
    while (ok && !watch.complete() && !watch.failed() && Clock::now() < until && game.Running()) {
        watch.Poll();
        hands.CloseAdsInTheWay();
        if (watch.Reachable(brush.path)) {
            hands.Hold({});
            hands.MouseDown(brush);
            watch.WaitFor([&] { return !watch.Reachable(brush.path); }, kStep);
            hands.MouseUp();
        } else if (watch.Reachable(baking.path)) {
            hands.Hold({});
            hands.Click(baking.x, baking.y);
            watch.WaitFor([&] { return !watch.Reachable(baking.path); }, kStep);
        } else if (watch.Reachable(action.path)) {
            hands.Hold({});
            hands.Key("e");
            watch.WaitFor([&] { return !watch.Reachable(action.path); }, seconds(20));
        } else if (!watch.walk().empty() && !watch.triggers().empty()) {
            if (auto target = TriggerCentre(watch.triggers().front())) {
                walker.Steer(watch.walk(), *target);
            }
            watch.WaitForLine(seconds(1));
        } else {
            hands.Hold({});
            watch.WaitForLine(seconds(1));
        }
    }
    hands.Hold({});
    EXPECT_TRUE(watch.complete()) << "level 1 was not completed (walk plans: " << walker.replans()
                                  << ")";
    EXPECT_FALSE(watch.failed());
    Report(x, watch, data.path());
    EXPECT_EQ(game.Stop(seconds(60)), 0) << "the window ends cleanly on SIGTERM";
}

}  // namespace

}  // namespace fd::test
