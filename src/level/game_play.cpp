/*
 * Drives the in-game HUD and ties it to the time scale, saved progress, scene loads and ads. Start
 * publishes the HUD so other code can reach it, then fills the task labels from the level plan.
 * Button presses arrive at OnClickFunction by name, which changes the time scale, loads scenes or
 * schedules an ad hook by name through Invoke. The action button takes another path: it finds the
 * task machine through the type registry, so this code needs no include of that layer.
 */
#include "level/game_play.h"

#include "level/running_level.h"
#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/core/reflection.h"
#include "platform/core/type_builder.h"
#include "platform/media/audio_source.h"
#include "platform/ui/text.h"
#include "services/ad_wait_overlay.h"
#include "services/ads_manager.h"
#include "shell/level_plan.h"
#include "shell/loading_manager.h"
#include "shell/saved_progress.h"

namespace fd::game {

// OnClickFunction passes some of these method names to Invoke as plain strings, so a name changed
// here must change there too.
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
    // Restart reloads the scene without touching the time scale, so a level restarted from pause,
    // where it is 0, gets its 1 back here.
    process().time().SetTimeScale(1);
    Game(process()) = SelfRef<Game_Play>();
    AdsManager::instance(process())->DestroyCustomBannerAd();
    AdsManager::instance(process())->ShowBannerAd();
    TaskText();
}

void Game_Play::TaskText() {
    const LevelPlan* level = FindLevelPlan(RunningLevelIndex(*this));
    if (level == nullptr) {
        return;
    }
    process().log().Info(level->taskLog);
    for (size_t i = 0; i < std::size(level->taskLines); ++i) {
        // Labels are filled in order, so a scene with 2 labels and a plan of 3 lines shows the
        // first two and then throws "entry 2 of 2".
        if (i >= Text.size()) {
            throw MissingReference(
                "Game_Play.Text", MissingReference::Why::OutOfRange,
                "entry " + std::to_string(i) + " of " + std::to_string(Text.size()));
        }
        Text[i]->SetText(level->taskLines[i]);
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
        // Home may be pressed while the game is paused at scale 0, so the scale is put back before
        // the menu takes over.
        time.SetTimeScale(1);
    } else if (Name == "Next") {
        buttonClicked();
        SavedProgress saves(process().prefs());
        // The raised level is stored before the load is requested, so the next scene can read it.
        // The saturating add stops at the limit instead of overflowing.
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
        // The label gives the fault message a readable name when the audio source is missing.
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
    // The task machine is a layer above the HUD: it is reached through the registry by name.
    process().Guard("Game_Play.ActionPerform", [&] {
        // Each lookup yields null when the handler is missing, so the one test below covers an
        // unregistered type, a missing or non-static field and a missing method.
        const TypeInfo* handler = process().types().Find("PlayerHandler");
        const FieldInfo* instance = handler != nullptr ? handler->FindField("Instance") : nullptr;
        const MethodInfo* takeAction =
            handler != nullptr ? handler->FindMethod("TakeAction") : nullptr;
        if (instance == nullptr || !instance->isStatic || !instance->objectAt ||
            takeAction == nullptr) {
            throw MissingReference("PlayerHandler.Instance", MissingReference::Why::NotSet,
                                   "no task machine is registered");
        }
        SceneObject* rig = instance->objectAt(instance->staticAccess(process()), 0);
        Component* machine = nullptr;
        for (size_t i = 0; rig != nullptr && machine == nullptr && i < rig->components().size();
             ++i) {
            // Compares type descriptors by address, so only a component whose Type() is the
            // registered PlayerHandler matches. The loop ends at the first match; a null rig skips
            // it and reaches the throw below.
            if (&rig->components()[i]->Type() == handler) {
                machine = rig->components()[i].get();
            }
        }
        if (machine == nullptr) {
            throw MissingReference("PlayerHandler.Instance", MissingReference::Why::NotSet);
        }
        process().CallMethod(*machine, *takeAction, MethodArg{}, "Game_Play.ActionPerform");
    });
    // Outside the guard, so the click is played even when the action faulted.
    buttonClicked();
}

// Scheduled by name from Resume and Restart with a delay of 0.2.
void Game_Play::LoadingPagroads() {
    AdWaitOverlay::BeforeInterstitial(*this, AdsLoading);
}

void Game_Play::AdsShow() {
    AdWaitOverlay::ShowInterstitial(*this);
}

// The counterpart for Home, which leads to a video ad instead of an interstitial.
void Game_Play::LoadingOrvo() {
    AdWaitOverlay::BeforeVideo(*this, AdsLoading);
}

void Game_Play::OrvoAdsShow() {
    AdWaitOverlay::ShowVideo(*this);
}

void Game_Play::LoadingOff() {
    AdWaitOverlay::Hide(AdsLoading);
}

}  // namespace fd::game
