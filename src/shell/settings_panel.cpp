/*
 * Turns each button press on the settings dialog into a stored, applied and displayed change. The
 * row handlers pass a small edit to one shared routine that loads, alters, saves, applies and
 * redraws, so the prefs hold the lasting copy. A second behaviour reloads that copy every frame
 * and applies it again, without needing the dialog.
 */
#include "shell/settings_panel.h"

#include <algorithm>
#include <string>

#include "platform/core/process.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "platform/media/audio_source.h"
#include "platform/ui/text.h"
#include "shell/game_settings.h"

namespace fd::game {

void SettingsPanel::Describe(TypeBuilder<SettingsPanel>& t) {
    t.Field("SoundValue", &SettingsPanel::SoundValue)
        .Field("MusicValue", &SettingsPanel::MusicValue)
        .Field("TextSizeValue", &SettingsPanel::TextSizeValue)
        .Field("GraphicsValue", &SettingsPanel::GraphicsValue)
        .Field("StickValue", &SettingsPanel::StickValue)
        .Field("ResetConfirm", &SettingsPanel::ResetConfirm)
        .Method("SoundDown", &SettingsPanel::SoundDown)
        .Method("SoundUp", &SettingsPanel::SoundUp)
        .Method("ToggleMusic", &SettingsPanel::ToggleMusic)
        .Method("NextTextSize", &SettingsPanel::NextTextSize)
        .Method("ToggleQuality", &SettingsPanel::ToggleQuality)
        .Method("ToggleStickSide", &SettingsPanel::ToggleStickSide)
        .Method("AskReset", &SettingsPanel::AskReset)
        .Method("ConfirmReset", &SettingsPanel::ConfirmReset)
        .Method("CancelReset", &SettingsPanel::CancelReset);
}

// Reloads on every enable, so the rows show what the prefs hold now.
void SettingsPanel::OnEnable() {
    Show(GameSettings::Load(process().prefs()));
}

void SettingsPanel::Click() {
    // The menu's click sound sits on the menu canvas, the panel's parent.
    for (Transform* t = gameObject().transform().parent(); t != nullptr; t = t->parent()) {
        // The nearest ancestor with an audio source wins; if none has one, the press is silent.
        if (AudioSource* click = t->gameObject().GetComponent<AudioSource>()) {
            click->Play();
            return;
        }
    }
}

// The edit runs on freshly loaded settings, so saving the whole set keeps the other rows' values.
// `edit` is a plain function pointer, so the lambdas passed in cannot capture anything.
void SettingsPanel::Change(void (*edit)(GameSettings&)) {
    Click();
    GameSettings s = GameSettings::Load(process().prefs());
    edit(s);
    s.Save(process().prefs());
    s.Apply(process());
    Show(s);
}

void SettingsPanel::SoundDown() {
    // Volume moves in whole steps from 0 to 10; at 0 a further press gives max(0, -1) = 0.
    Change([](GameSettings& s) { s.soundVolume = std::max(0, s.soundVolume - 1); });
}

void SettingsPanel::SoundUp() {
    Change([](GameSettings& s) { s.soundVolume = std::min(10, s.soundVolume + 1); });
}

void SettingsPanel::ToggleMusic() {
    Change([](GameSettings& s) { s.musicOn = !s.musicOn; });
}

void SettingsPanel::NextTextSize() {
    // Wraps after the last size: from 2 (Large), (2 + 1) % 3 = 0 gives Small.
    Change([](GameSettings& s) { s.textSize = (s.textSize + 1) % 3; });
}

void SettingsPanel::ToggleQuality() {
    Change([](GameSettings& s) { s.lowQuality = !s.lowQuality; });
}

void SettingsPanel::ToggleStickSide() {
    Change([](GameSettings& s) { s.stickRight = !s.stickRight; });
}

void SettingsPanel::AskReset() {
    Click();
    ResetConfirm->SetActive(true);
}

void SettingsPanel::CancelReset() {
    Click();
    ResetConfirm->SetActive(false);
}

void SettingsPanel::ConfirmReset() {
    Click();
    ResetProgress(process().prefs());
    process().log().Info("progress reset");
    // The menu starts again from the cleared saves: coins, cards and the privacy state re-read.
    process().scenes().LoadScene("Menu");
}

void SettingsPanel::Show(const GameSettings& s) {
    constexpr const char* kSizes[] = {"Small", "Normal", "Large"};
    SoundValue->SetText(std::to_string(s.soundVolume * 10) + "%");
    MusicValue->SetText(s.musicOn ? "On" : "Off");
    // The clamp keeps the index inside the three names; a size of 7 would show as Large.
    TextSizeValue->SetText(kSizes[std::clamp(s.textSize, 0, 2)]);
    GraphicsValue->SetText(s.lowQuality ? "Light" : "Best");
    StickValue->SetText(s.stickRight ? "Right" : "Left");
}

void SettingsApplier::Describe(TypeBuilder<SettingsApplier>&) {}

// An empty musicOnApplied_ differs from either bool, so the first frame passes true to Apply.
// After that, on and unchanged passes false, off passes true every frame, and off to on passes
// true once.
void SettingsApplier::LateUpdate() {
    const GameSettings settings = GameSettings::Load(process().prefs());
    // Off, a music loop that starts later is stopped; switched, every loop is put right.
    settings.Apply(process(), !settings.musicOn || musicOnApplied_ != settings.musicOn);
    musicOnApplied_ = settings.musicOn;
}

}  // namespace fd::game
