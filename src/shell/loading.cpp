/*
 * Starts the menu load with activation held back, then advances the bar each frame and releases
 * the menu when both load and bar are ready. The bar follows game time, not the load's progress.
 */
#include "shell/loading.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace fd::game {

void Loading::Describe(TypeBuilder<Loading>& t) {
    t.Field("LoadingSlider", &Loading::LoadingSlider).Field("LoadingText", &Loading::LoadingText);
}

void Loading::Start() {
    StartSequence(LoadScene());
}

// LoadScene waits for a value of exactly 1. A maximum of 0.5 would stop the bar short, and one of
// 2 would let it step past. An unset bar is not reported here.
Expected<void> Loading::CheckFields() const {
    const Slider* bar = LoadingSlider.Get();
    if (bar != nullptr && bar->maxValue() != 1.0f) {
        return Fail(fmt::format("LoadingSlider: the bar's maxValue is {}; the menu shows only at 1",
                                bar->maxValue()));
    }
    return Ok();
}

Sequence Loading::LoadScene() {
    co_await NextFrame{};
    std::shared_ptr<AsyncSceneLoad> op = process().scenes().LoadSceneAsync("Menu");
    op->allowSceneActivation = false;
    process().log().Info(fmt::format("Pro :{}", op->progress));
    while (!op->isDone) {
        Slider& bar = *LoadingSlider;
        bar.SetValue(bar.value() + time().deltaTime() * 0.1f);
        // Whole percents, midpoints away from zero.
        const long percent = std::lround(static_cast<double>(bar.value()) * 100.0);
        // A value of 0.125 is 12.5 percent and shows as 13%.
        LoadingText->SetText(fmt::format("<size=30>{}%</size>", percent));
        // Exactly full: the bar clamps at its maximum, so it gets there.
        if (op->progress >= 0.9f && bar.value() == 1.0f) {
            op->allowSceneActivation = true;
        }
        co_await NextFrame{};
    }
}

}  // namespace fd::game
