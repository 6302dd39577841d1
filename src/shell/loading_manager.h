#pragma once
// The loading overlay of the menu and gameplay scenes: every scene change after start-up goes
// through LoadScene, which shows the overlay, waits 5 s of game time and then loads the target
// in the background. One manager makes at most one change; the change replaces it.

#include <memory>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class Slider;
struct AsyncSceneLoad;
}  // namespace fd

namespace fd::game {

class LoadingManager;

/// The loading overlay's process-wide state.
struct LoadingManagerStatics {
    /// The scene's loading manager; empty until one has started.
    Ref<LoadingManager> instance;
};

/// The loading overlay.
class LoadingManager : public Behaviour {
public:
    static constexpr const char* kTypeName = "LoadingManager";
    /// Fields LoadingPanel, sliderBar, SceneName, loading, loadScene; static instance; method
    /// LoadScene(Scene).
    static void Describe(TypeBuilder<LoadingManager>& t);
    /// The manager callers use (empty before one has started); deref throws MissingReference.
    static Ref<LoadingManager>& instance(Process& process);

    /// The loading overlay.
    ObjectRef LoadingPanel;
    /// Progress bar; its object is shown when loading begins.
    Ref<Slider> sliderBar;
    /// Target scene of the pending change.
    std::string SceneName;
    /// Set when the 5 s wait has ended.
    bool loading = false;
    /// Set when the load has been started.
    bool loadScene = false;

    /// Publishes this manager as `instance`.
    void Start() override;
    /// Starts the load once the wait is over.
    void Update() override;
    /// Takes the medium-rectangle banner down.
    void OnDestroy() override;

    /// Starts a scene change to the scene named `Scene`.
    void LoadScene(const std::string& Scene);

private:
    Sequence Delay();
    Sequence LoadNewScene(std::string sceneName);
};

}  // namespace fd::game
