// The ad back end from the command line: --ads sets the policy for every process of the run,
// and a policy or an ads setting that does not parse stops the run with exit 2, naming it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/run_familyday.h"
#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;

using fd::test::ExpectRunCases;
using fd::test::RunCase;
using fd::test::RunFamilyday;
using fd::test::RunResult;

// Hands familyday argument lists and checks the exit code and the text that comes back. Each test
// has its own temporary folder, into which Write puts scenario files or a small assets tree; the
// paths it returns go into the arguments and also into the expected messages. One test sets the
// policy with --ads or inside a scenario. The other replaces the settings file between runs while
// the scene and prefab stay in place, so the order of its steps matters.
class AdsCommandLine : public ::testing::Test {
protected:
    // Parent folders are made first because an ofstream does not create them. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before a run is
    // given the path. Writing the same name again replaces the old text, which the settings test
    // relies on.
    std::string Write(const std::string& name, const std::string& text) {
        fs::path file = dir_ / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file.string();
    }

    fd::test::TempFolder folder_;
    // Members are initialised in the order they are declared, so folder_ must stay above dir_,
    // which reads its path.
    const fs::path dir_ = folder_.path();
};

TEST_F(AdsCommandLine, ThePolicyHoldsForTheRunAndABadOneIsNamed) {
    // The start and the banner call appear twice, so the second block shows that a policy given
    // once on the command line still holds after another start. The three expect lines are the "3
    // passed" of the first case.
    const std::string failing =
        Write("failing.scenario",
              "start Splash\nframes 1\ncall @AdsManager._ShowBannerAd\n"
              "wait 0.6\nexpect ads \"policy fail\"\n"
              "expect ads \"event banner failed-to-load\"\n"
              "start Splash\nframes 1\ncall @AdsManager._ShowBannerAd\n"
              "wait 0.6\nexpect field @PagroBanner.showingBanner_hf false\n");
    // With one failure to give, the first banner load fails and a later one fills, which leaves
    // the mf field true. The wait is longer than in the other scenario because two loads have to
    // answer in turn.
    const std::string firstFails =
        Write("first.scenario",
              "start Splash\nframes 1\ncall @AdsManager._ShowBannerAd\nwait 1.1\n"
              "expect ads \"policy fail-first:1\"\n"
              "expect field @PagroBanner.showingBanner_mf true\n");
    // The bad count is paired with the scenario that passes in the first row, so only the policy
    // text can cause its exit code 2.
    const RunCase cases[] = {
        {"fail for every process", {"--ads", "fail", "run", failing}, 0, {"3 passed, 0 failed"}},
        {"fail the first load",
         {"--ads", "fail-first:1", "run", firstFails},
         0,
         {"2 passed, 0 failed"}},
        {"unknown policy",
         {"--ads", "sometimes", "validate"},
         2,
         {"unknown ad policy \"sometimes\" (fill, fail or fail-first:N)"}},
        {"fail-first without a count",
         {"--ads", "fail-first:many", "run", failing},
         2,
         {"ad policy \"fail-first:many\": N must be a whole number from 0 to 1000000"}},
        {"the scenario's own policy parse error",
         {"run", Write("bad.scenario", "ads policy often\n")},
         2,
         {"bad.scenario:1: ads policy needs fill, fail or fail-first N, got \"often\""}},
    };
    ExpectRunCases(cases);
}

TEST_F(AdsCommandLine, BadAdSettingsStopWithTheSettingNamed) {
    const std::string assets = (dir_ / "assets").string();
    // Both ads values are wrong in the same file, so one run has to report both and not stop at
    // the first.
    const std::string settings = Write("assets/settings.json",
                                       R"({"scenes": ["Room"], "autoload": ["Services"],
            "ads": {"policy": "often", "eventDelay": -1}})");
    Write("assets/scenes/Room.scene.json", R"({"objects": []})");
    Write("assets/prefabs/Services.prefab.json",
          R"({"name": "Services", "components": [{"type": "AdsManager", "adsType": "LiveAds"},
              {"type": "PagroInterstitial"}, {"type": "PagroBanner"},
              {"type": "PagroBannerCustom"}, {"type": "PagroRewarded"},
              {"type": "AdsInitializer"}, {"type": "OrvoInterstitial"}]})");
    RunResult bad = RunFamilyday({"--assets", assets, "validate"});
    EXPECT_EQ(bad.exitCode, 2) << bad.output;
    for (const std::string& text :
         {settings + ": ads.policy: unknown ad policy \"often\" (fill, fail or fail-first:N)",
          settings + ": ads.eventDelay: expected a number of at least 0, got -1"}) {
        EXPECT_NE(bad.output.find(text), std::string::npos) << "missing: " << text << "\nin:\n"
                                                            << bad.output;
    }
    // This version has no autoload, so the Services prefab plays no part and the message can only
    // come from videoAds.
    Write("assets/settings.json", R"({"scenes": ["Room"], "videoAds": {"gameId": ""}})");
    RunResult video = RunFamilyday({"--assets", assets, "validate"});
    EXPECT_EQ(video.exitCode, 2) << video.output;
    EXPECT_NE(
        video.output.find(settings + ": videoAds.gameId: expected a non-empty text, got \"\""),
        std::string::npos)
        << video.output;
    // With good values the units the manager needs are still missing: the loader names them.
    Write("assets/settings.json", R"({"scenes": ["Room"], "autoload": ["Services"]})");
    RunResult missing = RunFamilyday({"--assets", assets, "validate"});
    EXPECT_EQ(missing.exitCode, 2) << missing.output;
    // The same run must name the problem twice: at the component in the prefab, and at the
    // settings key whose unit it needs.
    EXPECT_NE(missing.output.find("Services.prefab.json:/Services: AdsManager: "),
              std::string::npos)
        << missing.output;
    EXPECT_NE(missing.output.find(settings + ": ads.units.interstitial_hf: missing "
                                             "(InterstitialID_HF is empty)"),
              std::string::npos)
        << missing.output;
}

}  // namespace
