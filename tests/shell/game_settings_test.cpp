// The player's sound settings reach the mix's buses and leave the game's own mute alone.

#include "shell/game_settings.h"

#include <gtest/gtest.h>

#include "platform/media/audio_listener.h"
#include "support/test_game.h"

namespace fd::game {
namespace {

// Apply is checked against a listener whose own volume was chosen beforehand, so each row tests
// both what Apply writes and what it leaves.
TEST(GameSettings, SoundAndMusicSetTheBusesNotTheGamesMute) {
    struct Case {
        int soundVolume;
        bool musicOn;
        float listenerBefore;  // 0: the stunt finish has muted the game
        float sound, music;
    };
    // The volume counts in tenths and drives both buses: 7 gives 0.7 on each. Switching the music
    // off zeroes only the music bus, and a volume of 0 silences both even with the music on.
    const Case cases[] = {
        {10, true, 1, 1.0f, 1.0f}, {7, true, 1, 0.7f, 0.7f}, {7, false, 1, 0.7f, 0.0f},
        {0, true, 1, 0.0f, 0.0f},  {5, true, 0, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        test::TestGame game(test::FixtureAssets("media"), [](TypeCatalog&) {});
        AudioListener& listener = AudioListener::Of(game.process());
        // The row that starts at 0 would expose an Apply that resets the volume to 1.
        listener.SetVolume(c.listenerBefore);
        GameSettings settings;
        settings.soundVolume = c.soundVolume;
        settings.musicOn = c.musicOn;
        settings.Apply(game.process());
        const auto label = ::testing::Message() << c.soundVolume << (c.musicOn ? " on" : " off");
        EXPECT_FLOAT_EQ(listener.soundVolume(), c.sound) << label;
        EXPECT_FLOAT_EQ(listener.musicVolume(), c.music) << label;
        EXPECT_FLOAT_EQ(listener.volume(), c.listenerBefore) << label << ": the mute is the game's";
    }
}

}  // namespace
}  // namespace fd::game
