#pragma once
// The first scene's behaviour: resets the per-launch flags, keeps the screen awake, and 2 s later
// loads the next scene behind a progress bar.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class Slider;
class Text;
}  // namespace fd

namespace fd::game {

/// The splash screen.
class Splash : public Behaviour {
public:
    static constexpr const char* kTypeName = "Splash";
    /// Fields LoadingSceneName, loadingText, sliderBar, loading, loadScene.
    static void Describe(TypeBuilder<Splash>& t);

    /// Name of the scene to load after the splash.
    std::string LoadingSceneName;
    /// Percentage text.
    Ref<Text> loadingText;
    /// Progress bar; its object is shown when loading begins.
    Ref<Slider> sliderBar;
    /// Set when the 2 s wait has ended.
    bool loading = false;
    /// Set when the load has been started.
    bool loadScene = false;

    /// Resets the per-launch flags, keeps the screen on, starts the 2 s wait.
    void Start() override;
    /// Starts the load once the wait is over.
    void Update() override;
    /// LoadingSceneName must name a scene of the build.
    Expected<void> CheckFields() const override;

private:
    Sequence LoadScene();
    Sequence LoadNewScene(std::string sceneName);
};

}  // namespace fd::game
