// The ad network stand-in as the game sees it: loads answered after the back end's delay on the
// main thread, banner views at their positions, full-screen ads with their close control, the
// events of each, and what outlives a scene and what a new process forgets.

#include <gtest/gtest.h>

#include "../../services/ads_test_game.h"
#include "platform/ads/ad_overlay.h"
#include "platform/core/basic_codecs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_input.h"

namespace fd {
namespace {

using adtest::AdProbe;
using adtest::AdsTestGame;

// Subscribes the probe to every event of `ad`, noting "loaded", "failed no-fill", ...
template <class H>
void Watch(H& ad, AdProbe& probe) {
    // The probe is passed twice on purpose: as the owner, so that the event is dropped once its
    // object is destroyed, and by reference in the lambda, which writes to it. One list takes the
    // notes of all events, so a single comparison checks both what happened and in which order.
    ad.OnAdLoaded(probe, [&probe] { probe.notes.push_back("loaded"); });
    ad.OnAdFailedToLoad(probe,
                        [&probe](const AdError& e) { probe.notes.push_back("failed " + e.code); });
    // The condition is settled at compile time, so a BannerView need not offer OnAdClosed for this
    // template to compile.
    if constexpr (!std::is_same_v<H, BannerView>) {
        ad.OnAdClosed(probe, [&probe] { probe.notes.push_back("closed"); });
    }
    if constexpr (std::is_same_v<H, RewardedAd>) {
        // std::to_string writes a floating amount with six decimals, so a reward of 2.5 is noted
        // as "reward 2.500000 gems".
        ad.OnUserEarnedReward(probe, [&probe](const Reward& r) {
            probe.notes.push_back("reward " + std::to_string(r.amount) + " " + r.type);
        });
    }
}

using Notes = std::vector<std::string>;

// Half a second is 30 frames here: after 29 the listener has heard nothing, and the 30th brings
// the answer.
TEST(AdsNetwork, ALoadAnswersAfterTheDelayOnTheMainThread) {
    AdsTestGame game;
    AdProbe& probe = game.Probe();
    InterstitialAd ad = game.ads().CreateInterstitial("u/1");
    Watch(ad, probe);
    // The listeners are already subscribed, so an answer given inside this call would show up in
    // the notes checked below.
    ad.LoadAd({});
    EXPECT_EQ(ad.phase(), AdPhase::Loading);
    EXPECT_TRUE(probe.notes.empty()) << "never answered from inside the call";
    game.Frames(29);
    EXPECT_TRUE(probe.notes.empty()) << "0.5 s have not passed yet";
    game.Frames(1);
    EXPECT_EQ(probe.notes, Notes{"loaded"});
    EXPECT_TRUE(ad.IsLoaded());
    // The record holds the request before its event, which shows that one load led to exactly one
    // answer.
    EXPECT_EQ(game.Record("u/1"),
              (Notes{"load interstitial u/1", "event interstitial loaded u/1"}));
}

TEST(AdsNetwork, DelaysCountRealTimeSoPausingDoesNotStopThem) {
    AdsTestGame game;
    AdProbe& probe = game.Probe();
    // With a time scale of 0, game time stands still. A delay counted in scaled time would never
    // run out, and the view would stay without its answer.
    game.process().time().SetTimeScale(0);
    BannerView view = game.ads().CreateBannerView("u/b", AdSize::Banner, AdPosition::Bottom);
    Watch(view, probe);
    view.LoadAd({});
    game.Seconds(0.5);
    EXPECT_EQ(probe.notes, Notes{"loaded"});
}

TEST(AdsNetwork, FailedLoadsCarryTheirReason) {
    // Each row changes the back end before the ad exists, then names the notes that one load must
    // leave. An outcome set for u/2 must not touch u/1, and an empty unit fails with invalid-unit
    // although the back end was left as it was.
    struct Case {
        const char* name;
        std::string unit;
        std::function<void(AdBackEnd&)> setUp;
        Notes notes;
    };
    const Case cases[] = {
        {"policy fail", "u/1", [](AdBackEnd& b) { b.SetPolicy(AdPolicy::Fail()); },
         Notes{"failed no-fill"}},
        {"unit fails", "u/1", [](AdBackEnd& b) { b.SetUnitOutcome("u/1", false); },
         Notes{"failed no-fill"}},
        {"another unit fails", "u/1", [](AdBackEnd& b) { b.SetUnitOutcome("u/2", false); },
         Notes{"loaded"}},
        {"no unit", "", [](AdBackEnd&) {}, Notes{"failed invalid-unit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game per row keeps a policy or unit outcome set by one row from reaching the next.
        AdsTestGame game;
        c.setUp(game.backEnd());
        AdProbe& probe = game.Probe();
        RewardedAd ad = game.ads().CreateRewarded(c.unit);
        Watch(ad, probe);
        ad.LoadAd({});
        game.Seconds(0.5);
        EXPECT_EQ(probe.notes, c.notes);
    }
}

TEST(AdsNetwork, EventsOfADestroyedAdOrForAGoneOwnerAreDropped) {
    AdsTestGame game;
    AdProbe& keeper = game.Probe("Keeper");
    AdProbe& leaver = game.Probe("Leaver");
    InterstitialAd destroyed = game.ads().CreateInterstitial("u/gone");
    Watch(destroyed, keeper);
    destroyed.LoadAd({});
    // The load is still waiting for its answer here. When the delay has passed, the answer must
    // find the ad destroyed and raise nothing.
    destroyed.Destroy();
    InterstitialAd kept = game.ads().CreateInterstitial("u/kept");
    Watch(kept, leaver);
    kept.LoadAd({});
    // Here it is the listener that goes while the ad stays, the reverse of the case above: the
    // load completes, but the lambda holding a reference to the dead probe must not run.
    game.process().Destroy(leaver.gameObject());
    game.Seconds(0.5);
    EXPECT_TRUE(keeper.notes.empty());
    EXPECT_TRUE(kept.IsLoaded()) << "the ad loads; only its dead listener is skipped";
    EXPECT_EQ(destroyed.phase(), AdPhase::Destroyed);
    // The keeper's empty notes prove just that no listener ran; the record proves that the event
    // was not raised at all.
    EXPECT_EQ(game.CountRecord("event interstitial loaded u/gone"), 0);
}

TEST(AdsNetwork, AnEmptyHandleIgnoresEveryCall) {
    AdsTestGame game;
    AdProbe& probe = game.Probe();
    // A default-made handle refers to no ad. It reads as destroyed with an empty unit, so callers
    // may use a handle field that was never filled without testing it first.
    InterstitialAd none;
    Watch(none, probe);
    none.LoadAd({});
    none.Show();
    none.Destroy();
    EXPECT_TRUE(none.IsNull());
    EXPECT_EQ(none.phase(), AdPhase::Destroyed);
    EXPECT_EQ(none.unit(), "");
    EXPECT_DOUBLE_EQ(RewardedAd{}.GetReward().amount, 0);
    game.Seconds(1);
    EXPECT_TRUE(probe.notes.empty());
    // Even the request must not reach the record, and the second that passed above would have
    // brought any answer.
    EXPECT_EQ(game.CountRecord("load"), 0);
}

TEST(AdsNetwork, AFailingChainWithNoDelayRetriesOncePerFrame) {
    AdsTestGame game;
    game.backEnd().SetPolicy(AdPolicy::Fail());
    // With no delay, an answer could fall due in the very frame that asked for it. A chain of
    // retries would then never let that frame end, which is what this test rules out.
    game.backEnd().SetEventDelay(0);
    AdProbe& probe = game.Probe();
    // The function calls itself through a reference, so it has to stay alive for as long as
    // failures can arrive, here to the end of the test. The ad handle inside it goes out of scope
    // with its load pending, and the answer still comes.
    std::function<void()> request = [&] {
        InterstitialAd ad = game.ads().CreateInterstitial("u/retry");
        ad.OnAdFailedToLoad(probe, [&](const AdError&) { request(); });
        ad.LoadAd({});
    };
    request();
    game.Frames(10);
    // The first load answers in the first frame; each failure's retry answers a frame later.
    EXPECT_EQ(game.CountRecord("load interstitial u/retry"), 11);
    // Ten frames bring ten failures. Each asks for one more load, which makes 1 + 10 = 11
    // requests, with the last still unanswered.
    EXPECT_EQ(game.CountRecord("event interstitial failed-to-load u/retry"), 10);
}

TEST(AdsNetwork, BannersSitAtTheirPositionWithTheirSize) {
    // Anchors run from (0, 0) at the bottom left to (1, 1) at the top right, so Top is (0.5, 1).
    // The recorded line repeats position and size as text, which ties the log to what is laid out.
    struct Case {
        AdPosition position;
        AdSize size;
        Vec2 anchor;
        const char* recorded;
    };
    const Case cases[] = {
        {AdPosition::Top, AdSize::Banner, {0.5f, 1}, "show banner u top 320x50"},
        {AdPosition::Bottom, AdSize::Banner, {0.5f, 0}, "show banner u bottom 320x50"},
        {AdPosition::TopLeft, AdSize::Banner, {0, 1}, "show banner u top-left 320x50"},
        {AdPosition::TopRight, AdSize::MediumRectangle, {1, 1}, "show banner u top-right 300x250"},
        {AdPosition::BottomLeft, AdSize::Banner, {0, 0}, "show banner u bottom-left 320x50"},
        {AdPosition::BottomRight,
         AdSize::MediumRectangle,
         {1, 0},
         "show banner u bottom-right 300x250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recorded);
        AdsTestGame game;
        BannerView view = game.ads().CreateBannerView("u", c.size, c.position);
        view.LoadAd({});
        // A Show that comes before the load is remembered for a banner: the view appears when the
        // load completes, without a second call.
        view.Show();
        EXPECT_FALSE(view.IsShown()) << "not before it has loaded";
        game.Seconds(0.5);
        EXPECT_TRUE(view.IsShown());
        // The early Show and the later load together leave one line, not one each.
        EXPECT_EQ(game.CountRecord(c.recorded), 1) << game.RecordText();
        SceneObject* overlay = game.ads().OverlayOf(view.id()).Get();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->name(), c.size == AdSize::Banner ? "Banner" : "MediumRectangle");
        EXPECT_TRUE(IsVisible(*overlay));
        auto* rect = overlay->GetComponent<RectTransform>();
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->anchorMin(), c.anchor);
        // With the pivot equal to the anchor, the view grows inward from its edge or corner.
        // Without an offset, a 300 by 250 view at (1, 0) covers x from 980 to 1280 and y from 0 to
        // 250.
        EXPECT_EQ(rect->pivot(), c.anchor);
        Rect r = ComputeRect(*overlay);
        EXPECT_FLOAT_EQ(r.width, static_cast<float>(AdWidth(c.size)));
        EXPECT_FLOAT_EQ(r.height, static_cast<float>(AdHeight(c.size)));
        // These four bounds keep the whole view on the 1280 by 720 canvas, whatever margin it is
        // given.
        EXPECT_GE(r.xMin(), 0);
        EXPECT_LE(r.xMax(), 1280);
        EXPECT_GE(r.yMin(), 0);
        EXPECT_LE(r.yMax(), 720);
        EXPECT_EQ(overlay->GetComponent<Text>()->text(), "Ad " + AdSizeText(c.size) + "\nu");
    }
}

TEST(AdsNetwork, ABannerShowsOnceLoadedAndAskedHidesAndIsDestroyed) {
    AdsTestGame game;
    BannerView view = game.ads().CreateBannerView("u/b", AdSize::Banner, AdPosition::Bottom);
    view.LoadAd({});
    game.Seconds(0.5);
    EXPECT_FALSE(view.IsShown()) << "loaded, but Show was not called";
    view.Show();
    EXPECT_TRUE(view.IsShown());
    ObjectRef overlay = game.ads().OverlayOf(view.id());
    view.Hide();
    EXPECT_FALSE(view.IsShown());
    // Hiding may either remove the overlay or switch it off; both pass, so the test does not tie
    // the network to one of them.
    EXPECT_FALSE(overlay.IsValid() && overlay->activeInHierarchy());
    view.Show();
    EXPECT_TRUE(view.IsShown());
    view.Destroy();
    EXPECT_FALSE(view.IsShown());
    EXPECT_EQ(view.phase(), AdPhase::Destroyed);
    // IsShown turns false within Destroy, while the overlay is looked for after a frame has
    // passed.
    game.Frames(1);
    EXPECT_FALSE(game.ads().OverlayOf(view.id()).IsValid());
    SceneObject* canvas = game.process().scenes().persistentScene().FindByPath("/AdsOverlay");
    ASSERT_NE(canvas, nullptr);
    // The canvas itself stays in the persistent scene when its last view goes; it is merely empty.
    EXPECT_EQ(canvas->transform().childCount(), 0);
    EXPECT_EQ(canvas->GetComponent<Canvas>()->sortOrder(), kAdOverlaySortOrder);
    // Showing a destroyed view does not throw. It leaves a refusal in the record.
    view.Show();
    EXPECT_EQ(game.CountRecord("show banner u/b refused: destroyed"), 1);
    // The second Show comes straight after the hide with no load between them: a hidden view keeps
    // its loaded ad.
    EXPECT_EQ(game.Record("u/b"),
              (Notes{"load banner u/b", "event banner loaded u/b", "show banner u/b bottom 320x50",
                     "hide banner u/b", "show banner u/b bottom 320x50", "destroy banner u/b",
                     "show banner u/b refused: destroyed"}));
}

TEST(AdsNetwork, ViewsOutliveScenesUntilDestroyedAndANewProcessForgetsThem) {
    AdsTestGame game;
    BannerView view = game.ads().CreateBannerView("u/b", AdSize::Banner, AdPosition::Top);
    view.LoadAd({});
    view.Show();
    game.Seconds(0.5);
    // The overlay hangs in the persistent scene, so replacing the current scene neither removes
    // nor hides it.
    game.process().scenes().LoadNow("Other");
    game.Frames(1);
    EXPECT_TRUE(view.IsShown());
    SceneObject* overlay =
        game.process().scenes().persistentScene().FindByPath("/AdsOverlay/Banner");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(IsVisible(*overlay));
    // A restart stands for the application being started again: neither the network's list of ads
    // nor the overlay canvas may carry over.
    game.Restart();
    EXPECT_TRUE(game.network().ads().empty()) << "an application start has no views";
    EXPECT_EQ(game.process().scenes().persistentScene().FindByPath("/AdsOverlay"), nullptr);
}

TEST(AdsNetwork, AFullScreenAdShowsOnlyWhenLoadedAndClosesWithItsButton) {
    AdsTestGame game;
    AdProbe& probe = game.Probe();
    InterstitialAd ad = game.ads().CreateInterstitial("u/i");
    Watch(ad, probe);
    // Full-screen ads differ from banners here: a Show before or during the load is refused and
    // not remembered. Just the third call, after the load, opens the ad.
    ad.Show();
    ad.LoadAd({});
    ad.Show();
    game.Seconds(0.5);
    ad.Show();
    EXPECT_EQ(ad.phase(), AdPhase::Showing);
    SceneObject* overlay = game.ads().OverlayOf(ad.id()).Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->name(), "Interstitial");
    EXPECT_EQ(overlay->GetComponent<Text>()->text(), "Interstitial ad\nu/i");
    Rect r = ComputeRect(*overlay);
    EXPECT_FLOAT_EQ(r.width, 1280);
    EXPECT_FLOAT_EQ(r.height, 720);
    SceneObject* close = overlay->scene().FindByPath("/AdsOverlay/Interstitial/Close");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->GetComponent<Button>()->CanPress());
    // A press on the ad's body counts as a click; the close button closes it.
    overlay->GetComponent<Button>()->Press();
    close->GetComponent<Button>()->Press();
    // The phase and the overlay change within the press itself, while the closed event is looked
    // for after the next frame.
    EXPECT_EQ(ad.phase(), AdPhase::Closed);
    EXPECT_FALSE(overlay->activeInHierarchy());
    game.Frames(1);
    EXPECT_EQ(probe.notes, (Notes{"loaded", "closed"}));
    // One load pays for one showing, so the closed ad refuses with "already shown" and not with
    // "not loaded".
    ad.Show();
    EXPECT_EQ(
        game.Record("u/i"),
        (Notes{"show interstitial u/i refused: not loaded", "load interstitial u/i",
               "show interstitial u/i refused: not loaded", "event interstitial loaded u/i",
               "show interstitial u/i", "click interstitial u/i", "close interstitial u/i (closed)",
               "event interstitial closed u/i", "show interstitial u/i refused: already shown"}));
}

TEST(AdsNetwork, APressOnTheScreenLandsOnTheAdNotOnTheGameBelow) {
    AdsTestGame game;
    InterstitialAd ad = game.ads().CreateInterstitial("u/i");
    ad.LoadAd({});
    game.Seconds(0.5);
    ad.Show();
    // The HUD is made after the ad is shown, so the ad cannot win the press by being the newer
    // object.
    SceneObject& gameCanvas = game.process().CreateObject("Hud");
    game.process().AddComponent<Canvas>(gameCanvas);
    SceneObject& play = game.process().CreateObject("Play", &gameCanvas);
    game.process().AddComponent<RectTransform>(play);
    game.process().AddComponent<Button>(play);
    // This is the centre of the 1280 by 720 screen. The ad's body is a button itself, which is why
    // the press stops there.
    Button* middle = UiInput::ButtonAt(game.process(), {640, 360});
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->gameObject().name(), "Interstitial");
    // The close sits at the top in the middle, clear of the HUD's task list and pause button.
    Button* corner = UiInput::ButtonAt(game.process(), {640, 720 - 40});
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->gameObject().name(), "Close");
    // The top right corner belongs to the ad's body, so a press aimed at something of the game
    // there does not close the ad.
    EXPECT_EQ(UiInput::ButtonAt(game.process(), {1280 - 40, 720 - 40})->gameObject().name(),
              "Interstitial");
}

TEST(AdsNetwork, FullScreenAdsCloseByThemselvesAndOnlyAWatchedRewardedAdRewards) {
    // The rows cover both ways to close: the time running out, recorded as "watched to the end",
    // and the close control, recorded as "closed". The reward comes before the closed event, and
    // not at all after an early close.
    struct Case {
        const char* name;
        bool rewarded;
        bool pressClose;
        Notes notes;
        const char* closeLine;
    };
    const Case cases[] = {
        {"interstitial runs out",
         false,
         false,
         {"loaded", "closed"},
         "close interstitial u (watched to the end)"},
        {"rewarded watched",
         true,
         false,
         {"loaded", "reward 2.500000 gems", "closed"},
         "close rewarded u (watched to the end)"},
        {"rewarded closed early", true, true, {"loaded", "closed"}, "close rewarded u (closed)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsTestGame game;
        AdProbe& probe = game.Probe();
        // The two handle types are local to their branches, so the id is carried out instead. The
        // ad lives on in the network after its handle is gone.
        AdId id = 0;
        if (c.rewarded) {
            RewardedAd ad = game.ads().CreateRewarded("u");
            Watch(ad, probe);
            ad.LoadAd({});
            game.Seconds(0.5);
            ad.Show();
            EXPECT_DOUBLE_EQ(ad.GetReward().amount, 2.5);
            id = ad.id();
        } else {
            InterstitialAd ad = game.ads().CreateInterstitial("u");
            Watch(ad, probe);
            ad.LoadAd({});
            game.Seconds(0.5);
            ad.Show();
            id = ad.id();
        }
        if (c.pressClose) {
            // Half a second in, the ad is far from its end, so closing it now must cost the
            // reward.
            game.Frames(30);
            game.ads().Close(id);
        }
        // A full-screen ad lasts 2 seconds in this game: still showing after 1.9, closed after 0.1
        // more. In the row closed early, the same wait runs past that end, which must not close
        // the ad or note it a second time.
        game.Seconds(1.9);
        EXPECT_EQ(game.ads().State(id)->phase, c.pressClose ? AdPhase::Closed : AdPhase::Showing);
        game.Seconds(0.1);
        EXPECT_EQ(game.ads().State(id)->phase, AdPhase::Closed);
        EXPECT_EQ(probe.notes, c.notes);
        EXPECT_EQ(game.CountRecord(c.closeLine), 1) << game.RecordText();
    }
}

TEST(AdsNetwork, OneFullScreenAdAtATime) {
    AdsTestGame game;
    InterstitialAd first = game.ads().CreateInterstitial("u/1");
    RewardedAd second = game.ads().CreateRewarded("u/2");
    first.LoadAd({});
    second.LoadAd({});
    game.Seconds(0.5);
    first.Show();
    second.Show();
    // A refused Show leaves the ad loaded, so it can be shown later without another load.
    EXPECT_EQ(second.phase(), AdPhase::Loaded);
    EXPECT_EQ(game.CountRecord("show rewarded u/2 refused: another full-screen ad is showing"), 1);
    // Destroying the ad on screen takes its overlay away and frees the screen at once; no frame
    // passes before the second ad opens.
    first.Destroy();
    EXPECT_FALSE(game.ads().OverlayOf(first.id()).IsValid());
    second.Show();
    EXPECT_EQ(second.phase(), AdPhase::Showing);
}

TEST(AdsNetwork, StartUpCompletesLaterOrRaisesWhenMadeToFail) {
    AdsTestGame game;
    AdProbe& probe = game.Probe();
    game.ads().Initialize(probe, [&](const AdInitStatus& s) {
        probe.notes.push_back(std::string("ready ") + (s.ready ? "yes" : "no"));
    });
    // Start-up is not finished inside the call; its callback comes after the delay, as with a
    // load.
    EXPECT_FALSE(game.network().initialized());
    game.Seconds(0.5);
    EXPECT_EQ(probe.notes, Notes{"ready yes"});
    EXPECT_TRUE(game.network().initialized());
    game.network().SetInitializeFails(true);
    // This failure is thrown from the call itself, not reported through the callback, and an
    // earlier successful start does not prevent it.
    EXPECT_THROW(game.ads().Initialize(probe, [](const AdInitStatus&) {}), AdInitializationError);
    EXPECT_EQ(game.CountRecord("initialize refused"), 1);
}

TEST(AdsNetwork, HandlesAreNullInSceneDataAndShowTheirStateInDumps) {
    AdsTestGame game;
    InterstitialAd ad = game.ads().CreateInterstitial("u/d");
    nlohmann::json dump = FieldCodec<InterstitialAd>::Write(ad);
    EXPECT_EQ(dump["unit"], "u/d");
    EXPECT_EQ(dump["phase"], "created");
    // A handle that refers to no ad is written as null, the one form that Read accepts back.
    EXPECT_TRUE(FieldCodec<BannerView>::Write(BannerView{}).is_null());
    EXPECT_EQ(FieldCodec<RewardedAd>::TypeName(), "rewarded ad");
    // Null and text are settled without looking up other objects, so the deferring calls can do
    // nothing here.
    struct NoRefs : FieldReadContext {
        void DeferObject(ObjectRef&, const std::string&) override {}
        void DeferComponent(HandleBase&, const std::string&,
                            std::function<Component*(SceneObject&)>, const std::string&) override {}
        const char* Label() const override { return nullptr; }
    } ctx;
    // Starting from a live handle shows that reading null clears the field and does not merely
    // leave it alone.
    InterstitialAd read = ad;
    FieldCodec<InterstitialAd>::Read(read, nullptr, ctx);
    EXPECT_TRUE(read.IsNull());
    try {
        FieldCodec<InterstitialAd>::Read(read, "u/d", ctx);
        // ADD_FAILURE notes the failure and throws nothing, so it cannot be mistaken for the
        // expected FieldError.
        ADD_FAILURE() << "a text was accepted";
    } catch (const FieldError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "expected null (ad objects are made while the game runs), got the text \"u/d\"");
    }
}

}  // namespace
}  // namespace fd
