#pragma once
// The player's settings, each kept in the saves under a key of its own (absent: the default):
// sound volume, music on or off, text size, graphics quality, the side the walking stick is on.
// Apply() makes them take effect in the running process.

#include <string_view>

namespace fd {
class Prefs;
class Process;
}  // namespace fd

namespace fd::game {

namespace SettingKeys {
/// Sound volume in tenths, 0 to 10 (absent: 10).
inline constexpr std::string_view SoundVolume = "SettingSoundVolume";
/// 1 when the music is off.
inline constexpr std::string_view MusicOff = "SettingMusicOff";
/// Text size: 0 small, 1 normal, 2 large (absent: 1).
inline constexpr std::string_view TextSize = "SettingTextSize";
/// 1 for the lighter graphics (lower render scale, no shadows).
inline constexpr std::string_view LowQuality = "SettingLowQuality";
/// 1 when the walking stick is on the right (the action button then goes left).
inline constexpr std::string_view StickRight = "SettingStickRight";
}  // namespace SettingKeys

struct GameSettings {
    int soundVolume = 10;  // tenths
    bool musicOn = true;
    int textSize = 1;  // 0, 1, 2
    bool lowQuality = false;
    bool stickRight = false;

    /// Reads every setting; a value out of range is taken as the nearest one in range.
    static GameSettings Load(const Prefs& prefs);
    /// Writes every setting under its own key.
    void Save(Prefs& prefs) const;
    /// The factor on every text's size.
    float TextScale() const;
    /// The share of the screen's resolution the world is drawn at.
    float RenderScale() const { return lowQuality ? 0.75f : 1.0f; }
    /// Text size, quality and, when `listenerOn`, the sound volume take effect in `process`.
    /// `musicSources` false leaves the looping music sources alone (nothing about the music
    /// changed since they were last put right).
    void Apply(Process& process, bool musicSources = true) const;
};

/// Clears the saved progress (levels, coins, vehicles, rewards) and keeps the privacy consent,
/// the sound switch, the rating prompt's state and the settings above.
void ResetProgress(Prefs& prefs);

}  // namespace fd::game
