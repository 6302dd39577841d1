// The loading overlay: what LoadScene does at once, the 5 s wait at time scale 1 before the
// scene changes, a second LoadScene during the wait, the progress bar, and the banner taken down
// with the overlay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/type_registration.h"
#include "platform/ads/ad_back_end.h"
#include "platform/core/type_builder.h"
#include "platform/media/audio_listener.h"
#include "platform/ui/slider.h"
#include "shell/loading_manager.h"
#include "shell/saved_progress.h"
#include "support/game_lookups.h"
#include "support/test_game.h"

namespace fd::game {
namespace {

// Notes the progress bar's value in each frame its object is shown, after the sequences ran.
class BarProbe : public Behaviour {
public:
    static constexpr const char* kTypeName = "BarProbe";
    // Set this and values before the next frame runs, since LateUpdate uses both unchecked. The
    // vector belongs to the test and must outlive the probe's last frame.
    Ref<Slider> bar;
    std::vector<float>* values = nullptr;
    void LateUpdate() override {
        if (bar->gameObject().activeInHierarchy()) {
            values->push_back(bar->value());
        }
    }
};

// Adds BarProbe to the game's own types, so the real overlay and the probe share one catalog.
void Types(TypeCatalog& catalog) {
    app::RegisterAllTypes(catalog);
    catalog.Register<BarProbe>();
}

// Two small scenes with an overlay each; starts in MenuStub and runs its first frame.
class Overlay : public test::GameLookups<Overlay> {
public:
    // The sound setting is saved before the scene loads, so it is in place when the scene's
    // objects wake and start. The single frame runs those starts, which publish the LoadingManager
    // instance that manager() needs.
    explicit Overlay(int gameSound = 0)
        : game_(test::FixtureAssets("cut_scenes"), Types, app::InstallPlatform) {
        SavedProgress(process().prefs()).SetGameSound(gameSound);
        process().scenes().LoadNow("MenuStub");
        Frames(1);
    }
    Process& process() { return game_.process(); }
    void Frames(int n) { game_.RunFrames(n); }
    // Tells scenes apart by their root object, which carries the scene's name: In("MenuStub")
    // looks for "/MenuStub" in the active scene.
    bool In(const char* scene) {
        return process().scenes().activeScene().FindByPath(std::string("/") + scene) != nullptr;
    }
    LoadingManager& manager() { return *LoadingManager::instance(process()); }
    AdBackEnd& ads() { return AdBackEnd::Of(game_.env()); }

private:
    test::TestGame game_;
};

TEST(LoadingManager, PublishesItselfOnStart) {
    test::TestGame game(test::FixtureAssets("cut_scenes"), app::RegisterAllTypes,
                        app::InstallPlatform);
    game.process().scenes().LoadNow("MenuStub");
    EXPECT_FALSE(LoadingManager::instance(game.process()).IsValid());
    game.RunFrames(1);
    EXPECT_TRUE(LoadingManager::instance(game.process()).IsValid());
}

TEST(LoadingManager, LoadSceneShowsTheOverlayAtOnce) {
    struct Case {
        int gameSound;
        bool paused;
    };
    // Sound 0 leaves the audio running and any other tested value pauses it; -3 shows that the
    // rule is "not zero" rather than "above zero".
    for (const Case c : {Case{0, false}, Case{1, true}, Case{-3, true}}) {
        SCOPED_TRACE(c.gameSound);
        Overlay overlay(c.gameSound);
        // The pause starts as the opposite of what is expected, and the time scale at 0, so the
        // checks below pass only if LoadScene itself sets both.
        AudioListener::Of(overlay.process()).SetPause(!c.paused);
        overlay.process().time().SetTimeScale(0);
        overlay.manager().LoadScene("GameplayStub");
        EXPECT_EQ(overlay.manager().SceneName, "GameplayStub");
        EXPECT_FLOAT_EQ(overlay.process().time().timeScale(), 1);
        EXPECT_EQ(AudioListener::Of(overlay.process()).pause(), c.paused);
        EXPECT_TRUE(overlay.ObjectAt("/Loading/LoadingPanel").activeSelf());
        EXPECT_FALSE(overlay.ObjectAt("/Loading/LoadingPanel/Bar").activeSelf());
        EXPECT_EQ(overlay.ads().CountRecord("load banner live/custom_hf"), 1)
            << "the medium rectangle is asked for";
    }
}

TEST(LoadingManager, TheSceneChangesAfterFiveSecondsAtTimeScaleOne) {
    Overlay overlay;
    const double pressed = overlay.process().time().time();
    // With the game frozen at scale 0, the wait can only run out because LoadScene puts the scale
    // back to 1.
    overlay.process().time().SetTimeScale(0);
    overlay.manager().LoadScene("GameplayStub");
    // 299 frames are about 4.98 s, one frame short of the wait, so neither flag may be set yet.
    overlay.Frames(299);
    EXPECT_FALSE(overlay.manager().loading);
    EXPECT_FALSE(overlay.manager().loadScene);
    int frames = 0;
    // The limit of 60 frames keeps a load that never finishes from hanging the test; the assertion
    // after the loop then reports it.
    while (overlay.In("MenuStub") && frames < 60) {
        ASSERT_FLOAT_EQ(overlay.process().time().timeScale(), 1);
        overlay.Frames(1);
        ++frames;
    }
    ASSERT_TRUE(overlay.In("GameplayStub"));
    EXPECT_GE(overlay.process().time().time() - pressed, 5.0);
    EXPECT_LE(frames, 4) << "the load itself takes a couple of frames";
}

// The second call comes at frame 120. The wait begun by the first ends at frame 300, whereas a
// restarted one would end near frame 420, so the bounds of 300 and 310 tell the two apart.
TEST(LoadingManager, ASecondLoadSceneDuringTheWaitReplacesTheTargetAndLoadsOnce) {
    Overlay overlay;
    overlay.manager().LoadScene("MenuStub");
    overlay.Frames(120);
    overlay.manager().LoadScene("GameplayStub");
    int frames = 120;
    while (!overlay.In("GameplayStub") && frames < 600) {
        overlay.Frames(1);
        ++frames;
    }
    ASSERT_TRUE(overlay.In("GameplayStub")) << "the second target wins";
    EXPECT_GE(frames, 300);
    EXPECT_LT(frames, 310) << "the first wait decides when";
    SceneObject* loaded = overlay.process().scenes().activeScene().FindByPath("/GameplayStub");
    // Refers to this very object by its id. Loading GameplayStub again would build a new root at
    // the same path, which In() could not tell from the first, but this reference would turn
    // invalid.
    ObjectRef kept(&overlay.process().store(), loaded->Id());
    // 600 frames are 10 s, long enough for a second 5 s wait begun at frame 120 to end and load.
    overlay.Frames(600);
    EXPECT_TRUE(kept.IsValid()) << "no second load replaced the scene";
    EXPECT_FALSE(overlay.process().log().Contains("cannot load"));
}

TEST(LoadingManager, TheBarShowsTheLoadsProgress) {
    Overlay overlay;
    std::vector<float> values;
    SceneObject& probeObject = overlay.process().CreateObject("Probe");
    auto& probe = overlay.process().AddComponent<BarProbe>(probeObject);
    probe.bar =
        overlay.ObjectAt("/Loading/LoadingPanel/Bar").GetComponent<Slider>()->SelfRef<Slider>();
    probe.values = &values;
    overlay.manager().LoadScene("GameplayStub");
    // 300 frames cover just the 5 s wait, and the 10 after the check cover the load itself.
    overlay.Frames(300);
    EXPECT_TRUE(values.empty()) << "the bar shows only once the load starts";
    overlay.Frames(10);
    ASSERT_TRUE(overlay.In("GameplayStub"));
    // Started (0), built and waiting to activate (0.9 of the way: full), then replaced.
    EXPECT_EQ(values, (std::vector<float>{0.0f, 1.0f}));
}

TEST(LoadingManager, TheReplacedOverlayTakesTheMediumBannerDown) {
    Overlay overlay;
    overlay.manager().LoadScene("GameplayStub");
    // The banner must still be up early in the wait. The 310 frames that follow bring the total to
    // 320, past the 300 of the wait and the few the load takes.
    overlay.Frames(10);
    EXPECT_FALSE(overlay.ads().RecordContains("destroy banner live/custom_hf"));
    overlay.Frames(310);
    ASSERT_TRUE(overlay.In("GameplayStub"));
    // The lambda runs only when the check fails, so the whole ad record is joined into text just
    // for the failure message.
    EXPECT_EQ(overlay.ads().CountRecord("destroy banner live/custom_hf"), 1) << [&] {
        std::string all;
        for (const std::string& line : overlay.ads().record()) {
            all += line + "\n";
        }
        return all;
    }();
}

}  // namespace
}  // namespace fd::game
