/*
 * Moves the player's settings between the integer saves and the running process. Load and Save
 * convert between stored integers and the struct's fields, and Apply pushes those fields into the
 * display preferences, the audio buses and the looping music sources. Apply does not touch the
 * saves, so a change that should last needs Save as well. ResetProgress works on the saves alone:
 * it wipes them and writes back a fixed list of keys that are not progress.
 */
#include "shell/game_settings.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/prefs.h"
#include "platform/core/process.h"
#include "platform/media/audio_listener.h"
#include "platform/media/audio_source.h"
#include "platform/ui/display_preferences.h"
#include "shell/saved_progress.h"

namespace fd::game {

// Starts from the struct's defaults and overwrites them with what is stored. Volume and text size
// default to something other than zero, so they are read only when their key exists. A stored
// volume of 14 becomes 10, and -3 becomes 0.
GameSettings GameSettings::Load(const Prefs& prefs) {
    GameSettings s;
    if (prefs.HasKey(SettingKeys::SoundVolume)) {
        s.soundVolume = std::clamp(prefs.GetInt(SettingKeys::SoundVolume), 0, 10);
    }
    // The key holds the off state, the inverse of the field, so a stored 0 means the music plays.
    // Save inverts it the same way.
    s.musicOn = prefs.GetInt(SettingKeys::MusicOff) == 0;
    if (prefs.HasKey(SettingKeys::TextSize)) {
        s.textSize = std::clamp(prefs.GetInt(SettingKeys::TextSize), 0, 2);
    }
    s.lowQuality = prefs.GetInt(SettingKeys::LowQuality) != 0;
    s.stickRight = prefs.GetInt(SettingKeys::StickRight) != 0;
    return s;
}

void GameSettings::Save(Prefs& prefs) const {
    prefs.SetInt(SettingKeys::SoundVolume, soundVolume);
    prefs.SetInt(SettingKeys::MusicOff, musicOn ? 0 : 1);
    prefs.SetInt(SettingKeys::TextSize, textSize);
    prefs.SetInt(SettingKeys::LowQuality, lowQuality ? 1 : 0);
    prefs.SetInt(SettingKeys::StickRight, stickRight ? 1 : 0);
}

// Clamps again because textSize is a public field that can be set without going through Load; an
// index outside 0 to 2 would read past the array.
float GameSettings::TextScale() const {
    constexpr float kScales[] = {0.85f, 1.0f, 1.2f};
    return kScales[std::clamp(textSize, 0, 2)];
}

void GameSettings::Apply(Process& process, bool musicSources) const {
    DisplayPreferences& display = DisplayPreferences::Of(process);
    display.textScale = TextScale();
    display.shadows = !lowQuality;
    display.renderScale = RenderScale();
    // The player's levels go to the mix's buses; the listener's own volume stays the game's
    // mute (the stunt finish), so the two never fight.
    AudioListener& listener = AudioListener::Of(process);
    // Tenths become a fraction: 7 gives 0.7. Both buses are set before the early return below, so
    // a volume change takes effect even when the music sources are left alone.
    const float level = static_cast<float>(soundVolume) / 10.0f;
    listener.SetSoundVolume(level);
    listener.SetMusicVolume(musicOn ? level : 0.0f);
    if (!musicSources) {
        return;
    }
    for (AudioSource* source : process.FindObjectsOfType<AudioSource>()) {
        if (!source->loop() || source->bus() != AudioBus::Music) {
            continue;
        }
        // Only sources in the wrong state are touched, so applying the settings again does not
        // restart a track that is already playing. Turning the music on starts only sources marked
        // to play on awake; other silent ones stay silent.
        if (!musicOn && source->isPlaying()) {
            source->Stop();
        } else if (musicOn && !source->isPlaying() && source->playOnAwake()) {
            source->Play();
        }
    }
}

void ResetProgress(Prefs& prefs) {
    // What is not progress survives the reset.
    const std::string_view kept[] = {
        PrefKeys::Accept,        PrefKeys::GameSound,      PrefKeys::RateUsPanel,
        PrefKeys::ShowRatePanel, SettingKeys::SoundVolume, SettingKeys::MusicOff,
        SettingKeys::TextSize,   SettingKeys::LowQuality,  SettingKeys::StickRight};
    // The values are copied out before Clear erases them. Absent keys are left out, so they stay
    // absent and keep their defaults: writing 0 for a missing volume would mute the game. A new
    // setting has to join the list above or a reset loses it.
    std::vector<std::pair<std::string_view, int>> values;
    for (std::string_view key : kept) {
        if (prefs.HasKey(key)) {
            values.emplace_back(key, prefs.GetInt(key));
        }
    }
    prefs.Clear();
    for (const auto& [key, value] : values) {
        prefs.SetInt(key, value);
    }
}

}  // namespace fd::game
