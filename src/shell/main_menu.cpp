/*
 * Runs the main menu: its handlers switch between the privacy, main, settings, exit, mode and
 * level panels, page through the level cards, and start a level. Panels are switched by hand, each
 * handler hiding the one it leaves and showing the one it opens, so no central record of the open
 * panel exists. CurrentValue is the index of the visible card and selects the mission text that
 * Update writes. Choosing a level saves its index first and then hands over to LoadingManager,
 * while full-screen ads go through AdWaitOverlay, partly by delayed calls made by method name.
 */
#include "shell/main_menu.h"

#include "platform/core/environment.h"
#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/core/settings.h"
#include "platform/core/type_builder.h"
#include "platform/device/application.h"
#include "platform/media/audio_listener.h"
#include "platform/media/audio_source.h"
#include "platform/ui/text.h"
#include "services/ad_wait_overlay.h"
#include "services/ads_manager.h"
#include "shell/level_plan.h"
#include "shell/loading_manager.h"
#include "shell/saved_progress.h"

namespace fd::game {

namespace {

// Build setting names of the menu's web addresses.
constexpr const char* kPrivacyAddress = "privacy";
constexpr const char* kMoreGamesAddress = "moreGames";
// The store page address; the application identifier follows it.
constexpr const char* kStorePageAddress = "storePage";

}  // namespace

// The strings are what methods and fields are known by outside the C++ code. Invoke below passes
// "LoadingPagroads" and "LoadingOrvo" as plain text, so renaming one here without its callers is
// not caught by the compiler.
void Main_Menu::Describe(TypeBuilder<Main_Menu>& t) {
    t.Field("PrivacyPenal", &Main_Menu::PrivacyPenal)
        .Field("Main_Penal", &Main_Menu::Main_Penal)
        .Field("Mode_Selection", &Main_Menu::Mode_Selection)
        .Field("Level_SelectionPenal", &Main_Menu::Level_SelectionPenal)
        .Field("SettingPenal", &Main_Menu::SettingPenal)
        .Field("Exit_Penal", &Main_Menu::Exit_Penal)
        .Field("TotalScore", &Main_Menu::TotalScore)
        .Field("LevelNo", &Main_Menu::LevelNo)
        .Field("LevelRight", &Main_Menu::LevelRight)
        .Field("LevelLeft", &Main_Menu::LevelLeft)
        .Field("InstructionText", &Main_Menu::InstructionText)
        .Field("AdsLoading", &Main_Menu::AdsLoading)
        .Field("PrivacyLink", &Main_Menu::PrivacyLink)
        .Field("MoreLink", &Main_Menu::MoreLink)
        .Field("CurrentValue", &Main_Menu::CurrentValue)
        .Method("Play", &Main_Menu::Play)
        .Method("Setting", &Main_Menu::Setting)
        .Method("SettingSave", &Main_Menu::SettingSave)
        .Method("RateUs", &Main_Menu::RateUs)
        .Method("More", &Main_Menu::More)
        .Method("Privay", &Main_Menu::Privay)
        .Method("PrivacyAccept", &Main_Menu::PrivacyAccept)
        .Method("Exit", &Main_Menu::Exit)
        .Method("ExitYes", &Main_Menu::ExitYes)
        .Method("ExitNo", &Main_Menu::ExitNo)
        .Method("Mode_Selection_Back", &Main_Menu::Mode_Selection_Back)
        .Method("CareerMode", &Main_Menu::CareerMode)
        .Method("FreeMode", &Main_Menu::FreeMode)
        .Method("LevelBack", &Main_Menu::LevelBack)
        .Method("Character_Back", &Main_Menu::Character_Back)
        .Method("NextLevels", &Main_Menu::NextLevels)
        .Method("PreviousLevels", &Main_Menu::PreviousLevels)
        .Method("SelelctLevel", &Main_Menu::SelelctLevel)
        .Method("LevelLoded", &Main_Menu::LevelLoded)
        .Method("buttonClicked", &Main_Menu::buttonClicked)
        .Method("LoadingPagroads", &Main_Menu::LoadingPagroads)
        .Method("AdsShow", &Main_Menu::AdsShow)
        .Method("LoadingOrvo", &Main_Menu::LoadingOrvo)
        .Method("OrvoAdsShow", &Main_Menu::OrvoAdsShow)
        .Method("LoadingOff", &Main_Menu::LoadingOff);
}

// An address already set on the component wins; the build settings fill in only an empty one.
void Main_Menu::Awake() {
    const Settings& settings = process().env().settings();
    if (PrivacyLink.empty()) {
        PrivacyLink = settings.Address(kPrivacyAddress);
    }
    if (MoreLink.empty()) {
        MoreLink = settings.Address(kMoreGamesAddress);
    }
}

void Main_Menu::Start() {
    // Sound muted by a level's stunt finish comes back here.
    AudioListener::Of(process()).SetVolume(1);
    SavedProgress saves(process().prefs());
    ShowCoins(saves.Coins());
    // Without stored consent the panels stay as the scene set them and no standard banner is
    // requested; PrivacyAccept then does the same three steps once the player agrees.
    if (saves.Accept() == 1) {
        PrivacyPenal->SetActive(false);
        Main_Penal->SetActive(true);
        AdsManager::instance(process())->ShowBannerAd();
    }
    // A previous scene may have left time slowed or stopped. The loading overlay waits in game
    // time, so a scale of 0 would keep a chosen level from ever loading.
    process().time().SetTimeScale(1);
    // Paging starts at the first card, which has nothing to its left. The card itself is not
    // activated here, so the scene has to start with card 0 shown and the others hidden.
    CurrentValue = 0;
    LevelRight->SetActive(true);
    LevelLeft->SetActive(false);
    AdsManager::instance(process())->DestroyCustomBannerAd();
}

// Records the number along with the label, so Update can tell when the saves have moved on.
// Changing the label elsewhere without shownCoins_ would break that comparison.
void Main_Menu::ShowCoins(int coins) {
    TotalScore->SetText(std::to_string(coins));
    shownCoins_ = coins;
}

void Main_Menu::Update() {
    // The label follows the saves, so a claimed reward or a purchase shows at once.
    if (const int coins = SavedProgress(process().prefs()).Coins(); coins != shownCoins_) {
        ShowCoins(coins);
    }
    // An index without a plan leaves the previous text in place.
    if (const LevelPlan* level = FindLevelPlan(CurrentValue)) {
        InstructionText->SetText(level->menuMission);
    }
}

void Main_Menu::Play() {
    buttonClicked();
    Main_Penal->SetActive(false);
    Mode_Selection->SetActive(true);
    // Called by name after a short delay, so the mode panel is already up when the ad step begins.
    // CareerMode and FreeMode do the same.
    Invoke("LoadingPagroads", 0.2);
}

void Main_Menu::Setting() {
    buttonClicked();
    SettingPenal->SetActive(true);
    Main_Penal->SetActive(false);
}

void Main_Menu::SettingSave() {
    buttonClicked();
    SettingPenal->SetActive(false);
    Main_Penal->SetActive(true);
}

void Main_Menu::RateUs() {
    buttonClicked();
    Application& app = Application::Of(process());
    // The identifier is appended with no separator, so the configured address has to end exactly
    // where the identifier belongs.
    app.OpenURL(process().env().settings().Address(kStorePageAddress) + app.identifier());
}

void Main_Menu::More() {
    buttonClicked();
    Application::Of(process()).OpenURL(MoreLink);
}

void Main_Menu::Privay() {
    buttonClicked();
    Application::Of(process()).OpenURL(PrivacyLink);
}

void Main_Menu::PrivacyAccept() {
    buttonClicked();
    PrivacyPenal->SetActive(false);
    Main_Penal->SetActive(true);
    // Stored so that the next Start skips the privacy panel and goes straight to the main one.
    SavedProgress(process().prefs()).SetAccept(1);
    AdsManager::instance(process())->ShowBannerAd();
}

void Main_Menu::Exit() {
    buttonClicked();
    Main_Penal->SetActive(false);
    Exit_Penal->SetActive(true);
}

void Main_Menu::ExitYes() {
    Application::Of(process()).Quit();
    buttonClicked();
}

void Main_Menu::ExitNo() {
    Exit_Penal->SetActive(false);
    Main_Penal->SetActive(true);
    buttonClicked();
}

void Main_Menu::Mode_Selection_Back() {
    buttonClicked();
    Mode_Selection->SetActive(false);
    Main_Penal->SetActive(true);
    buttonClicked();
}

void Main_Menu::CareerMode() {
    buttonClicked();
    Mode_Selection->SetActive(false);
    Level_SelectionPenal->SetActive(true);
    Invoke("LoadingPagroads", 0.2);
}

void Main_Menu::FreeMode() {
    buttonClicked();
    SavedProgress(process().prefs()).SetFreeMode(1);
    Mode_Selection->SetActive(false);
    Invoke("LoadingPagroads", 0.2);
}

void Main_Menu::LevelBack() {
    buttonClicked();
    Level_SelectionPenal->SetActive(false);
    Mode_Selection->SetActive(true);
}

void Main_Menu::Character_Back() {
    buttonClicked();
    Level_SelectionPenal->SetActive(true);
}

// Checks the index before the list is read, so a bad one raises an error naming the field, such as
// "entry 10 of 10", instead of reading outside the vector.
SceneObject& Main_Menu::Card(int index) {
    if (index < 0 || index >= static_cast<int>(LevelNo.size())) {
        throw MissingReference(
            "Main_Menu.LevelNo", MissingReference::Why::OutOfRange,
            "entry " + std::to_string(index) + " of " + std::to_string(LevelNo.size()));
    }
    return *LevelNo[static_cast<size_t>(index)];
}

void Main_Menu::LogCurrentValue() {
    process().log().Info("LevelsCurrentValue" + std::to_string(CurrentValue));
}

void Main_Menu::NextLevels() {
    buttonClicked();
    // With ten cards this is 9. An empty list gives -1, so the test below returns before a card is
    // looked up.
    const int last = static_cast<int>(LevelNo.size()) - 1;
    if (CurrentValue >= last) {
        return;
    }
    // The next card is resolved before the current one is hidden. If its reference is missing, the
    // error leaves the visible card and CurrentValue as they were.
    SceneObject& next = Card(CurrentValue + 1);
    Card(CurrentValue).SetActive(false);
    next.SetActive(true);
    CurrentValue += 1;
    LevelLeft->SetActive(true);
    LevelRight->SetActive(true);
    // Both arrows were just switched on, and reaching the end takes the right one away: from 8 to
    // 9 of ten cards, only the left arrow remains.
    if (CurrentValue == last) {
        LevelRight->SetActive(false);
    }
    LogCurrentValue();
}

void Main_Menu::PreviousLevels() {
    buttonClicked();
    if (CurrentValue < 1) {
        return;
    }
    // Resolved before the current card is hidden, for the same reason as in NextLevels. Going from
    // card 1 to card 0 then hides the left arrow.
    SceneObject& previous = Card(CurrentValue - 1);
    Card(CurrentValue).SetActive(false);
    previous.SetActive(true);
    CurrentValue -= 1;
    if (CurrentValue > 0) {
        LevelLeft->SetActive(true);
        LevelRight->SetActive(true);
    } else {
        LevelLeft->SetActive(false);
    }
    LogCurrentValue();
}

// The index must be stored before the load begins, because the loading title reads it back from
// the saves: a stored 3 is announced as "Level 4". The value is saved as given, so the button's
// argument has to count from 0.
void Main_Menu::SelelctLevel(int level) {
    buttonClicked();
    SavedProgress(process().prefs()).SetLevels(level);
    LoadingManager::instance(process())->LoadScene("Gameplay");
    AdsManager::instance(process())->DestroyBannerAd();
    // LoadScene returns at once and the manager waits 5 s before it loads, which leaves time for
    // this delayed call while the menu still exists.
    Invoke("LoadingOrvo", 0.2);
}

void Main_Menu::LevelLoded() {
    SavedProgress saves(process().prefs());
    saves.SetLevels(saves.Levels());
}

void Main_Menu::buttonClicked() {
    // A menu without its click sound still works; the fault is logged once.
    process().Guard("Main_Menu.buttonClicked", [&] {
        // The lookup sits inside the guarded block, so a missing sound source is caught there too
        // and the handler that called this carries on. The label makes the logged fault say which
        // source was meant.
        Ref<AudioSource> click = gameObject().GetRef<AudioSource>();
        click.SetLabel("Main_Menu click sound (AudioSource on its own object)");
        click->Play();
    });
}

void Main_Menu::LoadingPagroads() {
    AdWaitOverlay::BeforeInterstitial(*this, AdsLoading);
}

// Has no direct caller in this class, and neither do OrvoAdsShow and LoadingOff. They are reached
// through the names registered in Describe, so they should not be removed as unused.
void Main_Menu::AdsShow() {
    AdWaitOverlay::ShowInterstitial(*this);
}

void Main_Menu::LoadingOrvo() {
    AdWaitOverlay::BeforeVideo(*this, AdsLoading);
}

void Main_Menu::OrvoAdsShow() {
    AdWaitOverlay::ShowVideo(*this);
}

void Main_Menu::LoadingOff() {
    AdWaitOverlay::Hide(AdsLoading);
}

}  // namespace fd::game
