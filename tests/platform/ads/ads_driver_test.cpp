// The game driver's ads and analytics commands, on the real assets: `ads policy`, `ads unit`,
// `expect ads` and `expect analytics` reach the environment's back end and analytics.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "app/driver/driver_error.h"
#include "app/driver/driver_platform.h"
#include "app/game_host.h"
#include "platform/ads/ad_back_end.h"
#include "services/analytics_manager.h"

namespace fd {
namespace {

// Builds a GameHost on the source assets with a throwaway data folder for each test, calls the
// driver's functions directly and then looks for their effect in the environment. Policy and unit
// outcomes can be checked before any scene starts, while the analytics test starts a scene and
// runs a frame before it uses the manager.
class AdsDriver : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "fd-ads-driver-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, so from here on pattern holds the real folder
        // name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        data_ = pattern;
        app::CommonOptions options;
        options.dataDir = data_;
        options.assetsDir = FD_SOURCE_ASSETS;
        host_ = std::make_unique<app::GameHost>(options, /*logToConsole=*/false);
    }
    void TearDown() override {
        // The host goes first so that nothing is still using the folder when it is removed.
        host_.reset();
        std::filesystem::remove_all(data_);
    }
    std::filesystem::path data_;
    std::unique_ptr<app::GameHost> host_;
};

TEST_F(AdsDriver, PolicyAndUnitOutcomesReachTheBackEnd) {
    Environment& env = host_->env();
    driver::SetAdsPolicy(env, driver::AdsMode::FailFirst, 2);
    EXPECT_EQ(AdBackEnd::Of(env).policy(), AdPolicy::FailFirst(2));
    EXPECT_TRUE(driver::AdsRecordContains(env, "policy fail-first:2"));
    driver::SetAdsPolicy(env, driver::AdsMode::Fail, 0);
    EXPECT_EQ(AdBackEnd::Of(env).policy(), AdPolicy::Fail());
    // A unit's own outcome beats the policy: with Fail still set, this unit fills while banner_mf
    // keeps failing.
    driver::SetAdsUnit(env, "pagro-live/banner_hf", /*fill=*/true);
    EXPECT_TRUE(AdBackEnd::Of(env).DecideLoad("pagro-live/banner_hf"));
    EXPECT_FALSE(AdBackEnd::Of(env).DecideLoad("pagro-live/banner_mf"));
    EXPECT_FALSE(driver::AdsRecordContains(env, "no such line"));
    // The count may be at most 1000000.
    EXPECT_THROW(driver::SetAdsPolicy(env, driver::AdsMode::FailFirst, 5'000'000),
                 driver::DriverError);
}

TEST_F(AdsDriver, ExpectAnalyticsMatchesWholeEventNames) {
    host_->Start("Splash");
    host_->RunFrames(1);
    Process& p = host_->process();
    // The name and the number are joined into "LevelStart3", so "LevelStart" alone is only a
    // prefix and must not match.
    game::AnalyticsManager::instance(p)->ZebAnalyticsEvent("LevelStart", 3);
    EXPECT_TRUE(driver::AnalyticsContains(host_->env(), "LevelStart3"));
    EXPECT_FALSE(driver::AnalyticsContains(host_->env(), "LevelStart"));
    EXPECT_TRUE(std::filesystem::exists(data_ / "analytics.jsonl"));
}

}  // namespace
}  // namespace fd
