// The video ad network stand-in: start-up with a game id and test flag, load and show of a named
// unit, and every listener callback, each delivered on the main thread.

#include <gtest/gtest.h>

#include "../../services/ads_test_game.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace fd {
namespace {

using adtest::AdsTestGame;
using adtest::VideoProbe;
using Notes = std::vector<std::string>;

// A started network and a probe on it.
struct Started {
    AdsTestGame game;
    // Points at a component that lives in the game, so it is good only as long as the game is.
    VideoProbe* probe = nullptr;
    Started() {
        probe = &game.Video();
        game.video().Initialize("game-1", false, *probe);
        // Waits out the start-up delay. Clearing the notes then drops "init complete", so a test's
        // notes begin with its own calls.
        game.Seconds(0.5);
        probe->notes.clear();
    }
};

TEST(AdsVideo, StartUpAnswersThroughTheListener) {
    struct Case {
        const char* name;
        std::string gameId;
        // Makes the network itself turn the start-up down, as opposed to the empty game id, which
        // fails without it.
        bool refuse;
        Notes notes;
        bool initialized;
        const char* recorded;
    };
    const Case cases[] = {
        {"ready", "game-1", false, {"init complete"}, true, "video event initialization-complete"},
        {"no game id",
         "",
         false,
         {"init failed InvalidGameId: the game id is empty"},
         false,
         "video event initialization-failed: InvalidGameId"},
        {"refused",
         "game-1",
         true,
         {"init failed Refused: the video network refused to start"},
         false,
         "video event initialization-failed: Refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsTestGame game;
        game.video().network().SetInitializeFails(c.refuse);
        VideoProbe& probe = game.Video();
        game.video().Initialize(c.gameId, true, probe);
        // Success and both failures take the same time: 29 frames of silence, then the answer on
        // the 30th.
        game.Frames(29);
        EXPECT_TRUE(probe.notes.empty());
        game.Frames(1);
        EXPECT_EQ(probe.notes, c.notes);
        EXPECT_EQ(game.video().isInitialized(), c.initialized);
        // The record ends in "test" because Initialize was given true. With the empty game id the
        // text has two spaces in a row.
        EXPECT_EQ(game.CountRecord("video initialize " + c.gameId + " test"), 1);
        EXPECT_EQ(game.CountRecord(c.recorded), 1);
        if (c.initialized) {
            EXPECT_EQ(game.video().network().gameId(), "game-1");
            EXPECT_TRUE(game.video().network().testMode());
        }
    }
}

TEST(AdsVideo, LoadsAnswerAfterTheDelay) {
    struct Case {
        const char* name;
        bool started;
        std::string unit;
        std::function<void(AdBackEnd&)> setUp;
        // The frame on which the answer must arrive: 30 when the network looks for an ad, 1 when
        // the load is turned down beforehand.
        int frames;
        Notes notes;
    };
    // The empty unit name leaves two spaces in its expected note.
    const Case cases[] = {
        {"filled",
         true,
         "Interstitial_Android",
         [](AdBackEnd&) {},
         30,
         {"loaded Interstitial_Android"}},
        {"no fill",
         true,
         "Interstitial_Android",
         [](AdBackEnd& b) { b.SetUnitOutcome("Interstitial_Android", false); },
         30,
         {"load failed Interstitial_Android NoFill: no ad to show for Interstitial_Android"}},
        {"not started",
         false,
         "Interstitial_Android",
         [](AdBackEnd&) {},
         1,
         {"load failed Interstitial_Android NotInitialized: the video network has not started"}},
        {"no unit",
         true,
         "",
         [](AdBackEnd&) {},
         1,
         {"load failed  InvalidUnit: no ad unit was given"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsTestGame game;
        VideoProbe& probe = game.Video();
        if (c.started) {
            game.video().Initialize("game-1", false, probe);
            game.Seconds(0.5);
            probe.notes.clear();
        }
        // Runs after start-up and before the load, so the outcome is in place when the ad is asked
        // for.
        c.setUp(game.backEnd());
        game.video().Load(c.unit, probe);
        EXPECT_TRUE(probe.notes.empty()) << "never answered from inside the call";
        // With 30 this runs 29 silent frames. With 1 it runs none, and the next frame alone must
        // bring the answer.
        game.Frames(c.frames - 1);
        EXPECT_TRUE(probe.notes.empty());
        game.Frames(1);
        EXPECT_EQ(probe.notes, c.notes);
    }
}

TEST(AdsVideo, AShowRunsToItsEndAndLeavesTheUnitEmpty) {
    Started s;
    s.game.video().Load("U", *s.probe);
    s.game.Seconds(0.5);
    EXPECT_EQ(s.game.video().network().PhaseOf("U"), VideoUnitPhase::Loaded);
    s.game.video().Show("U", *s.probe);
    // This pointer is for use while the video shows. Once it has ended, the handle is asked again,
    // as the object is gone by then.
    SceneObject* overlay = s.game.video().overlay().Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->name(), "Video");
    EXPECT_EQ(overlay->GetComponent<Text>()->text(), "Video ad\nU");
    EXPECT_TRUE(IsVisible(*overlay));
    // A press on the video counts as a click and does not end it: the notes still finish with
    // Completed.
    overlay->GetComponent<Button>()->Press();
    s.game.Frames(1);
    s.game.Seconds(2);
    EXPECT_FALSE(s.game.video().overlay().IsValid());
    EXPECT_EQ(s.probe->notes,
              (Notes{"loaded U", "show start U", "show click U", "show complete U Completed"}));
    // A show uses up the loaded ad, so showing the same unit again without a new load fails as
    // NotReady.
    EXPECT_EQ(s.game.video().network().PhaseOf("U"), VideoUnitPhase::NotLoaded);
    s.probe->notes.clear();
    s.game.video().Show("U", *s.probe);
    s.game.Frames(1);
    EXPECT_EQ(s.probe->notes, Notes{"show failure U NotReady: U is not ready"});
}

TEST(AdsVideo, TheCloseControlSkipsTheVideo) {
    Started s;
    s.game.video().Load("U", *s.probe);
    s.game.Seconds(0.5);
    s.game.video().Show("U", *s.probe);
    SceneObject* overlay = s.game.video().overlay().Get();
    ASSERT_NE(overlay, nullptr);
    SceneObject* close = overlay->scene().FindByPath("/AdsOverlay/Video/Close");
    ASSERT_NE(close, nullptr);
    close->GetComponent<Button>()->Press();
    // The overlay is hidden inside the press itself, while the listener hears of the skip only
    // after a frame has run.
    EXPECT_FALSE(overlay->activeInHierarchy());
    s.game.Frames(1);
    EXPECT_EQ(s.probe->notes, (Notes{"loaded U", "show start U", "show complete U Skipped"}));
    EXPECT_EQ(s.game.CountRecord("video close U (closed)"), 1);
}

TEST(AdsVideo, ShowsThatCannotHappenFail) {
    Started s;
    // Comes before any load, so its failure is the first note, ahead of both loads.
    s.game.video().Show("U", *s.probe);
    s.game.video().Load("U", *s.probe);
    s.game.video().Load("V", *s.probe);
    s.game.Seconds(0.5);
    s.game.video().Show("U", *s.probe);
    // V is loaded, yet it is refused because U holds the screen; one video shows at a time.
    s.game.video().Show("V", *s.probe);
    s.game.Frames(1);
    EXPECT_EQ(s.probe->notes,
              (Notes{"show failure U NotReady: U is not ready", "loaded U", "loaded V",
                     "show start U", "show failure V AlreadyShowing: another video is showing"}));
    // A second game whose network is never started. The missing start is reported as
    // NotInitialized, not as the NotReady that an unloaded unit gets.
    AdsTestGame fresh;
    VideoProbe& probe = fresh.Video();
    fresh.video().Show("U", probe);
    fresh.Frames(1);
    EXPECT_EQ(probe.notes,
              Notes{"show failure U NotInitialized: the video network has not started"});
}

TEST(AdsVideo, AGoneListenerIsNotCalledAndTestModeIsLabelled) {
    AdsTestGame game;
    VideoProbe& gone = game.Video("Gone");
    game.video().Initialize("game-1", true, gone);
    // The listener goes while the start-up answer is still pending, so the answer finds nobody to
    // call. The reference must not be used after this.
    game.process().Destroy(gone.gameObject());
    game.Seconds(0.5);
    EXPECT_TRUE(game.video().isInitialized()) << "the network starts, listened to or not";
    VideoProbe& probe = game.Video();
    game.video().Load("U", probe);
    game.Seconds(0.5);
    game.video().Show("U", probe);
    // The test flag was given at Initialize, with the earlier listener, and still marks videos
    // shown for a later one.
    EXPECT_EQ(game.video().overlay()->GetComponent<Text>()->text(), "Test video ad\nU");
    game.Restart();
    EXPECT_FALSE(game.video().isInitialized()) << "a new application start starts over";
}

}  // namespace
}  // namespace fd
