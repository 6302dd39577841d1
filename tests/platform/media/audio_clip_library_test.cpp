// The clip library makes a clip the first time it is asked for and keeps it: a run that plays
// no sound synthesises nothing, and every later play of a clip gets the same samples.

#include <gtest/gtest.h>

#include "media_fixture.h"
#include "platform/media/audio_clip_library.h"
#include "platform/media/audio_source.h"
#include "platform/media/clip_synthesis.h"

namespace fd::test {
namespace {

// Sources that could play but do not, next to one that plays when it becomes active.
constexpr const char* kQuietScene = R"({"objects": [
  {"name": "Hud", "id": "hud", "components": [{"type": "AudioSource", "clip": "click"}]},
  {"name": "Radio", "id": "radio", "components": [{"type": "AudioSource", "clip": "menu_music",
                                                 "loop": true}]}]})";

class AudioClipLibraryTest : public MediaTest {
public:
    AudioClipLibrary& Library() { return AudioClipLibrary::Of(env()); }
};

TEST_F(AudioClipLibraryTest, ARunThatPlaysNoSoundSynthesisesNothing) {
    Build(kQuietScene);
    Frames(120);
    EXPECT_EQ(Sink().Total(), 0);
    EXPECT_EQ(Library().synthesised(), 0u);
}

TEST_F(AudioClipLibraryTest, PlayingAClipMakesThatClipOnlyAndOnce) {
    Build(kQuietScene);
    Get<AudioSource>("hud").Play();
    EXPECT_EQ(Library().synthesised(), 1u);
    const AudioClip* first = Library().Find("click");
    Frames(10);
    Get<AudioSource>("hud").Play();
    Get<AudioSource>("hud").PlayOneShot("click");
    EXPECT_EQ(Library().synthesised(), 1u);
    EXPECT_EQ(Library().Find("click"), first) << "the same samples, where the device reads them";
    EXPECT_EQ(Sink().Count("click"), 3);

    Get<AudioSource>("hud").PlayOneShot("horn");
    EXPECT_EQ(Library().synthesised(), 2u);
}

TEST_F(AudioClipLibraryTest, PlayOnAwakeMakesItsClipWhenTheObjectStarts) {
    Build(R"({"objects": [{"name": "Radio", "id": "radio", "components": [
      {"type": "AudioSource", "clip": "menu_music", "loop": true, "playOnAwake": true}]}]})");
    EXPECT_EQ(Library().synthesised(), 1u);
    EXPECT_EQ(Sink().Count("menu_music"), 1);
}

TEST(AudioClipLibrary, LookingUpAnUnknownNameMakesNothing) {
    AudioClipLibrary library;
    EXPECT_EQ(library.Find("boing"), nullptr);
    EXPECT_EQ(library.Find(""), nullptr);
    EXPECT_EQ(library.synthesised(), 0u);
    EXPECT_EQ(library.All().size(), kBuiltInClips.size());
    EXPECT_EQ(library.synthesised(), kBuiltInClips.size());
}

}  // namespace
}  // namespace fd::test
