#pragma once
// The main menu: the privacy notice on first run, the main panel with the coin balance and its
// links, settings, the exit confirmation, the mode choice and the level selection with one level
// card in view at a time. Every operation but the hooks is bound to a button in the scene data.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class Text;
}

namespace fd::game {

/// The main menu behaviour.
class Main_Menu : public Behaviour {
public:
    static constexpr const char* kTypeName = "Main_Menu";
    /// The fields below, CurrentValue, and every operation by its game name.
    static void Describe(TypeBuilder<Main_Menu>& t);

    /// Privacy notice panel, shown until accepted.
    ObjectRef PrivacyPenal;
    /// Main panel.
    ObjectRef Main_Penal;
    /// Mode panel (career, free).
    ObjectRef Mode_Selection;
    /// Level selection panel.
    ObjectRef Level_SelectionPenal;
    /// Settings panel.
    ObjectRef SettingPenal;
    /// Exit confirmation panel.
    ObjectRef Exit_Penal;
    /// The coin balance.
    Ref<fd::Text> TotalScore;
    /// The level cards, one per level index.
    std::vector<ObjectRef> LevelNo;
    /// Arrow to the next card.
    ObjectRef LevelRight;
    /// Arrow to the previous card.
    ObjectRef LevelLeft;
    /// Mission text of the card in view.
    Ref<fd::Text> InstructionText;
    /// The ad wait overlay.
    ObjectRef AdsLoading;
    /// Privacy policy address; the build's "privacy" address when the scene leaves it empty.
    std::string PrivacyLink;
    /// More-games address; the build's "moreGames" address when the scene leaves it empty.
    std::string MoreLink;
    /// Index of the level card in view.
    int CurrentValue = 0;

    /// Fills the addresses the scene left empty from the build settings.
    void Awake() override;
    /// Sound on, coins shown, privacy or main panel, first card, banners.
    void Start() override;
    /// Shows the mission text of the card in view.
    void Update() override;

    /// Main panel: play.
    void Play();
    /// Main panel: settings.
    void Setting();
    /// Settings panel: save (nothing is stored).
    void SettingSave();
    /// Main panel: rate us; opens the store page of this application.
    void RateUs();
    /// Main panel: more games.
    void More();
    /// Privacy link.
    void Privay();
    /// Privacy panel: accept.
    void PrivacyAccept();
    /// Main panel: exit.
    void Exit();
    /// Exit panel: yes.
    void ExitYes();
    /// Exit panel: no.
    void ExitNo();
    /// Mode panel: back.
    void Mode_Selection_Back();
    /// Mode panel: career.
    void CareerMode();
    /// Mode panel: free mode.
    void FreeMode();
    /// Level selection: back.
    void LevelBack();
    /// Back button of a panel opened from the level selection.
    void Character_Back();
    /// Level selection: right arrow.
    void NextLevels();
    /// Level selection: left arrow.
    void PreviousLevels();
    /// A level card's play button, bound with the card's level index.
    void SelelctLevel(int level);
    /// Reads "Levels" and writes it back.
    void LevelLoded();
    /// Plays the click sound of this object's audio source.
    void buttonClicked();
    /// Ad wait overlay, then the interstitial 2 s later.
    void LoadingPagroads();
    /// Requests the interstitial; the overlay goes 0.1 s later.
    void AdsShow();
    /// Ad wait overlay, then the video ad 2 s later.
    void LoadingOrvo();
    /// Requests the video ad; the overlay goes 0.1 s later.
    void OrvoAdsShow();
    /// Hides the ad wait overlay.
    void LoadingOff();

private:
    SceneObject& Card(int index);
    void LogCurrentValue();
    void ShowCoins(int coins);

    int shownCoins_ = -1;  // what TotalScore shows
};

}  // namespace fd::game
