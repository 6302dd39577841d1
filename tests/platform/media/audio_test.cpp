// Audio: the clips made at start-up, sources playing and one-shots counted by the headless
// output with the volume they would have had, the listener's volume and pause, and the
// problems logged or reported by the loader.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "media_fixture.h"
#include "platform/media/audio_clip_library.h"
#include "platform/media/audio_listener.h"
#include "platform/media/audio_source.h"
#include "platform/media/clip_synthesis.h"

namespace fd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The HUD's click sound, the car's horn (set to loop for the tests) and a source with
// no clip of its own.
constexpr const char* kSources = R"({"objects": [
  {"name": "Hud", "id": "hud", "components": [{"type": "AudioSource", "clip": "click", "volume": 0.8}]},
  {"name": "Car", "id": "car", "components": [{"type": "AudioSource", "clip": "horn", "volume": 0.5,
                                             "loop": true}]},
  {"name": "Horn", "id": "horn", "components": [{"type": "AudioSource", "clip": null}]}]})";

// Scene of three sources that differ in volume, looping and clip. Tests play them and then ask
// Sink(), the headless output, what was started, at which volume, and how many sounds were
// stopped.
class AudioTest : public MediaTest {
public:
    void SetUp() override { Build(kSources); }
    // Public, because the table of logged problems calls it through an AudioTest reference from
    // inside a derived test class, where a protected member could not be reached that way.
    AudioSource& Source(const std::string& id) { return Get<AudioSource>(id); }
    AudioListener& Listener() { return AudioListener::Of(process()); }
};

// The largest step between neighbours over the first and last `span` samples.
float NeighbourStep(const std::vector<float>& s, size_t span) {
    // Needs at least `span` samples: the indices counted back from n are unsigned and would wrap
    // around in a shorter clip. For {0, 0.1, 0.3, 0.2} and a span of 2 the result is 0.1, since
    // the step of 0.2 in the middle is not looked at.
    const size_t n = s.size();
    float neighbours = 0;
    for (size_t i = 0; i + 1 < span; ++i) {
        neighbours = std::max(neighbours, std::fabs(s[i + 1] - s[i]));
        // The same walk from the back, where i = 0 compares the last two samples.
        neighbours = std::max(neighbours, std::fabs(s[n - 1 - i] - s[n - 2 - i]));
    }
    return neighbours;
}

// Holds each built-in clip to the same limits on format, length and loudness, and then checks its
// ends in one of two ways, depending on how it is meant to repeat.
TEST(AudioClips, EveryBuiltInClipIsAudibleMonoAt44100AndStartsAndEndsOnSilenceOrLoops) {
    struct Case {
        const char* name;
        // Exclusive upper limit; the clip must be shorter than this.
        double longest;  // seconds
        bool bed;        // a loop with a sound bed: it runs on across its seam instead
    };
    // Effects are short; the tunes are a few bars; the places' sounds several seconds.
    const Case cases[] = {{"click", 0.1, false},
                          {"horn", 1.0, false},
                          {"trigger", 0.5, false},
                          {"collect", 0.5, false},
                          {"footsteps", 1.2, false},
                          {"task_done", 1.5, false},
                          {"coins", 1.0, false},
                          {"menu_music", 20, false},
                          {"footsteps_grass", 1.2, false},
                          {"footsteps_road", 1.2, false},
                          {"engine", 1.2, true},
                          {"tyres", 1.0, false},
                          {"door", 0.6, false},
                          {"music_morning", 20, false},
                          {"music_afternoon", 20, false},
                          {"music_evening", 20, false},
                          {"mall_murmur", 10, true},
                          {"park_birds", 10, true},
                          {"gym_ambience", 10, true}};
    // Ties the table to the list of built-in clips, so a clip added there fails the test until it
    // gets a row here.
    ASSERT_EQ(std::size(cases), kBuiltInClips.size());
    AudioClipLibrary library;
    ASSERT_EQ(library.All().size(), kBuiltInClips.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AudioClip* clip = library.Find(c.name);
        // Stops the test here, as everything below reads through the pointer.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, c.name);
        EXPECT_EQ(clip->sampleRate, 44100);
        // At 44100 samples a second this is more than 441 samples, which also covers the 200 at
        // each end that NeighbourStep reads.
        EXPECT_GT(clip->duration(), 0.01);
        EXPECT_LT(clip->duration(), c.longest);
        float peak = 0;
        for (float s : clip->samples) {
            // Checked before the peak is taken, because std::max(peak, NaN) returns peak and would
            // hide the bad sample.
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.25f) << "clearly audible";
        EXPECT_LT(peak, 0.9f) << "headroom, so two sounds together do not clip";
        // Beds sound on across the seam and may start at any level, so their ends are compared
        // with each other. The tunes are not beds, even when a source loops them, and must be near
        // silence at both ends.
        if (c.bed) {
            // From the last sample back to the first is a step like its neighbours': no click.
            EXPECT_LE(std::fabs(clip->samples.front() - clip->samples.back()),
                      2 * NeighbourStep(clip->samples, 200) + 1e-4f);
        } else {
            // Starting and ending near silence keeps the clip from popping.
            EXPECT_LT(std::fabs(clip->samples.front()), 0.01f);
            EXPECT_LT(std::fabs(clip->samples.back()), 0.01f);
        }
    }
    EXPECT_EQ(library.Find("boing"), nullptr);
}

TEST(AudioClips, MenuMusicLoopsWithoutAStepAtTheSeam) {
    // Made directly, without a library, so the test owns its copy of the samples.
    const AudioClip music = SynthesiseClip("menu_music");
    // Twice the span of 200 used below, so the windows at the two ends do not overlap.
    ASSERT_GT(music.samples.size(), 400u);
    // Going from the last sample back to the first is no bigger a step than the wave takes
    // between neighbours either side of the seam: no click.
    const std::vector<float>& s = music.samples;
    // Stricter than the check for beds, which allows twice the neighbours' step. The floor of 1e-4
    // keeps the limit from shrinking to almost nothing where the wave is nearly flat.
    EXPECT_LE(std::fabs(s.front() - s.back()), std::max(NeighbourStep(s, 200), 1e-4f));
    EXPECT_LT(std::fabs(s.back()), 0.01f);
}

TEST(AudioClips, SynthesisIsTheSameEveryTime) {
    for (std::string_view name : kBuiltInClips) {
        // Two separate runs compared sample by sample without tolerance, so noise in a clip has to
        // come out the same each time.
        EXPECT_EQ(SynthesiseClip(name).samples, SynthesiseClip(name).samples) << name;
    }
    // An unknown name gives a clip without samples here, whereas the library's Find answers with
    // nullptr.
    EXPECT_TRUE(SynthesiseClip("boing").samples.empty());
}

TEST_F(AudioTest, PlaysAndOneShotsAreCountedWithTheVolumeTheyWouldHaveHad) {
    struct Case {
        const char* name;
        const char* source;
        const char* clip;  // nullptr: Play, else PlayOneShot of this clip
        // Used for one-shots; Play takes no scale, and its rows hold 1.
        float scale;
        float listenerVolume;
        bool paused;
        float heardVolume;
        bool oneShot;
    };
    const Case cases[] = {
        {"Play at the source's volume", "hud", nullptr, 1, 1, false, 0.8f, false},
        {"a one-shot at a volume scale", "horn", "horn", 0.7f, 1, false, 0.7f, true},
        {"a one-shot scales the source's volume", "car", "collect", 0.5f, 1, false, 0.25f, true},
        {"the listener's volume on top", "hud", nullptr, 1, 0.5f, false, 0.4f, false},
        {"a muted listener still counts", "horn", "horn", 0.7f, 0, false, 0, true},
        {"a paused listener counts and says so", "hud", "trigger", 1, 1, true, 0.8f, true},
    };
    // Runs on over all rows, since they share one output that keeps counting.
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Volume and pause are set anew for each row because the listener is shared and keeps
        // them.
        Listener().SetVolume(c.listenerVolume);
        Listener().SetPause(c.paused);
        // For Play the name comes from the source's own clip, so the checks below can treat both
        // kinds alike.
        const std::string clip = c.clip != nullptr ? c.clip : Source(c.source).clip().name;
        // Clips occur in more than one row, click and horn for example, so the count is compared
        // with its value just before the call.
        const int before = Sink().Count(clip);
        if (c.clip == nullptr) {
            Source(c.source).Play();
        } else {
            Source(c.source).PlayOneShot(c.clip, c.scale);
        }
        ++total;
        EXPECT_EQ(Sink().Count(clip), before + 1);
        EXPECT_EQ(Sink().Total(), total);
        ASSERT_NE(Sink().Last(), nullptr);
        EXPECT_EQ(Sink().Last()->clip, clip);
        // The source is reported by its object's path, which for these top-level objects is a
        // slash and the name.
        EXPECT_EQ(Sink().Last()->source, "/" + std::string(Object(c.source).name()));
        EXPECT_FLOAT_EQ(Sink().Last()->volume, c.heardVolume);
        EXPECT_EQ(Sink().Last()->paused, c.paused);
        EXPECT_EQ(Sink().Last()->oneShot, c.oneShot);
    }
}

TEST_F(AudioTest, ListenerVolumeIsClampedToZeroToOne) {
    struct Case {
        float set;
        float expected;
    };
    // NaN needs its own handling: comparisons with it are false, so an ordinary clamp would let it
    // through. Here it has to end up as silence, 0.
    const Case cases[] = {{0.25f, 0.25f}, {0, 0}, {1, 1},
                          {-0.5f, 0},     {3, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        Listener().SetVolume(c.set);
        EXPECT_FLOAT_EQ(Listener().volume(), c.expected) << c.set;
    }
}

TEST_F(AudioTest, ListenerStartsAtFullVolumeNotPaused) {
    EXPECT_FLOAT_EQ(Listener().volume(), 1);
    EXPECT_FALSE(Listener().pause());
    EXPECT_EQ(Sink().Total(), 0);
}

// Sound runs on real time, so setting the time scale to 0 right after Play must not lengthen it.
TEST_F(AudioTest, SoundPlaysForItsClipsLengthInUnscaledTime) {
    const double length = AudioClipLibrary::Of(env()).Find("click")->duration();
    // Rounded up to the first frame at or past the end. A clip of 0.06 s would be 3.6 frames:
    // still playing after 3, over after 4.
    const int frames = static_cast<int>(std::ceil(length * 60));
    Source("hud").Play();
    process().time().SetTimeScale(0);  // a paused game still clicks
    Frames(frames - 1);
    EXPECT_TRUE(Source("hud").isPlaying());
    Frames(1);
    EXPECT_FALSE(Source("hud").isPlaying());
}

TEST_F(AudioTest, PitchAndVolumeFollowTheSourceWhileItPlaysAndPitchSpeedsTheSoundUp) {
    Source("car").Play();
    Source("car").SetPitch(2);
    Source("car").SetVolume(0.3f);
    // Points at the sound as the output holds it, so later changes to the source can be read
    // through it without another lookup. It is not used after Stop().
    const PlayingSound* loop = Sink().Looping("horn");
    ASSERT_NE(loop, nullptr);
    EXPECT_FLOAT_EQ(loop->pitch, 2);
    EXPECT_FLOAT_EQ(loop->volume, 0.3f);
    // Far above the limit on purpose; code that sets a pitch gets it clamped, and the playing
    // sound receives the clamped value.
    Source("car").SetPitch(100);
    EXPECT_FLOAT_EQ(loop->pitch, AudioSource::kMaxPitch);
    Source("car").Stop();
    EXPECT_EQ(Sink().Looping("horn"), nullptr);

    // An octave up, the horn is over in half its length.
    const double length = AudioClipLibrary::Of(env()).Find("horn")->duration();
    Source("horn").SetPitch(2);
    Source("horn").PlayOneShot("horn", 1);
    EXPECT_FLOAT_EQ(Sink().Last()->pitch, 2);
    // At pitch 2 a horn of 0.8 s would take 0.4 * 60 = 24 frames instead of 48, so still playing
    // here would mean that pitch had not shortened it.
    Frames(static_cast<int>(std::ceil(length / 2 * 60)));
    EXPECT_FALSE(Source("horn").isPlaying());
}

TEST_F(AudioTest, PausedListenerHoldsSoundsUntilReleased) {
    Source("horn").PlayOneShot("horn", 1);
    Listener().SetPause(true);
    // Ten seconds, while the horn is shorter than one, so it can still be playing only because the
    // pause held it.
    Frames(600);
    EXPECT_TRUE(Source("horn").isPlaying());
    Listener().SetPause(false);
    // One second is enough for the whole horn, however little of it had played before the pause.
    Frames(60);
    EXPECT_FALSE(Source("horn").isPlaying());
}

TEST_F(AudioTest, LoopingSoundPlaysUntilStopped) {
    Source("car").Play();
    // More than ten times the horn's length, so a sound that did not loop would be long over.
    Frames(600);
    EXPECT_TRUE(Source("car").isPlaying());
    EXPECT_TRUE(Sink().Last()->loop);
    Source("car").Stop();
    EXPECT_FALSE(Source("car").isPlaying());
    EXPECT_EQ(Sink().Stopped(), 1);
}

TEST_F(AudioTest, PlayRestartsTheSourcesOwnSoundAndLeavesOneShotsPlaying) {
    // Started first, so that the two Play calls after it have a one-shot they could wrongly stop.
    Source("car").PlayOneShot("collect", 1);
    Source("car").Play();
    Source("car").Play();
    // Counts starts, so the sound that was replaced is included.
    EXPECT_EQ(Sink().Count("horn"), 2);
    EXPECT_EQ(Sink().Stopped(), 1) << "the first Play's sound made way for the second";
    // Longer than the collect clip, which stays under 0.5 s; from here on isPlaying() can be true
    // through the loop alone.
    Frames(60);
    EXPECT_TRUE(Source("car").isPlaying()) << "the loop goes on after the one-shot ended";
}

TEST_F(AudioTest, DeactivatingTheObjectStopsItsSounds) {
    Source("car").Play();
    Source("car").PlayOneShot("horn", 1);
    Object("car").SetActive(false);
    EXPECT_FALSE(Source("car").isPlaying());
    // Two, because the source's own loop and its one-shot are both stopped, though they use the
    // same clip.
    EXPECT_EQ(Sink().Stopped(), 2);
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheObjectBecomesActive) {
    // Switched off before the flag is set, so the two activations that follow are the ones
    // counted.
    Object("hud").SetActive(false);
    Source("hud").SetPlayOnAwake(true);
    Object("hud").SetActive(true);
    Object("hud").SetActive(false);
    Object("hud").SetActive(true);
    EXPECT_EQ(Sink().Count("click"), 2);
}

TEST_F(AudioTest, SourcesOfASceneWithPlayOnAwakeSoundWhenItLoads) {
    // The scene from SetUp has no source that plays on awake, so the single horn counted comes
    // from this load.
    Load("MediaScene");
    EXPECT_EQ(Sink().Count("horn"), 1);
    EXPECT_FLOAT_EQ(Sink().Last()->volume, 0.5f);
    EXPECT_EQ(Sink().Last()->source, "/Car");
}

// Each mistake is made twice but logged once, and the output must not have started a sound in any
// row.
TEST_F(AudioTest, ProblemsAreLoggedOnceAndNothingPlays) {
    struct Case {
        const char* name;
        // Takes the test as a parameter, so the captureless functions in the table can reach its
        // sources and objects.
        std::function<void(AudioTest&)> act;
        const char* log;
    };
    const Case cases[] = {
        {"Play without a clip", [](AudioTest& t) { t.Source("horn").Play(); },
         "AudioSource /Horn: Play() with no clip"},
        {"a one-shot of an unknown clip",
         [](AudioTest& t) { t.Source("horn").PlayOneShot("boing", 1); },
         "AudioSource /Horn: PlayOneShot(): no clip \"boing\""},
        {"a one-shot of no clip",
         [](AudioTest& t) { t.Source("hud").PlayOneShot(AudioClipRef(), 1); },
         "AudioSource /Hud: PlayOneShot() with no clip"},
        {"Play while inactive",
         [](AudioTest& t) {
             // Part of the action, so it runs again in the second call, where the object is
             // inactive already.
             t.Object("car").SetActive(false);
             t.Source("car").Play();
         },
         "AudioSource /Car: Play() while the object is inactive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(*this);
        c.act(*this);
        EXPECT_EQ(CountLog(c.log), 1) << LogText();
        // Checks the total over all rows so far, which has to stay at 0.
        EXPECT_EQ(Sink().Total(), 0);
    }
}

// Values from code are pulled into 0 to 1, whereas the same 1.5 in scene data is refused with a
// message.
TEST_F(AudioTest, SourceVolumeIsClampedWhenSetByCode) {
    Source("hud").SetVolume(1.5f);
    EXPECT_FLOAT_EQ(Source("hud").volume(), 1);
    Source("hud").SetVolume(-1);
    EXPECT_FLOAT_EQ(Source("hud").volume(), 0);
}

TEST_F(AudioTest, PlayAndStopAreCallableFromBindings) {
    const TypeInfo& type = Source("hud").Type();
    // Both lookups are asserted before the call below dereferences one of them.
    ASSERT_NE(type.FindMethod("Play"), nullptr);
    ASSERT_NE(type.FindMethod("Stop"), nullptr);
    process().CallMethod(Source("hud"), *type.FindMethod("Play"), {}, "test");
    EXPECT_EQ(Sink().Count("click"), 1);
}

TEST_F(MediaTest, AudioSourceSceneDataChecks) {
    struct Check {
        const char* name;
        const char* fields;
        // A std::string and not a plain pointer, since some messages are put together with the
        // clip list at run time.
        std::string message;
    };
    // Taken from the code and not written out, so adding a clip does not break the expected
    // messages.
    const std::string kClipList = BuiltInClipList();
    const Check cases[] = {
        {"good", R"("clip": "trigger", "volume": 0.3, "loop": false, "playOnAwake": false)", ""},
        {"no clip", R"("clip": null)", ""},
        {"an unknown clip", R"("clip": "hron")",
         "inline.scene.json:/S: AudioSource.clip: unknown clip \"hron\" (one of " + kClipList +
             ")"},
        {"a clip that is not a name", R"("clip": 3)",
         "inline.scene.json:/S: AudioSource.clip: expected a clip name (one of " + kClipList +
             ") or null, got the whole number 3"},
        {"a pitch above 4", R"("pitch": 5)",
         "inline.scene.json:/S: AudioSource: pitch must be 0.25 to 4, got 5.0"},
        {"an unknown bus", R"("bus": "speech")",
         "inline.scene.json:/S: AudioSource.bus: unknown value \"speech\" (one of sound, music, "
         "ambience)"},
        {"a volume above 1", R"("volume": 1.5)",
         "inline.scene.json:/S: AudioSource: volume must be 0 to 1, got 1.5"},
        {"a negative volume", R"("volume": -0.5)",
         "inline.scene.json:/S: AudioSource: volume must be 0 to 1, got -0.5"},
    };
    for (const Check& c : cases) {
        SCOPED_TRACE(c.name);
        // The single object is named S and has no parent, which gives the "/S" in the messages.
        std::vector<std::string> errors = BuildErrors(
            std::string(R"({"objects": [{"name": "S", "components": [{"type": "AudioSource", )") +
            c.fields + "}]}]}");
        if (c.message.empty()) {
            EXPECT_THAT(errors, IsEmpty());
        } else {
            // Expects exactly one error with this full text.
            EXPECT_THAT(errors, ElementsAre(c.message));
        }
    }
}

}  // namespace
}  // namespace fd::test
