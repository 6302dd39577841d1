#pragma once
// The settings dialog's rows: sound volume, music, text size, graphics quality and the walking
// stick's side, each kept the moment it changes and in effect at once; "reset progress" asks
// first and starts the menu afresh. The dialog's Save still just closes it (Main_Menu).

#include <optional>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class Text;
}

namespace fd::game {

struct GameSettings;

class SettingsPanel : public Behaviour {
public:
    static constexpr const char* kTypeName = "SettingsPanel";
    /// The fields below and the row operations.
    static void Describe(TypeBuilder<SettingsPanel>& t);

    /// Shows the stored settings.
    void OnEnable() override;

    void SoundDown();
    void SoundUp();
    void ToggleMusic();
    void NextTextSize();
    void ToggleQuality();
    void ToggleStickSide();
    /// Opens the confirmation; nothing is cleared yet.
    void AskReset();
    /// Clears the progress and opens the menu afresh.
    void ConfirmReset();
    /// Closes the confirmation; nothing changes.
    void CancelReset();

    Ref<fd::Text> SoundValue;
    Ref<fd::Text> MusicValue;
    Ref<fd::Text> TextSizeValue;
    Ref<fd::Text> GraphicsValue;
    Ref<fd::Text> StickValue;
    ObjectRef ResetConfirm;

private:
    void Change(void (*edit)(GameSettings&));
    void Show(const GameSettings& s);
    void Click();
};

/// Applies the stored settings every frame, in whatever scene runs (an autoload carries it), so a
/// change and the next start take effect alike.
class SettingsApplier : public Behaviour {
public:
    static constexpr const char* kTypeName = "SettingsApplier";
    static void Describe(TypeBuilder<SettingsApplier>& t);
    void LateUpdate() override;

private:
    // The music switch last applied: with the music on and unchanged the looping sources need
    // no walk (they start themselves), which keeps the search out of every frame.
    std::optional<bool> musicOnApplied_;
};

}  // namespace fd::game
