#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/scene.h"
#include "platform/core/scene_data_error.h"

namespace fd {

class Process;

/// A scene load in the background. Headless loads are deterministic: the scene is built and
/// checked at the end of the frame that asked (progress 0.9), and it replaces the active scene at
/// the end of the first frame after that in which activation is allowed (progress 1, done).
struct AsyncSceneLoad {
    std::string sceneName;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    /// The scene is not in the build, or its data failed the checks (logged).
    bool failed = false;
};

/// Loads scenes by name or build index, keeps the persistent scene of objects that survive loads.
class SceneManager {
public:
    explicit SceneManager(Process& process);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    /// Starts loading `name` in the background; see AsyncSceneLoad.
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(std::string_view name);
    /// Replaces the active scene at the end of this frame.
    void LoadScene(int buildIndex);
    void LoadScene(std::string_view name);
    /// Replaces the active scene now, between frames (process start and the game driver).
    /// Throws SceneDataError when the scene's data is bad.
    void LoadNow(std::string_view name);

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    int sceneCountInBuildSettings() const;
    /// Build index of a scene name, or -1.
    int BuildIndexOf(std::string_view name) const;
    /// Moves a root object (and its children) to the persistent scene.
    void DontDestroyOnLoad(SceneObject& object);

    /// What went wrong with the first scene load asked for during play that failed (its data
    /// errors, or why the scene is not in the build), logged too; empty while every load worked.
    /// The front ends end the run on it: the game cannot go on without its next scene.
    const std::vector<std::string>& loadFailure() const { return loadFailure_; }

    /// Called by the frame loop at the end of each frame: builds and activates pending loads.
    void EndOfFrame();
    /// Frees every scene without hooks (process teardown).
    void FreeAll();

private:
    struct Pending {
        std::shared_ptr<AsyncSceneLoad> op;
        std::unique_ptr<Scene> staged;
        bool builtThisFrame = false;
        bool immediate = false;  // a synchronous load: activates in the frame it was asked for
    };
    std::unique_ptr<Scene> Build(const std::string& name);
    void Activate(std::unique_ptr<Scene> scene);
    /// Logs each message and keeps the first failure's.
    void Failed(std::vector<std::string> messages);

    Process& process_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<Pending> pending_;
    std::vector<std::string> loadFailure_;
};

}  // namespace fd
