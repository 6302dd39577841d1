/*
 * Covers a scene change with a panel and a banner, waits, and then loads the scene. LoadScene
 * stores the name and starts Delay, Delay only raises a flag, and Update sees it and starts
 * LoadNewScene. Destroying the component removes the banner.
 */
#include "shell/loading_manager.h"

#include <algorithm>

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/media/audio_listener.h"
#include "platform/ui/slider.h"
#include "services/ads_manager.h"
#include "shell/saved_progress.h"

namespace fd::game {

void LoadingManager::Describe(TypeBuilder<LoadingManager>& t) {
    t.Field("LoadingPanel", &LoadingManager::LoadingPanel)
        .Field("sliderBar", &LoadingManager::sliderBar)
        .Field("SceneName", &LoadingManager::SceneName)
        .Field("loading", &LoadingManager::loading)
        .Field("loadScene", &LoadingManager::loadScene)
        .Static<LoadingManagerStatics>("instance", &LoadingManagerStatics::instance)
        .Method("LoadScene", &LoadingManager::LoadScene);
}

Ref<LoadingManager>& LoadingManager::instance(Process& process) {
    return process.Statics<LoadingManagerStatics>().instance;
}

// The last manager to start becomes the shared instance.
void LoadingManager::Start() {
    instance(process()) = SelfRef<LoadingManager>();
}

void LoadingManager::LoadScene(const std::string& Scene) {
    SceneName = Scene;
    // The ad hooks scheduled by the HUD buttons need time to run during the wait.
    process().time().SetTimeScale(1);
    AdsManager::instance(process())->ShowCustomBanner();
    // A nonzero stored GameSound pauses the listener; zero lets it play.
    AudioListener::Of(process()).SetPause(SavedProgress(process().prefs()).GameSound() != 0);
    LoadingPanel->SetActive(true);
    StartSequence(Delay());
}

Sequence LoadingManager::Delay() {
    co_await Seconds{5};
    loading = true;
}

void LoadingManager::Update() {
    if (loading && !loadScene) {
        // Set before the load starts, so that later frames do not start it again.
        loadScene = true;
        sliderBar->gameObject().SetActive(true);
        StartSequence(LoadNewScene(SceneName));
    }
}

// The name is taken by value because the sequence outlives the call that starts it.
Sequence LoadingManager::LoadNewScene(std::string sceneName) {
    std::shared_ptr<AsyncSceneLoad> op = process().scenes().LoadSceneAsync(sceneName);
    while (!op->isDone) {
        // Progress 0.45 shows as half and 0.9 as full; the clamp holds anything above that at 1.
        sliderBar->SetValue(std::clamp(op->progress / 0.9f, 0.0f, 1.0f));
        co_await NextFrame{};
    }
}

void LoadingManager::OnDestroy() {
    AdsManager::instance(process())->DestroyCustomBannerAd();
}

}  // namespace fd::game
