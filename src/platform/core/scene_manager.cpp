/*
 * Queues scene loads and carries them out at the end of a frame, building each scene apart from
 * the active one and then swapping it in. A load passes from LoadSceneAsync through the pending
 * list to EndOfFrame, which calls Build and, in the same or a later frame, Activate; LoadNow takes
 * those two steps at once. Data errors of queued loads are logged and the first set is kept, while
 * LoadNow lets them reach its caller. A second scene stays in place across loads and holds the
 * objects moved into it.
 */
#include "platform/core/scene_manager.h"

#include <algorithm>

#include "platform/core/process.h"
#include "platform/core/scene_builder.h"

namespace fd {

// Both scenes exist and are live from the start, so activeScene() works before the first load;
// index -1 marks them as outside the build list.
SceneManager::SceneManager(Process& process)
    : process_(process),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      active_(std::make_unique<Scene>("", -1)) {
    persistent_->live_ = true;
    active_->live_ = true;
}

SceneManager::~SceneManager() = default;

int SceneManager::sceneCountInBuildSettings() const {
    return static_cast<int>(process_.env().settings().scenes().size());
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    const auto& scenes = process_.env().settings().scenes();
    auto it = std::find(scenes.begin(), scenes.end(), name);
    return it == scenes.end() ? -1 : static_cast<int>(it - scenes.begin());
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncSceneLoad>();
    op->sceneName = std::string(name);
    if (BuildIndexOf(name) < 0) {
        Failed({"cannot load scene \"" + op->sceneName +
                "\": it is not in the scene list of settings.json"});
        // A rejected load comes back already done and is not queued, so callers must test failed
        // as well as isDone.
        op->failed = true;
        op->isDone = true;
        return op;
    }
    pending_.push_back({op, nullptr, false, false});
    return op;
}

void SceneManager::LoadScene(std::string_view name) {
    auto op = LoadSceneAsync(name);
    if (!op->failed) {
        // A load that did not fail was pushed just now, so the last entry is the one to mark.
        pending_.back().immediate = true;
    }
}

void SceneManager::LoadScene(int buildIndex) {
    const auto& scenes = process_.env().settings().scenes();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        Failed({"cannot load scene " + std::to_string(buildIndex) + ": the build has " +
                std::to_string(scenes.size()) + " scenes"});
        return;
    }
    LoadScene(scenes[static_cast<size_t>(buildIndex)]);
}

void SceneManager::LoadNow(std::string_view name) {
    if (BuildIndexOf(name) < 0) {
        throw SceneDataError(
            {"no scene \"" + std::string(name) + "\" in the scene list of settings.json"});
    }
    // Build finishes before Activate starts, so a throw leaves the active scene in place.
    Activate(Build(std::string(name)));
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
    auto scene = std::make_unique<Scene>(name, BuildIndexOf(name));
    SceneBuilder builder(process_, *scene, process_.env().SceneFileName(name));
    builder.BuildScene(process_.env().SceneData(name));
    return scene;
}

void SceneManager::EndOfFrame() {
    if (pending_.empty()) {
        return;
    }
    // Loads asked for by hooks of a scene that goes live here wait for the next frame.
    std::vector<Pending> work = std::move(pending_);
    pending_.clear();
    std::vector<Pending> keep;
    for (Pending& p : work) {
        if (!p.staged) {
            try {
                p.staged = Build(p.op->sceneName);
                p.op->progress = 0.9f;
                p.builtThisFrame = true;
            } catch (const SceneDataError& e) {
                std::vector<std::string> messages = e.Messages();
                messages.push_back("scene \"" + p.op->sceneName + "\" was not loaded");
                Failed(std::move(messages));
                p.op->failed = true;
                p.op->isDone = true;
                continue;
            }
        }
        // An async load asked for in frame 10 is built at the end of 10 and can go live at the end
        // of 11; an immediate one goes live at the end of 10. While activation is disallowed, the
        // staged scene is kept from frame to frame without being rebuilt.
        bool ready = p.immediate || (!p.builtThisFrame && p.op->allowSceneActivation);
        if (ready) {
            Activate(std::move(p.staged));
            p.op->progress = 1;
            p.op->isDone = true;
        } else {
            p.builtThisFrame = false;
            keep.push_back(std::move(p));
        }
    }
    // Requests made during this pass go behind the loads still waiting, which keeps them in the
    // order they were asked for.
    for (Pending& p : pending_) {
        keep.push_back(std::move(p));
    }
    pending_ = std::move(keep);
}

void SceneManager::Failed(std::vector<std::string> messages) {
    for (const std::string& m : messages) {
        process_.log().Error(m);
    }
    if (loadFailure_.empty()) {
        loadFailure_ = std::move(messages);
    }
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    std::unique_ptr<Scene> old = std::move(active_);
    active_ = std::move(scene);
    active_->live_ = false;
    // The old scene's hooks run with the new scene already active but not yet live, so what they
    // create waits to go live with it.
    std::vector<SceneObject*> roots = old->roots();
    for (SceneObject* root : roots) {
        if (process_.store().objects.Contains(root->Id())) {
            process_.DestroyNow(*root);
        }
    }
    // The old scene is freed and the new one marked live before GoLive reaches the first new root.
    old.reset();
    active_->live_ = true;
    std::vector<SceneObject*> newRoots = active_->roots();
    for (SceneObject* root : newRoots) {
        process_.GoLive(*root);
    }
}

// Climbs to the topmost parent and moves that, so a call on Body/Head moves Body with all its
// children, after a warning.
void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (Transform* parent = root->transform().parent()) {
        root = &parent->gameObject();
    }
    if (root != &object) {
        process_.log().Warn("DontDestroyOnLoad on \"" + object.name() +
                            "\", which is not a root object: its root \"" + root->name() +
                            "\" is kept instead");
    }
    process_.MoveToScene(*root, *persistent_);
}

// Clearing the queue also frees scenes staged but not activated. Both scene pointers are null
// afterwards, so activeScene() and persistentScene() must not be called.
void SceneManager::FreeAll() {
    pending_.clear();
    active_.reset();
    persistent_.reset();
}

}  // namespace fd
