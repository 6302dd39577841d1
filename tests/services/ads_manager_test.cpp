// The ads manager and the video network's two components: what creation hands each component
// in test and live mode and per platform, where the banner goes, what an ad-network start-up
// failure disables (and what it does not), the video unit's loads and retries, and the checks
// that name a missing setting.

#include <gtest/gtest.h>

#include "ads_test_game.h"
#include "platform/ads/ad_overlay.h"
#include "platform/core/scene_data_error.h"
#include "platform/device/application.h"
#include "platform/ui/rect_transform.h"
#include "services/ads_initializer.h"
#include "services/orvo_interstitial.h"
#include "services/pagro_banner.h"
#include "services/pagro_banner_custom.h"
#include "services/pagro_interstitial.h"
#include "services/pagro_rewarded.h"

namespace fd::game {
namespace {

using adtest::AdsTestGame;
using Type = AdsManager::AdsType;
using Position = AdsManager::BannerPosition;

// A game whose process runs on `platform` from its first hook on.
std::unique_ptr<AdsTestGame> GameOn(RuntimePlatform platform) {
    // Both lambdas copy the platform. The inner one is handed to the environment and runs when a
    // process is set up, so it must not refer to this function's parameter.
    return std::make_unique<AdsTestGame>("ads", "Empty", [platform](Environment& env) {
        env.AddInstaller([platform](Process& p) { Application::Of(p).SetPlatform(platform); });
    });
}

TEST(ServicesAdsManager, CreationHandsEachComponentItsUnitsAndTestSettings) {
    // The expected values belong to two moments. The platform ids, the ad unit and the mode are
    // there as soon as the object is built; gameId is chosen from the platform ids in the first
    // frame.
    struct Case {
        const char* name;
        Type type;
        RuntimePlatform platform;
        std::string androidGameId, iOSGameId, gameId, adUnitId;
        bool testMode;
        std::string bannerHf, interstitialLf, customMf, rewardedHf;  // units requested
    };
    // Live mode gives both platforms the same game id, so there the platform shows in the ad unit
    // alone. Test mode has an id per platform, and the iOS row is the one where gameId differs
    // from the Android value.
    const Case cases[] = {
        {"live on Android", Type::LiveAds, RuntimePlatform::Android, "video-live", "video-live",
         "video-live", "Interstitial_Android", false, "live/banner_hf", "live/inter_lf",
         "live/custom_mf", "live/rew_hf"},
        {"live on iOS", Type::LiveAds, RuntimePlatform::IPhonePlayer, "video-live", "video-live",
         "video-live", "Interstitial_iOS", false, "live/banner_hf", "live/inter_lf",
         "live/custom_mf", "live/rew_hf"},
        {"test on Android", Type::TestAds, RuntimePlatform::Android, "video-test-android",
         "video-test-ios", "video-test-android", "Interstitial_Android", true, "test/banner",
         "test/interstitial", "test/banner", "test/rewarded"},
        {"test on iOS", Type::TestAds, RuntimePlatform::IPhonePlayer, "video-test-android",
         "video-test-ios", "video-test-ios", "Interstitial_iOS", true, "test/banner",
         "test/interstitial", "test/banner", "test/rewarded"},
        {"test on the desktop counts as Android", Type::TestAds, RuntimePlatform::LinuxPlayer,
         "video-test-android", "video-test-ios", "video-test-android", "Interstitial_Android", true,
         "test/banner", "test/interstitial", "test/banner", "test/rewarded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The platform has to be in place before the services are built: the ad unit's name
        // depends on it and is checked before a single frame has run.
        auto game = GameOn(c.platform);
        SceneObject& o = game->BuildServices(c.type, Position::Bottom);
        auto& manager = *o.GetComponent<AdsManager>();
        EXPECT_EQ(AdsManager::instance(game->process()).Get(), &manager);
        auto& init = *o.GetComponent<AdsInitializer>();
        EXPECT_EQ(init._androidGameId, c.androidGameId);
        EXPECT_EQ(init._iOSGameId, c.iOSGameId);
        EXPECT_EQ(init._testMode, c.testMode);
        // Stays off until the video network reports that it has started, which the check after the
        // half second below relies on.
        EXPECT_FALSE(init.canShowOrvoAds);
        EXPECT_EQ(o.GetComponent<OrvoInterstitial>()->_adUnitId, c.adUnitId);
        bool test = c.type == Type::TestAds;
        EXPECT_EQ(o.GetComponent<PagroInterstitial>()->TestAds, test);
        EXPECT_EQ(o.GetComponent<PagroBanner>()->TestAds, test);
        EXPECT_EQ(o.GetComponent<PagroBannerCustom>()->TestAds, test);
        EXPECT_EQ(o.GetComponent<PagroRewarded>()->TestAds, test);
        // The identifiers are handed over whatever the mode; test mode only changes the units
        // the requests use.
        EXPECT_EQ(o.GetComponent<PagroInterstitial>()->interstitialId_lf, "live/inter_lf");
        EXPECT_EQ(o.GetComponent<PagroBannerCustom>()->customBannerId_mf, "live/custom_mf");

        game->Frames(1);
        EXPECT_EQ(init._gameId, c.gameId) << "chosen at start, after creation";
        EXPECT_EQ(
            game->CountRecord("video initialize " + c.gameId + (c.testMode ? " test" : " live")),
            1);
        // Long enough for the video network's start-up to answer. The first load is asked for by
        // that answer, so it is counted here and not after the first frame.
        game->Seconds(0.5);
        EXPECT_TRUE(init.canShowOrvoAds);
        EXPECT_EQ(game->CountRecord("video load " + c.adUnitId), 1);
        // Every tier of a test-mode component asks for the same test unit.
        auto& banner = *o.GetComponent<PagroBanner>();
        // The requests are made directly, on different tiers, to show which unit each tier
        // resolves to without waiting for a show or a retry.
        banner.RequestBanner_hf();
        o.GetComponent<PagroInterstitial>()->RequestInterstitial_lf();
        o.GetComponent<PagroBannerCustom>()->RequestBanner_mf();
        o.GetComponent<PagroRewarded>()->RequestRewardedVideoAd_hf();
        EXPECT_EQ(banner.bannerView_hf.unit(), c.bannerHf);
        EXPECT_EQ(game->CountRecord("load interstitial " + c.interstitialLf), 1);
        // In test mode the standard banner asked for test/banner a few lines up, and the custom
        // banner asks for the same unit, so the record holds two. In live mode their units differ
        // and the custom one stands alone.
        EXPECT_EQ(game->CountRecord("load banner " + c.customMf), 1 + (test ? 1 : 0));
        EXPECT_EQ(game->CountRecord("load rewarded " + c.rewardedHf), 1);
    }
}

TEST(ServicesAdsManager, ATestUnitThatFailsCyclesThroughTheTiersToo) {
    AdsTestGame game;
    // Set before the services exist, so even the first request for the unit fails.
    game.backEnd().SetUnitOutcome("test/interstitial", false);
    SceneObject& o = game.BuildServices(Type::TestAds, Position::Bottom);
    game.Frames(1);
    o.GetComponent<AdsManager>()->ShowInterstitialAd();
    game.Seconds(1.5);
    // With three tiers, a fourth request means the cycle has gone round and begun again. The tiers
    // share one unit in test mode, so the count is the one sign that the component moves on after
    // a failure.
    EXPECT_EQ(game.CountRecord("load interstitial test/interstitial"), 4) << game.RecordText();
    EXPECT_FALSE(o.GetComponent<PagroInterstitial>()->adisLoaded_hf);
}

TEST(ServicesAdsManager, TheStandardBannerSitsBottomCentreOrTopLeft) {
    struct Case {
        Position position;
        bool topBanner;
        Vec2 anchor;
        const char* recorded;
    };
    // The two places are not mirror images: Bottom is centred, while Top goes to the left corner,
    // which is why its anchor is x = 0 and not 0.5.
    const Case cases[] = {
        {Position::Bottom, false, {0.5f, 0}, "show banner live/banner_hf bottom 320x50"},
        {Position::Top, true, {0, 1}, "show banner live/banner_hf top-left 320x50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recorded);
        AdsTestGame game;
        SceneObject& o = game.BuildServices(Type::LiveAds, c.position);
        // Passed on at creation, so it is known before a banner is requested.
        EXPECT_EQ(o.GetComponent<PagroBanner>()->TopBanner, c.topBanner);
        game.Frames(1);
        o.GetComponent<AdsManager>()->ShowBannerAd();
        game.Seconds(0.5);
        EXPECT_EQ(game.CountRecord(c.recorded), 1) << game.RecordText();
        // The banner is drawn under the persistent scene, so the active scene would be the wrong
        // place to look for it. The anchor checks where it is really laid out, beside what the
        // network was asked for.
        SceneObject* overlay =
            game.process().scenes().persistentScene().FindByPath("/AdsOverlay/Banner");
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->GetComponent<RectTransform>()->anchorMin(), c.anchor);
    }
}

TEST(ServicesAdsManager, AFailedStartUpDisablesTheAdNetworkButNotTheVideoNetwork) {
    // The failure is arranged on the environment before the game starts, because the manager
    // starts the ad network in its first frame.
    AdsTestGame game("ads", "Empty",
                     [](Environment& env) { AdNetwork::Of(env).SetInitializeFails(true); });
    SceneObject& o = game.BuildServices(Type::LiveAds, Position::Bottom);
    auto& manager = *o.GetComponent<AdsManager>();
    // True from creation and cleared by the failure, so the flag says that no failure has been
    // reported; it does not wait for a success.
    EXPECT_TRUE(manager.adsLoaded);
    game.Frames(1);
    EXPECT_FALSE(manager.adsLoaded);
    EXPECT_EQ(game.CountLog("initialize"), 0) << "silently";
    for (const char* op : {"_ShowBannerAd", "_DestroyBannerAd", "_ShowCustomBanner",
                           "_DestroyCustomBannerAd", "_ShowInterstitialAd", "_ShowRewardedAd"}) {
        // Called by name through the type's method table, which reaches these methods directly.
        // With adsLoaded false they have to return without asking for anything.
        game.process().CallMethod(manager, *manager.Type().FindMethod(op), {}, "test");
    }
    game.Seconds(0.5);
    // The record is searched without a unit name, so a request for any tier or unit would be
    // counted.
    EXPECT_EQ(game.CountRecord("load banner"), 0);
    EXPECT_EQ(game.CountRecord("load interstitial"), 0);
    EXPECT_EQ(game.CountRecord("load rewarded"), 0);
    // Once the video network is ready (and has loaded), _ShowOrvoAd still shows its video.
    game.Seconds(0.5);
    // The video network has a readiness flag of its own, canShowOrvoAds, so adsLoaded being false
    // must not hold this call back. By now it has had a second in all: start-up first, then the
    // load.
    manager.ShowOrvoAd();
    EXPECT_EQ(game.CountLog("Showing Ad: Interstitial_Android"), 1);
    ASSERT_TRUE(game.video().overlay().IsValid());
    EXPECT_EQ(game.video().overlay()->name(), "Video");
}

TEST(ServicesAdsManager, AVideoShowBeforeStartUpHasFinishedIsNotForwarded) {
    AdsTestGame game;
    SceneObject& o = game.BuildServices(Type::LiveAds, Position::Bottom);
    auto& manager = *o.GetComponent<AdsManager>();
    // The three calls fall before the first frame, just after it and 0.4 s later. Start-up takes
    // longer than that, so canShowOrvoAds is still false for each, and the call has to stop at the
    // manager without reaching the video unit.
    manager.ShowOrvoAd();
    game.Frames(1);
    manager.ShowOrvoAd();
    game.Seconds(0.4);
    manager.ShowOrvoAd();
    EXPECT_EQ(game.CountLog("Showing Ad:"), 0);
    EXPECT_EQ(game.CountRecord("video show"), 0);
}

TEST(ServicesAdsManager, AVideoThatFailsToLoadRetriesAtOnceWithoutLimit) {
    AdsTestGame game;
    // Fails every load of this unit, so the retries go on for as long as the test runs.
    game.backEnd().SetUnitOutcome("Interstitial_Android", false);
    game.BuildServices(Type::LiveAds, Position::Bottom);
    game.Frames(1);
    game.Seconds(0.5);
    EXPECT_EQ(game.CountLog("Orvo Ads initialization complete."), 1);
    EXPECT_EQ(game.CountLog("Loading Ad: Interstitial_Android"), 1);
    // Answers come about half a second after their loads, so two seconds hold four of them. Each
    // failure starts the next load: one load plus four retries make five, and the fifth is still
    // waiting, which is why there are only four errors.
    game.Seconds(2);
    // One retry per answer, each answer eventDelay after its load.
    EXPECT_EQ(game.CountLog("Loading Ad: Interstitial_Android"), 5);
    EXPECT_EQ(game.CountLog("Error loading Ad Unit: Interstitial_Android - NoFill - no ad to show "
                            "for Interstitial_Android"),
              4)
        << game.LogText();
}

TEST(ServicesAdsManager, AFinishedShowLoadsNothingAndAShowFailureReloadsOnce) {
    AdsTestGame game;
    SceneObject& o = game.BuildServices(Type::LiveAds, Position::Bottom);
    auto& manager = *o.GetComponent<AdsManager>();
    game.Frames(1);
    game.Seconds(1);
    // Required before the show, since showing a unit that is not loaded takes the failure path
    // tested further down.
    ASSERT_EQ(game.CountRecord("video event loaded Interstitial_Android"), 1);
    manager.ShowOrvoAd();
    // Leaves time for the video to play to its end and report completion. The load count then
    // stays at the one made at start-up.
    game.Seconds(2.5);
    EXPECT_EQ(game.CountRecord("video event show-complete Interstitial_Android: Completed"), 1);
    EXPECT_EQ(game.CountLog("Loading Ad:"), 1) << "a completed show asks for no new load";
    // The finished show used up the loaded ad and nothing asked for another, so this one fails as
    // NotReady. That failure is what triggers the reload.
    manager.ShowOrvoAd();
    game.Frames(1);
    EXPECT_EQ(game.CountLog("Error showing Ad Unit Interstitial_Android: NotReady - "
                            "Interstitial_Android is not ready"),
              1)
        << game.LogText();
    // Counted since the game began: the load after start-up and the one after the failed show.
    EXPECT_EQ(game.CountLog("Loading Ad:"), 2);
    // Time enough for the reload to be answered, and for a further load to show up if a success
    // also asked for one.
    game.Seconds(3);
    EXPECT_EQ(game.CountLog("Loading Ad:"), 2) << "exactly one reload";
    manager.ShowOrvoAd();
    EXPECT_TRUE(game.video().overlay().IsValid()) << "the reloaded unit shows";
}

TEST(ServicesAdsManager, AVideoStartUpFailureIsLoggedAndLeavesVideoAdsOff) {
    AdsTestGame game("ads", "Empty",
                     [](Environment& env) { VideoAdNetwork::Of(env).SetInitializeFails(true); });
    SceneObject& o = game.BuildServices(Type::LiveAds, Position::Bottom);
    game.Frames(1);
    // Well past the half second in which start-up is answered elsewhere, so a second attempt would
    // have had time to appear in the record.
    game.Seconds(2);
    EXPECT_EQ(game.CountLog("Orvo Ads Initialization Failed: Refused - the video network refused "
                            "to start"),
              1)
        << game.LogText();
    EXPECT_FALSE(o.GetComponent<AdsInitializer>()->canShowOrvoAds);
    EXPECT_EQ(game.CountRecord("video initialize"), 1) << "nothing retries";
    // A refused start leaves the same flag off as an unfinished one, so the call is dropped the
    // same way, without an error.
    o.GetComponent<AdsManager>()->ShowOrvoAd();
    EXPECT_EQ(game.CountLog("Showing Ad:"), 0);
}

TEST(ServicesAdsManager, TheLatestManagerIsTheInstance) {
    AdsTestGame game;
    SceneObject& first = game.BuildServices(Type::LiveAds, Position::Bottom, "First");
    // Unlike the objective arrow, where the first one stays, a manager built later takes over the
    // instance. The older one is still there but is no longer reached through it.
    SceneObject& second = game.BuildServices(Type::LiveAds, Position::Bottom, "Second");
    EXPECT_EQ(AdsManager::instance(game.process()).Get(), second.GetComponent<AdsManager>());
    EXPECT_NE(AdsManager::instance(game.process()).Get(), first.GetComponent<AdsManager>());
    // The instance belongs to the process, not to the program. Both object references above come
    // from the old process and must not be used after this line.
    game.Restart();
    EXPECT_FALSE(AdsManager::instance(game.process()).IsValid()) << "a new process starts empty";
    try {
        // Going through the empty reference throws before the method is entered. The error has to
        // name AdsManager.instance, so that the log tells which reference was unset.
        AdsManager::instance(game.process())->ShowBannerAd();
        ADD_FAILURE() << "no MissingReference";
    } catch (const MissingReference& e) {
        EXPECT_NE(std::string(e.what()).find("AdsManager.instance"), std::string::npos) << e.what();
    }
}

TEST(ServicesAdsManager, SceneValuesWinAndEmptyOnesComeFromSettings) {
    // This scene gives some identifiers itself, and those must come through unchanged and not be
    // replaced from the settings.
    AdsTestGame game("ads_bare", "Scene");
    SceneObject* o = game.process().scenes().activeScene().FindByPath("/Ads");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetComponent<PagroBanner>()->bannerId_lf, "s/b_lf");
    EXPECT_EQ(o->GetComponent<PagroRewarded>()->rewardedId_hf, "s/r_hf");
    EXPECT_EQ(o->GetComponent<AdsInitializer>()->_androidGameId, "scene-game");

    AdsTestGame filled("ads", "Empty");
    // Built without identifiers, so the manager's fields can only have been filled from the
    // settings of the ads fixture.
    SceneObject& s = filled.BuildServices(Type::LiveAds, Position::Bottom);
    EXPECT_EQ(s.GetComponent<AdsManager>()->BannerID_MF, "live/banner_mf");
    EXPECT_EQ(s.GetComponent<AdsManager>()->OrvoAdsID, "video-live");
}

TEST(ServicesAdsManager, MissingComponentsAndSettingsAreLoaderErrorsNamingThem) {
    // No scene is named here. The faulty one is loaded inside the try below, where its error can
    // be caught and read; loaded by the constructor, it would escape the test.
    AdsTestGame game("ads_bare", "");
    try {
        game.process().scenes().LoadNow("Missing");
        ADD_FAILURE() << "the scene loaded";
    } catch (const SceneDataError& e) {
        // All the problems of the component come in a single message, so one load shows everything
        // to put right instead of stopping at the first gap.
        ASSERT_EQ(e.Messages().size(), 1u) << e.what();
        const std::string& m = e.Messages()[0];
        // Taken from the settings object, so the test does not depend on how the settings file is
        // named or where it lies.
        const std::string settings = game.env().settings().displayName();
        EXPECT_NE(m.find("Missing.scene.json:/Ads: AdsManager: "), std::string::npos) << m;
        EXPECT_NE(m.find("needs an AdsInitializer on its own object"), std::string::npos) << m;
        // The eleven unit keys that neither the scene nor the settings supply. The high banner
        // tier is left out because the scene gives it, and the check after the loop makes sure
        // that it is not reported.
        for (const char* key :
             {"ads.units.interstitial_lf", "ads.units.interstitial_mf", "ads.units.interstitial_hf",
              "ads.units.banner_lf", "ads.units.banner_mf", "ads.units.customBanner_lf",
              "ads.units.customBanner_mf", "ads.units.customBanner_hf", "ads.units.rewarded_lf",
              "ads.units.rewarded_mf", "ads.units.rewarded_hf"}) {
            EXPECT_NE(m.find(settings + ": " + key + ": missing"), std::string::npos) << key;
        }
        EXPECT_EQ(m.find("ads.units.banner_hf"), std::string::npos) << "given in the scene";
        EXPECT_NE(m.find(settings + ": videoAds.gameId: missing (OrvoAdsID is empty)"),
                  std::string::npos);
        EXPECT_NE(m.find(settings + ": ads.testUnits.interstitial: missing (needed with adsType "
                                    "TestAds)"),
                  std::string::npos);
        EXPECT_EQ(m.find("ads.testUnits.banner"), std::string::npos) << "that one is there";
        // Test mode needs a game id for both platforms whichever one is running, so a missing iOS
        // id is reported here without the platform being switched.
        EXPECT_NE(m.find(settings + ": videoAds.testGameIds.ios: missing"), std::string::npos);
    }
}

}  // namespace
}  // namespace fd::game
