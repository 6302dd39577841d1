// The cut-scene clip object: plays while active, runs its end events once after its length of
// scaled time, starts over when activated again, and stands still while the game is paused.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "media_fixture.h"
#include "platform/media/cut_scene_player.h"

namespace fd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The opening cut scene of a level: 12 s, then a call to the probe. It starts inactive, as the
// level manager activates it.
constexpr const char* kCutScene = R"({"objects": [
  {"name": "Probe", "id": "probe", "components": [{"type": "MediaProbe"}]},
  {"name": "Opening", "id": "opening", "active": false, "components": [{
    "type": "CutScenePlayer", "duration": 12,
    "onEnd": [{"target": "#probe", "method": "Record", "argument": "CutSceneEnd"}]}]},
  {"name": "Manual", "id": "manual", "components": [{
    "type": "CutScenePlayer", "duration": 1, "playOnActivate": false,
    "onEnd": [{"target": "#probe", "method": "Ping"}]}]}]})";

// Each test gets a fresh scene with both clips. "Opening" begins inactive, so nothing runs until a
// test activates it. "Manual" is active from the start but has playOnActivate off.
class CutScenePlayerTest : public MediaTest {
protected:
    void SetUp() override { Build(kCutScene); }
    CutScenePlayer& Opening() { return Get<CutScenePlayer>("opening"); }
};

// Activate and Deactivate act on the clip's object, Play and Stop on the clip itself, and the
// other two on the whole process.
enum class Op { Activate, Deactivate, Frames, TimeScale, Play, Stop };

struct Step {
    Op op;
    // A count of frames for Frames and the new scale for TimeScale. The other operations ignore
    // it.
    double n = 0;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    // Counted from the frame the case began in, not from the start of the process. Empty means the
    // end events must not run at all.
    std::vector<int64_t> endFrames;  // frames the end events ran in
    bool playing;                    // isPlaying after the steps
};

TEST_F(CutScenePlayerTest, PlaysWhileActiveAndEndsOnceAfterItsDuration) {
    // The expected frames follow from 12 s at 60 frames a second, which is 720 frames of unscaled
    // play. Starting over discards what was played, so 300 + 50 + 720 gives 1070, and Play after
    // 600 frames gives 600 + 720 = 1320. A held clip keeps its progress, so 360 + 600 + 360 also
    // gives 1320. At half scale each frame counts half, hence 1440.
    const Case cases[] = {
        {"an inactive clip does not play", {{Op::Frames, 900}}, {}, false},
        {"one frame before its end", {{Op::Activate}, {Op::Frames, 719}}, {}, true},
        {"ends once, in frame 720", {{Op::Activate}, {Op::Frames, 2000}}, {720}, false},
        {"activated in a later frame",
         {{Op::Frames, 100}, {Op::Activate}, {Op::Frames, 720}},
         {820},
         false},
        {"deactivated part-way it does not end",
         {{Op::Activate}, {Op::Frames, 300}, {Op::Deactivate}, {Op::Frames, 1000}},
         {},
         false},
        {"activated again it starts over",
         {{Op::Activate},
          {Op::Frames, 300},
          {Op::Deactivate},
          {Op::Frames, 50},
          {Op::Activate},
          {Op::Frames, 720}},
         {1070},
         false},
        {"activated again after its end it plays again",
         {{Op::Activate}, {Op::Frames, 720}, {Op::Deactivate}, {Op::Activate}, {Op::Frames, 720}},
         {720, 1440},
         false},
        {"time scale 0 holds it",
         {{Op::Activate},
          {Op::Frames, 360},
          {Op::TimeScale, 0},
          {Op::Frames, 600},
          {Op::TimeScale, 1},
          {Op::Frames, 360}},
         {1320},
         false},
        {"half time scale takes twice as long",
         {{Op::TimeScale, 0.5}, {Op::Activate}, {Op::Frames, 1440}},
         {1440},
         false},
        {"Stop ends it without its end events",
         {{Op::Activate}, {Op::Frames, 300}, {Op::Stop}, {Op::Frames, 1000}},
         {},
         false},
        {"Play starts it over",
         {{Op::Activate}, {Op::Frames, 600}, {Op::Play}, {Op::Frames, 720}},
         {1320},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one process, so each must undo what the last one left. After "one frame
        // before its end" the clip is still playing with 719 frames behind it. Without this, the
        // next Activate would find the object already active and the clip would not start over.
        Object("opening").SetActive(false);
        // The half-scale case leaves 0.5 behind, which would double the length of the cases after
        // it.
        process().time().SetTimeScale(1);
        process().Statics<MediaRecord>() = {};
        // The frame count runs on from case to case, so the start is noted before the first step
        // and subtracted below.
        const int64_t start = process().time().frameCount();
        for (const Step& s : c.steps) {
            switch (s.op) {
                case Op::Activate:
                    Object("opening").SetActive(true);
                    break;
                case Op::Deactivate:
                    Object("opening").SetActive(false);
                    break;
                case Op::Frames:
                    // The count is held as a double because the field also carries fractional time
                    // scales. The whole numbers used here convert back exactly.
                    Frames(static_cast<int>(s.n));
                    break;
                case Op::TimeScale:
                    process().time().SetTimeScale(s.n);
                    break;
                case Op::Play:
                    Opening().Play();
                    break;
                case Op::Stop:
                    Opening().Stop();
                    break;
            }
        }
        std::vector<int64_t> relative;
        for (int64_t f : CallFrames()) {
            relative.push_back(f - start);
        }
        // Compares the full list, so a second run of the end events fails the case too. That is
        // why some cases run long past the end, such as 2000 frames for a clip of 720.
        EXPECT_THAT(relative, ElementsAreArray(c.endFrames));
        EXPECT_EQ(Opening().isPlaying(), c.playing);
    }
}

// 90 frames of 1/60 s make 1.5 s. The second 90 run at scale 0 and must add nothing. The tolerance
// allows for rounding in the sum of many small steps.
TEST_F(CutScenePlayerTest, TimeCountsScaledSecondsSinceTheStart) {
    Object("opening").SetActive(true);
    // Activation alone starts the clip, before any frame has run, so its time is still exactly 0.
    EXPECT_TRUE(Opening().isPlaying());
    EXPECT_DOUBLE_EQ(Opening().time(), 0);
    Frames(90);
    EXPECT_NEAR(Opening().time(), 1.5, 1e-6);
    process().time().SetTimeScale(0);
    Frames(90);
    EXPECT_NEAR(Opening().time(), 1.5, 1e-6);
}

TEST_F(CutScenePlayerTest, WithoutPlayOnActivateItWaitsForPlay) {
    auto& manual = Get<CutScenePlayer>("manual");
    // Twice the clip's length of 1 s, so a clip that had started by itself would have ended by
    // now.
    Frames(120);
    EXPECT_FALSE(manual.isPlaying());
    EXPECT_THAT(Calls(), IsEmpty());
    manual.Play();
    Frames(60);
    EXPECT_THAT(Calls(), ElementsAre("Ping"));
    // 120 frames of waiting plus 60 of play. No case loop shifts the count here, so the frame is
    // compared as it is.
    EXPECT_THAT(CallFrames(), ElementsAre(180));
}

TEST_F(CutScenePlayerTest, PlayWhileInactiveIsLoggedOnceAndIgnored) {
    Object("manual").SetActive(false);
    auto& manual = Get<CutScenePlayer>("manual");
    manual.Play();
    manual.Play();
    EXPECT_FALSE(manual.isPlaying());
    EXPECT_EQ(CountLog("CutScenePlayer /Manual: Play() while the object is inactive"), 1)
        << LogText();
    // The refused Play calls must not be remembered. Activating the object later leaves the clip
    // waiting, and 120 frames would be enough to show an end event.
    Object("manual").SetActive(true);
    Frames(120);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(CutScenePlayerTest, EndEventThatHidesItsOwnObjectStopsTheOthersThere) {
    // Two clips on one object end in the same frame; the first one's end event hides the
    // object, so the second, stopped by that, never ends.
    SceneObject& o = process().CreateObject("Office");
    // Both clips are added and set up while the object is inactive, so the single activation below
    // starts them together and both reach 0.5 s in the same frame, the 30th.
    o.SetActive(false);
    Get<MediaProbe>("probe").hide = o.Self();
    auto& first = process().AddComponent<CutScenePlayer>(o);
    first.SetDuration(0.5);
    first.AddOnEnd({Object("probe").Self(), "Hide", {}});
    auto& second = process().AddComponent<CutScenePlayer>(o);
    second.SetDuration(0.5);
    second.AddOnEnd({Object("probe").Self(), "Ping", {}});
    EXPECT_TRUE(first.CheckFields().ok()) << first.CheckFields().error();
    o.SetActive(true);
    Frames(120);
    // 120 frames leave the second clip ample time to ping if it had kept playing.
    EXPECT_THAT(Calls(), ElementsAre("Hide"));
    EXPECT_FALSE(o.activeSelf());
    EXPECT_FALSE(second.isPlaying());
}

// Uses the base fixture directly, since each case builds its own small scene and needs no clip
// that plays.
TEST_F(MediaTest, CutScenePlayerSceneDataChecks) {
    struct Check {
        const char* name;
        const char* fields;
        // The one error expected, in full; empty when the scene must build.
        const char* message;
    };
    const Check cases[] = {
        {"good", R"("duration": 8, "onEnd": [{"target": "#probe", "method": "Ping"}])", ""},
        {"a negative duration", R"("duration": -8)",
         "inline.scene.json:/C: CutScenePlayer: duration must be 0 or more, got -8.0"},
        {"an end event bound to no method",
         R"("onEnd": [{"target": "#probe", "method": "Complete"}])",
         "inline.scene.json:/C: CutScenePlayer: onEnd[0]: no behaviour on \"Probe\" has a "
         "method \"Complete\""},
        {"an end event with an argument of the wrong kind",
         R"("onEnd": [{"target": "#probe", "method": "Ping", "argument": 3}])",
         "inline.scene.json:/C: CutScenePlayer: onEnd[0]: MediaProbe.Ping takes no argument, "
         "the binding gives the whole number 3"},
        {"a flag that is not true or false", R"("playOnActivate": "yes")",
         "inline.scene.json:/C: CutScenePlayer.playOnActivate: expected true or false, got the "
         "text \"yes\""},
    };
    for (const Check& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the case's fields into the clip component of an object named "C", which is where
        // "/C" in the messages comes from. The probe is there so that "#probe" resolves and only
        // the fault under test is reported.
        std::vector<std::string> errors =
            BuildErrors(std::string(R"({"objects": [{"name": "Probe", "id": "probe",
                                         "components": [{"type": "MediaProbe"}]},
                                        {"name": "C", "components": [{"type": "CutScenePlayer", )") +
                        c.fields + "}]}]}");
        if (std::string(c.message).empty()) {
            EXPECT_THAT(errors, IsEmpty());
        } else {
            EXPECT_THAT(errors, ElementsAre(c.message));
        }
    }
}

}  // namespace
}  // namespace fd::test
