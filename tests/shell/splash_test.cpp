// The splash: the per-launch flags, the screen kept awake, the 2 s wait, and a bar that reads
// only 0% or 100%.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/type_builder.h"
#include "platform/device/screen.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/splash.h"
#include "shell_game.h"

namespace fd::game {
namespace {

using shelltest::ShellGame;

TEST(Splash, EveryLaunchClearsThePerLaunchFlags) {
    // Nonzero values on both sides of zero show that the flags are reset whatever they held.
    for (const int stored : {0, 1, 7, -4}) {
        SCOPED_TRACE(stored);
        ShellGame game;
        game.saves().SetGameSound(stored);
        game.saves().SetRateUsPanel(stored);
        game.saves().SetShowRatePanel(stored);
        game.saves().SetCoins(stored);
        game.Load("Splash");
        // Loading alone runs no frame; the flags are checked once the first one has run.
        game.Frames(1);
        EXPECT_EQ(game.saves().GameSound(), 0);
        EXPECT_EQ(game.saves().RateUsPanel(), 0);
        EXPECT_EQ(game.saves().ShowRatePanel(), 0);
        // Read from the store directly, because the facade's Coins() would turn the stored -4 into
        // 0.
        EXPECT_EQ(game.process().prefs().GetInt("Coins"), stored)
            << "progress is not a per-launch flag";
        EXPECT_EQ(Screen::Of(game.process()).sleepTimeout(), Screen::kNeverSleep);
    }
}

// Notes the percentage text in each frame the bar is shown, after the sequences ran.
class PercentProbe : public Behaviour {
public:
    static constexpr const char* kTypeName = "PercentProbe";
    // Both pointers are borrowed from the test and must be set before the first frame, as
    // LateUpdate follows them unchecked.
    Splash* splash = nullptr;
    std::vector<std::string>* seen = nullptr;
    void LateUpdate() override {
        if (splash->sliderBar->gameObject().activeSelf()) {
            // std::to_string writes six decimals, so a full bar is noted as "100% 1.000000".
            seen->push_back(splash->loadingText->text() + " " +
                            std::to_string(splash->sliderBar->value()));
        }
    }
};

// Uses TestGame directly because ShellGame fixes its list of types, and the probe has to be
// registered as well.
TEST(Splash, TwoSecondsLaterTheLoadingSceneLoadsBehindAWholeStepBar) {
    test::TestGame game(
        test::FixtureAssets("shell"),
        [](TypeCatalog& c) {
            app::RegisterAllTypes(c);
            c.Register<PercentProbe>();
        },
        app::InstallPlatform);
    Process& p = game.process();
    p.scenes().LoadNow("Splash");
    // This reference is good only while the Splash scene is active, so nothing reads it after the
    // loop below.
    Splash& splash = *p.FindObjectOfType<Splash>();
    std::vector<std::string> seen;
    auto& probe = p.AddComponent<PercentProbe>(p.CreateObject("Probe"));
    probe.splash = &splash;
    probe.seen = &seen;
    // 120 frames are the whole 2 s, and the load must still not have begun.
    game.RunFrames(120);
    EXPECT_FALSE(splash.loading);
    EXPECT_TRUE(seen.empty()) << "the bar stays hidden during the wait";
    int frames = 120;
    // The limit of 200 keeps a load that never comes from looping forever.
    while (p.scenes().activeScene().name() == "Splash" && frames < 200) {
        game.RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(p.scenes().activeScene().name(), "Loading");
    // This allows six frames after the wait for the load and the change of scene.
    EXPECT_LE(frames, 126);
    // Started (0%), built and waiting at 90 % (100%), then replaced.
    EXPECT_EQ(seen, (std::vector<std::string>{"0% 0.000000", "100% 1.000000"}));
}

}  // namespace
}  // namespace fd::game
