#include "level/game_play.h"

#include "platform/core/type_builder.h"
#include "tasks/player_handler.h"

#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/media/audio_source.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"
#include "shell/loading_manager.h"
#include "shell/saved_progress.h"

namespace fd::game {

namespace {

// The three task lines of each level and the log line of its case, by level index.
struct TaskLines {
    const char* log;
    const char* lines[3];
};
constexpr TaskLines kTaskLines[] = {
    {"Level 1 case",
     {"Go to wash room and wash her teath", "Wake up your child", "Make Break Fast for her Child"}},
    {"Levels 2 case",
     {"Father go to the kitchen & Childern Change her School Dress",
      "Drop the child from School he is getting late",
      "Shop Some Food From the shoping mall and reach home"}},
    {"Level 3 case",
     {"Change Cloth & Clean Room using VacuumCleaner", "Wash Sink Dish and clean the kitchen",
      "Collet Trash and Drop over the House"}},
    {"Levels 4 case",
     {"Change Cloth for office", "Go to the Offie mark attendance",
      "Work from Office and send document using mail and submit File"}},
    {"Level 5 case",
     {"Drive the Car reach The School", "Reach Home & Bake the lunch food",
      "Pick the Lunch and serve from Child"}},
    {"Levels 6 case",
     {"Dad First You Reach the car", "Go to the Gym you are always late",
      "Take Some fitness Excercise walking"}},
    {"Level 7 case",
     {"Go Back To Home and Play Some Activity", "Help her Child for school work",
      "Watch Tv and Enjoy Sunday Night with your sweet family"}},
    {"Levels 8 case",
     {"Father Change Cloth and go to the bed room for sleeping", "Girl change her cloth and sleep",
      "Boy change her cloth and sleep"}},
    {"Level 9 case",
     {"Hurry Up reach the Hospital meet doctor", "checkup the child from specilist Doctor",
      "Take your Child & Back to Home"}},
    {"Levels 10 case", {"", "", ""}},
};

}  // namespace

void Game_Play::Describe(TypeBuilder<Game_Play>& t) {
    t.Static<GamePlayStatics>("Game", &GamePlayStatics::Game)
        .Field("Pause_Penal", &Game_Play::Pause_Penal)
        .Field("AdsLoading", &Game_Play::AdsLoading)
        .Field("ActionPerformButton", &Game_Play::ActionPerformButton)
        .Field("Instruction_Penal", &Game_Play::Instruction_Penal)
        .Field("TczControl", &Game_Play::TczControl)
        .Field("Text", &Game_Play::Text)
        .Field("TickBox", &Game_Play::TickBox)
        .Method("TaskText", &Game_Play::TaskText)
        .Method("OnClickFunction", &Game_Play::OnClickFunction)
        .Method("buttonClicked", &Game_Play::buttonClicked)
        .Method("ActionOn", &Game_Play::ActionOn)
        .Method("ActionButtonOff", &Game_Play::ActionButtonOff)
        .Method("ActionPerform", &Game_Play::ActionPerform)
        .Method("LoadingPagroads", &Game_Play::LoadingPagroads)
        .Method("AdsShow", &Game_Play::AdsShow)
        .Method("LoadingOrvo", &Game_Play::LoadingOrvo)
        .Method("OrvoAdsShow", &Game_Play::OrvoAdsShow)
        .Method("LoadingOff", &Game_Play::LoadingOff);
}

Ref<Game_Play>& Game_Play::Game(Process& process) {
    return process.Statics<GamePlayStatics>().Game;
}

void Game_Play::Start() {
    process().time().SetTimeScale(1);
    Game(process()) = SelfRef<Game_Play>();
    AdsManager::instance(process())->DestroyCustomBannerAd();
    AdsManager::instance(process())->ShowBannerAd();
    TaskText();
}

void Game_Play::TaskText() {
    const int index = SavedProgress(process().prefs()).Levels();
    if (index < 0 || index >= static_cast<int>(std::size(kTaskLines))) {
        return;
    }
    const TaskLines& level = kTaskLines[index];
    process().log().Info(level.log);
    for (size_t i = 0; i < std::size(level.lines); ++i) {
        if (i >= Text.size()) {
            throw MissingReference(
                "Game_Play.Text", MissingReference::Why::OutOfRange,
                "entry " + std::to_string(i) + " of " + std::to_string(Text.size()));
        }
        Text[i]->SetText(level.lines[i]);
    }
}

void Game_Play::OnClickFunction(const std::string& Name) {
    Time& time = process().time();
    if (Name == "Pause") {
        buttonClicked();
        Pause_Penal->SetActive(true);
        time.SetTimeScale(0);
    } else if (Name == "Resume") {
        buttonClicked();
        Pause_Penal->SetActive(false);
        Invoke("LoadingPagroads", 0.2);
        time.SetTimeScale(1);
    } else if (Name == "Restart") {
        buttonClicked();
        SceneManager& scenes = process().scenes();
        scenes.LoadScene(scenes.activeScene().buildIndex());
        AdsManager::instance(process())->DestroyBannerAd();
        Invoke("LoadingPagroads", 0.2);
    } else if (Name == "Home") {
        buttonClicked();
        LoadingManager::instance(process())->LoadScene("Menu");
        AdsManager::instance(process())->DestroyBannerAd();
        Invoke("LoadingOrvo", 0.2);
        time.SetTimeScale(1);
    } else if (Name == "Next") {
        buttonClicked();
        SavedProgress saves(process().prefs());
        saves.SetLevels(AddSaturated(saves.Levels(), 1));
        LoadingManager::instance(process())->LoadScene("Gameplay");
        AdsManager::instance(process())->DestroyBannerAd();
        time.SetTimeScale(1);
    } else if (Name == "Horn") {
        buttonClicked();
    }
}

void Game_Play::buttonClicked() {
    // A HUD without its click sound still works; the fault is logged once.
    process().Guard("Game_Play.buttonClicked", [&] {
        Ref<AudioSource> click = gameObject().GetRef<AudioSource>();
        click.SetLabel("Game_Play click sound (AudioSource on its own object)");
        click->Play();
    });
}

void Game_Play::ActionOn() {
    ActionPerformButton->SetActive(true);
}

void Game_Play::ActionButtonOff() {
    ActionPerformButton->SetActive(false);
}

void Game_Play::ActionPerform() {
    PlayerHandler::Instance(process())->TakeAction();
    buttonClicked();
}

void Game_Play::LoadingPagroads() {
    AdsLoading->SetActive(true);
    Invoke("AdsShow", 2);
}

void Game_Play::AdsShow() {
    Invoke("LoadingOff", 0.1);
    AdsManager::instance(process())->ShowInterstitialAd();
}

void Game_Play::LoadingOrvo() {
    AdsLoading->SetActive(true);
    Invoke("OrvoAdsShow", 2);
}

void Game_Play::OrvoAdsShow() {
    Invoke("LoadingOff", 0.1);
    AdsManager::instance(process())->ShowOrvoAd();
}

void Game_Play::LoadingOff() {
    AdsLoading->SetActive(false);
}

}  // namespace fd::game
