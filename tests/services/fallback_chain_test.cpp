// The three-tier fallback chain of the ad-network components, as a table: per case, which units
// fail, what the game does, and the requests, shows and destroys that must follow in order.

#include <gtest/gtest.h>

#include "ads_test_game.h"
#include "services/pagro_banner.h"
#include "services/pagro_banner_custom.h"
#include "services/pagro_interstitial.h"
#include "services/pagro_rewarded.h"

namespace fd::game {
namespace {

using adtest::AdsTestGame;
using Lines = std::vector<std::string>;
using Type = AdsManager::AdsType;
using Position = AdsManager::BannerPosition;

// What a case does, one step at a time.
struct Step {
    // Call uses `method`, Wait uses `seconds`, and CloseAd uses neither; the helpers below fill
    // the unused fields with empty values.
    enum Kind { Call, Wait, CloseAd } kind;
    std::string method;  // Call: an AdsManager operation by its registered name
    double seconds = 0;  // Wait
};
Step CallOp(std::string method) {
    return {Step::Call, std::move(method), 0};
}
Step WaitFor(double seconds) {
    return {Step::Wait, {}, seconds};
}
Step Close() {
    return {Step::CloseAd, {}, 0};
}

// Record lines that show what the chain did (loads, shows, destroys), oldest first.
Lines ChainLines(const AdsTestGame& game) {
    Lines out;
    for (const auto& line : game.Record("live/")) {
        // rfind with position 0 tests for a prefix only. The trailing space is part of the match,
        // so a line starting with a longer word such as "loaded" is left out.
        if (line.rfind("load ", 0) == 0 || line.rfind("show ", 0) == 0 ||
            line.rfind("destroy ", 0) == 0) {
            out.push_back(line);
        }
    }
    return out;
}

// Plays the steps in order against the running game. Calls go through the type's registered
// methods, so a case also covers the names under which the operations are registered. A Call step
// needs a live AdsManager instance and a registered name, because both lookups are dereferenced
// directly.
void RunSteps(AdsTestGame& game, const std::vector<Step>& steps) {
    Process& p = game.process();
    const TypeInfo& type = *p.types().Of<AdsManager>();
    for (const Step& s : steps) {
        switch (s.kind) {
            case Step::Call:
                p.CallMethod(*AdsManager::instance(p), *type.FindMethod(s.method), {}, "test");
                break;
            case Step::Wait:
                game.Seconds(s.seconds);
                break;
            case Step::CloseAd:
                // Closes the first ad found showing and stops looking at once, so the loop does
                // not go on over a collection that closing may have changed. With no ad showing,
                // the step only runs a frame.
                for (const auto& [id, ad] : game.network().ads()) {
                    if (ad.phase == AdPhase::Showing) {
                        game.ads().Close(id);
                        break;
                    }
                }
                // Cases that end with a close expect the destroy and the new request in the
                // record, so both have to happen by the end of this frame.
                game.Frames(1);
                break;
        }
    }
}

// A show call on a tier that has loaded shows it; otherwise it requests _hf. A failed load moves
// the request on from _hf to _mf to _lf and then back to _hf. Banners differ in that they appear
// as soon as they load, without a second call.
TEST(ServicesFallbackChain, RequestsShowsAndDestroysInOrder) {
    using SetUp = std::function<void(AdBackEnd&)>;
    // The returned function keeps its own copy of the unit names, since it runs long after `units`
    // here has gone out of scope.
    auto fail = [](std::vector<std::string> units) -> SetUp {
        return [units](AdBackEnd& b) {
            for (const auto& u : units) {
                b.SetUnitOutcome(u, false);
            }
        };
    };
    const SetUp none = [](AdBackEnd&) {};
    struct Case {
        const char* name;
        SetUp setUp;
        std::vector<Step> steps;
        Lines lines;
    };
    // The waits rely on a load being answered in about half a second, so changing that delay
    // changes the expected lines. When every tier fails, requests go out at about 0, 0.5, 1.0 and
    // 1.5 s for _hf, _mf, _lf and _hf. The show at 1.9 s finds nothing loaded and requests _hf
    // afresh, which gives the fifth line, and that request's failure at about 2.4 s gives the
    // sixth, _mf, before the steps end at 2.5 s.
    const Case cases[] = {
        {"the first show only loads _hf; the next one shows it",
         none,
         {CallOp("_ShowInterstitialAd"), WaitFor(0.5), CallOp("_ShowInterstitialAd")},
         {"load interstitial live/inter_hf", "show interstitial live/inter_hf"}},
        {"_hf fails and _mf loads: _mf is shown; closing it requests _hf",
         fail({"live/inter_hf"}),
         {CallOp("_ShowInterstitialAd"), WaitFor(1), CallOp("_ShowInterstitialAd"), Close()},
         {"load interstitial live/inter_hf", "load interstitial live/inter_mf",
          "show interstitial live/inter_mf", "destroy interstitial live/inter_mf",
          "load interstitial live/inter_hf"}},
        {"every tier fails: the chain cycles, one request per failure, and shows nothing",
         fail({"live/inter_hf", "live/inter_mf", "live/inter_lf"}),
         {CallOp("_ShowInterstitialAd"), WaitFor(1.9), CallOp("_ShowInterstitialAd"), WaitFor(0.6)},
         {"load interstitial live/inter_hf", "load interstitial live/inter_mf",
          "load interstitial live/inter_lf", "load interstitial live/inter_hf",
          "load interstitial live/inter_hf", "load interstitial live/inter_mf"}},
        {"a closed interstitial is destroyed and the chain starts again at _hf",
         none,
         {CallOp("_ShowInterstitialAd"), WaitFor(0.5), CallOp("_ShowInterstitialAd"), Close(),
          WaitFor(0.5), CallOp("_ShowInterstitialAd")},
         {"load interstitial live/inter_hf", "show interstitial live/inter_hf",
          "destroy interstitial live/inter_hf", "load interstitial live/inter_hf",
          "show interstitial live/inter_hf"}},
        {"a closed rewarded ad is not destroyed; _hf is requested again",
         none,
         {CallOp("_ShowRewardedAd"), WaitFor(0.5), CallOp("_ShowRewardedAd"), Close()},
         {"load rewarded live/rew_hf", "show rewarded live/rew_hf", "load rewarded live/rew_hf"}},
        {"rewarded: _hf and _mf fail, _lf is shown",
         fail({"live/rew_hf", "live/rew_mf"}),
         {CallOp("_ShowRewardedAd"), WaitFor(1.5), CallOp("_ShowRewardedAd")},
         {"load rewarded live/rew_hf", "load rewarded live/rew_mf", "load rewarded live/rew_lf",
          "show rewarded live/rew_lf"}},
        {"a banner whose _hf and _mf fail is shown from _lf, and destroying removes that view",
         fail({"live/banner_hf", "live/banner_mf"}),
         {CallOp("_ShowBannerAd"), WaitFor(1.5), CallOp("_DestroyBannerAd")},
         {"load banner live/banner_hf", "load banner live/banner_mf", "load banner live/banner_lf",
          "show banner live/banner_lf bottom 320x50", "destroy banner live/banner_lf"}},
        {"destroying a banner before it has loaded does nothing; it shows when it loads",
         none,
         {CallOp("_ShowBannerAd"), CallOp("_DestroyBannerAd"), WaitFor(0.5)},
         {"load banner live/banner_hf", "show banner live/banner_hf bottom 320x50"}},
        {"the medium rectangle sits top-right and takes its own units",
         fail({"live/custom_hf"}),
         {CallOp("_ShowCustomBanner"), WaitFor(1), CallOp("_DestroyCustomBannerAd")},
         {"load banner live/custom_hf", "load banner live/custom_mf",
          "show banner live/custom_mf top-right 300x250", "destroy banner live/custom_mf"}},
        {"a second show while _hf loads starts a new _hf; the replaced one's failure starts no "
         "second chain",
         [](AdBackEnd& b) { b.SetPolicy(AdPolicy::FailFirst(1)); },
         {CallOp("_ShowInterstitialAd"), WaitFor(0.25), CallOp("_ShowInterstitialAd"),
          WaitFor(0.55), CallOp("_ShowInterstitialAd")},
         {"load interstitial live/inter_hf", "load interstitial live/inter_hf",
          "show interstitial live/inter_hf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsTestGame game;
        // Outcomes are set before the services exist, so they cover the first request too. Each
        // case has its own game and starts with an empty record.
        c.setUp(game.backEnd());
        game.BuildServices(Type::LiveAds, Position::Bottom);
        // Lets the components start before the first step calls them.
        game.Frames(1);
        RunSteps(game, c.steps);
        // The whole list is compared, so an extra request fails a case as surely as a missing one.
        // In the last case, requests go out at 0 and 0.25 s; the first fails at about 0.5 s and
        // the second has loaded by 0.8 s. A chain started by the replaced request would add a load
        // of live/inter_mf.
        EXPECT_EQ(ChainLines(game), c.lines) << game.RecordText();
    }
}

TEST(ServicesFallbackChain, LoadedFlagsFollowTheirTierAndShowingDoesNotClearThem) {
    AdsTestGame game;
    game.backEnd().SetUnitOutcome("live/inter_hf", false);
    SceneObject& o = game.BuildServices(Type::LiveAds, Position::Bottom);
    auto& chain = *o.GetComponent<PagroInterstitial>();
    game.Frames(1);
    chain.ShowInterstitial();
    EXPECT_FALSE(chain.adisLoaded_hf);
    // Long enough for two answers in a row: _hf failing, then _mf loading.
    game.Seconds(1);
    EXPECT_FALSE(chain.adisLoaded_hf);
    EXPECT_TRUE(chain.adisLoaded_mf);
    chain.ShowInterstitial();
    EXPECT_TRUE(chain.adisLoaded_mf) << "showing leaves the flag set";
    game.ads().Close(chain.interstitial_mf.id());
    game.Frames(1);
    EXPECT_EQ(chain.interstitial_mf.phase(), AdPhase::Destroyed);
    EXPECT_TRUE(chain.adisLoaded_mf) << "only a new request of _mf clears it";
    // _hf is loading again; the stale _mf flag makes this show reach a destroyed ad, which the
    // network refuses.
    chain.ShowInterstitial();
    EXPECT_EQ(game.CountRecord("show interstitial live/inter_mf refused: destroyed"), 1);
    // The wait covers the failure of the _hf request made on closing, but not the answer to the
    // _mf request that follows. Waiting about half a second longer would let _mf load and set the
    // flag again.
    game.Seconds(0.5);
    EXPECT_FALSE(chain.adisLoaded_mf) << "_hf failed again, so _mf was requested";
}

// The marks tell which tier loaded last, not what is on screen: after DestroyBanner the _mf mark
// is still true although its view is destroyed, and only the later load of _hf moves the mark.
TEST(ServicesFallbackChain, BannerMarksTheTierThatLoadedLast) {
    AdsTestGame game;
    game.backEnd().SetUnitOutcome("live/banner_hf", false);
    SceneObject& o = game.BuildServices(Type::LiveAds, Position::Top);
    auto& banner = *o.GetComponent<PagroBanner>();
    game.Frames(1);
    banner.ShowBanner();
    game.Seconds(1);
    EXPECT_FALSE(banner.showingBanner_hf);
    EXPECT_TRUE(banner.showingBanner_mf);
    EXPECT_TRUE(banner.bannerView_mf.IsShown());
    banner.DestroyBanner();
    EXPECT_EQ(banner.bannerView_mf.phase(), AdPhase::Destroyed);
    EXPECT_TRUE(banner.showingBanner_mf) << "the marks are not cleared";
    // Without this _hf would fail again and the second show would end on _mf as before.
    game.backEnd().ClearUnitOutcomes();
    banner.ShowBanner();
    game.Seconds(0.5);
    EXPECT_TRUE(banner.showingBanner_hf);
    EXPECT_FALSE(banner.showingBanner_mf);
    // Position::Top places the view top-left, not centred.
    EXPECT_EQ(game.CountRecord("show banner live/banner_hf top-left 320x50"), 1);
}

// The first call only requests the ad and the second shows it. Nothing here closes it: the ad has
// to grant its reward and close by itself within the two seconds.
TEST(ServicesFallbackChain, ARewardIsOnlyLogged) {
    AdsTestGame game;
    SceneObject& o = game.BuildServices(Type::LiveAds, Position::Bottom);
    auto& rewarded = *o.GetComponent<PagroRewarded>();
    game.Frames(1);
    rewarded.ShowRewardedVideo();
    game.Seconds(0.5);
    rewarded.ShowRewardedVideo();
    game.Seconds(2);
    EXPECT_EQ(game.CountLog("HandleRewardedAdRewarded event received for 2.5 gems"), 1)
        << game.LogText();
    EXPECT_FALSE(rewarded.adisLoaded_hf) << "closing requested _hf again";
    // The wait has to end while the replacement request is still unanswered; a longer one would
    // let _hf load and turn both this phase and the flag above.
    EXPECT_EQ(rewarded.rewardedAd_hf.phase(), AdPhase::Loading);
}

}  // namespace
}  // namespace fd::game
