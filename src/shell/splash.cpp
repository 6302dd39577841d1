/*
 * Resets saved flags at launch, then loads the next scene in two stages. The LoadScene sequence
 * only waits and sets loading; Update sees that flag and starts LoadNewScene, which drives the bar
 * and the text until the load is done.
 */
#include "shell/splash.h"

#include <algorithm>
#include <memory>

#include "platform/core/environment.h"
#include "platform/core/process.h"
#include "platform/core/settings.h"
#include "platform/core/type_builder.h"
#include "platform/device/screen.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/saved_progress.h"

namespace fd::game {

void Splash::Describe(TypeBuilder<Splash>& t) {
    t.Field("LoadingSceneName", &Splash::LoadingSceneName)
        .Field("loadingText", &Splash::loadingText)
        .Field("sliderBar", &Splash::sliderBar)
        .Field("loading", &Splash::loading)
        .Field("loadScene", &Splash::loadScene);
}

void Splash::Start() {
    SavedProgress saves(process().prefs());
    saves.SetRateUsPanel(0);
    saves.SetShowRatePanel(0);
    saves.SetGameSound(0);
    saves.SetRateUsPanel(0);
    Screen::Of(process()).SetSleepTimeout(Screen::kNeverSleep);
    StartSequence(LoadScene());
}

// Compares the whole name, case included, with the build's scene list, so an empty or misspelt
// name fails here.
Expected<void> Splash::CheckFields() const {
    const auto& scenes = process().env().settings().scenes();
    if (std::find(scenes.begin(), scenes.end(), LoadingSceneName) == scenes.end()) {
        return Fail("LoadingSceneName \"" + LoadingSceneName + "\" is not a scene of the build");
    }
    return Ok();
}

Sequence Splash::LoadScene() {
    co_await Seconds{2};
    loading = true;
}

void Splash::Update() {
    if (loading && !loadScene) {
        // Set before the load starts, because Update runs each frame and loading stays true;
        // without it every frame would start another load.
        loadScene = true;
        sliderBar->gameObject().SetActive(true);
        StartSequence(LoadNewScene(LoadingSceneName));
    }
}

// The name is taken by value so that the sequence owns its copy across each co_await.
Sequence Splash::LoadNewScene(std::string sceneName) {
    std::shared_ptr<AsyncSceneLoad> op = process().scenes().LoadSceneAsync(sceneName);
    while (!op->isDone) {
        // Whole steps only: the bar jumps from empty to full once the load is 90 % done.
        const int v = static_cast<int>(std::clamp(op->progress / 0.9f, 0.0f, 1.0f));
        // A progress of 0.45 gives 0.5, cut to 0 and shown as "0%"; 0.9 gives 1 and "100%".
        sliderBar->SetValue(static_cast<float>(v));
        loadingText->SetText(std::to_string(v * 100) + "%");
        co_await NextFrame{};
    }
}

}  // namespace fd::game
